/*
 * Checks the SVG text that the canvas writes, both for whole calculator diagrams and for single
 * drawing calls. Key scripts run through Zelto and DiagramFollower to a document, which WellFormed
 * hands to the external program xmllint; the other tests drive SvgCanvas directly and look for
 * exact elements, replaced characters and text widths. The machine needs xmllint on its path for
 * the tests to pass.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "commands/diagram_follower.hpp"
#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "diagram/svg_canvas.hpp"
#include "support/fake_services.hpp"

namespace zelto {
namespace {

// Whether xmllint takes the document as well-formed XML.
bool WellFormed(const std::string& document) {
    // The process id keeps test processes that run at the same time from sharing a file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zelto-svg-" + std::to_string(::getpid()) + ".svg");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // xmllint opens the file.
    std::ofstream(path, std::ios::binary) << document;
    const std::string command = "xmllint --noout --nonet '" + path.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    std::filesystem::remove(path);
    // Zero needs both a shell that ran and an xmllint that accepted the file; a missing xmllint
    // therefore counts as not well-formed.
    return status == 0;
}

TEST(SvgCanvasTest, EveryDrawingIsWellFormedSvg) {
    const char* scripts[] = {
        "1;2;3k4;5;6=", "1;0;0,1;1;0=", "3;4;0x", "1000;5;10z", "c", "1;2;3*;99999999*;99999999="};
    for (const char* keys : scripts) {
        SCOPED_TRACE(keys);
        ProgramValues values;
        values.AngleHintEnabled = 0;
        testing::FakeServices services;
        Zelto zelto(values, services);
        zelto.SetUp();
        for (const char* c = keys; *c; ++c)
            if (auto code = AcceleratorCommand(*c)) zelto.HandleKey(*code);
        DiagramFollower diagram(zelto);
        diagram.Refresh();
        const std::string svg = diagram.Svg();
        // Searching backwards from position 0 can only match at the very start, where an XML
        // declaration has to stand.
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
        EXPECT_NE(
            svg.find(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"480\" height=\"400\""),
            std::string::npos);
        EXPECT_TRUE(WellFormed(svg));
    }
}

// Pen and brush stay selected until replaced, so the polygon still has the dashed pen's colour,
// and the ellipse keeps the brush while the null pen gives it no stroke. The box 10,10 to 20,30
// becomes centre 15,20 with radii 5 and 10. Text placed at y 6 is written at y 17.
TEST(SvgCanvasTest, ElementsCarryThePensAndBrushes) {
    SvgCanvas canvas(100, 50);
    canvas.SelectPen(Pen{false, {213, 94, 0}, 2, PenStyle::Dashed});
    canvas.MoveTo(1, 2);
    canvas.LineTo(30, 40);
    canvas.LineTo(50, 10);
    canvas.SelectBrush(Brush{false, {1, 2, 3}});
    canvas.Polygon({{0, 0}, {10, 0}, {5, 5}});
    canvas.SelectPen(Pen{true});
    canvas.Ellipse(10, 10, 20, 30);
    canvas.SetTextColour({0, 0, 255});
    canvas.DrawText(5, 6, "a < b & \"c\"");
    const std::string svg = canvas.Document();
    for (const char* part : {
             "<path d=\"M1 2 L30 40 L50 10\" fill=\"none\" stroke=\"#d55e00\" stroke-width=\"2\" "
             "stroke-dasharray=\"12,8\"",
             "<polygon points=\"0,0 10,0 5,5\" fill=\"#010203\" stroke=\"#d55e00\"",
             "<ellipse cx=\"15\" cy=\"20\" rx=\"5\" ry=\"10\" fill=\"#010203\" stroke=\"none\"/>",
             "<text x=\"5\" y=\"17\" fill=\"#0000ff\">a &lt; b &amp; &quot;c&quot;</text>",
         })
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    EXPECT_TRUE(WellFormed(svg));
}

TEST(SvgCanvasTest, TextThatXmlCannotHoldIsReplaced) {
    // The UTF-8 bytes of U+FFFD, the replacement character. Bad input gets one per byte, so a
    // three-byte surrogate becomes three of them.
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        std::string text, xml;
    } cases[] = {
        {"plain", "plain"},
        {"gr\xC3\xBC\xC3\x9F", "gr\xC3\xBC\xC3\x9F"},  // UTF-8 stays
        {"a\x01"
         "b",
         "a" + r + "b"},              // a control character
        {"\xFF\xFE", r + r},          // no UTF-8 at all
        {"\xC3", r},                  // cut sequence
        {"\xC0\xAF", r + r},          // overlong
        {"\xED\xA0\x80", r + r + r},  // a surrogate
        {"x\x7F", "x" + r},
        {"\xC2\x85", r + r},  // a C1 control
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlText(c.text), c.xml) << c.text;
        SvgCanvas canvas(10, 10);
        canvas.DrawText(0, 0, c.text);
        EXPECT_TRUE(WellFormed(canvas.Document())) << c.text;
    }
}

TEST(SvgCanvasTest, TextWidthCountsCharactersAsTheOtherCanvasesDo) {
    SvgCanvas canvas(10, 10);
    // Each character counts 7 wide: three make 21, and the degree sign with x makes 14 although it
    // takes three bytes.
    EXPECT_EQ(canvas.TextWidth("abc"), 21);
    EXPECT_EQ(canvas.TextWidth("\xC2\xB0x"), 14);  // a degree sign is one character
}

}  // namespace
}  // namespace zelto
