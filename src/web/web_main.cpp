// The calculator in the page: one calculator with the browser's services,
// driven by the page's script through the functions below.
#include <emscripten.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <memory>
#include <string>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "engine/currency.hpp"
#include "engine/key_properties.hpp"
#include "engine/program_values.hpp"
#include "files/output_file.hpp"
#include "finance/settings.hpp"
#include "history/history_entry.hpp"
#include "surface/rings.hpp"
#include "surface/surface_click.hpp"
#include "surface/window_drawing.hpp"
#include "web/json_text.hpp"
#include "web/plain_name.hpp"
#include "web/web_diagram.hpp"
#include "web/web_history.hpp"
#include "web/web_services.hpp"
#include "web/web_working_page.hpp"

namespace zelto {

namespace {

// Where the page's files (the list file, zelto.ini) are put for the
// calculator, which reads them by their names from its working directory.
constexpr const char* FilesDirectory = "/zelto";

constexpr const char* AboutNote =
    "In the browser: the list file and zelto.ini that you pick or drop are kept\n"
    "in this browser's local storage for this site, and nowhere else.\n"
    "The button \"forget kept files\" below the calculator removes them,\n"
    "as does clearing the site's data in the browser's settings.";

EM_JS(bool, zw_restore_rings, (int top, int bottom), { return Module.zeltoPage.restoreRings(top, bottom); });
EM_JS(void, zw_keep_rings, (), { Module.zeltoPage.keepRings(); });
EM_JS(bool, zw_picture_available, (), { return Module.zeltoPage.pictureAvailable(); });
EM_JS(void, zw_status, (const char* opLabel, int activeField, int componentCount),
      { Module.zeltoPage.setStatus(UTF8ToString(opLabel), activeField, componentCount); });
EM_JS(void, zw_spoken, (const char* operand, const char* result, int announce),
      { Module.zeltoPage.setSpoken(UTF8ToString(operand), UTF8ToString(result), announce); });

class Page {
public:
    explicit Page(const std::string& commandLine) {
        ApplySwitches(values_, commandLine);
        ReadSettings(values_, services_, SettingsFileName);
        zelto_ = std::make_unique<Zelto>(values_, services_);
        zelto_->SetAboutNote(AboutNote);
        zelto_->SetUp();
    }

    Zelto& App() { return *zelto_; }
    ProgramValues& Values() { return values_; }
    WebServices& Services() { return services_; }

    // The whole surface, at the first frame and whenever the pixel ratio
    // changes; what the user has seen drawn since (the marker, the pending
    // operator) is drawn again.
    void PaintBackground() {
        const bool marks = painted_ && services_.DrawnOnSurface();
        OfferOnlyPicturesAtHand();
        Canvas& canvas = services_.Window();
        if (!zw_restore_rings(0, PageClientHeight)) {
            PaintRingsQuickly(canvas, PageClientWidth, PageClientHeight, values_.RingStep);
            zw_keep_rings();
        }
        PaintHintLine(canvas, values_, PageSentence);
        hintShown_ = values_.PaintbrushHint;
        const Calculator& calc = zelto_->Calc();
        if (calc.OperandShown == 1) PaintOperand(canvas, calc);
        if (marks) {
            PaintMarker(canvas, calc);
            if (!calc.OpLabel.empty()) PaintOpLabel(canvas, calc);
        }
        services_.SetDrawnOnSurface(marks);
        painted_ = true;
    }

    // After every call into the calculator: a new hint shows at once, and the
    // page tells screen readers what the canvas shows of the task (the
    // operator label, the active field and the operand), and what a
    // computation gave, once for each computation, as the window does.
    void AfterCalculator() {
        const Calculator& calc = zelto_->Calc();
        zw_status(calc.OpLabel.c_str(), values_.ActiveField, calc.ComponentCount);
        const bool computed = zelto_->Computations() != announced_;
        announced_ = zelto_->Computations();
        zw_spoken(SpokenOperand(calc).English().c_str(),
                  computed ? ResultWords(zelto_->LastComputation()).c_str() : "", computed ? 1 : 0);
        OfferOnlyPicturesAtHand();
        FollowPageDiagram();
        FollowPageWorking();
        if (!painted_ || values_.PaintbrushHint == hintShown_) return;
        zw_restore_rings(HintBandTop, PageClientHeight);
        PaintHintLine(services_.Window(), values_, PageSentence);
        hintShown_ = values_.PaintbrushHint;
    }

    // Forgotten files: the default list-file name and rates, as at a first visit.
    void ForgetFiles() {
        values_.ListFileName = ProgramValues{}.ListFileName;
        DefaultRates();
    }

    // zelto.ini picked by the user, read from the default rates on, whatever
    // an earlier file gave. A refused one (unreadable, or a line without a
    // rate) keeps the rates of the lines before the bad one, as the window
    // and the batch mode do; the page does not keep it for the next visit.
    bool TakeSettings() {
        DefaultRates();
        return ReadSettings(values_, services_, SettingsFileName) == SettingsRead::Taken;
    }

private:
    void DefaultRates() {
        for (const Currency& currency : Currencies) values_.*currency.rate = currency.defaultRate;
    }

