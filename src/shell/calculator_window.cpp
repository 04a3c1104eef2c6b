#include "shell/calculator_window.hpp"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <cctype>
#include <span>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "engine/program_values.hpp"
#include "engine/text.hpp"
#include "history/kept_history.hpp"
#include "platform/identity.hpp"
#include "platform/translatable.hpp"
#include "qtcanvas/qimage_canvas.hpp"
#include "shell/accessibility.hpp"
#include "shell/app_icon.hpp"
#include "shell/help_window.hpp"
#include "shell/history_window.hpp"
#include "shell/remembered.hpp"
#include "shell/window_text.hpp"
#include "surface/rings.hpp"
#include "surface/surface_click.hpp"
#include "surface/window_drawing.hpp"

namespace zelto {

namespace {

constexpr const char* Caption = " Zelto";
const QSize ClientSize(ClientWidth, ClientHeight);
constexpr int WindowX = 48 * PixelsPerDialogUnit, kWindowY = 48 * PixelsPerDialogUnit;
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
};

// A keypad button whose keyboard focus shows as a black and a white ring
// inside its edge: one of the two stands out on the button and on every
// colour of the discs behind it.
class KeypadButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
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
};

// A pasted text that is one number: blanks and line ends around it, a
// decimal comma allowed. The digits and the point to type, with whether the
// sign key follows; nothing for any other text.
std::optional<std::pair<QString, bool>> PastedNumber(QString text) {
    static const QRegularExpression number(R"(^([+-]?)(\d+(?:[.,]\d*)?|[.,]\d+)$)");
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    QString digits = match.captured(2);
    digits.replace(',', '.');
    return std::make_pair(digits, match.captured(1) == "-");
}

// The about box of the window: the original's, with the pop-up named as it is
// here, the home page and the settings file that was read.
constexpr const char* AboutCaption = ZELTO_TEXT("zelto", "About Zelto");
constexpr const char* AboutBoxText =
    ZELTO_TEXT("zelto",
               "Zelto %1\n\nA calculator for vectors of two and three components\n"
               "and for compound interest, annual payments and currencies.\n\n"
               "Copyright (c) 2026 The Zelto developers.\n"
               "Free software under the MIT licence\n"
               "(pop-up menu: \"license conditions\").\n\n"
               "Home page: %2\n"
               "Settings file read: %3");
constexpr const char* NoSettingsFile = ZELTO_TEXT("zelto", "none found (built-in rates)");

// What the painted parts are called for a screen reader.
constexpr const char* OperandName = ZELTO_TEXT("zelto", "operand");
constexpr const char* OperatorName = ZELTO_TEXT("zelto", "pending operator");
constexpr const char* ActiveName = ZELTO_TEXT("zelto", "active field");
constexpr const char* ResultName = ZELTO_TEXT("zelto", "result");
constexpr const char* NothingWords = ZELTO_TEXT("zelto", "none");
constexpr const char* ComponentN = ZELTO_TEXT("zelto", "component %1");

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
      services_(services) {
    InstallTranslations();
    InstallAccessibleFactory();
    setWindowTitle(Caption);
    setWindowIcon(AppIcon());
    move(WindowX, kWindowY);
    // paintEvent copies the whole backing image; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    backing_ = ClientImage(ClientSize, SurfaceRatio());

    BuildKeypad();
    BuildMenu();
    BuildZoomKeys();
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
    zelto_->OnHistoryChanged([this] {
        keeping_->Changed();
        // A hidden history window is listed anew when it is shown.
        if (history_ && history_->isVisible()) history_->Refresh();
    });
    // Keys reach the calculator before the focused button sees them.
    qApp->installEventFilter(this);
}

CalculatorWindow::~CalculatorWindow() {
    // The history window works on the tape, which goes before the child widgets do.
    delete history_.data();
    keeping_->Flush();
    qApp->removeEventFilter(this);
    services_.AttachWindow(nullptr);
}

