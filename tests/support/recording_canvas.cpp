/*
 * Turns drawing calls into entries appended to one list, which so keeps their order. The selected
 * pen and brush are copied into the entries of lines, ellipses and polygons, so a later selection
 * leaves earlier entries as they were. The queries at the end scan that list without changing it.
 */
#include "support/recording_canvas.hpp"

namespace zelto::testing {

namespace {

// Coordinates an operation does not use stay 0, and the caller fills in text, pen, brush or colour
// afterwards.
RecordingCanvas::Call MakeCall(const char* op, int a = 0, int b = 0, int c = 0, int d = 0) {
    RecordingCanvas::Call call;
    call.op = op;
    call.a = a;
    call.b = b;
    call.c = c;
    call.d = d;
    return call;
}

}  // namespace

void RecordingCanvas::FillRect(int left, int top, int right, int bottom, Rgb colour) {
    Call call = MakeCall("fill", left, top, right, bottom);
    call.colour = colour;
    calls.push_back(call);
}

void RecordingCanvas::DrawText(int x, int y, const std::string& text) {
    Call call = MakeCall("text", x, y);
    call.text = text;
    calls.push_back(call);
}

// Counts the bytes of the string, so "abc" gives 21; measuring adds no entry.
int RecordingCanvas::TextWidth(const std::string& text) { return 7 * static_cast<int>(text.size()); }

void RecordingCanvas::MoveTo(int x, int y) { calls.push_back(MakeCall("move", x, y)); }

// The entry holds only the end point; the start is that of the move or line before it.
void RecordingCanvas::LineTo(int x, int y) {
    Call call = MakeCall("line", x, y);
    call.pen = pen;
    calls.push_back(call);
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
    Call call = MakeCall("ellipse", left, top, right, bottom);
    call.pen = pen;
    call.brush = brush;
    calls.push_back(call);
}

void RecordingCanvas::Polygon(const std::vector<Point>& points) {
    Call call = MakeCall("polygon");
    call.pen = pen;
    call.brush = brush;
    call.points = points;
    calls.push_back(call);
}

// Returns the previous pen so that the caller can select it again, which adds another "pen" entry.
Pen RecordingCanvas::SelectPen(const Pen& p) {
    Pen old = pen;
    pen = p;
    Call call = MakeCall("pen");
    call.pen = p;
    calls.push_back(call);
    return old;
}

Brush RecordingCanvas::SelectBrush(const Brush& b) {
    Brush old = brush;
    brush = b;
    Call call = MakeCall("brush");
    call.brush = b;
    calls.push_back(call);
    return old;
}

// The colour is not kept as state: a "text" entry does not carry it.
void RecordingCanvas::SetTextColour(Rgb colour) {
    Call call = MakeCall("textcolour");
    call.colour = colour;
    calls.push_back(call);
}

std::vector<RecordingCanvas::Call> RecordingCanvas::Of(const std::string& op) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingCanvas::Texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.op == "text") out.push_back(c.text);
    return out;
}

bool RecordingCanvas::HasText(int x, int y, const std::string& text) const {
    for (const auto& c : calls)
        if (c.op == "text" && c.a == x && c.b == y && c.text == text) return true;
    return false;
}

}  // namespace zelto::testing
