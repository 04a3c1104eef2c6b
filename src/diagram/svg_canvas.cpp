/*
 * Turns drawing calls into SVG text. Rectangles, texts, ellipses and polygons are appended to
 * body_ as finished elements, while MoveTo and LineTo gather lines in path_ until EndPath writes
 * them as one path element. Whatever appends another element or changes the pen must call EndPath
 * first, so that elements keep the order of the calls and gathered lines get the pen they were
 * drawn with. Document closes the open path and wraps body_ in the header and the closing tag.
 */
#include "diagram/svg_canvas.hpp"

#include <cstdio>

namespace zelto {

namespace {

// DejaVu Sans Mono at 12 pixels: its ascent puts the baseline this far below
// the top of a text's cell.
constexpr int Ascent = 11;
constexpr const char* Replacement = "\xEF\xBF\xBD";

std::string Colour(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Length of the UTF-8 sequence at s[i] that XML 1.0 allows, or 0.
std::size_t ValidSequence(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // Tab is the one control character let through; line feeds and carriage returns end up
    // replaced as well.
    if (c < 0x80) return (c >= 0x20 || c == '\t') && c != 0x7f ? 1 : 0;
    // Leads C0 and C1 could only start overlong forms, and F5 upwards lie beyond U+10FFFF, so they
    // give 0, as does a stray continuation byte.
    std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    unsigned long code = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // E0 80 AF would decode to 2F, a plain slash in three bytes; two-byte forms need no such test
    // because of the lead check above.
    const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF || code == 0xFFFE || code == 0xFFFF) return 0;
    if (code >= 0x80 && code < 0xA0) return 0;  // C1 controls
    return n;
}

}  // namespace

std::string XmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = ValidSequence(text, i);
        // Only one byte is skipped, so reading picks up again at the next valid sequence; a
        // cut-off E2 82 gives two replacement characters.
        if (n == 0) {
            out += Replacement;
            ++i;
            continue;
        }
        switch (text[i]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.append(text, i, n);
        }
        i += n;
    }
    return out;
}

SvgCanvas::SvgCanvas(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
    FillRect(0, 0, width_, height_, colours::White);
}

void SvgCanvas::FillRect(int left, int top, int right, int bottom, Rgb colour) {
    if (right <= left || bottom <= top) return;
    EndPath();
    body_ += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
             std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) + "\" fill=\"" +
             Colour(colour) + "\"/>\n";
}

void SvgCanvas::DrawText(int x, int y, const std::string& text) {
    if (text.empty()) return;
    EndPath();
    // y is the top of the text's cell but SVG wants the baseline: y 4 is written as 15.
    body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + Ascent) + "\" fill=\"" +
             Colour(textColour_) + "\">" + XmlText(text) + "</text>\n";
}

int SvgCanvas::TextWidth(const std::string& text) {
    int characters = 0;
    // Continuation bytes are skipped, so an accented letter of two bytes still counts 7 pixels.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return 7 * characters;
}

void SvgCanvas::MoveTo(int x, int y) {
    // A move to where the open path already ends keeps it going, so joined segments share one
    // element and their dashes run on.
    if (!path_.empty() && x == current_.x && y == current_.y) return;
    EndPath();
    current_ = {x, y};
}

void SvgCanvas::LineTo(int x, int y) {
    // A null pen writes nothing, yet the position still moves on for the next line.
    if (!pen_.null) {
        if (path_.empty()) path_ = "M" + std::to_string(current_.x) + " " + std::to_string(current_.y);
        path_ += " L" + std::to_string(x) + " " + std::to_string(y);
    }
    current_ = {x, y};
}

void SvgCanvas::Ellipse(int left, int top, int right, int bottom) {
    EndPath();
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    char geometry[128];
    std::snprintf(geometry, sizeof geometry, "cx=\"%g\" cy=\"%g\" rx=\"%g\" ry=\"%g\"", cx, cy,
                  rx < 0 ? -rx : rx, ry < 0 ? -ry : ry);
    body_ += std::string("<ellipse ") + geometry + Fill() + Stroke() + "/>\n";
}

void SvgCanvas::Polygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    EndPath();
    std::string list;
    for (const Point& p : points) {
        if (!list.empty()) list += ' ';
        list += std::to_string(p.x) + "," + std::to_string(p.y);
    }
    body_ += "<polygon points=\"" + list + "\"" + Fill() + Stroke() + "/>\n";
}

Pen SvgCanvas::SelectPen(const Pen& pen) {
    // EndPath reads pen_ through Stroke, so it has to run before the new pen is stored.
    EndPath();
    const Pen previous = pen_;
    pen_ = pen;
    return previous;
}

Brush SvgCanvas::SelectBrush(const Brush& brush) {
    // No EndPath here: paths are written with fill none, so the brush does not touch them.
    const Brush previous = brush_;
    brush_ = brush;
    return previous;
}

std::string SvgCanvas::Stroke() const {
    if (pen_.null) return " stroke=\"none\"";
    std::string s =
        " stroke=\"" + Colour(pen_.colour) + "\" stroke-width=\"" + std::to_string(pen_.width) + "\"";
    // The same patterns as the window's, in pen widths.
    if (pen_.style == PenStyle::Dashed)
        s += " stroke-dasharray=\"" + std::to_string(6 * pen_.width) + "," + std::to_string(4 * pen_.width) +
             "\"";
    if (pen_.style == PenStyle::Dotted)
        s +=
            " stroke-dasharray=\"" + std::to_string(pen_.width) + "," + std::to_string(3 * pen_.width) + "\"";
    return s;
}

std::string SvgCanvas::Fill() const {
    return brush_.null ? " fill=\"none\"" : " fill=\"" + Colour(brush_.colour) + "\"";
}

void SvgCanvas::EndPath() {
    if (path_.empty()) return;
    body_ += "<path d=\"" + path_ + "\" fill=\"none\"" + Stroke() + " stroke-linecap=\"round\"/>\n";
    path_.clear();
}

std::string SvgCanvas::Document() {
    // Lines still in path_ would be missing otherwise; body_ is kept, so drawing may go on and a
    // later call returns the longer document.
    EndPath();
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"12\">\n" + body_ + "</svg>\n";
}

}  // namespace zelto
