#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "commands/keypad.hpp"
#include "diagram/capital_chart.hpp"
#include "diagram/vector_scene.hpp"
#include "engine/calculator.hpp"
#include "finance/capital_trace.hpp"
#include "history/history_tape.hpp"

namespace zelto {

// The pop-up's help topics and information boxes.
enum class HelpTopic { Main = 0, Clipboard = 1, CommandLine = 2 };
enum class InfoBox { About = 1, Licence = 2 };

// The whole calculator without its window: the engine with the financial,
// clipboard and picture operations wired in, and the commands of the
// "calculator" pop-up. Each front end owns one: the desktop window, the
// batch run and the web page.
class Zelto final : public CalculatorHost {
public:
    Zelto(ProgramValues& values, Services& services);

    Calculator& Calc() { return calc_; }
    ProgramValues& Values() { return values_; }
    Services& Svc() { return services_; }

    // Once the window exists.
    void SetUp() { calc_.SetUp(); }
    void HandleKey(KeyCode code) {
        ++keys_;
        calc_.HandleKey(code);
    }
    // Ctrl+V of the desktop, the clipboard read once: one number goes into
    // the active field as typed (PasteLoneNumber), any other text is the
    // paste key with that text. pressed hears of the key before it runs (the
    // window flashes its button).
    void PasteDesktop(const std::function<void(KeyCode)>& pressed = {});
    // How many keys HandleKey has handled.
    long long Keys() const { return keys_; }
    // Runs a command of the pop-up; false for an id that is not its own.
    bool SystemCommand(MenuCommand id);
    // The table of annual payments as a picture, with its hint.
    void PaymentTableToClipboard();
    void ShowHelp(HelpTopic topic);
    void ShowInfoBox(InfoBox kind);
    // A front end's own paragraph at the end of the about box.
    void SetAboutNote(std::string note) { aboutNote_ = std::move(note); }

    // The history of this run: every computation that gave a result.
    const HistoryTape& History() const { return history_; }
    // Whether the window's surface is drawn on (it is unless turned off). A
    // front end without a window turns it off: the operand column, the marker
    // and the operator label are then not drawn on a surface nobody sees; the
    // calculator's state changes as it would.
    void DrawWindow(bool draw) { drawWindow_ = draw; }
    // Whether computations are entered on the tape (they are unless turned
    // off): the batch mode keeps it only when it prints it, and a script of
    // millions of keys then spends no time writing entries nobody reads.
    void KeepHistory(bool keep) { keepHistory_ = keep; }
    // Whether the computations are recorded (the last one, the history's
    // entries, the chart of Kn and e.v.): a run that shows none of them
    // turns it off. On by default.
    void RecordComputations(bool record) { calc_.RecordComputations = record; }
    // Fills the tape from what was kept (the batch mode never does).
    void RestoreHistory(std::vector<HistoryEntry> entries);
    void ClearHistory();
    // Called after every change of the tape.
    void OnHistoryChanged(std::function<void()> changed) { historyChanged_ = std::move(changed); }
    // An entry's result becomes the fields, as the paste of a vector does.
    void PutBack(const HistoryEntry& entry);
    // How many computations gave a result so far, kept on the tape or not,
    // and the last of them: what a front end announces.
    unsigned long long Computations() const { return computations_; }
    const Computation& LastComputation() const { return recent_.done; }

