#pragma once

#include <QString>

class QWidget;

namespace zelto {

class Calculator;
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
    // the fields read 0), spoken at once, once for each computation.
    void AnnounceResult(const QString& words);
    // Over their painted places at the window's zoom in percent.
    void Place(int percent);

    const SpokenText& Result() const { return *result_; }
    // How many results have been announced.
    int Announcements() const { return announcements_; }

private:
    SpokenText* operand_;
    SpokenText* operator_;
    SpokenText* active_;
    SpokenText* result_;
    int announcements_ = 0;
};

}  // namespace zelto
