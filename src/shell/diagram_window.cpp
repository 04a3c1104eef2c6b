#include "shell/diagram_window.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTabBar>
#include <QtMath>

#include "commands/zelto.hpp"
#include "diagram/vector_diagram.hpp"
#include "platform/services.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "qtcanvas/qt_pictures.hpp"
#include "shell/accessibility.hpp"
#include "shell/history_placement.hpp"
#include "shell/window_text.hpp"

namespace zelto {

namespace {

constexpr const char* Title = ZELTO_TEXT("zelto", "Zelto: diagram");
constexpr const char* VectorsTab = ZELTO_TEXT("zelto", "vectors");
constexpr const char* CapitalTab = ZELTO_TEXT("zelto", "capital");
constexpr const char* SpokenName = ZELTO_TEXT("zelto", "diagram");
constexpr const char* SaveCaption = ZELTO_TEXT("zelto", "save the diagram");
constexpr const char* SaveFilter = ZELTO_TEXT("zelto", "SVG drawing (*.svg);;PNG picture (*.png)");
constexpr const char* SaveFailed = ZELTO_TEXT("zelto", "cannot write %1: %2");
constexpr const char* SaveFailedCaption = ZELTO_TEXT("zelto", "zelto: file output error");
// Degrees per arrow key and per pixel dragged.
constexpr double KeyStep = 5;
constexpr double DragStep = 0.5;
// The smallest window shows the drawing at half its size.
constexpr int SmallestPercent = 50;

}  // namespace

DiagramWindow::DiagramWindow(Zelto& zelto, Services& services, QWidget* calculator)
    : QWidget(calculator, Qt::Window), zelto_(zelto), services_(services), follower_(zelto) {
    setWindowTitle(WindowText(QString::fromUtf8(Title)));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    tabs_ = new QTabBar(this);
    tabs_->addTab(WindowText(QString::fromUtf8(VectorsTab)));
    tabs_->addTab(WindowText(QString::fromUtf8(CapitalTab)));
    // The arrow keys turn the view; Ctrl+Tab and Ctrl+Page Up/Down change the tab.
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->move(0, 0);
    tabs_->adjustSize();
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        follower_.tab = index == 1 ? DiagramTab::Capital : DiagramTab::Vectors;
        Refreshed();
    });
    spoken_ = new SpokenText(WindowText(QString::fromUtf8(SpokenName)), this);
    spoken_->setGeometry(DrawingRect());
    setMinimumSize(DiagramWidth * SmallestPercent / 100,
                   tabs_->height() + DiagramHeight * SmallestPercent / 100);
    resize(DiagramWidth, tabs_->height() + DiagramHeight);
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &DiagramWindow::Save);
}

// A window destroyed while shown no longer reaches the hideEvent override from the base
// destructor, so the chart is let go here. The calculator must therefore outlive this window.
DiagramWindow::~DiagramWindow() { zelto_.FollowChart(false); }

QRect DiagramWindow::DrawingRect() const {
    return {0, tabs_->height(), width(), qMax(1, height() - tabs_->height())};
}

qreal DiagramWindow::DrawingRatio() const {
    const QRect r = DrawingRect();
    return devicePixelRatioF() * qMin(qreal(r.width()) / DiagramWidth, qreal(r.height()) / DiagramHeight);
}

void DiagramWindow::FollowZoom(int percent) {
    if (percent <= 0 || percent == zoom_) return;
    const qreal by = qreal(percent) / zoom_;
    zoom_ = percent;
    const int drawingHeight = height() - tabs_->height();
    QFont font = tabs_->font();
    font.setPixelSize(qRound(QFontInfo(QApplication::font()).pixelSize() * percent / 100.0));
    tabs_->setFont(font);
    tabs_->adjustSize();
    setMinimumSize(DiagramWidth * SmallestPercent / 100,
                   tabs_->height() + DiagramHeight * SmallestPercent / 100);
    resize(qRound(width() * by), tabs_->height() + qRound(drawingHeight * by));
}

void DiagramWindow::resizeEvent(QResizeEvent* event) {
    spoken_->setGeometry(DrawingRect());
    QWidget::resizeEvent(event);
}

