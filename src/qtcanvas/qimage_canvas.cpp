#include "qtcanvas/qimage_canvas.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>
#include <QString>
#include <QStringList>
#include <QtMath>
#include <cstddef>

namespace zelto {

extern const unsigned char ZeltoMonoRegular[];
extern const std::size_t ZeltoMonoRegularSize;
extern const unsigned char ZeltoMonoBold[];
extern const std::size_t ZeltoMonoBoldSize;

namespace {

// Compiled in (drawing_font.cpp, made by make_font.py), so that pictures and
// the window look the same on every machine: DejaVu Sans Mono and its bold,
// cut to the characters the program draws, named "Zelto Mono". Characters
// beyond them come from the system's monospaced font (on Debian the whole
// DejaVu Sans Mono): the font names no second family, so Qt asks fontconfig
// for the fallbacks only once such a character is drawn (a list made at the
// first text otherwise, 1.2 M instructions of every start).
// DejaVu Sans Mono advances 0.602 em per character: at 12 pixels that is the
// 7 pixels a character of the pictures is reckoned wide.
constexpr int FontPixelSize = 12;

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QStringList DrawingFamilies() {
    // Registered from the bytes where they lie: Qt and FreeType read the
    // compiled-in faces in place, no copy is made.
    QString family;
    struct Face {
        const unsigned char* bytes;
        std::size_t size;
    };
    for (const Face& compiled :
         {Face{ZeltoMonoRegular, ZeltoMonoRegularSize}, Face{ZeltoMonoBold, ZeltoMonoBoldSize}}) {
        const QByteArray face =
            QByteArray::fromRawData(reinterpret_cast<const char*>(compiled.bytes), qsizetype(compiled.size));
        const int id = QFontDatabase::addApplicationFontFromData(face);
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (!families.isEmpty()) family = families.front();
    }
    return family.isEmpty() ? QStringList() : QStringList(family);
}

QPen ToQPen(const Pen& pen) {
    if (pen.null) return QPen(Qt::NoPen);
    QPen q(ToQColor(pen.colour));
    q.setWidth(pen.width);
    // Patterns in pen widths, long enough to read at a glance.
    if (pen.style == PenStyle::Dashed) q.setDashPattern({6.0, 4.0});
    if (pen.style == PenStyle::Dotted) q.setDashPattern({1.5, 3.0});
    // Wide pens end round, so the steps of a curve join without notches.
    if (pen.width > 1) {
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

QBrush ToQBrush(const Brush& brush) {
    if (brush.null) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(brush.colour));
}

}  // namespace

QFont QImageCanvas::DrawingFont() {
    static const QStringList families = DrawingFamilies();
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(FontPixelSize);
    // The fallback for characters beyond the cut faces is a monospaced one.
    font.setStyleHint(QFont::TypeWriter);
    // Whole-pixel advances keep the 7-pixel reckoning of the layouts exact.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImageCanvas::QImageCanvas(int width, int height, qreal devicePixelRatio)
    : own_(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio), QImage::Format_RGB32),
      target_(&own_),
      width_(width),
      height_(height) {
    valid_ = !own_.isNull();
    own_.setDevicePixelRatio(devicePixelRatio);
    own_.fill(Qt::white);
    Begin();
}

QImageCanvas::QImageCanvas(QImage& target)
    : target_(&target),
      width_(qRound(target.width() / target.devicePixelRatio())),
      height_(qRound(target.height() / target.devicePixelRatio())),
      valid_(!target.isNull()) {
    Begin();
}

QImageCanvas::~QImageCanvas() {
    if (painter_.isActive()) painter_.end();
}

void QImageCanvas::Begin() {
    if (target_->isNull() || !painter_.begin(target_)) return;
    // Crisp single pixels, as the pictures have always had.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(DrawingFont());
    ascent_ = QFontMetrics(painter_.font()).ascent();
    painter_.setPen(ToQPen(pen_));
    painter_.setBrush(ToQBrush(brush_));
}

// A picture that could not be allocated reports no size, so its maker can tell.
int QImageCanvas::Width() const { return valid_ ? width_ : 0; }
int QImageCanvas::Height() const { return valid_ ? height_ : 0; }

void QImageCanvas::FillRect(int left, int top, int right, int bottom, Rgb colour) {
    if (!painter_.isActive() || right <= left || bottom <= top) return;
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

void QImageCanvas::DrawText(int x, int y, const std::string& text) {
    if (!painter_.isActive() || text.empty()) return;
    painter_.setPen(ToQColor(textColour_));
    // The canvas places text by its cell's top-left corner, QPainter by the baseline.
    painter_.drawText(QPoint(x, y + ascent_),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter_.setPen(ToQPen(pen_));
}

int QImageCanvas::TextWidth(const std::string& text) {
    const QFontMetrics metrics(painter_.isActive() ? painter_.font() : DrawingFont());
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int QImageCanvas::TextHeight() {
    return QFontMetrics(painter_.isActive() ? painter_.font() : DrawingFont()).height();
}

void QImageCanvas::MoveTo(int x, int y) { current_ = QPoint(x, y); }

void QImageCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (painter_.isActive() && !pen_.null) painter_.drawLine(current_, to);
    current_ = to;
}

void QImageCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (!painter_.isActive()) return;
    // The box leaves out its right and bottom edges, as FillRect's does.
    painter_.drawEllipse(QRect(left, top, right - left, bottom - top).normalized());
}

void QImageCanvas::Polygon(const std::vector<Point>& points) {
    if (!painter_.isActive() || points.empty()) return;
    QPolygon polygon;
    for (const Point& p : points) polygon << QPoint(p.x, p.y);
    painter_.drawPolygon(polygon);
}

Pen QImageCanvas::SelectPen(const Pen& pen) {
    const Pen previous = pen_;
    pen_ = pen;
    if (painter_.isActive()) painter_.setPen(ToQPen(pen_));
    return previous;
}

Brush QImageCanvas::SelectBrush(const Brush& brush) {
    const Brush previous = brush_;
    brush_ = brush;
    if (painter_.isActive()) painter_.setBrush(ToQBrush(brush_));
    return previous;
}

void QImageCanvas::SetTextColour(Rgb colour) { textColour_ = colour; }

QImage QImageCanvas::TakeImage() {
    if (painter_.isActive()) painter_.end();
    if (target_ == &own_) return std::move(own_);
    return *target_;
}

QSize ClientImageSize(QSize size, qreal devicePixelRatio) {
    return QSize(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio));
}

QImage ClientImage(QSize size, qreal devicePixelRatio) {
    QImage image(ClientImageSize(size, devicePixelRatio), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    return image;
}

}  // namespace zelto
