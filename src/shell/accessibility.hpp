#pragma once

#include <QString>
#include <QWidget>

#include "commands/keypad.hpp"
#include "platform/translatable.hpp"

namespace zelto {

// What a screen reader calls field i + 1 ("component 2"), and the active field.
inline constexpr const char* ComponentWords = ZELTO_TEXT("zelto", "component %1");

// What a screen reader hears of the window. The buttons get names in words
// and a description that names their key; the fields, and the painted parts
// (the operand column, the pending operator, the active-field marker and the
// last result), are exposed as text objects whose text changes with them.

// The accessible name of a keypad button ("scalar product" for "s.p.").
QString ButtonAccessibleName(const KeyDescription& key);
// The keys that press it ("key: s", "keys: = or Enter", or that it has none).
QString ButtonAccessibleDescription(const KeyDescription& key);
// Its tooltip: what it does, what it takes and its keys (ButtonTip), translated.
QString ButtonToolTip(const KeyDescription& key);

// An object that a screen reader reads as a named line of text and that the
// window does not paint: the painted parts of the surface are drawn by the
// window itself. It lies over the part it stands for, so that a reader that
// shows where an object is points at the right place.
class SpokenText final : public QWidget {
public:
    SpokenText(const QString& name, QWidget* parent);
    QString Text() const { return text_; }
    // Changes the text and tells the assistive technology.
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString text_;
};

// What a screen reader speaks at once, wherever the focus is: a notification
// that starts showing with its words as its name. One is made for each
// announcement (also of words equal to the last ones) in place of the one
// before, which goes without ever being hidden: a reader that speaks a
// notification whenever its showing changes hears each once. It paints
// nothing and takes no clicks.
class Announcement final : public QWidget {
public:
    // Made hidden; Show shows it and tells the assistive technology.
    Announcement(const QString& words, QWidget* parent);
    QString Words() const { return words_; }
    void Show();

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString words_;
};

// Makes a widget paint nothing at all, whatever style sheet the user gives
// (whose background would otherwise cover what lies under it), and take
// neither clicks nor the focus.
void PaintNothing(QWidget& widget);

// Makes a field label read as "component N" with its text as the value.
void MarkAsField(QWidget* label, int index);
// Tells the assistive technology that a field's text changed.
void FieldTextChanged(QWidget* label, const QString& before);

// Once per program: the factory that gives the objects above their text.
void InstallAccessibleFactory();

}  // namespace zelto