    // "[save picture]" stands on the hint line only while the page holds a
    // picture to save (a text copied since takes its place on the clipboard).
    void OfferOnlyPicturesAtHand() {
        if (values_.PaintbrushHint == 1 && !zw_picture_available()) values_.PaintbrushHint = 0;
    }

    ProgramValues values_;
    WebServices services_;
    std::unique_ptr<Zelto> zelto_;
    bool painted_ = false;
    int hintShown_ = 0;
    unsigned long long announced_ = 0;
};

std::unique_ptr<Page> page;

// The calculator reads the page's files by their names, from one directory.
bool EnterFilesDirectory() {
    ::mkdir(FilesDirectory, 0700);
    return ::chdir(FilesDirectory) == 0;
}
std::string tables;

// A keypad button (its id is its code, with its name for screen readers where
// it has one) or a field control.
template <typename Control>
void AppendControl(std::string& out, const Control& key, int id, const char* spoken = nullptr,
                   const std::string* tip = nullptr) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers,
                  "{\"id\":%d,\"x\":%d,\"y\":%d,\"width\":%d,\"height\":%d,\"caption\":", id,
                  key.x * PixelsPerDialogUnit, key.y * PixelsPerDialogUnit, key.width * PixelsPerDialogUnit,
                  key.height * PixelsPerDialogUnit);
    out += numbers;
    AppendJsonString(out, key.caption);
    if (spoken) {
        out += ",\"spoken\":";
        AppendJsonString(out, spoken);
    }
    if (tip) {
        out += ",\"tip\":";
        AppendJsonString(out, *tip);
    }
    out += '}';
}

}  // namespace

}  // namespace zelto

using zelto::page;