void CalculatorWindow::RestoreRemembered() {
    // The zoom of the last run, before remembering starts: taking it back writes nothing.
    SetZoom(remembered::Value(remembered::ZoomKey, 100).toInt());
    remembering_ = true;
    const QVariant name = remembered::Value(remembered::ListFileKey);
    if (name.isValid()) {
        const QByteArray bytes = name.toString().toLocal8Bit();
        values_.ListFileName = bytes.left(static_cast<qsizetype>(MaxTextLength)).toStdString();
        setWindowTitle(QString("Zelto - [%1]").arg(QString::fromLocal8Bit(values_.ListFileName.c_str())));
    }
    const QVariant position = remembered::Value(remembered::PositionKey);
    // A position off every screen (a monitor unplugged since) is not taken.
    if (position.isValid() && QGuiApplication::screenAt(position.toPoint() + QPoint(20, 20)))
        move(position.toPoint());

    keeping_->OnKeepingChanged([](bool keep) { remembered::SetValue(remembered::KeepHistoryKey, keep); });
    keeping_->Start(KeptHistoryPath(), remembered::Value(remembered::KeepHistoryKey, true).toBool());
}

void CalculatorWindow::ShowHistory() {
    if (!history_) {
        history_ = new HistoryWindow(*zelto_, services_, *keeping_, this);
        history_->OnPutBack([this] {
            AfterCalculator();
            // Typing goes on in the calculator.
            activateWindow();
        });
        // Beside the calculator, where it covers none of it, if the screen has room.
        const QRect frame = frameGeometry();
        QPoint place(frame.right() + 8, frame.top());
        if (const QScreen* s = screen()) {
            const QRect room = s->availableGeometry();
            if (place.x() + history_->width() > room.right())
                place.setX(qMax(room.left(), frame.left() - history_->width() - 8));
        }
        history_->move(place);
    }
    history_->Refresh();
    history_->show();
    history_->raise();
    history_->activateWindow();
}

void CalculatorWindow::RememberListFileName() {
    if (remembering_)
        remembered::SetValue(remembered::ListFileKey, QString::fromLocal8Bit(values_.ListFileName.c_str()));
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    if (remembering_) remembered::SetValue(remembered::PositionKey, pos());
    keeping_->Flush();
    if (history_) history_->close();
    QWidget::closeEvent(event);
}

void CalculatorWindow::BuildKeypad() {
    const QFont buttonFont = ButtonFont();
    for (const KeyDescription& key : Keypad()) {
        auto* button = new KeypadButton(QString::fromLatin1(key.caption), this);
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
    // The painted parts, for screen readers, over the places they are painted.
    operandSpoken_ = new SpokenText(WindowText(QString(OperandName)), this);
    operatorSpoken_ = new SpokenText(WindowText(QString(OperatorName)), this);
    activeSpoken_ = new SpokenText(WindowText(QString(ActiveName)), this);
    resultSpoken_ = new SpokenText(WindowText(QString(ResultName)), this);
    if (!buttons_.empty()) buttons_.front()->setFocus();
}

void CalculatorWindow::BuildMenu() {
    menu_ = new QMenu(WindowText(QString::fromLatin1(CalculatorMenuTitle)), this);
    QMenu* current = menu_;
    for (const MenuEntry& entry : CalculatorMenu()) {
        switch (entry.kind) {
            case MenuEntry::Item: {
                QAction* action = current->addAction(WindowText(QString::fromUtf8(entry.text)));
                const MenuCommand id = entry.id;
                connect(action, &QAction::triggered, this, [this, id] { RunSystemCommand(id); });
                // The zoom items show the zoom in use: by their ids, whatever language their texts are in.
                if (id >= MenuCommand::Zoom100 && id <= MenuCommand::Zoom300)
                    zoomActions_[ZoomSteps[static_cast<int>(id) - static_cast<int>(MenuCommand::Zoom100)]] =
                        action;
                for (const CommandKey& k : CommandKeys) {
                    if (k.id != id) continue;
                    action->setShortcut(QKeySequence(k.key));
                    addAction(action);  // so that the key works with the pop-up closed
                }
                break;
            }
            case MenuEntry::Separator: current->addSeparator(); break;
            case MenuEntry::BeginPopup:
                current = current->addMenu(WindowText(QString::fromLatin1(entry.text)));
                break;
            case MenuEntry::EndPopup: current = menu_; break;
        }
    }
}

void CalculatorWindow::BuildZoomKeys() {
    auto* group = new QActionGroup(this);
    for (auto& [percent, action] : zoomActions_) {
        action->setCheckable(true);
        action->setChecked(percent == zoom_);
        group->addAction(action);
    }
    struct ZoomKey {
        QList<QKeySequence> keys;
        int direction;  // 0: back to 100 %
    } const keys[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
         +1},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
         -1},
        {{QKeySequence(Qt::CTRL | Qt::Key_0),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
         0},
    };
    for (const ZoomKey& k : keys) {
        auto* action = new QAction(this);
        action->setShortcuts(k.keys);
        const int direction = k.direction;
        connect(action, &QAction::triggered, this, [this, direction] {
            if (direction == 0)
                SetZoom(100);
            else
                StepZoom(direction);
        });
        addAction(action);
    }
}

