#pragma once

#include <QString>

class QWidget;

namespace zelto {

class Calculator;
class Announcement;
class SpokenText;
struct ProgramValues;

// The painted parts of the surface as a screen reader hears them: the operand
// column, the pending operator, the active-field marker and the last result,
// each a text object over the place where it is painted. It does not paint
// and does not name the buttons or fields (accessibility.hpp does).
class SpokenParts {
public:
    // Made as children of the window, after its fields.
    explicit SpokenParts(QWidget& window);

    // The texts of the operand, the operator and the active field, after every change.
    void Update(const Calculator& calc, const ProgramValues& values);
    // After a computation: what it gave (after Enter the new operand, while
    // the fields read 0), spoken at once, once for each computation. While a
    // field shows Error the result reads that there is none, which is spoken
    // once when the error comes.
    void AnnounceResult(const QString& words);
    // Over their painted places at the window's zoom in percent.
    void Place(int percent);

    const SpokenText& Result() const { return *result_; }
    // The last announcement; null before the first.
    const Announcement* Announced() const { return announcement_; }
    // How many announcements were made: results and errors.
    int Announcements() const { return announcements_; }

private:
    SpokenText* operand_;
    SpokenText* operator_;
    SpokenText* active_;
    SpokenText* result_;
    QWidget& window_;
    Announcement* announcement_ = nullptr;
    int percent_ = 100;  // the zoom the parts are placed for
    int announcements_ = 0;
    bool inError_ = false;

    void Announce(const QString& words);
};

}  // namespace zelto
