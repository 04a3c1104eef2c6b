/*
 * Types key sequences into a calculator and checks the vector diagram that follows it on three
 * levels: the kind of scene chosen, the words that describe it and the drawing calls it makes.
 * Keys change the calculator alone; the diagram catches up at a refresh and then draws its scene
 * on a recording canvas, where lines, texts and polygons are told apart by kind, colour, pen and
 * position. Several tests give two calculators the same keys but look at them at different
 * moments, which pins that the picture depends on the state and not on who looked when. A run of
 * random tasks closes the gaps between the chosen examples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "commands/diagram_follower.hpp"
#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "diagram/label_placer.hpp"
#include "diagram/vector_diagram.hpp"
#include "support/fake_services.hpp"
#include "support/recording_canvas.hpp"

namespace zelto {
namespace {

using testing::FakeServices;
using testing::RecordingCanvas;
using Shows = VectorScene::Shows;

// One calculator and its diagram.
struct Calculation {
    Calculation() {
        values.AngleHintEnabled = 0;
        zelto.SetUp();
    }

    void Type(const std::string& keys) {
        for (char c : keys)
            if (auto code = AcceleratorCommand(c)) zelto.HandleKey(*code);
    }

    // The diagram as it is now, drawn on a recording canvas.
    RecordingCanvas Drawn() {
        // The refresh has to come first, or the canvas would show the scene of the last look.
        // Tests that change the view and want the same scene again call Draw themselves.
        diagram.Refresh();
        RecordingCanvas canvas(DiagramWidth, DiagramHeight);
        diagram.Draw(canvas);
        return canvas;
    }

    static bool HasText(const RecordingCanvas& canvas, const std::string& text) {
        // The texts are held in a local vector so that both iterators belong to the same one. The
        // match is on a whole text, not on a part of it.
        const auto texts = canvas.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The lines drawn with a pen of that colour.
    static std::vector<RecordingCanvas::Call> LinesIn(const RecordingCanvas& canvas, Rgb colour) {
        // The lines keep the order in which they were drawn, so index 0 is the first stroke in
        // that colour; several tests compare just that one.
        std::vector<RecordingCanvas::Call> lines;
        for (const auto& call : canvas.Of("line"))
            if (call.pen.colour == colour) lines.push_back(call);
        return lines;
    }

    ProgramValues values;
    FakeServices services;
    Zelto zelto{values, services};
    DiagramFollower diagram{zelto};
};

// Inheriting the calculator gives each test one ready for use by plain calls such as Type and
// Drawn. Tests with several rows or a comparison make further Calculation objects, which share no
// state with this one.
class VectorDiagramTest : public ::testing::Test, public Calculation {};

TEST_F(VectorDiagramTest, EachOperationDrawsWhatItComputed) {
    // The expected numbers follow from the keys. For the scalar product, 1 * 4 + 2 * 5 + 3 * 6 =
    // 32, and 32 divided by |a| = 3.742 is the projection 8.55 in the legend. A leading < makes
    // the task two-dimensional, so its vectors have two components. The length key works on the
    // entry alone, which is why that row names no operand.
    const struct {
        const char* keys;
        Shows shows;
        std::vector<std::string> legend;
        const char* words;
        int areaPolygons;  // the vector product's parallelogram
        bool projection;   // the scalar product's projection segment
        bool arc;          // the angle's arc
    } cases[] = {
        {"3;1;0+1;2;0=",
         Shows::Sum,
         {"a  operand (3 ; 1 ; 0)", "b  entry (1 ; 2 ; 0)", "a + b = (4 ; 3 ; 0)"},
         "operand (3 ; 1 ; 0), entry (1 ; 2 ; 0), sum (4 ; 3 ; 0)",
         0,
         false,
         false},
        {"3;1;0-1;2;0=",
         Shows::Difference,
         {"a  operand (3 ; 1 ; 0)", "b  entry (1 ; 2 ; 0)", "a - b = (2 ; -1 ; 0)"},
         "operand (3 ; 1 ; 0), entry (1 ; 2 ; 0), difference (2 ; -1 ; 0)",
         0,
         false,
         false},
        {"1;2;3*;2=",
         Shows::Times,
         {"a  operand (1 ; 2 ; 3)", "b  number 2", "a * 2 = (2 ; 4 ; 6)"},
         "operand (1 ; 2 ; 3), number 2, product (2 ; 4 ; 6)",
         0,
         false,
         false},
        {"2;4;6/;4=",
         Shows::Divide,
         {"a  operand (2 ; 4 ; 6)", "b  number 4", "a / 4 = (0.5 ; 1 ; 1.5)"},
         "operand (2 ; 4 ; 6), number 4, quotient (0.5 ; 1 ; 1.5)",
         0,
         false,
         false},
        {"1;2;3s4;5;6=",
         Shows::ScalarProduct,
         {"a  operand (1 ; 2 ; 3)", "b  entry (4 ; 5 ; 6)", "a·b = |a| · 8.55 = 32"},
         "operand (1 ; 2 ; 3), entry (4 ; 5 ; 6), scalar product 32",
         0,
         true,
         false},
        {"1;0;0k0;1;0=",
         Shows::VectorProduct,
         {"a  operand (1 ; 0 ; 0)", "b  entry (0 ; 1 ; 0)", "a x b = (0 ; 0 ; 1)",
          "area of the parallelogram = |a x b| = 1"},
         "operand (1 ; 0 ; 0), entry (0 ; 1 ; 0), vector product (0 ; 0 ; 1)",
         1,
         false,
         false},
        {"1;0;0,0;1;0=",
         Shows::Angle,
         {"a  operand (1 ; 0 ; 0)", "b  entry (0 ; 1 ; 0)", "angle = 90 degrees"},
         "operand (1 ; 0 ; 0), entry (0 ; 1 ; 0), angle 90 degrees",
         0,
         false,
         true},
        {"3;4;0x",
         Shows::Length,
         {"b  entry (3 ; 4 ; 0)", "|b| = 5 (unit vector on the unit sphere)"},
         "entry (3 ; 4 ; 0), length 5",
         0,
         false,
         false},
        {"<3;1+1;2=",
         Shows::Sum,
         {"a  operand (3 ; 1)", "b  entry (1 ; 2)", "a + b = (4 ; 3)"},
         "operand (3 ; 1), entry (1 ; 2), sum (4 ; 3)",
         0,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Calculation calc;
        calc.Type(c.keys);
        const RecordingCanvas canvas = calc.Drawn();
        const DiagramFollower& diagram = calc.diagram;
        EXPECT_EQ(diagram.Scene().shows, c.shows);
        for (const std::string& line : c.legend) EXPECT_TRUE(HasText(canvas, line)) << line;
        EXPECT_EQ(diagram.Describe(), c.words);
        int areas = 0;
        // Arrowheads are polygons too, so the parallelogram is told apart by its brush colour.
        for (const auto& p : canvas.Of("polygon")) areas += p.brush.colour == diagram_ink::Area ? 1 : 0;
        EXPECT_EQ(areas, c.areaPolygons);
        EXPECT_EQ(!LinesIn(canvas, diagram_ink::Projection).empty(), c.projection);
        EXPECT_EQ(!LinesIn(canvas, diagram_ink::Arc).empty(), c.arc);
        // Operand and entry differ by line style as well as by colour.
        for (const auto& line : LinesIn(canvas, diagram_ink::Entry))
            EXPECT_EQ(line.pen.style, PenStyle::Dashed);
        for (const auto& line : LinesIn(canvas, diagram_ink::Operand))
            EXPECT_EQ(line.pen.style, PenStyle::Solid);
        // Everything drawn stays on the canvas.
        for (const auto& call : canvas.calls)
            if (call.op == "line" || call.op == "move" || call.op == "text") {
                // For a text this checks the anchor alone; the random test below measures its
                // whole box.
                EXPECT_GE(call.a, 0);
                EXPECT_LE(call.a, DiagramWidth);
                EXPECT_GE(call.b, 0);
                EXPECT_LE(call.b, DiagramHeight);
            }
    }
}

TEST_F(VectorDiagramTest, NormaliseDrawsTheUnitArrowOnTheUnitCircle) {
    Type("3;4;0");
    zelto.SystemCommand(MenuCommand::Normalise);
    const RecordingCanvas canvas = Drawn();
    EXPECT_EQ(diagram.Scene().shows, Shows::Normalise);
    EXPECT_TRUE(HasText(canvas, "b / |b| = (0.6 ; 0.8 ; 0)"));
    // The unit circle's segments and the sphere's outline in three dimensions.
    int dotted = 0;
    // The circle is made of many short dotted strokes, so their number is what shows that it was
    // drawn. The one ellipse is the sphere's outline; a zero vector's dot would be a second.
    for (const auto& line : canvas.Of("line")) dotted += line.pen.style == PenStyle::Dotted ? 1 : 0;
    EXPECT_GE(dotted, 64);
    EXPECT_EQ(canvas.Of("ellipse").size(), 1u);
}

TEST_F(VectorDiagramTest, FollowsTheFieldsTheOperandAndThePendingOperator) {
    Type("1;2;3");
    // Refresh answers whether anything changed since the last look, so a second call with no key
    // between them must return false. An operator key alone counts as a change, before the next
    // digit is typed.
    EXPECT_TRUE(diagram.Refresh());
    EXPECT_EQ(diagram.Scene().shows, Shows::Entry);
    EXPECT_EQ(diagram.Describe(), "entry (1 ; 2 ; 3)");
    EXPECT_FALSE(diagram.Refresh());  // nothing changed
    Type("k");
    EXPECT_TRUE(diagram.Refresh());
    Type("4");
    EXPECT_TRUE(diagram.Refresh());
    EXPECT_EQ(diagram.Describe(), "operand (1 ; 2 ; 3), entry (4 ; 0 ; 0), pending operator x");
    Type("=");
    diagram.Refresh();
    EXPECT_EQ(diagram.Scene().shows, Shows::VectorProduct);
    // A new entry ends the computation's drawing.
    Type("+7");
    diagram.Refresh();
    // The finished result has become the operand of the next task: (1 ; 2 ; 3) x (4 ; 0 ; 0) = (0
    // ; 12 ; -8).
    EXPECT_EQ(diagram.Describe(), "operand (0 ; 12 ; -8), entry (7 ; 0 ; 0), pending operator +");
}

// What a screen reader is told changes with a result, an operator or the
// error state, never with a digit typed.
TEST_F(VectorDiagramTest, TheWordsAreSpokenOncePerResult) {
    // The steps run on one calculator, each continuing from the one before, so a row whose words
    // repeat the previous row's is the proof that digits are not spoken. In the last row the first
    // multiplication still gives a result, 5 * 99999999 = 499999995, and the second one ends in
    // the error state.
    const struct {
        const char* keys;
        const char* spoken;
    } steps[] = {
        {"", "entry (0 ; 0 ; 0), the zero vector"},
        {"1;2;3", "entry (0 ; 0 ; 0), the zero vector"},
        {"+", "operand (1 ; 2 ; 3), entry (0 ; 0 ; 0), the zero vector, pending operator +"},
        {"4;5", "operand (1 ; 2 ; 3), entry (0 ; 0 ; 0), the zero vector, pending operator +"},
        {"=", "operand (1 ; 2 ; 3), entry (4 ; 5 ; 0), sum (5 ; 7 ; 3)"},
        {"*;99999999*;99999999=", "error: no result"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        for (char c : std::string(step.keys)) {
            Type(std::string(1, c));
            diagram.Refresh();  // a look at every key, as the window takes
        }
        // This look also covers the first step, whose empty key string never enters the loop.
        diagram.Refresh();
        EXPECT_EQ(diagram.Spoken(), step.spoken);
    }
}

TEST_F(VectorDiagramTest, OddCasesSayWhatTheyAre) {
    const struct {
        const char* keys;
        std::vector<std::string> notes;
        int dots;  // zero vectors drawn as dots
    } cases[] = {
        {"0;0;0", {"b is the zero vector"}, 1},
        {"1;2;3k2;4;6=", {"parallel vectors: the vector product is zero"}, 1},
        {"1;2;3s0;0;0=", {"b is the zero vector"}, 1},
        {"0;0;0s1;2;3=", {"a is the zero vector", "a is the zero vector: no projection"}, 1},
        {"1;2;3-1;2;3=", {"the result is the zero vector"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Calculation calc;
        calc.Type(c.keys);
        const RecordingCanvas canvas = calc.Drawn();
        for (const std::string& note : c.notes) EXPECT_TRUE(HasText(canvas, note)) << note;
        // Zero vectors are the source of ellipses in these rows, whether operand, entry or result,
        // so the count shows that none was drawn twice or left out.
        EXPECT_EQ(static_cast<int>(canvas.Of("ellipse").size()), c.dots);
    }
    Type("1;2;3k2;4;6=");
    diagram.Refresh();
    EXPECT_EQ(diagram.Describe(),
              "operand (1 ; 2 ; 3), entry (2 ; 4 ; 6), vector product (0 ; 0 ; 0), parallel vectors: the "
              "vector product is zero");
}

TEST_F(VectorDiagramTest, ArrowsOfVeryDifferentSizeAreAllSeenWithANoteOfTheScale) {
    zelto.Calc().Operand[0][0] = 1e14;
    Type("c");
    // The operand is written again so that it holds whatever the c key did to it. The pending
    // operator is set by hand as well: typing a plus would turn the small entry into the operand,
    // and the two sizes, 1e14 and 1e-7, would no longer stand side by side.
    zelto.Calc().Operand[0][0] = 1e14;
    Type("0.0000001;0;0");
    zelto.Calc().PendingOp[0] = KeyCode::Plus;
    const RecordingCanvas canvas = Drawn();
    EXPECT_TRUE(HasText(canvas, "not to scale: arrows shorter than 12 pixels drawn longer"));
    EXPECT_TRUE(HasText(canvas, "one tick: 5e+13"));
    // The entry's shaft and head: at least MinArrowPixels long together.
    const auto entry = LinesIn(canvas, diagram_ink::Entry);
    ASSERT_FALSE(entry.empty());
    const auto heads = canvas.Of("polygon");
    ASSERT_EQ(heads.size(), 2u);  // both arrows have their heads
    for (const auto& head : heads) {
        // A head may point in any direction and be narrow one way, so width and height of its
        // bounding box are added before asking for more than 6 pixels.
        const int w = std::max({head.points[0].x, head.points[1].x, head.points[2].x}) -
                      std::min({head.points[0].x, head.points[1].x, head.points[2].x});
        const int h = std::max({head.points[0].y, head.points[1].y, head.points[2].y}) -
                      std::min({head.points[0].y, head.points[1].y, head.points[2].y});
        EXPECT_GT(w + h, 6);
    }
}

// The greyed drawing is the last result's, the same for a diagram that
// followed every key (the window), one made at the end (the batch mode) and
// one that was closed in between (the page).
TEST_F(VectorDiagramTest, TheErrorStateGreysTheLastResultWhoeverLookedBefore) {
    // In the first row the second multiplication fails, so the grey drawing is that of the first
    // one, which the following diagram has not seen either: it looks after the sum and then not
    // until the last key. In the second row the division by 0 is the first computation, so no good
    // result exists. In the third the failed division leaves the vector product before it as the
    // last good one.
    const struct {
        const char* before;  // looked at after these keys
        const char* after;   // and again after these
        const char* greyed;  // nullptr: nothing to grey
    } cases[] = {
        {"1;2;3+4;5;6=", "*;99999999*;99999999=", "a * 99999999 = (499999995 ; 699999993 ; 899999991)"},
        {"1;2;3/", ";0=", nullptr},
        {"1;2;3k4;5;6=", "7;8;9/;0=", "a x b = (-3 ; 6 ; -3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Calculation followed, atTheEnd;
        followed.Type(c.before);
        followed.Drawn();
        followed.Type(c.after);
        atTheEnd.Type(std::string(c.before) + c.after);
        ASSERT_EQ(followed.zelto.Calc().EntryState, EntryError);
        const RecordingCanvas one = followed.Drawn(), other = atTheEnd.Drawn();
        // Equal texts and equal numbers of calls narrow down a difference; the SVG comparison then
        // covers the picture as a whole.
        EXPECT_EQ(one.Texts(), other.Texts());
        EXPECT_EQ(one.calls.size(), other.calls.size());
        EXPECT_EQ(followed.diagram.Svg(), atTheEnd.diagram.Svg());
        EXPECT_EQ(HasText(one, "Error: no result (the last good diagram in grey)"), c.greyed != nullptr);
        EXPECT_EQ(HasText(one, "Error: no result"), c.greyed == nullptr);
        if (c.greyed) {
            EXPECT_TRUE(HasText(one, c.greyed));
        }
        EXPECT_EQ(followed.diagram.Describe(), "error: no result");
        // Grey: no line in the colours of the good diagram.
        for (const auto& line : one.Of("line")) {
            EXPECT_EQ(line.pen.colour.r, line.pen.colour.g);
            EXPECT_EQ(line.pen.colour.g, line.pen.colour.b);
        }
    }
}

// A diagram that followed the keys draws what a fresh look draws, unless
// someone turned it: the view chosen for a vector product does not stay.
TEST_F(VectorDiagramTest, AFollowingDiagramDrawsWhatAFreshLookDraws) {
    // The look after the first keys is what gives an old view the chance to stay behind. The first
    // pair leaves a vector product for a sum, the second leaves one for a length, and the third
    // goes the other way, so the view must also change when a product arrives.
    for (const auto& [before, after] : {std::pair{"2;3;4k1;0;0=", "c1;2;3+1;1;1="},
                                        std::pair{"1;0;0k0;1;0=", "3;4;5x"}, std::pair{"1;2;3", "k4;5;6="}}) {
        SCOPED_TRACE(std::string(before) + after);
        Calculation followed, fresh;
        followed.Type(before);
        followed.Drawn();
        followed.Type(after);
        fresh.Type(std::string(before) + after);
        followed.diagram.Refresh();
        fresh.diagram.Refresh();
        EXPECT_EQ(followed.diagram.Svg(), fresh.diagram.Svg());
    }
}

TEST_F(VectorDiagramTest, OpenedInTheErrorStateTheLastComputationIsTheLastGoodDiagram) {
    Type("1;2;3+4;5;6=*;99999999*;99999999=");
    ASSERT_EQ(zelto.Calc().EntryState, EntryError);
    // The fixture's diagram has not been refreshed before this line, so the grey result, the sum
    // (5 ; 7 ; 9) times 99999999, has to come from the calculator and not from an earlier picture.
    const RecordingCanvas canvas = Drawn();  // the first look is in the error state
    EXPECT_TRUE(HasText(canvas, "Error: no result (the last good diagram in grey)"));
    EXPECT_TRUE(HasText(canvas, "a * 99999999 = (499999995 ; 699999993 ; 899999991)"));
}

TEST_F(VectorDiagramTest, TurningMovesTheThreeDimensionalViewOnlyAndHomeGoesBack) {
    Type("1;2;3");
    const RecordingCanvas before = Drawn();
    diagram.view.Turn(15, 0);
    const RecordingCanvas turned = Drawn();
    // The x of the entry's first stroke stands for the whole view: a turn by 15 must move it, and
    // a reset must bring back exactly the same pixel.
    EXPECT_NE(LinesIn(before, diagram_ink::Entry)[0].a, LinesIn(turned, diagram_ink::Entry)[0].a);
    diagram.view.Reset();
    const RecordingCanvas home = Drawn();
    EXPECT_EQ(LinesIn(before, diagram_ink::Entry)[0].a, LinesIn(home, diagram_ink::Entry)[0].a);
    // A two-dimensional task is drawn flat, so turning the view must leave its stroke where it
    // was.
    Calculation two;
    two.Type("<1;2");
    const RecordingCanvas plane = two.Drawn();
    two.diagram.view.Turn(40, 40);
    const RecordingCanvas planeTurned = two.Drawn();
    EXPECT_EQ(LinesIn(plane, diagram_ink::Entry)[0].a, LinesIn(planeTurned, diagram_ink::Entry)[0].a);
}

TEST_F(VectorDiagramTest, TheAxesHaveTicksAtNiceStepsWithLabels) {
    Type("3;4;0");
    const RecordingCanvas canvas = Drawn();
    EXPECT_TRUE(HasText(canvas, "one tick: 1"));
    for (const char* label : {"x", "y", "z", "1", "2", "3", "4"})
        EXPECT_TRUE(HasText(canvas, label)) << label;
}

TEST_F(VectorDiagramTest, EachProductShowsWhatItMeansWithTheComputedNumbers) {
    // Legends carry the full number and labels at the drawing a short one. For the first row 1 * 2
    // + 3 * 2 = 8, and 8 / |a| = 8 / 3.162 = 2.53. The area is the length of (-3 ; 6 ; -3), the
    // root of 54, 7.3484692 in the legend and 7.35 in the label. The second row has the entry (-2
    // ; 1 ; 0), so its projection is negative and must keep its sign.
    const struct {
        const char* keys;
        std::vector<std::string> texts;  // legend lines, notes and labels on the canvas
    } cases[] = {
        {"1;3;0s2;2;0=", {"a\u00b7b = |a| \u00b7 2.53 = 8", "2.53"}},
        {"1;0;0s2_;1;0=", {"a\u00b7b = |a| \u00b7 -2 = -2", "-2"}},
        {"1;0;0s0;1;0=", {"a\u00b7b = |a| \u00b7 0 = 0"}},
        {"1;2;3k4;5;6=",
         {"a x b = (-3 ; 6 ; -3)", "area of the parallelogram = |a x b| = 7.3484692", "area 7.35"}},
        {"1;0;0,0;1;0=", {"angle = 90 degrees", "90\u00b0"}},
        {"1;2;3,4;5;6=", {"angle = 12.9331545 degrees", "12.9\u00b0"}},
        {"3;4;0x", {"|b| = 5 (unit vector on the unit sphere)", "unit sphere"}},
        {"<3;4x", {"|b| = 5 (unit vector on the unit circle)", "unit circle"}},
        {"0;0;0x", {"|b| = 0: the zero vector has no direction"}},
        {"<1;2k3;4", {"the vector product needs three components: nothing to draw"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Calculation calc;
        calc.Type(c.keys);
        const RecordingCanvas canvas = calc.Drawn();
        for (const std::string& text : c.texts) EXPECT_TRUE(HasText(canvas, text)) << text;
    }
}

TEST_F(VectorDiagramTest, TheProjectionLiesUnderAWithItsRightAngleAtTheFoot) {
    Type("1;3;0s2;2;0=");
    const RecordingCanvas canvas = Drawn();
    // Both start at values that make the later comparison fail when no such line is drawn: the
    // projection past the end, the operand at 0. Pen width separates the parts in the projection's
    // colour: the wider strokes are the segment itself, those of width 1 the right angle's square.
    // Later calls paint over earlier ones, so a lower index lies underneath.
    std::size_t firstProjection = canvas.calls.size(), firstOperand = 0;
    int marks = 0;
    for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
        const auto& call = canvas.calls[i];
        if (call.op != "line") continue;
        if (call.pen.colour == diagram_ink::Projection && call.pen.width > 1)
            firstProjection = std::min(firstProjection, i);
        if (call.pen.colour == diagram_ink::Projection && call.pen.width == 1) ++marks;
        if (call.pen.colour == diagram_ink::Operand && firstOperand == 0) firstOperand = i;
    }
    EXPECT_LT(firstProjection, firstOperand);  // a drawn over it, not hidden
    EXPECT_EQ(marks, 2);                       // the two outer sides of the square
}

// The first view of a vector product shows the parallelogram and the
// normal both at a slant, and the result is black: dashed where it points away.
TEST_F(VectorDiagramTest, AVectorProductIsFirstSeenWhereItsParallelogramShows) {
    const Vec3 pairs[][2] = {{{1, 2, 3}, {4, 5, 6}},
                             {{1, 0, 0}, {0, 1, 0}},
                             {{0, 0, 1}, {1, 0, 0}},
                             {{1, 1, 0}, {1, 0, 0}},
                             {{-7, 0.5, 2}, {3, 3, -1}}};
    for (const auto& pair : pairs) {
        VectorScene scene;
        scene.shows = Shows::VectorProduct;
        scene.operand = pair[0];
        scene.entry = pair[1];
        const Vec3 &a = pair[0], &b = pair[1];
        const Vec3 n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        const Projection p(FirstViewOf(scene), 3);
        const Projected pa = p(a), pb = p(b), pn = p(n);
        const double area = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        SCOPED_TRACE(::testing::Message() << a.x << " " << a.y << " " << a.z);
        // Both measures are divided by |a x b|, so the lengths of the vectors do not matter. Seen
        // face on, the parallelogram has its largest area but the normal shrinks to a point; seen
        // edge on, it is the reverse. Asking for more than 0.4 of each rules out both extremes.
        EXPECT_GT(std::fabs(pa.x * pb.y - pa.y * pb.x) / area, 0.4);  // the parallelogram seen
        EXPECT_GT(std::hypot(pn.x, pn.y) / area, 0.4);                // and its normal
    }
    Type("1;2;3k4;5;6=");
    const RecordingCanvas canvas = Drawn();
    EXPECT_EQ(diagram.view, FirstViewOf(diagram.Scene()));
    const auto result = LinesIn(canvas, diagram_ink::Result);
    ASSERT_FALSE(result.empty());
    // Half a turn with the elevation reversed looks from the exact opposite side, so a result that
    // pointed towards the viewer now points away. It is drawn without a refresh, so the view is
    // all that differs.
    diagram.view = ViewAngles{diagram.view.azimuth + 180, -diagram.view.elevation};
    RecordingCanvas away(DiagramWidth, DiagramHeight);
    diagram.Draw(away);
    const auto dashed = LinesIn(away, diagram_ink::Result);
    ASSERT_FALSE(dashed.empty());
    EXPECT_EQ(dashed[0].pen.style, PenStyle::Dashed);
    diagram.Home();  // back to the first view, not the default
    EXPECT_EQ(diagram.view, FirstViewOf(diagram.Scene()));
    // Without this the check above could not tell Home from a reset: the first view of this
    // product has to differ from the default one.
    EXPECT_NE(diagram.view, ViewAngles{});
}

TEST_F(VectorDiagramTest, TheAngleArcIsBigEnoughToSee) {
    // The second and third tasks have very unequal components or lengths: in the third, 0.001
    // against 5, an arc sized to the shorter arrow at true scale would vanish. The larger side of
    // the arc's box is measured, because a slanted view can flatten the other.
    for (const char* keys : {"1;0;0,0;1;0=", "1000;1;0,1;1000;0=", "0.001;0;0,0;5;0="}) {
        SCOPED_TRACE(keys);
        Calculation calc;
        calc.Type(keys);
        const RecordingCanvas canvas = calc.Drawn();
        const auto arc = LinesIn(canvas, diagram_ink::Arc);
        ASSERT_FALSE(arc.empty());
        int left = arc[0].a, right = arc[0].a, top = arc[0].b, bottom = arc[0].b;
        for (const auto& l : arc) {
            left = std::min(left, l.a);
            right = std::max(right, l.a);
            top = std::min(top, l.b);
            bottom = std::max(bottom, l.b);
        }
        EXPECT_GE(std::max(right - left, bottom - top), 15);
    }
}

// The sphere's outline and the dots are centred on the pixel where the axes
// meet, and the unit circle's ends touch the outline.
TEST_F(VectorDiagramTest, CirclesLieOnThePixelGridOfTheLines) {
    Calculation view;
    // The view is set before the first look and has to outlast it. The entry (0 ; 3 ; 0)
    // normalises to (0 ; 1 ; 0), along the axis that the circle's line follows on the screen.
    view.diagram.view = ViewAngles{0, 0};
    view.Type("0;3;0");
    view.zelto.SystemCommand(MenuCommand::Normalise);
    const RecordingCanvas canvas = view.Drawn();
    const auto ellipses = canvas.Of("ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    const auto& e = ellipses[0];
    EXPECT_EQ(e.c - e.a, e.d - e.b);
    // The centre is kept as a fraction, so a box with an odd width would give a half pixel. The
    // strict comparison of line.b with cy below then fails, which is how an outline off the lines'
    // pixel grid is caught.
    const double cx = (e.a + e.c) / 2.0, cy = (e.b + e.d) / 2.0, r = (e.c - e.a) / 2.0;
    // Seen from the front at (0, 0) the circle is the line through the
    // origin along y: its ends on the outline.
    double reach = 0;
    for (const auto& line : canvas.Of("line"))
        if (line.pen.style == PenStyle::Dotted && line.pen.colour == diagram_ink::Helper) {
            EXPECT_EQ(line.b, cy);
            reach = std::max(reach, std::fabs(line.a - cx));
        }
    EXPECT_NEAR(reach, r, 0.5);
    Calculation dot;
    dot.Type("0;0;0");
    const auto dots = dot.Drawn().Of("ellipse");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].c - dots[0].a, 8);
}

// Random tasks of every kind, in two and three dimensions, at sizes from
// thousandths to millions: every text inside the frame, no two labels nor a
// label and an arrowhead on top of each other in more than 5 % of them, and
// never inf or nan in the SVG.
TEST(VectorDiagramRandom, LabelsStayInsideTheFrameAndApart) {
    // The fixed seed makes a failing task come back on the next run. The generator's sequence is
    // set by the standard, but the distribution's is not, so another standard library may produce
    // other tasks.
    std::mt19937 random(20270103);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    auto number = [&]() -> std::string {
        // About one number in seven is 0, to bring in zero vectors and flat cases. The rest are 0
        // to 10 times a power from 10^-2 to 10^5, so 7.5 with the lowest power is typed as 0.075
        // and the largest reach a million. A trailing _ changes the sign.
        if (uniform(0, 1) < 0.15) return "0";
        char text[64];
        std::snprintf(text, sizeof text, "%.3f", uniform(0, 10) * std::pow(10.0, std::floor(uniform(-2, 6))));
        std::string typed = text;
        return uniform(0, 1) < 0.4 ? typed + "_" : typed;
    };
    const std::string operators[] = {"+", "-", "*", "/", "s", "k", ",", "x", "n"};
    constexpr int Cases = 400;
    int overlapping = 0;
    for (int i = 0; i < Cases; ++i) {
        const bool plane = uniform(0, 1) < 0.3;
        // The remainder keeps the index in range should rounding make the distribution return its
        // upper bound, 9. The entry n is no key: it stands for the normalise command, which is
        // sent after the typing.
        const std::string op = operators[static_cast<int>(uniform(0, 9)) % 9];
        auto vector = [&] { return number() + ";" + number() + (plane ? "" : ";" + number()); };
        std::string keys = (plane ? "<" : "") + vector();
        if (op == "*" || op == "/")
            keys += op + ";" + number() + "=";
        else if (op == "x")
            keys += "x";
        else if (op != "n")
            keys += op + vector() + "=";
        SCOPED_TRACE(keys + " " + op);
        Calculation calc;
        calc.Type(keys);
        if (op == "n") calc.zelto.SystemCommand(MenuCommand::Normalise);
        const RecordingCanvas canvas = calc.Drawn();
        std::vector<Box> texts, heads;
        for (const auto& call : canvas.calls) {
            if (call.op == "text") {
                const Box box{call.a, call.b, call.a + 7 * static_cast<int>(call.text.size()),
                              call.b + Canvas::DefaultTextHeight};
                EXPECT_GE(box.left, 0) << call.text;
                EXPECT_GE(box.top, 0) << call.text;
                EXPECT_LE(box.right, DiagramWidth) << call.text;
                EXPECT_LE(box.bottom, DiagramHeight) << call.text;
                texts.push_back(box);
            }
            // Three corners mark an arrowhead; the parallelogram has four and may lie under a
            // label. The box's right and bottom edges are exclusive, hence the + 1.
            if (call.op == "polygon" && call.points.size() == 3) {
                Box box{call.points[0].x, call.points[0].y, call.points[0].x + 1, call.points[0].y + 1};
                for (const Point& p : call.points) {
                    box.left = std::min(box.left, p.x);
                    box.top = std::min(box.top, p.y);
                    box.right = std::max(box.right, p.x + 1);
                    box.bottom = std::max(box.bottom, p.y + 1);
                }
                heads.push_back(box);
            }
            if (call.op == "line" || call.op == "move") {
                EXPECT_TRUE(call.a >= 0 && call.a <= DiagramWidth && call.b >= 0 && call.b <= DiagramHeight);
            }
        }
        // A task counts once however many of its boxes collide. Labels are compared in pairs and
        // with the heads, but heads not with each other, since arrows from one origin may well
        // meet.
        bool overlap = false;
        for (std::size_t t = 0; t < texts.size(); ++t) {
            for (std::size_t u = t + 1; u < texts.size(); ++u)
                overlap = overlap || texts[t].Overlap(texts[u]) > 0;
            for (const Box& head : heads) overlap = overlap || texts[t].Overlap(head) > 0;
        }
        overlapping += overlap ? 1 : 0;
        const std::string svg = calc.diagram.Svg();
        EXPECT_EQ(svg.find("inf"), std::string::npos);
        EXPECT_EQ(svg.find("nan"), std::string::npos);
    }
    // With 400 tasks this allows 20 with an overlap.
    EXPECT_LE(overlapping, Cases / 20);
}

// The front end puts every sentence into its words (the window translates
// them); what it never gets are the drawing's symbols: the axes' names, the
// ticks' numbers and the arrows' labels.
TEST(DiagramWords, EverySentenceDrawnOrSpokenGoesThroughTheFrontEndsWords) {
    // Wrapping each translated sentence in angle brackets makes one that bypassed the front end
    // stand out, because it arrives bare.
    const TextWords marked = [](const Text& text) { return "<" + text.English() + ">"; };
    const std::vector<std::string> symbols = {"a x b"};
    // A text without a space passes as a symbol, such as an axis name or a tick's number; the
    // arrow label that does contain spaces has to be listed above.
    auto isSymbol = [&](const std::string& text) {
        return text.find(' ') == std::string::npos ||
               std::find(symbols.begin(), symbols.end(), text) != symbols.end();
    };
    auto isMarked = [](const std::string& text) {
        return text.size() > 2 && text.front() == '<' && text.back() == '>';
    };
    // Every kind of scene, its notes among them: zero vectors, parallel
    // vectors, arrows not to scale, the error state, a pending operator;
    // and the capital chart.
    for (const char* keys :
         {"1;2;3", "1;0;0+", "1;0;0,0;1;0=", "1;2;3k2;4;6=", "0;0;0s1;1;1=", "1000000;0;0+0.0001;0;0=",
          "1;2;3*2=", "1;2;3/0=", "3;4x", "3;4{502}", "1000;5;10z"}) {
        SCOPED_TRACE(keys);
        Calculation calc;
        calc.Type(keys);
        calc.diagram.Refresh();
        RecordingCanvas canvas(DiagramWidth, DiagramHeight);
        calc.diagram.Draw(canvas, marked);
        for (const std::string& text : canvas.Texts()) EXPECT_TRUE(isMarked(text) || isSymbol(text)) << text;
        // The spoken words: worded parts joined by ", ".
        const std::string words = calc.diagram.Describe(marked);
        // Brackets may not occur inside a part, so a sentence put through the words twice fails as
        // well as one that was never put through.
        EXPECT_TRUE(std::regex_match(words, std::regex("<[^<>]+>(, <[^<>]+>)*"))) << words;
    }
}

}  // namespace
}  // namespace zelto
