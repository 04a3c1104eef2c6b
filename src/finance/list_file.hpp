#pragma once

#include <memory>
#include <string>

#include "platform/translatable.hpp"

namespace zelto {

class Calculator;
class Canvas;
class CapitalTrace;

// The caption of the boxes about what a list file holds.
inline constexpr const char* ListFileInputCaption = ZELTO_TEXT("zelto", "zelto: file input error");

// The height of a row of the payment table, in pixels.
inline constexpr int ListTableRowHeight = 18;

enum class ListFileMode { Evaluate = 0, Draw = 1, Count = 2 };

// What a reading of the list file came to.
struct ListFileResult {
    enum class Outcome {
        Read,        // to its end: rows holds the table's rows
        Unreadable,  // missing or broken off, after the message that says so
        Cancelled,   // by the user, while the reading was long work
    };
    Outcome outcome = Outcome::Unreadable;
    int rows = 0;
    // The capital the first record grew (the first field's value, or the
    // file's start value before it); with no record, the final capital.
    double startCapital = 0;

    bool Read() const { return outcome == Outcome::Read; }
    bool Cancelled() const { return outcome == Outcome::Cancelled; }
};

// Reads the list file. In Draw mode the table is drawn on the canvas (which
// must then be given). A long reading is work the user can cancel
// (Services::BeginWork). Unless it was read to its end nothing has changed:
// no field, no register (a drawn table is to be thrown away). When trace is
// given (Evaluate and Draw), it receives the capital year by year as this
// reading computes it; it is to be thrown away unless the file was read.
ListFileResult ReadListFile(Calculator& calc, ListFileMode mode, const std::string& name,
                            Canvas* canvas = nullptr, CapitalTrace* trace = nullptr);

// The payment table from one reading of the list file: its rows are counted
// and drawn from what that reading read, so a file changed or swapped
// meanwhile cannot give a table other than the one counted.
class ListTable {
public:
    ListTable();
    ~ListTable();
    ListTable(ListTable&&) noexcept;
    ListTable& operator=(ListTable&&) noexcept;

    // What the reading came to; its rows, or the bound and one when there
    // were more (the table is then refused and nothing was drawn).
    const ListFileResult& Result() const { return result_; }
    // Shows the field errors of the reading (as drawing shows them) and
    // draws the table.
    void DrawOn(Calculator& calc, Canvas& canvas) const;

    struct Drawing;

private:
    friend ListTable ReadListTable(Calculator& calc, const std::string& name, int maxRows,
                                   CapitalTrace* trace);
    ListFileResult result_;
    std::unique_ptr<Drawing> drawing_;
};

// Reads the list file once, drawing the table aside (and the capital into
// the trace, when given). A reading with more than maxRows rows is refused;
// one that is cancelled or refused changes nothing (no register, no box).
ListTable ReadListTable(Calculator& calc, const std::string& name, int maxRows,
                        CapitalTrace* trace = nullptr);

}  // namespace zelto