void CalculatorWindow::StepZoom(int direction) {
    const auto steps = std::span(ZoomSteps);
    auto at = std::find(steps.begin(), steps.end(), zoom_);
    if (at == steps.end()) return;
    if (direction > 0 && at + 1 != steps.end()) SetZoom(*(at + 1));
    if (direction < 0 && at != steps.begin()) SetZoom(*(at - 1));
}

void CalculatorWindow::LayOut() {
    const qreal z = zoom_ / 100.0;
    auto scaled = [z](QRect r) {
        return QRect(qRound(r.x() * z), qRound(r.y() * z), qRound(r.width() * z), qRound(r.height() * z));
    };
    setFixedSize(qRound(ClientWidth * z), qRound(ClientHeight * z));
    QFont buttonFont = ButtonFont();
    buttonFont.setPixelSize(qRound(buttonFont.pixelSize() * z));
    const auto keypad = Keypad();
    for (std::size_t i = 0; i < buttons_.size() && i < keypad.size(); ++i) {
        buttons_[i]->setGeometry(scaled(PixelRect(keypad[i])));
        buttons_[i]->setFont(buttonFont);
    }
    const auto fields = FieldControls();
    for (std::size_t i = 0; i < fields.size() && i < 3; ++i) {
        const QRect r = PixelRect(fields[i]);
        QFont font = FieldFont();
        font.setPixelSize(qRound(font.pixelSize() * z));
        fields_[i]->setGeometry(scaled(r));
        fields_[i]->setFont(font);
    }
    // The spoken parts over the places where they are painted.
    const std::pair<SpokenText*, QRect> spoken[] = {
        {operandSpoken_, QRect(10, 2, 80, 68)},
        {operatorSpoken_, QRect(89, 30, 16, 20)},
        {activeSpoken_, QRect(105, 2, 10, 68)},
        {resultSpoken_, QRect(116, 70, 100, 10)},
    };
    for (const auto& [widget, place] : spoken)
        if (widget) widget->setGeometry(scaled(place));
}

void CalculatorWindow::SetZoom(int percent) {
    if (std::find(std::begin(ZoomSteps), std::end(ZoomSteps), percent) == std::end(ZoomSteps)) return;
    if (auto it = zoomActions_.find(percent); it != zoomActions_.end()) it->second->setChecked(true);
    if (percent == zoom_) return;
    zoom_ = percent;
    if (remembering_) remembered::SetValue(remembered::ZoomKey, percent);
    LayOut();
    // The surface is drawn anew at the new density, never scaled.
    const bool marks = drawnOnSurface_;
    backgroundPainted_ = false;
    backing_ = ClientImage(ClientSize, SurfaceRatio());
    if (isVisible()) {
        PaintBackground();
        // What a repaint would lose the user has seen; it is drawn again.
        Calculator& calc = zelto_->Calc();
        QImageCanvas canvas(backing_);
        if (marks) PaintMarker(canvas, calc);
        if (marks && !calc.OpLabel.empty()) PaintOpLabel(canvas, calc);
        drawnOnSurface_ = marks;
    }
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
    if (!widget || widget->window() != this) return false;
    return HandleKeyPress(*static_cast<QKeyEvent*>(event));
}

