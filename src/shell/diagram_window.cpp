#include "shell/diagram_window.hpp"

#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTabBar>

#include "commands/zelto.hpp"
#include "diagram/vector_diagram.hpp"
#include "platform/services.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "qtcanvas/qt_pictures.hpp"
#include "shell/accessibility.hpp"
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
    setFixedSize(DiagramWidth, tabs_->height() + DiagramHeight);
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &DiagramWindow::Save);
}

DiagramWindow::~DiagramWindow() { zelto_.FollowChart(false); }

QRect DiagramWindow::DrawingRect() const { return {0, tabs_->height(), DiagramWidth, DiagramHeight}; }

void DiagramWindow::Open() {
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
    spoken_->SetText(Description());
    update();
}

QString DiagramWindow::Description() const {
    return QString::fromStdString(follower_.Describe(WindowTextUtf8));
}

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
    painter.drawImage(DrawingRect(), Drawn());
}

const QImage& DiagramWindow::Drawn() {
    // Drawn again only after a change, or on a screen of another pixel ratio:
    // an uncovered window repaints what it had.
    if (drawn_.isNull() || drawn_.devicePixelRatio() != devicePixelRatioF()) {
        QImageCanvas canvas(DiagramWidth, DiagramHeight, devicePixelRatioF());
        follower_.Draw(canvas, WindowTextUtf8);
        drawn_ = canvas.TakeImage();
    }
    return drawn_;
}

QImage DiagramWindow::Picture() {
    if (follower_.Refresh()) Refreshed();
    return Drawn();
}

std::string DiagramWindow::Svg() {
    if (follower_.Refresh()) Refreshed();
    return follower_.Svg(WindowTextUtf8);
}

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
            follower_.view.Reset();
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
    dragFrom_ = event->position().toPoint();
    setFocus();
}

void DiagramWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint(), by = at - dragFrom_;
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
