#include "shell/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <cstring>
#include <vector>

#include "engine/key_properties.hpp"
#include "platform/translatable.hpp"
#include "shell/window_text.hpp"

namespace zelto {

namespace {

constexpr const char* OneKey = ZELTO_TEXT("zelto", "key: %1");
constexpr const char* KeysWords = ZELTO_TEXT("zelto", "keys: %1");
constexpr const char* NoKey =
    ZELTO_TEXT("zelto", "no key of its own; click it, or Tab to it and press Space");
constexpr const char* FieldProperty = "zeltoFieldIndex";

// A named line of text: the fields and the spoken parts of the surface. Qt's
// AT-SPI bridge gives a reader the text through the text interface.
class TextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Content();
        if (kind == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // QAccessibleTextInterface: the whole text, read-only, nothing selected.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = Content();
        if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
        if (start < 0) start = 0;
        return start >= end ? QString() : all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Content().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString Content() const {
        if (auto* label = qobject_cast<QLabel*>(widget())) return label->text();
        if (auto* spoken = dynamic_cast<SpokenText*>(widget())) return spoken->Text();
        return {};
    }
};

// A notification: AT-SPI readers speak one when it starts showing.
class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* widget)
        : QAccessibleWidget(widget, QAccessible::Notification), announcement_(widget) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Value) return announcement_->Words();
        return QAccessibleWidget::text(kind);
    }

private:
    Announcement* announcement_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* announcement = dynamic_cast<Announcement*>(widget))
        return new AnnouncementAccessible(announcement);
    // The mark is a dynamic property: looking among those alone skips the
    // search by name through every class's declared properties, which Qt
    // asks of this factory for some fifty widgets at the start.
    if (dynamic_cast<SpokenText*>(widget) || widget->dynamicPropertyNames().contains(FieldProperty))
        return new TextAccessible(widget);
    return nullptr;
}

void TellTextChanged(QWidget* widget, const QString& before, const QString& after) {
    if (before == after || !QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent update(widget, 0, before, after);
    QAccessible::updateAccessibility(&update);
    QAccessibleValueChangeEvent value(widget, after);
    QAccessible::updateAccessibility(&value);
}

}  // namespace

QString ButtonAccessibleName(const KeyDescription& key) {
    const KeyProperties properties = KeyPropertiesOf(key.code);
    if (const char* name = properties.spokenName) {
        const QString spoken = WindowText(QString::fromLatin1(name));
        // A second button of a key ("N" among the vector keys converts
        // dollars as "$" does) adds its caption, so that the two are told apart.
        const char* own = properties.historyCaption;
        if (own && std::strcmp(own, key.caption) != 0)
            return WindowText(QString(ZELTO_TEXT("zelto", "%1, button %2")))
                .arg(spoken, QString::fromLatin1(key.caption));
        return spoken;
    }
    // Digits read well as they are.
    return QString::fromLatin1(key.caption).remove('&');
}

QString ButtonAccessibleDescription(const KeyDescription& key) {
    const std::vector<Text> keys = ButtonKeys(key);
    if (keys.empty()) return WindowText(QString(NoKey));
    return WindowText(Text(keys.size() == 1 ? OneKey : KeysWords, {KeysInWords(keys)}));
}

QString ButtonToolTip(const KeyDescription& key) { return WindowText(ButtonTip(key)); }

void PaintNothing(QWidget& widget) {
    // Not even a background from a style sheet: the parent's painting shows through.
    widget.setAttribute(Qt::WA_NoSystemBackground);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.setFocusPolicy(Qt::NoFocus);
}

SpokenText::SpokenText(const QString& name, QWidget* parent) : QWidget(parent) {
    PaintNothing(*this);
    setAccessibleName(name);
}

void SpokenText::SetText(const QString& text) {
    const QString before = text_;
    text_ = text;
    TellTextChanged(this, before, text_);
}

Announcement::Announcement(const QString& words, QWidget* parent) : QWidget(parent), words_(words) {
    PaintNothing(*this);
    setVisible(false);
}

void Announcement::Show() {
    // Qt tells the assistive technology that it starts showing.
    setVisible(true);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (QAccessible::isActive()) {
        QAccessibleAnnouncementEvent event(this, words_);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

void MarkAsField(QWidget* label, int index) {
    label->setProperty(FieldProperty, index);
    label->setAccessibleName(WindowText(QString(ComponentWords)).arg(index + 1));
    // Qt's own factory for labels comes first; an interface registered now
    // is the one every later query finds.
    QAccessible::registerAccessibleInterface(new TextAccessible(label));
}

void FieldTextChanged(QWidget* label, const QString& before) {
    if (auto* l = qobject_cast<QLabel*>(label)) TellTextChanged(label, before, l->text());
}

void InstallAccessibleFactory() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace zelto
