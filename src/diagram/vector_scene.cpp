/*
 * Turns the calculator's state, or a record of a finished computation, into a VectorScene: plain
 * values that say which vectors to draw and which number goes with them. SceneOfCalculator is the
 * entry point for the live state. It asks ShowsLastComputation whether the fields still stand at
 * the recorded computation, and then either converts that record with SceneOfComputation or reads
 * operand, fields and pending operator afresh. ShowsOperand and ShowsEntryArrow then answer from a
 * finished scene which arrows belong in it. The calculator is taken by const reference throughout,
 * so building a scene leaves it unchanged.
 */
#include "diagram/vector_scene.hpp"

#include "engine/calculator.hpp"
#include "engine/key_properties.hpp"

namespace zelto {

namespace {

Vec3 VecOf(const double (&v)[3]) { return {v[0], v[1], v[2]}; }

using S = VectorScene::Shows;

// What the diagram draws of a computation of an operator from the operand
// and the entry; Entry for a key that computes no such thing ("=", Enter,
// "+ r *") or is no operator. Every code is listed, so a new key must decide.
S ShowsOfOperator(KeyCode op) {
    switch (op) {
        case KeyCode::Plus: return S::Sum;
        case KeyCode::Minus: return S::Difference;
        case KeyCode::Times: return S::Times;
        case KeyCode::Divide: return S::Divide;
        case KeyCode::ScalarProduct: return S::ScalarProduct;
        case KeyCode::VectorProduct: return S::VectorProduct;
        case KeyCode::Angle: return S::Angle;
        case KeyCode::Enter:
        case KeyCode::Equals:
        case KeyCode::MoveToOperand:
        case KeyCode::None:
        case KeyCode::Blank:
        case KeyCode::Backspace:
        case KeyCode::Memory1:
        case KeyCode::Memory2:
        case KeyCode::OpenParen:
        case KeyCode::CloseParen:
        case KeyCode::Point:
        case KeyCode::Digit0:
        case KeyCode::Digit1:
        case KeyCode::Digit2:
        case KeyCode::Digit3:
        case KeyCode::Digit4:
        case KeyCode::Digit5:
        case KeyCode::Digit6:
        case KeyCode::Digit7:
        case KeyCode::Digit8:
        case KeyCode::Digit9:
        case KeyCode::NextField:
        case KeyCode::Fraction:
        case KeyCode::SwitchComponents:
        case KeyCode::Clear:
        case KeyCode::Help:
        case KeyCode::EndValue:
        case KeyCode::ListFile:
        case KeyCode::Euro:
        case KeyCode::Dollar:
        case KeyCode::Copy:
        case KeyCode::Length:
        case KeyCode::Paste:
        case KeyCode::Interest:
        case KeyCode::Sign: break;
    }
    return S::Entry;
}

}  // namespace

VectorScene SceneOfComputation(const Computation& done) {
    VectorScene scene;
    scene.components = done.componentCount;
    scene.operand = VecOf(done.operand);
    scene.entry = VecOf(done.entry);
    scene.result = VecOf(done.result);
    switch (done.kind) {
        case Computation::Kind::Length:
            scene.shows = S::Length;
            scene.number = done.result[1];
            // The length box leaves the fields as they are: its unit arrow is drawn from the entry.
            scene.result = {};
            return scene;
        case Computation::Kind::Normalise:
            scene.shows = S::Normalise;
            scene.number = done.scalar;
            return scene;
        // A financial key has no vector operands to draw, so shows keeps its default Entry and the
        // fields' new values stand in as the entry.
        case Computation::Kind::Key: scene.entry = scene.result; return scene;
        case Computation::Kind::Operator: break;
    }
    scene.shows = ShowsOfOperator(done.code);
    if (scene.shows == S::Entry) {
        scene.entry = scene.result;
        return scene;
    }
    // The two keys leave their number in different fields: the scalar product in the middle one,
    // the angle in the last. For (1, 0, 0) and (0, 1, 0) the angle 90 comes from result[2]. For
    // "*" and "/" scalar holds the right-hand number.
    scene.number = done.code == KeyCode::ScalarProduct ? done.result[1]
                   : done.code == KeyCode::Angle       ? done.result[2]
                                                       : done.scalar;
    return scene;
}

bool ShowsLastComputation(const Calculator& calc, const RecentComputation* last, long long keys) {
    // The null test must come first, since the rest reads through last. With later keys handled, a
    // state other than typing is still accepted, subject to the field comparison below.
    bool current = last && last->done.componentCount == calc.ComponentCount &&
                   (last->keysBefore == keys || calc.EntryState != EntryTyping);
    for (int i = 0; current && i < calc.ComponentCount; ++i)
        current = calc.FieldValue(i) == last->fieldsAfter[i];
    return current;
}

VectorScene SceneOfCalculator(const Calculator& calc, const RecentComputation* last, long long keys) {
    const int count = calc.ComponentCount;
    VectorScene scene;
    if (ShowsLastComputation(calc, last, keys)) {
        scene = SceneOfComputation(last->done);
    } else {
        scene.components = count;
        // FieldValue, unlike ReadField, raises no message for a zero denominator, so drawing never
        // opens a box.
        scene.entry = {calc.FieldValue(0), calc.FieldValue(1), count > 2 ? calc.FieldValue(2) : 0};
        scene.operand = {calc.Operand[0][0], calc.Operand[0][1], count > 2 ? calc.Operand[0][2] : 0};
        scene.pending = calc.PendingOp[0];
        if (ShowsOfOperator(scene.pending) != S::Entry) {
            scene.shows = S::Pending;
            // The middle field is the right side of "*" and "/": with "*" pending and fields 0, 3,
            // 0 the number is 3.
            scene.number = calc.FieldValue(1);
        }
    }
    // Scenes are compared member by member, so a stale third component would make equal plane
    // scenes differ. An angle survives this, having been copied from result[2] into number
    // already.
    if (count < 3) scene.operand.z = scene.entry.z = scene.result.z = 0;
    // Set after both branches, because SceneOfComputation leaves error at false.
    scene.error = calc.EntryState == EntryError;
    return scene;
}

bool ShowsOperand(const VectorScene& scene) {
    return scene.shows != S::Entry && scene.shows != S::Length && scene.shows != S::Normalise;
}

bool ShowsEntryArrow(const VectorScene& scene) {
    if (scene.shows == S::Times || scene.shows == S::Divide) return false;
    // The pending "*" and "/" take the middle field as their number.
    if (scene.shows == S::Pending) return !KeyPropertiesOf(scene.pending).scalarRight;
    return true;
}

}  // namespace zelto
