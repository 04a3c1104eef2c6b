/*
 * Works out lengths, the unit vector, the scalar and vector products and the angle from the
 * calculator's operand and its entry. The operand is read from Operand[0] and the entry through
 * ReadField. Results go back into the same fields with WriteField, so a method must read what it
 * needs of the entry before it overwrites it. ShowLength and Normalise report their computation to
 * the host themselves; the Evaluate methods only leave their result in the fields.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/calculator.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// Rounds for the message only: the length of (1 ; 1 ; 1) reads 1.73, while ShowLength hands the
// host the full double.
constexpr const char* LengthFormat = "%.2lf";
constexpr const char* LengthText = ZELTO_TEXT("zelto", "%1 length units");
constexpr const char* LengthCaption = ZELTO_TEXT("zelto", "length of displayed vector:");

constexpr const char* NormaliseZeroText = ZELTO_TEXT("zelto", "is not possible (length=0.0)");
constexpr const char* NormaliseCaption = ZELTO_TEXT("zelto", "normating vector");

// Below this product of the two lengths the angle is not computed.
constexpr double AngleThreshold = 0.0001;
constexpr float HalfTurnDegrees = 180;
constexpr double Pi = std::numbers::pi;

constexpr const char* NoAngleText = ZELTO_TEXT(
    "zelto", "at least one vector has a length of |x| = 0 -> therefor no angle calculation is possible");

constexpr const char* AngleHintText =
    ZELTO_TEXT("zelto",
               "After hitting the 'OK' button below, the angle alpha (in RADians)\n"
               "will be displayed in the second coordinate field\n"
               "and the angle converted to DEGree in the third field.\n"
               "The detailed calculation of cos(alpha) = (a*b) / ( |a| * |b| )\n"
               "(including the conversion of alpha to DEGrees)\n"
               "has just been copied as bitmap to the clipboard.");
constexpr const char* AngleHintCaption = ZELTO_TEXT("zelto", "zelto: usage hint");

// "%.2lf" of the largest double has 309 digits before the point, so the
// buffer holds every length, an infinity and NaN included.
std::string FormatLength(double length) {
    char text[400];
    std::snprintf(text, sizeof text, LengthFormat, length);
    return text;
}

}  // namespace

// Only the first ComponentCount components enter the sum. For (3 ; 4 ; 0) it is 9 + 16 + 0 = 25,
// so the length is 5.
double Calculator::VectorLength(VectorSource source) {
    double sum = 0;
    for (int i = 0; i < ComponentCount; ++i) {
        double x = source == VectorSource::Entry ? ReadField(i) : Operand[0][i];
        sum = sum + x * x;
    }
    return std::sqrt(sum);
}

void Calculator::ShowLength() {
    Computation done = BeginComputation(Computation::Kind::Length, KeyCode::Length);
    const double length = VectorLength(VectorSource::Entry);
    Svc.MessageBox(BoxOwner::MainWindow, Text(LengthText, {FormatLength(length)}), LengthCaption);
    // A scalar result stands in the middle field.
    done.scalar = length;
    done.result[0] = 0;
    done.result[1] = length;
    done.result[2] = 0;
    Host.Computed(done);
}

// Divides the entry by its length in place: (3 ; 4 ; 0) has length 5 and becomes (0.6 ; 0.8 ; 0).
void Calculator::Normalise() {
    double len = VectorLength(VectorSource::Entry);
    // Written as a negation so that a NaN length is turned away as well; len <= 0 would let it
    // through to the division.
    if (!(len > 0)) {
        Svc.MessageBox(BoxOwner::MainWindow, NormaliseZeroText, NormaliseCaption);
        Host.NoResult(BeginComputation(Computation::Kind::Normalise, KeyCode::None));
        return;
    }
    Computation done = BeginComputation(Computation::Kind::Normalise, KeyCode::None);
    done.scalar = len;
    // If the mark has moved after the loop, an error arose on the way, and the host is told of no
    // result instead of a computed one.
    const int mark = ErrorMark();
    // len was taken before the loop and must not be recomputed in it, as the fields already
    // divided would change it.
    for (int i = 0; i < ComponentCount; ++i) {
        WriteField(i, ReadField(i) / len);
        ShowField(ShowFlag::FieldText, i);
    }
    KeepErrorShown(mark);
    if (ErrorMark() != mark) {
        Host.NoResult(done);
        return;
    }
    TakeResult(done);
    Host.Computed(done);
}

double Calculator::ScalarProduct() {
    double sum = 0;
    for (int i = 0; i < ComponentCount; ++i) sum = sum + Operand[0][i] * ReadField(i);
    return sum;
}

// The callers pass the indices in cyclic order, (1,2), (2,0), (0,1); swapping a and b flips the
// sign. For (1 ; 2 ; 3) and (4 ; 5 ; 6) the first component is 2*6 - 3*5 = -3.
double Calculator::CrossComponent(int a, int b) {
    return Operand[0][a] * ReadField(b) - Operand[0][b] * ReadField(a);
}

// The product is complete before WriteField runs, so the middle field still counts with its
// entered value.
void Calculator::EvaluateScalarProduct() {
    WriteField(1, ScalarProduct());
    ZeroOuterFields();
}

void Calculator::EvaluateVectorProduct() {
    // All three from the entry before any field is overwritten.
    double c[3] = {CrossComponent(1, 2), CrossComponent(2, 0), CrossComponent(0, 1)};
    for (int i = 0; i < 3; ++i) WriteField(i, c[i]);
}

// Returns false, with the fields untouched, when the lengths are too small. For (1 ; 0 ; 0) and (1
// ; 1 ; 0) the cosine is 1 / 1.4142136, which gives 0.7853982 radians and 45 degrees.
bool Calculator::EvaluateAngle() {
    double lb = VectorLength(VectorSource::Entry);
    double la = VectorLength(VectorSource::Operand);
    double p = lb * la;
    // The product is tested, not each length: two vectors of length 0.005 give 0.000025 and are
    // refused. This also keeps zero out of the division below.
    if (std::fabs(p) < AngleThreshold) {
        Svc.MessageBox(BoxOwner::MainWindow, NoAngleText, UserEntryErrorCaption);
        return false;
    }

    double s = ScalarProduct();
    Host.RenderAnglePicture({s, lb, la});

    // Rounding can put the cosine of parallel vectors just outside -1..1,
    // where acos has no value; clamped, they give 0 or pi.
    double alpha = std::acos(std::clamp(s / p, -1.0, 1.0));
    // The degrees are written last because ZeroOuterFields would wipe them from the third field.
    WriteField(1, alpha);
    ZeroOuterFields();
    WriteField(2, HalfTurnDegrees * alpha / Pi);

    if (OperandShown == 1) ShowField(ShowFlag::Operand, 0);
    Values.CommaEntered = 0;

    if (Values.AngleHintEnabled == 1) {
        Values.PaintbrushHint = 1;
        Text text = AngleHintText;
        if (Values.PaintTipShown == 0) {
            text = text + Sentence::PaintTip;
            Values.PaintTipShown = 1;
        } else {
            text = text + std::string(".");
        }
        Svc.MessageBox(BoxOwner::MainWindow, text, AngleHintCaption);
        ShowField(ShowFlag::Operand, 0);
    }
    return true;
}

}  // namespace zelto
