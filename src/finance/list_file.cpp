#include "finance/list_file.hpp"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/calculator.hpp"
#include "engine/text.hpp"
#include "files/input_file.hpp"
#include "files/line_reader.hpp"
#include "finance/capital_trace.hpp"
#include "finance/compound.hpp"
#include "finance/list_record.hpp"
#include "platform/canvas.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"

namespace zelto {

namespace {

// A list file of a gigabyte is read in seconds; a larger one (a sparse file
// of a terabyte, a file that grows for ever) is refused.
constexpr std::uint64_t MaxListFileBytes = std::uint64_t{1} << 30;

// The year count of a record is the historical 16-bit count.
constexpr long long MinYears = -32768;
constexpr long long MaxYears = 32767;

// Lines (or their weight in other work) between two questions whether the
// reading goes on: a few milliseconds.
constexpr long long WorkBetweenChecks = 1 << 16;

// A garbage file (binary data, one huge line) would otherwise ask for an OK
// on thousands of boxes; the lines after these are still counted and skipped.
constexpr int MaxFieldErrorBoxes = 10;

constexpr const char* HeaderTexts[4] = {"percentage", "# of years", "sum", "added value"};
constexpr int ColumnX[4] = {12, 122, 232, 342};  // rate, years, sum, addition

int ClampToInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

int RowY(long long row) { return ClampToInt(ListTableRowHeight * row + 20); }

// A record that is no record of rate, years and addition.
void ShowFieldError(Calculator& calc) {
    calc.Svc.MessageBox(BoxOwner::MainWindow, ZELTO_TEXT("zelto", "list file field error"),
                        ListFileInputCaption);
}

// pow(factor, years), remembered for the last few pairs: a plan repeats its
// rates and periods, and pow gives the same bits for the same arguments.
class GrowthFactors {
public:
    double Power(double factor, long long years) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(factor);
        Entry& e = entries_[((bits ^ static_cast<std::uint64_t>(years)) * 0x9E3779B97F4A7C15u) >> 60];
        if (e.used && e.bits == bits && e.years == years) return e.power;
        e = {bits, years, std::pow(factor, static_cast<double>(years)), true};
        return e.power;
    }

private:
    struct Entry {
        std::uint64_t bits = 0;
        long long years = 0;
        double power = 0;
        bool used = false;
    };
    Entry entries_[16];
};

// One reading of the list file: the three modes share it.
class ListReading {
public:
    ListReading(Calculator& calc, ListFileMode mode, Canvas* canvas, CapitalTrace* trace)
        : calc_(calc),
          mode_(mode),
          canvas_(mode == ListFileMode::Draw ? canvas : nullptr),
          trace_(mode == ListFileMode::Count ? nullptr : trace) {}

    // Once the rows pass maxRows the table is refused: from there the reading
    // only counts, as a counting of the whole file would, and draws nothing.
    // The field errors are counted instead of shown, for a table that shows
    // them once it is accepted.
    void BoundRows(long long maxRows) {
        maxRows_ = maxRows;
        deferBoxes_ = true;
    }
    bool TooManyRows() const { return maxRows_ >= 0 && rows_ > maxRows_; }
    int DeferredBoxes() const { return std::min(fieldErrors_, MaxFieldErrorBoxes); }

    void Run(InputFile& file) {
        calc_.ListCapital = calc_.ReadField(0);
        if (trace_) trace_->Add(0, calc_.ListCapital);
        if (canvas_) DrawHead();
        LineReader reader(file);
        LineReader::Line line;
        const double size = file.Size() > 0 ? static_cast<double>(file.Size()) : 1.0;
        while (reader.Next(line)) {
            ReadLine(line);
            if (TooManyRows()) {
                mode_ = ListFileMode::Count;
                canvas_ = nullptr;
                trace_ = nullptr;
            }
            if (work_ >= WorkBetweenChecks) {
                work_ = 0;
                if (!calc_.Svc.WorkGoesOn(std::min(1.0, static_cast<double>(reader.Consumed()) / size))) {
                    cancelled_ = true;
                    return;
                }
            }
        }
        if (canvas_) DrawFoot();
        if (rows_ == 0) startCapital_ = calc_.ListCapital;
    }

