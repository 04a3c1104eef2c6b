#include "shell/calculator_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QtMath>
#include <algorithm>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "engine/program_values.hpp"
#include "history/history_entry.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "shell/about_box.hpp"
#include "shell/accessibility.hpp"
#include "shell/app_icon.hpp"
#include "shell/help_window.hpp"
#include "shell/window_keys.hpp"
#include "shell/window_text.hpp"
#include "surface/surface_click.hpp"

namespace zelto {

namespace {

constexpr const char* Caption = " Zelto";
constexpr int WindowX = 48 * PixelsPerDialogUnit, WindowY = 48 * PixelsPerDialogUnit;
const QColor FieldTextColour(255, 255, 0);

template <typename Control>
QRect PixelRect(const Control& key) {
    return {key.x * PixelsPerDialogUnit, key.y * PixelsPerDialogUnit, key.width * PixelsPerDialogUnit,
            key.height * PixelsPerDialogUnit};
}

QFont FieldFont() {
    QFont font = QImageCanvas::DrawingFont();
    font.setBold(true);
    font.setPixelSize(CalculatorWindow::FieldFontPixels);
    return font;
}

// Keys of the pop-up commands that the original did not have; they work while
// the pop-up is closed.
struct CommandKey {
    MenuCommand id;
    QKeyCombination key;
};
const CommandKey CommandKeys[] = {
    {MenuCommand::RecallM1, Qt::CTRL | Qt::Key_1},
    {MenuCommand::RecallM2, Qt::CTRL | Qt::Key_2},
    {MenuCommand::History, Qt::CTRL | Qt::Key_H},
    {MenuCommand::Diagram, Qt::CTRL | Qt::Key_D},
};

// A keypad button whose keyboard focus shows as a black and a white ring
// inside its edge: one of the two stands out on the button and on every
// colour of the discs behind it.
class KeypadButton final : public QPushButton {
public:
    KeypadButton(const KeyDescription& key, QWidget* parent)
        : QPushButton(QString::fromLatin1(key.caption), parent), key_(key) {}

protected:
    // The tooltip is made when Qt first asks for it: forty translated texts
    // at the start would be made for no one until the pointer rests on one.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) setToolTip(ButtonToolTip(key_));
        return QPushButton::event(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }

private:
    const KeyDescription& key_;
};

QFont ButtonFont() {
    QFont font = QApplication::font();
    font.setPixelSize(11);
    return font;
}

}  // namespace

CalculatorWindow::CalculatorWindow(ProgramValues& values, QtServices& services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      values_(values),
      services_(services),
      zoom_([this](int percent) { ZoomChanged(percent); }),
      memory_(values),
      surface_(values, devicePixelRatio()) {
    InstallTranslations();
    InstallAccessibleFactory();
    setWindowTitle(Caption);
    setWindowIcon(AppIcon());
    move(WindowX, WindowY);
    // paintEvent copies the whole backing image; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    BuildKeypad();
    BuildCommandKeys();
    zoom_.InstallKeys(*this);
    LayOut();
    flashTimer_.setSingleShot(true);
    flashTimer_.setInterval(FlashMilliseconds);
    connect(&flashTimer_, &QTimer::timeout, this, &CalculatorWindow::ReleaseFlash);

    HelpWindow::SetSettingsFileRead(QString::fromLocal8Bit(values_.SettingsReadFrom.c_str()));
    services_.AttachWindow(this);
    zelto_ = std::make_unique<Zelto>(values_, services_);
    zelto_->SetUp();
    UpdateSpoken();
    keeping_ = std::make_unique<HistoryKeeping>(*zelto_, services_);
    history_ = std::make_unique<HistoryPlacement>(*this, *zelto_, services_, *keeping_,
                                                  [this] { AfterCalculator(); });
    history_->OnShowWorking([this](std::size_t index) {
        Working().ShowEntry(index, {diagram_.get(), History()});
    });
    clipboard_ = std::make_unique<DesktopClipboard>(*zelto_, services_);
    zelto_->OnHistoryChanged([this] {
        keeping_->Changed();
        if (history_) history_->TapeChanged();
    });
    // Keys reach the calculator before the focused button sees them.
    qApp->installEventFilter(this);
}

CalculatorWindow::~CalculatorWindow() {
    history_.reset();
    keeping_->Flush();
    qApp->removeEventFilter(this);
    services_.AttachWindow(nullptr);
}

void CalculatorWindow::RestoreRemembered() { memory_.Restore(*this, zoom_, *keeping_, services_); }

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    memory_.Closing(*this);
    keeping_->Closing();
    history_->Close();
    QWidget::closeEvent(event);
}

void CalculatorWindow::BuildKeypad() {
    const QFont buttonFont = ButtonFont();
    for (const KeyDescription& key : Keypad()) {
        auto* button = new KeypadButton(key, this);
        button->setGeometry(PixelRect(key));
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(ButtonAccessibleName(key));
        button->setAccessibleDescription(ButtonAccessibleDescription(key));
        const KeyCode code = key.code;
        connect(button, &QPushButton::clicked, this, [this, code] { ButtonClicked(code); });
        buttons_.push_back(button);
    }
    // Tab goes through the keypad as it is seen: row by row, left to right.
    std::vector<QPushButton*> grid = buttons_;
    std::stable_sort(grid.begin(), grid.end(), [](const QPushButton* a, const QPushButton* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (std::size_t i = 1; i < grid.size(); ++i) setTabOrder(grid[i - 1], grid[i]);
    const auto fields = FieldControls();
    const QFont fieldFont = FieldFont();
    for (std::size_t i = 0; i < fields.size() && i < FieldCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(fields[i].caption), this);
        label->setGeometry(PixelRect(fields[i]));
        label->setFont(fieldFont);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, FieldTextColour);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        // A click on a field selects it like a click on the surface beside it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        MarkAsField(label, static_cast<int>(i));
        fields_[i] = label;
    }
    spoken_ = std::make_unique<SpokenParts>(*this);
    if (!buttons_.empty()) buttons_.front()->setFocus();
}

void CalculatorWindow::BuildCommandKeys() {
    // Their keys work with the pop-up closed, and not yet made: the actions
    // are the window's, and the pop-up shows them once it is made.
    for (const MenuEntry& entry : CalculatorMenu()) {
        if (entry.kind != MenuEntry::Item) continue;
        for (const CommandKey& k : CommandKeys) {
            if (k.id != entry.id) continue;
            QAction* action = CommandAction(entry);
            action->setShortcut(QKeySequence(k.key));
            addAction(action);
            commandActions_[entry.id] = action;
        }
    }
}

QAction* CalculatorWindow::CommandAction(const MenuEntry& entry) {
    auto* action = new QAction(WindowText(QString::fromUtf8(entry.text)), this);
    const MenuCommand id = entry.id;
    connect(action, &QAction::triggered, this, [this, id] { RunSystemCommand(id); });
    return action;
}

QMenu* CalculatorWindow::Menu() {
    // Made when first wanted, not at the start: the pop-up and its actions
    // are a sixth of what the window adds to the start's memory.
    if (!menu_) BuildMenu();
    return menu_;
}

void CalculatorWindow::BuildMenu() {
    menu_ = new QMenu(WindowText(QString::fromLatin1(CalculatorMenuTitle)), this);
    QMenu* current = menu_;
    QMenu* zoomMenu = nullptr;  // the sub-menu that holds the zoom items
    for (const MenuEntry& entry : CalculatorMenu()) {
        switch (entry.kind) {
            case MenuEntry::Item: {
                const auto made = commandActions_.find(entry.id);
                QAction* action = made != commandActions_.end() ? made->second : CommandAction(entry);
                current->addAction(action);
                // The zoom items show the zoom in use.
                zoom_.AddMenuItem(entry.id, action);
                if (ZoomPercentOf(entry.id)) zoomMenu = current;
                break;
            }
            case MenuEntry::Separator: current->addSeparator(); break;
            case MenuEntry::BeginPopup:
                current = current->addMenu(WindowText(QString::fromLatin1(entry.text)));
                break;
            case MenuEntry::EndPopup:
                if (current == zoomMenu) zoom_.AddStepItems(*current);
                current = menu_;
                break;
        }
    }
}

void CalculatorWindow::LayOut() {
    const int percent = Zoom();
    const qreal z = percent / 100.0;
    setFixedSize(qRound(ClientWidth * z), qRound(ClientHeight * z));
    QFont buttonFont = ButtonFont();
    buttonFont.setPixelSize(qRound(buttonFont.pixelSize() * z));
    const auto keypad = Keypad();
    for (std::size_t i = 0; i < buttons_.size() && i < keypad.size(); ++i) {
        buttons_[i]->setGeometry(WindowZoom::Scaled(PixelRect(keypad[i]), percent));
        buttons_[i]->setFont(buttonFont);
    }
    const auto fields = FieldControls();
    for (std::size_t i = 0; i < fields.size() && i < 3; ++i) {
        QFont font = FieldFont();
        font.setPixelSize(qRound(font.pixelSize() * z));
        fields_[i]->setGeometry(WindowZoom::Scaled(PixelRect(fields[i]), percent));
        fields_[i]->setFont(font);
    }
    if (spoken_) spoken_->Place(percent);
}

void CalculatorWindow::ZoomChanged(int percent) {
    memory_.ZoomChanged(percent);
    LayOut();
    if (diagram_) diagram_->FollowZoom(percent);
    surface_.Redraw(SurfaceRatio(), isVisible(), zelto_->Calc());
    update();
}

void CalculatorWindow::SetFieldText(int id, const QString& text) {
    if (id >= FirstFieldId && id < FirstFieldId + FieldCount) {
        QLabel* field = fields_[id - FirstFieldId];
        const QString before = field->text();
        field->setText(text);
        FieldTextChanged(field, before);
        return;
    }
    // A button's control id is its code.
    if (id < 0 || id > 127) return;
    if (const KeyDescription* key = FindButton(CodeOf(static_cast<char>(id))))
        buttons_[static_cast<std::size_t>(key - Keypad().data())]->setText(text);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    const QKeyEvent& key = *static_cast<QKeyEvent*>(event);
    QWidget* window = widget->window();
    if (window == this) return HandleKeyPress(key);
    if (diagram_ && window == diagram_.get()) return HandleCompanionKey(key, *window, true);
    if (History() && window == History()) return HandleCompanionKey(key, *window, false);
    return false;
}

bool CalculatorWindow::HandleCompanionKey(const QKeyEvent& event, QWidget& companion, bool typing) {
    // Escape closes either window, by its own handling.
    if (event.key() == Qt::Key_Escape) return false;
    const WindowKey key = WindowKeyOf(event);
    switch (key.kind) {
        case WindowKey::System: return false;
        case WindowKey::OpenMenu:
            if (!typing) return false;
            OpenMenu(companion.mapToGlobal(QPoint(0, 0)));
            return true;
        case WindowKey::Close: companion.close(); return true;
        case WindowKey::Quit: close(); return true;
        // The history window copies its own entry.
        case WindowKey::Copy:
            if (!typing) return false;
            clipboard_->Copy();
            return true;
        case WindowKey::Paste:
            if (!typing) return false;
            PasteText();
            return true;
        case WindowKey::Command:
            // The history list keeps its letters and Enter; F1 is the help everywhere.
            if (!typing && AcceleratorCommand(VirtualKey::F1) != key.code) return false;
            RunAccelerator(key.code);
            return true;
    }
    return false;
}

bool CalculatorWindow::HandleKeyPress(const QKeyEvent& event) {
    const WindowKey key = WindowKeyOf(event);
    switch (key.kind) {
        case WindowKey::System: return false;
        case WindowKey::OpenMenu: OpenMenu(mapToGlobal(QPoint(0, 0))); return true;
        case WindowKey::Copy: clipboard_->Copy(); return true;
        case WindowKey::Paste: PasteText(); return true;
        case WindowKey::Close:
        case WindowKey::Quit: close(); return true;
        case WindowKey::Command: RunAccelerator(key.code); return true;
    }
    return false;
}

void CalculatorWindow::RunAccelerator(KeyCode code) {
    FlashButton(code);
    zelto_->HandleKey(code);
    AfterCalculator();
}

void CalculatorWindow::ButtonClicked(KeyCode code) {
    // The button has shown its own press; no flash.
    zelto_->HandleKey(code);
    AfterCalculator();
}

void CalculatorWindow::RunSystemCommand(MenuCommand id) {
    if (id == MenuCommand::History) {
        ShowHistory();
        return;
    }
    if (id == MenuCommand::Diagram) {
        ShowDiagram();
        return;
    }
    if (id == MenuCommand::Working) {
        Working().Open({diagram_.get(), History()});
        return;
    }
    if (id == MenuCommand::CopyDiagramPicture) {
        QGuiApplication::clipboard()->setImage(Diagram().Picture());
        return;
    }
    if (id == MenuCommand::CopyDiagramSvg) {
        // As SVG for programs that take drawings, and as its text for any other.
        const QByteArray svg = QByteArray::fromStdString(Diagram().Svg());
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/svg+xml"), svg);
        data->setText(QString::fromUtf8(svg));
        QGuiApplication::clipboard()->setMimeData(data);
        return;
    }
    if (const int percent = ZoomPercentOf(id)) {
        SetZoom(percent);
        return;
    }
    if (id == MenuCommand::About) {
        AboutBox::Show(services_, values_);
        return;
    }
    const std::string listFile = values_.ListFileName;
    zelto_->SystemCommand(id);
    if (values_.ListFileName != listFile) memory_.ListFileNameChanged();
    AfterCalculator();
}

void CalculatorWindow::PasteText() {
    // Anything but one number is the calculator's own paste, whose button flashes.
    zelto_->PasteDesktop([this](KeyCode code) { FlashButton(code); });
    AfterCalculator();
}

void CalculatorWindow::FlashButton(KeyCode code) {
    const KeyCode shown = code == KeyCode::Enter ? KeyCode::Equals : UpperCode(code);
    const KeyDescription* key = FindButton(shown);
    if (!key) return;
    QPushButton* button = buttons_[static_cast<std::size_t>(key - Keypad().data())];
    if (flashed_ && flashed_ != button) flashed_->setDown(false);
    flashed_ = button;
    button->setDown(true);
    flashTimer_.start();
}

void CalculatorWindow::ReleaseFlash() {
    if (flashed_) flashed_->setDown(false);
    flashed_ = nullptr;
}

void CalculatorWindow::ClickAt(QPoint position) {
    zelto::Calculator& calc = zelto_->Calc();
    if (ClickOnSurface(values_, calc.ComponentCount, position.x(), position.y()) ==
            SurfaceClick::StartPaintProgram &&
        !services_.StartPaintProgram())
        services_.Beep();
    calc.MarkActiveField();
    AfterCalculator();
}

void CalculatorWindow::OpenMenu(QPoint globalPosition) {
    QMenu* menu = Menu();
    if (!menu->isVisible()) menu->popup(globalPosition);
}

void CalculatorWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Client pixels of the calculator, whatever the zoom.
        const QPointF p = event->position() * (100.0 / Zoom());
        ClickAt(QPoint(qFloor(p.x()), qFloor(p.y())));
        event->accept();
        return;
    }
    // A right press on the surface or on a button (which passes it on) opens the pop-up.
    if (event->button() == Qt::RightButton) {
        OpenMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CalculatorWindow::contextMenuEvent(QContextMenuEvent* event) {
    OpenMenu(event->globalPos());
    event->accept();
}

void CalculatorWindow::UpdateSpoken() {
    if (spoken_ && zelto_) spoken_->Update(zelto_->Calc(), values_);
}

DiagramWindow& CalculatorWindow::Diagram() {
    if (!diagram_) {
        diagram_ = std::make_unique<DiagramWindow>(*zelto_, services_, this);
        diagram_->FollowZoom(Zoom());
    }
    return *diagram_;
}

WorkingView& CalculatorWindow::Working() {
    if (!working_) working_ = std::make_unique<WorkingView>(*zelto_, this);
    return *working_;
}

void CalculatorWindow::AfterCalculator() {
    UpdateSpoken();
    if (diagram_) diagram_->Follow();
    if (working_) working_->Follow();
    // Whatever ran (a key, a button, a pop-up command), each computation that
    // gave a result is announced once.
    if (spoken_ && zelto_ && zelto_->Computations() != announced_) {
        announced_ = zelto_->Computations();
        spoken_->AnnounceResult(QString::fromStdString(ResultWords(zelto_->LastComputation())));
    }
    // What the next repaint of the background would show, shown now: the
    // hint line of a new hint, the operand column once it counts as shown.
    const bool hint = surface_.UpdateHint();
    if ((zelto_ && surface_.UpdateOperand(zelto_->Calc())) || hint) update();
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    surface_.EnsurePainted(SurfaceRatio(), zelto_->Calc());
    QWidget::showEvent(event);
}

void CalculatorWindow::paintEvent(QPaintEvent* event) {
    surface_.EnsurePainted(SurfaceRatio(), zelto_->Calc());
    const QImage& image = surface_.Image();
    // Device pixel for device pixel: the image has the window's size in them,
    // so a view of it at the screen's ratio is placed unscaled. Placed, not
    // stretched, and one clip rectangle at a time, Qt copies it line by line;
    // a stretched copy under a clip of many rectangles went through its
    // span painter, which starts a pool of threads for a picture this size.
    QImage view(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    view.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(QPointF(0, 0), view);
    }
}

}  // namespace zelto