    // What the diagram shows. The last computation that gave a result, with
    // the fields just after it; null before the first.
    const RecentComputation* LastComputed() const { return computations_ ? &recent_ : nullptr; }
    // The one number of the last computation while the calculator still
    // shows it (a scalar product, a length, the angle's degrees, a capital, a
    // conversion), as its field shows it; nothing after a vector result, or
    // once a key moved on from it. What the desktop's Ctrl+C copies.
    std::optional<std::string> OneNumberResult() const;
    // What a working shows: the latest computation tried, with or without a
    // result, and how many were tried (what is new); null before the first.
    const Computation* LastTried() const {
        return tried_ ? (lastFailed_ ? &failed_ : &recent_.done) : nullptr;
    }
    bool LastTriedFailed() const { return lastFailed_; }
    unsigned long long Tried() const { return tried_; }
    // The computation of a history entry (by its index on the tape), for its
    // working; null for an entry restored from the kept tape.
    const Computation* ComputationOfEntry(std::size_t index) const;
    // Counts the capital computations, so that a diagram can tell what is new.
    unsigned long long CapitalComputations() const { return capitalComputations_; }
    // Whether the latest of them was a capital computation (or the table of
    // annual payments).
    bool LastWasCapital() const { return lastWasCapital_; }
    // Whether the list-file readings keep the capital year by year for the
    // chart (they do not unless asked: nothing is done for a closed diagram).
    void FollowChart(bool follow) { followChart_ = follow; }
    // The chart of the last capital computation.
    CapitalSeries Chart() const;

    // CalculatorHost
    void PaintOperand() override;
    void PaintMarker() override;
    void PaintOpLabel() override;
    void CompoundInterest() override;
    void EndValueOfPayments() override;
    void ConvertCurrency(KeyCode key) override;
    void EvaluateListFile() override;
    void CopyAsText(CopyWhat what) override;
    void PasteFromClipboard() override;
    void RenderAnglePicture(const AngleFigures& figures) override;
    void Computed(const Computation& done) override;
    void NoResult(const Computation& done) override;

private:
    // Runs a financial key and enters it when it gave a value.
    template <typename Key>
    void RunKey(KeyCode code, Key key);
    // A list file was read to its end for the chart's source.
    void ListFileCharted(CapitalSeries::Source source, const std::string& name, CapitalTrace trace);

    ProgramValues& values_;
    Services& services_;
    Calculator calc_;
    std::string aboutNote_;
    HistoryTape history_;
    bool keepHistory_ = true;
    unsigned long long computations_ = 0;
    RecentComputation recent_;
    // The computations of the tape's newest entries: a ring, its oldest at
    // entryStart_ once it holds as many as the tape.
    std::vector<Computation> entryComputations_;
    std::size_t entryStart_ = 0;
    unsigned long long tried_ = 0;
    bool lastFailed_ = false;
    Computation failed_;
    bool drawWindow_ = true;
    std::function<void()> historyChanged_;
    unsigned long long capitalComputations_ = 0;
    long long keys_ = 0;
    bool followChart_ = false;
    bool lastWasCapital_ = false;
    // The last capital computation: Kn and e.v. by their record, a list file
    // by its trace (when the chart was followed).
    CapitalSeries::Source capitalSource_ = CapitalSeries::Source::None;
    Computation capitalRecord_;
    double listStartCapital_ = 0;  // of the last list file read for KnL
    std::string capitalFile_;
    bool capitalTraced_ = false;
    CapitalTrace trace_;
    // The text of the desktop's paste while its key runs; null: the key reads the clipboard.
    const std::optional<std::string>* heldPaste_ = nullptr;
};

// The caption of the about box, and its words: the program and its version,
// what it is, the copyright and where the licence conditions are. Every
// front end's about box begins with them.
inline constexpr const char* AboutCaption = ZELTO_TEXT("zelto", "About Zelto");
Text AboutText();

// The program's version, as the about box and "zelto --version" give it.
const char* ProgramVersion();

// Help contexts of the pop-up's help commands.
inline constexpr int HelpContextMain = 259;
inline constexpr int HelpContextClipboard = 256;
inline constexpr int HelpContextCommandLine = 257;

// The help pages' file names, the same in every front end and language: the
// contents, and the page of a help context (the contents for another).
inline constexpr const char* HelpIndexPage = "index.html";
constexpr const char* HelpPageOf(int context) {
    switch (context) {
        case HelpContextMain: return "main.html";
        case HelpContextClipboard: return "clipboard.html";
        case HelpContextCommandLine: return "commandline.html";
        default: return HelpIndexPage;
    }
}

}  // namespace zelto