    // The user cancelled the reading before its end.
    bool Cancelled() const { return cancelled_; }

    long long Rows() const { return rows_; }
    double StartCapital() const { return startCapital_; }

private:
    void ReadLine(const LineReader::Line& line) {
        ++work_;
        // A line too long for the reader's buffer is one wrong record, read no
        // further, whatever it begins with: its tail is not a line of its own.
        if (line.tooLong) {
            ReadRecord(line);
            return;
        }
        if (line.text[0] == '#') return;
        if (line.equals) {
            ReadAssignment(line.text, line.equals, line.end);
            return;
        }
        ReadRecord(line);
    }

    void ReadAssignment(const char* line, const char* equals, const char* end) {
        if (std::strncmp(line, "K0", 2) != 0 && std::strncmp(line, "value", 5) != 0 &&
            std::strncmp(line, "start value", 11) != 0)
            return;
        startValue_ = LeadingNumber(equals + 1, end);
        calc_.ListCapital = startValue_;
        hasStartValue_ = true;
        if (trace_) trace_->Add(year_, calc_.ListCapital);
    }

    void ReadRecord(const LineReader::Line& line) {
        if (rows_ == 0) startCapital_ = calc_.ListCapital;
        ++rows_;
        calc_.ListAddition = 0;
        // A star ends the record's text.
        const char* end = line.star ? line.star : line.end;
        int fields =
            line.tooLong ? 0 : ConvertRecord(line.text, end, calc_.ListRate, years_, calc_.ListAddition);
        // A count that the 16-bit year count cannot hold makes the line wrong.
        if ((fields == 2 || fields == 3) && (years_ < MinYears || years_ > MaxYears)) fields = 0;
        bool starred = line.star && fields == 3;
        // Printed before the field count is looked at: a wrong line shows
        // its rate, years and addition too.
        if (canvas_ && !starred) DrawRecordRow(rows_, years_);
        if (fields == 2) {
            CompoundRecord(calc_.ListRate, years_);
        } else if (fields == 3 && !starred) {
            CompoundRecord(calc_.ListRate, years_);
            calc_.ListCapital = calc_.ListAddition + calc_.ListCapital;
            if (trace_) trace_->Add(year_, calc_.ListCapital, true);
        } else if (starred) {
            ReadStarredYears();
        } else if (mode_ != ListFileMode::Count) {
            ReportFieldError();
        }
    }

    // One row per year: compounded over one year, then the addition.
    void ReadStarredYears() {
        long long count = years_ > 0 ? years_ : 0;
        if (mode_ == ListFileMode::Count) {
            // Only the rows matter here; the capital is computed by the
            // reading that uses it.
            rows_ += count;
            return;
        }
        work_ += canvas_ ? count * 8 : count / 16;
        if (!canvas_ && !trace_) {
            // Nothing to draw: the rounds run in a tight loop of their own.
            calc_.ListCapital =
                CompoundYearByYear(calc_.ListCapital, calc_.ListRate / 100 + 1, calc_.ListAddition, count);
            rows_ += count;
            return;
        }
        for (long long k = 0; k < count && !TooManyRows(); ++k) {
            if (canvas_) DrawRecordRow(rows_, 1);
            CompoundRecord(calc_.ListRate, 1);
            ++rows_;
            calc_.ListCapital = calc_.ListAddition + calc_.ListCapital;
            if (trace_) trace_->Add(year_, calc_.ListCapital, true);
        }
    }

    void CompoundRecord(double rate, long long years) {
        const double factor = rate / 100 + 1;
        // The years inside a period are the chart's alone: the reading
        // itself compounds the period at once.
        if (trace_)
            for (long long k = 1; k < years && !trace_->Full(); ++k)
                trace_->Add(year_ + static_cast<double>(k),
                            std::pow(factor, static_cast<double>(k)) * calc_.ListCapital);
        // pow(q, 1) is q and pow(q, 0) is 1, exactly, for every q.
        if (years == 1)
            calc_.ListCapital = factor * calc_.ListCapital;
        else if (years != 0)
            calc_.ListCapital = growth_.Power(factor, years) * calc_.ListCapital;
        if (trace_) {
            // A period of negative years discounts: a jump, no time passes.
            if (years > 0) year_ += static_cast<double>(years);
            trace_->Add(year_, calc_.ListCapital);
        }
        if (canvas_) canvas_->DrawText(ColumnX[2], RowY(rows_), PictureNumber(calc_.ListCapital));
    }