void DiagramWindow::Open(const std::vector<const QWidget*>& avoid) {
    if (!isVisible() && parentWidget()) {
        PlaceBeside(*parentWidget(), *this, avoid, !placed_);
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    setFocus();
    Follow();
}

void DiagramWindow::Follow() {
    if (!isVisible()) return;
    if (follower_.Refresh()) Refreshed();
}

void DiagramWindow::Refreshed() {
    drawn_ = QImage();
    const int index = follower_.tab == DiagramTab::Capital ? 1 : 0;
    if (tabs_->currentIndex() != index) {
        // Setting the tab calls back here; once is enough.
        tabs_->setCurrentIndex(index);
        return;
    }
    spoken_->SetText(QString::fromStdString(follower_.Spoken(WindowTextUtf8)));
    update();
}

QString DiagramWindow::Description() const {
    return QString::fromStdString(follower_.Describe(WindowTextUtf8));
}

// Qt also sends show and hide events when a window is restored or minimised, so FollowChart can be
// switched many times in the life of one window.
void DiagramWindow::showEvent(QShowEvent* event) {
    // The chart needs the list file's years only while someone looks.
    zelto_.FollowChart(true);
    QWidget::showEvent(event);
}

void DiagramWindow::hideEvent(QHideEvent* event) {
    zelto_.FollowChart(false);
    QWidget::hideEvent(event);
}

void DiagramWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), tabs_->height()), palette().window());
    // What Follow last saw: painting looks at nothing new.
    const QImage& drawn = Drawn();
    const QRect room = DrawingRect();
    // Centred on whole pixels, unscaled; a frame of another shape gets
    // margins in the drawing's own background.
    const QSizeF size = drawn.deviceIndependentSize();
    const QPointF at(room.x() + qFloor((room.width() - size.width()) / 2),
                     room.y() + qFloor((room.height() - size.height()) / 2));
    if (QRectF(at, size) != QRectF(room))
        painter.fillRect(room, drawn.isNull() ? palette().base().color() : drawn.pixelColor(0, 0));
    painter.drawImage(at, drawn);
}

QImage DiagramWindow::DrawnAt(qreal ratio) const {
    QImageCanvas canvas(DiagramWidth, DiagramHeight, ratio);
    follower_.Draw(canvas, WindowTextUtf8);
    return canvas.TakeImage();
}

const QImage& DiagramWindow::Drawn() {
    // Drawn again only after a change, or at another size or pixel ratio:
    // an uncovered window repaints what it had.
    const qreal ratio = DrawingRatio();
    if (drawn_.isNull() || drawnRatio_ != ratio) {
        drawn_ = DrawnAt(ratio);
        drawnRatio_ = ratio;
        // Its pixels are the screen's: shown as large as it was drawn.
        drawn_.setDevicePixelRatio(devicePixelRatioF());
    }
    return drawn_;
}

QImage DiagramWindow::Picture() {
    if (follower_.Refresh()) Refreshed();
    return DrawnAt(devicePixelRatioF());
}

std::string DiagramWindow::Svg() {
    if (follower_.Refresh()) Refreshed();
    return follower_.Svg(WindowTextUtf8);
}

// Both angles are in degrees and are added to the present view; the calculator is not looked at
// again for a mere turn.
void DiagramWindow::Turn(double byAzimuth, double byElevation) {
    follower_.view.Turn(byAzimuth, byElevation);
    Refreshed();
}

void DiagramWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left: Turn(-KeyStep, 0); return;
        case Qt::Key_Right: Turn(KeyStep, 0); return;
        case Qt::Key_Up: Turn(0, KeyStep); return;
        case Qt::Key_Down: Turn(0, -KeyStep); return;
        case Qt::Key_Home:
            follower_.Home();
            Refreshed();
            return;
        case Qt::Key_Escape: close(); return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (event->modifiers() & Qt::ControlModifier) {
                tabs_->setCurrentIndex(1 - tabs_->currentIndex());
                return;
            }
            break;
        default: break;
    }
    QWidget::keyPressEvent(event);
}

void DiagramWindow::mousePressEvent(QMouseEvent* event) {
    // The starting point for the first move event; without it the view would jump by the distance
    // from the last drag.
    dragFrom_ = event->position().toPoint();
    setFocus();
}

void DiagramWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint(), by = at - dragFrom_;
    // Moved along with each event, so that each one turns the view only by its own distance. Ten
    // pixels to the right give Turn(-5, 0), as much as one press of the left arrow key.
    dragFrom_ = at;
    // Dragging to the right turns the scene to the right; up raises the view.
    Turn(-by.x() * DragStep, by.y() * DragStep);
}

Result DiagramWindow::SaveAs(const QString& fileName) {
    if (follower_.Refresh()) Refreshed();
    // As the window shows it, at the screen's pixel ratio.
    const qreal ratio = devicePixelRatioF();
    const MakeDiagramPicture make = [ratio] {
        return std::make_unique<QtPicture>(DiagramWidth, DiagramHeight, ratio);
    };
    return follower_.Save(fileName.toLocal8Bit().toStdString(), make, WindowTextUtf8);
}

void DiagramWindow::Save() {
    QString selected;
    const QString filter = WindowText(QString::fromUtf8(SaveFilter));
    QString name = QFileDialog::getSaveFileName(this, WindowText(QString::fromUtf8(SaveCaption)), QString(),
                                                filter, &selected);
    if (name.isEmpty()) return;
    // A name without either ending gets the one of the kind chosen, known by
    // its place among the filters (SVG, then PNG), whatever their words.
    if (!DiagramFileOf(name.toLocal8Bit().toStdString()))
        name += filter.split(QStringLiteral(";;")).indexOf(selected) == 1 ? QStringLiteral(".png")
                                                                          : QStringLiteral(".svg");
    // The reason in the window's words, as every text of the box.
    if (const Result saved = SaveAs(name); !saved)
        services_.MessageBox(BoxOwner::FocusWindow,
                             Text(SaveFailed, {Text(name.toLocal8Bit().toStdString()), saved.Reason()}),
                             Text(SaveFailedCaption));
}

}  // namespace zelto