extern "C" {

// The keypad, the fields and the pop-up as JSON, for the page to build its
// buttons and menu from the same tables as the desktop window. Positions in
// client pixels.
EMSCRIPTEN_KEEPALIVE const char* zelto_tables() {
    using namespace zelto;
    if (!tables.empty()) return tables.c_str();
    std::string& out = tables;
    out = "{\"keypad\":[";
    for (const auto& key : Keypad()) {
        if (&key != Keypad().data()) out += ',';
        // The button's name for screen readers and its title, from the table
        // the window's names and tooltips come from.
        const std::string tip = ButtonTip(key).English();
        AppendControl(out, key, static_cast<unsigned char>(CharOf(key.code)),
                      KeyPropertiesOf(key.code).spokenName, &tip);
    }
    out += "],\"fields\":[";
    for (const auto& field : FieldControls()) {
        if (&field != FieldControls().data()) out += ',';
        AppendControl(out, field, field.id);
    }
    // What a screen reader hears for each operator label the surface shows.
    out += "],\"operatorWords\":{";
    for (int c = 1; c < 128; ++c) {
        const KeyCode code = CodeOf(static_cast<char>(c));
        const KeyProperties key = KeyPropertiesOf(code);
        if (!key.isOperator || !key.spokenName) continue;
        if (out.back() != '{') out += ',';
        AppendJsonString(out, Calculator::OperatorLabel(code));
        out += ':';
        AppendJsonString(out, key.spokenName);
    }
    out += "},\"paintHint\":";
    AppendJsonString(out, PageSentence(Sentence::PaintHint));
    out += ",\"menuTitle\":";
    AppendJsonString(out, CalculatorMenuTitle);
    out += ",\"menu\":[";
    bool first = true;
    for (const auto& entry : CalculatorMenu()) {
        if (!first) out += ',';
        first = false;
        static constexpr const char* kinds[] = {"item", "separator", "begin", "end"};
        out += "{\"kind\":\"";
        out += kinds[entry.kind];
        out += "\",\"id\":" + std::to_string(static_cast<int>(entry.id)) + ",\"text\":";
        AppendJsonString(out, entry.text ? entry.text : "");
        out += '}';
    }
    out += "],\"version\":";
    AppendJsonString(out, ProgramVersion());
    out += '}';
    return out.c_str();
}

// Before anything else: the page has put the kept files into place.
EMSCRIPTEN_KEEPALIVE void zelto_start(const char* commandLine) {
    zelto::EnterFilesDirectory();
    page = std::make_unique<zelto::Page>(commandLine ? commandLine : "");
    zelto::StartPageDiagram(page->App(), page->Services());
    zelto::StartPageWorking(page->App());
    zelto::StartPageHistory(page->App(), page->Services(), [] { page->AfterCalculator(); });
}

EMSCRIPTEN_KEEPALIVE void zelto_paint() {
    if (page) page->PaintBackground();
}

// The page laid out for touch (1) or not (0): the hint line names the menu
// button or the right click; the page paints anew after it.
EMSCRIPTEN_KEEPALIVE void zelto_touch_words(int touch) { zelto::WordForTouch(touch != 0); }

// The command of a key through the accelerator table, or -1 for keys outside
// it. kind: 0 a typed character, 1 Enter, 2 Backspace, 3 F1.
EMSCRIPTEN_KEEPALIVE int zelto_accelerator(int kind, int character) {
    using zelto::VirtualKey;
    const auto number = [](zelto::KeyCode code) {
        return static_cast<int>(static_cast<unsigned char>(zelto::CharOf(code)));
    };
    switch (kind) {
        case 1: return number(zelto::AcceleratorCommand(VirtualKey::Enter));
        case 2: return number(zelto::AcceleratorCommand(VirtualKey::Backspace));
        case 3: return number(zelto::AcceleratorCommand(VirtualKey::F1));
        default: break;
    }
    if (character <= ' ' || character >= 127) return -1;
    const auto command = zelto::AcceleratorCommand(static_cast<char>(character));
    return command ? number(*command) : -1;
}

// The keypad button that a key's command shows pressed (Enter shows "="), as
// its index in the keypad table, or -1.
EMSCRIPTEN_KEEPALIVE int zelto_flash_index(int code) {
    if (code < 0 || code > 255) return -1;
    const zelto::KeyCode pressed = zelto::CodeOf(static_cast<char>(code));
    const zelto::KeyCode shown =
        pressed == zelto::KeyCode::Enter ? zelto::KeyCode::Equals : zelto::UpperCode(pressed);
    const zelto::KeyDescription* key = zelto::FindButton(shown);
    return key ? static_cast<int>(key - zelto::Keypad().data()) : -1;
}

EMSCRIPTEN_KEEPALIVE void zelto_handle_key(int code) {
    if (!page || code < 0 || code > 255) return;
    page->App().HandleKey(zelto::CodeOf(static_cast<char>(code)));
    page->AfterCalculator();
}

// A click on the keypad button of that index: its id, without a flash.
EMSCRIPTEN_KEEPALIVE void zelto_click_button(int index) {
    const auto keypad = zelto::Keypad();
    if (!page || index < 0 || static_cast<std::size_t>(index) >= keypad.size()) return;
    page->App().HandleKey(keypad[index].code);
    page->AfterCalculator();
}

EMSCRIPTEN_KEEPALIVE void zelto_system_command(int id) {
    if (!page) return;
    const auto command = static_cast<zelto::MenuCommand>(id);
    if (!zelto::RunPageDiagramCommand(command) && !zelto::RunPageWindowCommand(command))
        page->App().SystemCommand(command);
    page->AfterCalculator();
}

// A left click on the surface, in client pixels.
EMSCRIPTEN_KEEPALIVE void zelto_click_surface(int x, int y) {
    if (!page) return;
    auto& calc = page->App().Calc();
    if (zelto::ClickOnSurface(page->Values(), calc.ComponentCount, x, y) ==
            zelto::SurfaceClick::StartPaintProgram &&
        !page->Services().StartPaintProgram())
        page->Services().Beep();
    calc.MarkActiveField();
    page->AfterCalculator();
}

// What the browser's clipboard holds, fetched by the page before a paste;
// present 0 when it holds no text.
EMSCRIPTEN_KEEPALIVE void zelto_clipboard_snapshot(const char* text, int length, int present) {
    if (!page) return;
    if (present)
        page->Services().SetClipboardSnapshot(std::string(text, static_cast<std::size_t>(length)));
    else
        page->Services().SetClipboardSnapshot(std::nullopt);
}

// The list file the user picked stands in for the name typed into the
// list-file name dialog.
EMSCRIPTEN_KEEPALIVE void zelto_list_file_chosen(const char* name) {
    if (!page) return;
    page->Services().SetAnswer(std::string(name));
    zelto::AskListFileName(page->Values(), page->Services());
}

// 1 when the picked zelto.ini gave its rates, 0 when it was refused.
EMSCRIPTEN_KEEPALIVE int zelto_read_settings() { return page && page->TakeSettings() ? 1 : 0; }

// The kept files are gone: the calculator is as at a first visit.
EMSCRIPTEN_KEEPALIVE void zelto_forget_files() {
    if (page) page->ForgetFiles();
}

// Puts a file of the page where the calculator reads it (or removes it when
// length is negative); 1 when that worked.
EMSCRIPTEN_KEEPALIVE int zelto_put_file(const char* name, const char* data, int length) {
    if (!zelto::EnterFilesDirectory()) return 0;
    const std::string file(name);
    if (!zelto::IsPlainName(file)) return 0;
    if (length < 0) return ::unlink(file.c_str()) == 0 ? 1 : 0;
    return zelto::WriteFileAtomically(file, std::string_view(data, static_cast<std::size_t>(length))) ? 1 : 0;
}

}  // extern "C"