    void DrawRecordRow(long long row, long long years) {
        char yearText[32];
        std::snprintf(yearText, sizeof yearText, "%lld", years);
        int y = RowY(row);
        canvas_->DrawText(ColumnX[0], y, PictureNumber(calc_.ListRate));
        canvas_->DrawText(ColumnX[1], y, yearText);
        canvas_->DrawText(ColumnX[3], y, PictureNumber(calc_.ListAddition));
    }

    void ReportFieldError() {
        if (fieldErrors_++ < MaxFieldErrorBoxes && !deferBoxes_) ShowFieldError(calc_);
    }

    void DrawHead() {
        for (int i = 0; i < 4; ++i) canvas_->DrawText(ColumnX[i], 8, HeaderTexts[i]);
        canvas_->MoveTo(10, 25);
        canvas_->LineTo(440, 25);
    }

    void DrawFoot() {
        int bottom = ClampToInt(ListTableRowHeight * (rows_ + 2) + 7);
        for (int i = 0; i < 4; ++i) {
            canvas_->MoveTo(10 + 110 * i, 5);
            canvas_->LineTo(10 + 110 * i, bottom);
        }
        if (hasStartValue_)
            canvas_->DrawText(10, ClampToInt(bottom + 20LL), Format("start value = %g", startValue_));
    }

    Calculator& calc_;
    ListFileMode mode_;
    Canvas* canvas_;
    CapitalTrace* trace_;
    double year_ = 0;  // years the trace has counted
    long long rows_ = 0;
    // The year count of the last record that converted one; 0 before any.
    long long years_ = 0;
    bool hasStartValue_ = false;
    double startValue_ = 0;
    double startCapital_ = 0;
    int fieldErrors_ = 0;
    long long maxRows_ = -1;  // none
    bool deferBoxes_ = false;
    GrowthFactors growth_;
    // Work since the services were last asked whether it goes on, counted in
    // lines (a year computed weighs 1/16, a row drawn 8); some milliseconds.
    long long work_ = 0;
    bool cancelled_ = false;
};

// The table's drawing kept as it is made (the reading only draws texts and
// lines), to be drawn on the picture once its size is known.
class TableRecording final : public Canvas {
public:
    int Width() const override { return INT_MAX; }
    int Height() const override { return INT_MAX; }
    void FillRect(int, int, int, int, Rgb) override {}
    void DrawText(int x, int y, const std::string& text) override {
        steps_.push_back({Step::Text, x, y, text});
    }
    int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 8; }
    void MoveTo(int x, int y) override { steps_.push_back({Step::Move, x, y, {}}); }
    void LineTo(int x, int y) override { steps_.push_back({Step::Line, x, y, {}}); }
    void Ellipse(int, int, int, int) override {}
    Pen SelectPen(const Pen& pen) override { return pen; }
    Brush SelectBrush(const Brush& brush) override { return brush; }
    void SetTextColour(Rgb) override {}

    void DrawOn(Canvas& canvas) const {
        for (const Step& step : steps_) {
            switch (step.kind) {
                case Step::Text: canvas.DrawText(step.x, step.y, step.text); break;
                case Step::Move: canvas.MoveTo(step.x, step.y); break;
                case Step::Line: canvas.LineTo(step.x, step.y); break;
            }
        }
    }

private:
    struct Step {
        enum Kind { Text, Move, Line } kind;
        int x, y;
        std::string text;
    };
    std::vector<Step> steps_;
};

// The file not there keeps its own words; any other cause is named.
void ReportUnreadable(Calculator& calc, const std::string& name, const InputFile& file) {
    // The name stops at a NUL, as the original's "%s" did.
    const Text text =
        file.GetStatus() == InputFile::Status::Missing
            ? Text(ZELTO_TEXT("zelto", "list file '%1' not found"), {std::string(name.c_str())})
            : Text(ZELTO_TEXT("zelto", "list file '%1' cannot be read: %2"), {name, file.CauseText()});
    calc.Svc.MessageBox(BoxOwner::MainWindow, text, ZELTO_TEXT("zelto", "zelto: file open error"));
}

