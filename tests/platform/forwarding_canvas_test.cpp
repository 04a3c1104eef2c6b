// A forwarding canvas hands every call on, the text height too.
#include "platform/forwarding_canvas.hpp"

#include <gtest/gtest.h>

#include "support/recording_canvas.hpp"

namespace zelto {
namespace {

// Sends queries and drawing calls through a ForwardingCanvas wrapped around a recording canvas,
// then checks the answers that come back and the order of the operations recorded inside. The
// inner canvas overrides its text height with 23, so that the expected answer is tied to the
// wrapped object.
class TallText final : public testing::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    int TextHeight() override { return 23; }
};

TEST(ForwardingCanvas, HandsEveryCallOn) {
    TallText inner(120, 80);
    ForwardingCanvas<> canvas(inner);
    EXPECT_EQ(canvas.Width(), 120);
    EXPECT_EQ(canvas.Height(), 80);
    EXPECT_EQ(canvas.TextHeight(), 23);
    EXPECT_EQ(canvas.TextWidth("abc"), inner.TextWidth("abc"));
    canvas.FillRect(1, 2, 3, 4, colours::Red);
    canvas.DrawText(5, 6, "x");
    canvas.MoveTo(7, 8);
    canvas.LineTo(9, 10);
    canvas.Ellipse(11, 12, 13, 14);
    canvas.Polygon({{1, 1}, {5, 1}, {3, 4}});
    const Pen thick{false, colours::Blue, 3};
    canvas.SelectPen(thick);
    // A selection returns the pen it replaces, so this second call shows that the first arrived;
    // both are recorded, hence "pen" twice below.
    EXPECT_EQ(canvas.SelectPen(Pen{}), thick);
    const Brush green{false, colours::Green};
    canvas.SelectBrush(green);
    EXPECT_EQ(canvas.SelectBrush(Brush{}), green);
    canvas.SetTextColour(colours::Yellow);
    std::vector<std::string> ops;
    for (const auto& call : inner.calls) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"fill", "text", "move", "line", "ellipse", "polygon", "pen",
                                             "pen", "brush", "brush", "textcolour"}));
    // Call 4 is the ellipse, whose third argument was 13.
    EXPECT_EQ(inner.calls[4].c, 13);
    EXPECT_EQ(inner.calls[5].points.size(), 3u);
}

}  // namespace
}  // namespace zelto