bool CalculatorWindow::HandleKeyPress(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    const bool menuKey = key == Qt::Key_Menu || (key == Qt::Key_F10 && !held) ||
                         (key == Qt::Key_Space && held == Qt::AltModifier);
    if (menuKey) {
        OpenMenu(mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if (held == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_C: CopyFields(); return true;
            case Qt::Key_V: PasteText(); return true;
            case Qt::Key_Q:
            case Qt::Key_W: close(); return true;
            default: break;
        }
    }
    // Other shortcuts with Ctrl or Alt (the buttons' mnemonics, Alt+F4) stay the system's.
    if (held) return false;
    std::optional<KeyCode> command;
    // The keypad's decimal key is the decimal point on every layout, also
    // where it types a comma, which would be the angle key.
    const bool keypadDecimal =
        (event.modifiers() & Qt::KeypadModifier) && (key == Qt::Key_Comma || key == Qt::Key_Period);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: command = AcceleratorCommand(VirtualKey::Enter); break;
        case Qt::Key_Backspace: command = AcceleratorCommand(VirtualKey::Backspace); break;
        case Qt::Key_F1: command = AcceleratorCommand(VirtualKey::F1); break;
        case Qt::Key_Escape: command = AcceleratorCommand('C'); break;
        default: {
            if (keypadDecimal) {
                command = AcceleratorCommand('.');
                break;
            }
            const QString text = event.text();
            if (text.size() == 1 && text[0].unicode() > ' ' && text[0].unicode() < 127)
                command = AcceleratorCommand(static_cast<char>(text[0].unicode()));
        }
    }
    if (!command) return false;  // Tab, the space bar and the rest keep the dialog's keyboard use
    RunAccelerator(*command);
    return true;
}

void CalculatorWindow::RunAccelerator(KeyCode code) {
    FlashButton(code);
    zelto_->HandleKey(code);
    AfterCalculator();
    AnnounceResult(code);
}

void CalculatorWindow::ButtonClicked(KeyCode code) {
    // The button has shown its own press; no flash.
    zelto_->HandleKey(code);
    AfterCalculator();
    AnnounceResult(code);
}

void CalculatorWindow::RunSystemCommand(MenuCommand id) {
    if (id == MenuCommand::History) {
        ShowHistory();
        return;
    }
    if (id >= MenuCommand::Zoom100 && id <= MenuCommand::Zoom300) {
        SetZoom(ZoomSteps[static_cast<int>(id) - static_cast<int>(MenuCommand::Zoom100)]);
        return;
    }
    if (id == MenuCommand::About) {
        ShowAboutBox();
        return;
    }
    const std::string listFile = values_.ListFileName;
    zelto_->SystemCommand(id);
    if (values_.ListFileName != listFile) RememberListFileName();
    AfterCalculator();
}

QString CalculatorWindow::AboutText() const {
    const QString settings = values_.SettingsReadFrom.empty()
                                 ? WindowText(QString(NoSettingsFile))
                                 : QString::fromLocal8Bit(values_.SettingsReadFrom.c_str());
    return WindowText(QString(AboutBoxText)).arg(identity::Version, identity::Homepage, settings);
}

void CalculatorWindow::ShowAboutBox() {
    services_.MessageBox(BoxOwner::MainWindow, AboutText().toLocal8Bit().toStdString(), AboutCaption);
}

QString CalculatorWindow::FieldsText() {
    Calculator& calc = zelto_->Calc();
    QStringList shown;
    for (int i = 0; i < calc.ComponentCount; ++i) shown << QString::fromStdString(calc.ShownText(i));
    return "(" + shown.join(" ; ") + ")";
}

void CalculatorWindow::CopyFields() {
    // "Error" is no number to give on.
    if (zelto_->Calc().EntryState == EntryError) {
        services_.Beep();
        return;
    }
    QApplication::clipboard()->setText(FieldsText());
}

void CalculatorWindow::PasteText() {
    const auto text = services_.ClipboardText();
    const auto number = text ? PastedNumber(QString::fromLocal8Bit(text->c_str())) : std::nullopt;
    if (!number) {
        RunAccelerator(*AcceleratorCommand('t'));
        return;
    }
    for (QChar c : number->first) zelto_->HandleKey(CodeOf(static_cast<char>(c.unicode())));
    if (number->second) zelto_->HandleKey(*AcceleratorCommand('_'));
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
    if (!menu_->isVisible()) menu_->popup(globalPosition);
}

void CalculatorWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Client pixels of the calculator, whatever the zoom.
        const QPointF p = event->position() * (100.0 / zoom_);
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
    if (!operandSpoken_ || !zelto_) return;
    Calculator& calc = zelto_->Calc();
    QString operand = WindowText(QString(NothingWords));
    if (calc.OperandShown == 1) {
        QStringList parts;
        for (int i = 0; i < calc.ComponentCount; ++i) parts << QString::number(calc.Operand[0][i], 'g', 15);
        operand = "(" + parts.join(" ; ") + ")";
    }
    operandSpoken_->SetText(operand);
    const QString label = QString::fromStdString(calc.OpLabel).trimmed();
    operatorSpoken_->SetText(label.isEmpty() ? WindowText(QString(NothingWords)) : label);
    activeSpoken_->SetText(WindowText(QString(ComponentN)).arg(values_.ActiveField + 1));
}

void CalculatorWindow::AnnounceResult(KeyCode code) {
    // The keys after which the fields hold a result.
    static constexpr KeyCode ResultKeys[] = {
        KeyCode::Equals,        KeyCode::Enter,    KeyCode::ScalarProduct,
        KeyCode::VectorProduct, KeyCode::Interest, KeyCode::EndValue,
        KeyCode::ListFile,      KeyCode::Euro,     KeyCode::Dollar};
    if (std::find(std::begin(ResultKeys), std::end(ResultKeys), code) == std::end(ResultKeys)) return;
    const QString result = FieldsText();
    resultSpoken_->SetText(result);
    // Readers speak an alert at once, whatever has the focus.
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(resultSpoken_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void CalculatorWindow::AfterCalculator() {
    UpdateSpoken();
    if (backgroundPainted_ && values_.PaintbrushHint != hintShown_) {
        PaintHintBand();
        update();
    }
}

void CalculatorWindow::PaintBackground() {
    // The rings are painted straight into the one image of the window; only the
    // strip under the hint line, the one part painted again over them, is kept apart.
    backing_ = ClientImage(ClientSize, SurfaceRatio());
    {
        QImageCanvas rings(backing_);
        PaintRingsQuickly(rings, ClientWidth, ClientHeight, values_.RingStep);
    }
    const int bandTop = qFloor(HintBandTop * backing_.devicePixelRatio());
    hintBand_ = backing_.copy(0, bandTop, backing_.width(), backing_.height() - bandTop);
    drawnOnSurface_ = false;
    QImageCanvas canvas(backing_);
    WindowWordsCanvas worded(canvas);
    PaintHintLine(worded, values_);
    hintShown_ = values_.PaintbrushHint;
    if (zelto_->Calc().OperandShown == 1) PaintOperand(canvas, zelto_->Calc());
    backgroundPainted_ = true;
}

void CalculatorWindow::PaintHintBand() {
    const qreal ratio = backing_.devicePixelRatio();
    const int height = ClientHeight - HintBandTop;
    const qreal bandTop = qFloor(HintBandTop * ratio);
    {
        QPainter painter(&backing_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(0, HintBandTop, ClientWidth, height), hintBand_,
                          QRectF(0, HintBandTop * ratio - bandTop, ClientWidth * ratio, height * ratio));
    }
    QImageCanvas canvas(backing_);
    WindowWordsCanvas worded(canvas);
    PaintHintLine(worded, values_);
    hintShown_ = values_.PaintbrushHint;
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    if (!backgroundPainted_) PaintBackground();
    QWidget::showEvent(event);
}

void CalculatorWindow::paintEvent(QPaintEvent*) {
    // On a screen of another pixel ratio the surface is painted anew, sharp.
    if (backing_.devicePixelRatio() != SurfaceRatio()) backgroundPainted_ = false;
    if (!backgroundPainted_) PaintBackground();
    QPainter painter(this);
    // Device pixel for device pixel: the image has the window's size in them.
    painter.drawImage(QRectF(rect()), backing_);
}

}  // namespace zelto