// What a reading changes, put back when it does not come to its end.
class ListValuesBefore {
public:
    explicit ListValuesBefore(Calculator& calc)
        : calc_(calc), capital_(calc.ListCapital), rate_(calc.ListRate), addition_(calc.ListAddition) {}
    void Restore() const {
        calc_.ListCapital = capital_;
        calc_.ListRate = rate_;
        calc_.ListAddition = addition_;
    }

private:
    Calculator& calc_;
    const double capital_, rate_, addition_;
};

}  // namespace

struct ListTable::Drawing {
    TableRecording recording;
    int fieldErrorBoxes = 0;
};

ListTable::ListTable() = default;
ListTable::~ListTable() = default;
ListTable::ListTable(ListTable&&) noexcept = default;
ListTable& ListTable::operator=(ListTable&&) noexcept = default;

void ListTable::DrawOn(Calculator& calc, Canvas& canvas) const {
    if (!drawing_) return;
    // The field errors of the reading, as the drawing would have shown them.
    for (int i = 0; i < drawing_->fieldErrorBoxes; ++i) ShowFieldError(calc);
    drawing_->recording.DrawOn(canvas);
}

namespace {

// The one reading of a named list file that both the key and the table make:
// opened, read as work the user can cancel, and undone unless it came to its
// end. The table's reading says a file that cannot be read twice, as the
// original's counting and drawing each said it.
ListFileResult ReadNamed(Calculator& calc, const std::string& name, ListReading& reading, CapitalTrace* trace,
                         int unreadableReports, long long maxRows = -1) {
    InputFile file(name, MaxListFileBytes);
    const auto reportUnreadable = [&] {
        for (int i = 0; i < unreadableReports; ++i) ReportUnreadable(calc, name, file);
    };
    if (!file.IsOpen()) {
        reportUnreadable();
        return {};
    }
    const ListValuesBefore before(calc);
    if (trace) trace->Clear();
    calc.Svc.BeginWork(Text(ZELTO_TEXT("zelto", "list file '%1' is being read"), {name}));
    reading.Run(file);
    calc.Svc.EndWork();
    if (reading.Cancelled()) {
        before.Restore();
        return {ListFileResult::Outcome::Cancelled};
    }
    if (reading.TooManyRows()) {
        // Refused before anything is drawn: nothing changes.
        before.Restore();
        return {ListFileResult::Outcome::Read, ClampToInt(maxRows + 1)};
    }
    // A reading that broke off has no final capital to show.
    if (file.ReadFailed()) {
        before.Restore();
        reportUnreadable();
        return {};
    }
    return {ListFileResult::Outcome::Read, ClampToInt(reading.Rows()), reading.StartCapital()};
}

}  // namespace

ListTable ReadListTable(Calculator& calc, const std::string& name, int maxRows, CapitalTrace* trace) {
    ListTable table;
    auto drawing = std::make_unique<ListTable::Drawing>();
    ListReading reading(calc, ListFileMode::Draw, &drawing->recording, trace);
    reading.BoundRows(maxRows);
    table.result_ = ReadNamed(calc, name, reading, trace, 2, maxRows);
    if (table.result_.Read() && !reading.TooManyRows()) {
        drawing->fieldErrorBoxes = reading.DeferredBoxes();
        table.drawing_ = std::move(drawing);
    }
    return table;
}

ListFileResult ReadListFile(Calculator& calc, ListFileMode mode, const std::string& name, Canvas* canvas,
                            CapitalTrace* trace) {
    const int mark = calc.ErrorMark();
    ListReading reading(calc, mode, canvas, trace);
    const ListFileResult result = ReadNamed(calc, name, reading, trace, 1);
    if (result.Read() && mode == ListFileMode::Evaluate) {
        calc.WriteField(0, calc.ListCapital);
        calc.ShowField(ShowFlag::FieldText, 0);
        calc.KeepErrorShown(mark);
    }
    return result;
}

}  // namespace zelto
