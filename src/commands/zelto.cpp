#include "commands/zelto.hpp"

#include <filesystem>

#include "clipboard/clipboard_text.hpp"
#include "clipboard/pictures.hpp"
#include "commands/keypad.hpp"
#include "engine/currency.hpp"
#include "engine/key_properties.hpp"
#include "engine/number_text.hpp"
#include "finance/interest.hpp"
#include "finance/list_file.hpp"
#include "finance/settings.hpp"
#include "platform/services.hpp"
#include "platform/translatable.hpp"
#include "surface/window_drawing.hpp"

namespace zelto {

namespace {

constexpr const char* TableHintCaption = ZELTO_TEXT("zelto", "zelto: hint");
constexpr const char* TableHintText = ZELTO_TEXT(
    "zelto", "The table of annual payments or withdrawals\nhas just been copied as bitmap to the clipboard.");

constexpr const char* AboutWords =
    ZELTO_TEXT("zelto",
               "Zelto %1\n\nA calculator for vectors of two and three components\n"
               "and for compound interest, annual payments and currencies.\n\n"
               "Copyright (c) 2026 The Zelto developers.\n"
               "Free software under the MIT licence\n"
               "%2.");

constexpr const char* LicenceCaption = ZELTO_TEXT("zelto", "license conditions");
constexpr const char* LicenceText =
    ZELTO_TEXT("zelto",
               "Zelto is free software under the MIT licence.\n\n"
               "You may use, copy, modify, merge, publish, distribute, sublicense and sell\n"
               "copies of it, free of charge, provided that the copyright notice and this\n"
               "permission notice are included in all copies or substantial portions.\n\n"
               "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR\n"
               "IMPLIED. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY\n"
               "CLAIM, DAMAGES OR OTHER LIABILITY ARISING FROM THE SOFTWARE OR ITS USE.\n\n"
               "There are no fees. The full text is in the file LICENSE.");

}  // namespace

const char* ProgramVersion() { return ZELTO_VERSION; }

Zelto::Zelto(ProgramValues& values, Services& services)
    : values_(values), services_(services), calc_(values, services, *this) {}

bool Zelto::SystemCommand(MenuCommand id) {
    const MenuEntry* item = FindMenuItem(id);
    if (!item) return false;
    if (item->run) item->run(*this);  // else the window's own; nothing to do here
    return true;
}

void Zelto::PaymentTableToClipboard() {
    // A refused table put nothing on the clipboard, and a list file that could
    // not be read gave no table (only its head): either way the hint would be false.
    const std::string name = values_.ListFileName;
    // Counting and drawing the table are one piece of work, cancelled at once.
    services_.BeginWork(Text(ZELTO_TEXT("zelto", "list file '%1' is being read"), {name}));
    CapitalTrace trace;
    const PictureResult table =
        RenderPicture(calc_, PictureKind::PaymentTable, {}, followChart_ ? &trace : nullptr);
    services_.EndWork();
    if (table.made && table.tableRead) {
        ListFileCharted(CapitalSeries::Source::PaymentTable, name, std::move(trace));
        values_.PaintbrushHint = 1;
        services_.MessageBox(BoxOwner::MainWindow, Text(TableHintText) + Sentence::PaintTip,
                             TableHintCaption);
    }
    calc_.MarkActiveField();
}

void Zelto::ShowHelp(HelpTopic topic) {
    const int context = topic == HelpTopic::Main        ? HelpContextMain
                        : topic == HelpTopic::Clipboard ? HelpContextClipboard
                                                        : HelpContextCommandLine;
    services_.ShowHelpContext(context);
}

Text AboutText() { return Text(AboutWords, {std::string(ZELTO_VERSION), Sentence::LicenceWhere}); }

void Zelto::ShowInfoBox(InfoBox kind) {
    if (kind == InfoBox::About) {
        // The window has an about box of its own: this one is the batch mode's and the page's.
        Text text = AboutText();
        if (!aboutNote_.empty()) text = text + ("\n\n" + aboutNote_);
        services_.MessageBox(BoxOwner::MainWindow, text, AboutCaption);
    } else {
        services_.MessageBox(BoxOwner::MainWindow, LicenceText, LicenceCaption);
    }
}

void Zelto::PaintOperand() {
    if (!drawWindow_) return;
    zelto::PaintOperand(services_.BeginWindowDrawing(), calc_);
    services_.EndWindowDrawing();
}

void Zelto::PaintMarker() {
    if (!drawWindow_) return;
    zelto::PaintMarker(services_.BeginWindowDrawing(), calc_);
    services_.EndWindowDrawing();
}

void Zelto::PaintOpLabel() {
    if (!drawWindow_) return;
    zelto::PaintOpLabel(services_.BeginWindowDrawing(), calc_);
    services_.EndWindowDrawing();
}

template <typename Key>
void Zelto::RunKey(KeyCode code, Key key) {
    if (!calc_.RecordComputations) {
        key();
        return;
    }
    Computation done = calc_.BeginComputation(Computation::Kind::Key, code);
    const int mark = calc_.ErrorMark();
    // A currency's working needs the rate it converted at.
    if (const Currency* currency = CurrencyOf(code)) done.scalar = values_.*currency->rate;
    const bool gave = key();
    // Kn and e.v. take their inputs into the operand first: what they computed with.
    for (int i = 0; i < 3; ++i) {
        done.operand[i] = calc_.Operand[0][i];
        done.operandText[i] = calc_.OperandTyped[0][i];
    }
    // A list file that could not be read has said so; the others say why in their working.
    if (!gave || calc_.ErrorMark() != mark) {  // refused, or the value did not fit the field
        if (code != KeyCode::ListFile) NoResult(done);
        return;
    }
    calc_.TakeResult(done);
    Computed(done);
}

void Zelto::CompoundInterest() {
    RunKey(KeyCode::Interest, [this] {
        zelto::CompoundInterest(calc_);
        return true;
    });
}

void Zelto::EndValueOfPayments() {
    RunKey(KeyCode::EndValue, [this] { return zelto::EndValueOfPayments(calc_); });
}

void Zelto::ConvertCurrency(KeyCode key) {
    const Currency* currency = CurrencyOf(key);
    if (!currency) return;
    RunKey(key, [this, currency] {
        zelto::ConvertCurrency(calc_, *currency);
        return true;
    });
}

void Zelto::EvaluateListFile() {
    const std::string name = values_.ListFileName;
    RunKey(KeyCode::ListFile, [this, &name] {
        // A file that cannot be read is reported and writes nothing (the
        // reading's own rule), nor does a reading the user cancelled.
        CapitalTrace trace;
        const ListFileResult result =
            ReadListFile(calc_, ListFileMode::Evaluate, name, nullptr, followChart_ ? &trace : nullptr);
        const bool read = result.Read();
        listStartCapital_ = result.startCapital;
        if (read) ListFileCharted(CapitalSeries::Source::ListFile, name, std::move(trace));
        return read;
    });
}

void Zelto::ListFileCharted(CapitalSeries::Source source, const std::string& name, CapitalTrace trace) {
    trace_ = std::move(trace);
    capitalSource_ = source;
    capitalFile_ = name;
    capitalTraced_ = followChart_;
    ++capitalComputations_;
    lastWasCapital_ = true;
}

CapitalSeries Zelto::Chart() const {
    switch (capitalSource_) {
        case CapitalSeries::Source::None: return {};
        case CapitalSeries::Source::Interest:
        case CapitalSeries::Source::EndValue: return ChartOfKey(capitalRecord_);
        default: break;
    }
    if (!capitalTraced_) {
        CapitalSeries untraced;
        untraced.source = capitalSource_;
        untraced.listFile = capitalFile_;
        untraced.untraced = true;
        return untraced;
    }
    return ChartOfListFile(capitalSource_, capitalFile_, trace_);
}

void Zelto::NoResult(const Computation& done) {
    ++tried_;
    lastFailed_ = true;
    failed_ = done;
}

const Computation* Zelto::ComputationOfEntry(std::size_t index) const {
    const std::size_t size = history_.Size(), kept = entryComputations_.size();
    if (index >= size || index < size - kept) return nullptr;
    return &entryComputations_[(entryStart_ + index - (size - kept)) % kept];
}

void Zelto::Computed(const Computation& done) {
    ++computations_;
    ++tried_;
    lastFailed_ = false;
    recent_.done = done;
    for (int i = 0; i < 3; ++i) recent_.fieldsAfter[i] = calc_.FieldValue(i);
    recent_.keysBefore = keys_;
    const KeyCode key = done.kind == Computation::Kind::Key ? done.code : KeyCode::None;
    if (key == KeyCode::Interest || key == KeyCode::EndValue) {
        capitalSource_ =
            key == KeyCode::Interest ? CapitalSeries::Source::Interest : CapitalSeries::Source::EndValue;
        capitalRecord_ = done;
        ++capitalComputations_;
    }
    lastWasCapital_ = key == KeyCode::Interest || key == KeyCode::EndValue || key == KeyCode::ListFile;
    // The working of KnL names the file it read and the capital it started from.
    if (key == KeyCode::ListFile) {
        recent_.done.listFile = values_.ListFileName;
        recent_.done.operand[0] = listStartCapital_;
    }
    if (!keepHistory_) return;
    // The entry of KnL names the file it read and the capital it started from.
    Computation named = done;
    if (key == KeyCode::ListFile) {
        named.listFile = values_.ListFileName;
        named.operand[0] = listStartCapital_;
    }
    history_.Append(MakeHistoryEntry(named));
    if (entryComputations_.size() < HistoryTape::MaxEntries) {
        entryComputations_.push_back(named);
    } else {
        entryComputations_[entryStart_] = named;
        entryStart_ = (entryStart_ + 1) % entryComputations_.size();
    }
    if (historyChanged_) historyChanged_();
}

std::optional<std::string> Zelto::OneNumberResult() const {
    const RecentComputation* last = LastComputed();
    if (!ShowsLastComputation(calc_, last, keys_)) return std::nullopt;
    const int field = KeyPropertiesOf(last->done.code).resultField;
    if (field < 0) return std::nullopt;
    const double value = last->done.result[field];
    // The field that holds it gives its text; the length stands in a box
    // only, and is written as a field would write it.
    if (calc_.FieldValue(field) == value) return calc_.ShownText(field);
    const FieldNumber number = FieldNumberOf(value);
    if (!number.shown) return std::nullopt;
    return (number.negative ? "-" : "") + number.digits;
}

void Zelto::RestoreHistory(std::vector<HistoryEntry> entries) {
    history_.Assign(std::move(entries));
    entryComputations_.clear();
    entryStart_ = 0;
    if (historyChanged_) historyChanged_();
}

void Zelto::ClearHistory() {
    history_.Clear();
    entryComputations_.clear();
    entryStart_ = 0;
    if (historyChanged_) historyChanged_();
}

void Zelto::PutBack(const HistoryEntry& entry) {
    // As a recall: the fields are a finished value, so the next digit starts
    // a new number, and writing them all ends an error state (the keypad
    // would look dead otherwise), unless a value does not fit a field. The
    // active field stays, as after a paste.
    calc_.FinishTyping();
    const int mark = calc_.ErrorMark();
    for (int i = 0; i < calc_.ComponentCount; ++i) calc_.WriteField(i, entry.values[i]);
    calc_.KeepErrorShown(mark);
    calc_.ShowAllFields();
}
void Zelto::CopyAsText(CopyWhat what) { zelto::CopyAsText(calc_, what); }
void Zelto::PasteFromClipboard() {
    if (heldPaste_)
        PasteText(calc_, *heldPaste_);
    else
        zelto::PasteFromClipboard(calc_);
}

void Zelto::PasteDesktop(const std::function<void(KeyCode)>& pressed) {
    const std::optional<std::string> text = services_.ClipboardText();
    if (text && PasteLoneNumber(calc_, *text)) return;
    if (pressed) pressed(KeyCode::Paste);
    heldPaste_ = &text;
    HandleKey(KeyCode::Paste);
    heldPaste_ = nullptr;
}

void Zelto::RenderAnglePicture(const AngleFigures& figures) {
    RenderPicture(calc_, PictureKind::Angle, figures);
}

}  // namespace zelto
