// Clipboard texts through the paste, then evaluated and copied back.
//
// Input: one byte of set-up (bit 0 two components, bit 1 a typed vector, bit
// 2 the error state, bit 3 a pending "*"), then the clipboard text, bytes as
// they are (NULs and invalid UTF-8 included).
#include <cmath>
#include <cstring>
#include <string>

#include "engine/number_text.hpp"
#include "fuzz_support.hpp"

using namespace zelto;
using zelto::fuzz::Require;

namespace {

void Type(fuzz::Rig& rig, const char* keys) {
    for (; *keys; ++keys) rig.zelto.HandleKey(CodeOf(*keys));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzz::Rig rig;
    Calculator& calc = rig.Calc();
    if (data[0] & 1) Type(rig, "<");
    if (data[0] & 2) Type(rig, "1;2_;3a4");
    if (data[0] & 8) Type(rig, "*");
    if (data[0] & 4) Type(rig, "1/;0=");
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    rig.services.clipboardText = text;

    const std::string fieldsBefore[3] = {calc.FieldText[0], calc.FieldText[1], calc.FieldText[2]};
    const int boxesBefore = rig.services.boxCount;
    const EntryStateValue stateBefore = calc.EntryState;
    rig.zelto.SystemCommand(MenuCommand::Paste);  // the pop-up's paste runs in every state
    fuzz::CheckState(calc, rig.values);
    // Clipboard text ends at its first NUL.
    if (text.find('\0') == std::string::npos ? text.size() >= 255 : text.find('\0') >= 255) {
        // Refused whole, with one box, and nothing in the calculator changes.
        Require(rig.services.boxCount == boxesBefore + 1, "a long paste showed no box or several");
        Require(rig.services.lastBox == "user error: copied string is too long",
                "a long paste gave another box");
        for (int i = 0; i < 3; ++i)
            Require(calc.FieldText[i] == fieldsBefore[i], "a refused paste changed a field");
    }
    if (rig.services.lastBox == "user error: copied string is not a number, a vector or a task of numbers" &&
        rig.services.boxCount == boxesBefore + 1) {
        for (int i = 0; i < 3; ++i)
            Require(calc.FieldText[i] == fieldsBefore[i], "a refused paste changed a field");
        Require(calc.EntryState == stateBefore, "a refused paste changed the state");
    }
    // A field holds a number's characters as typing makes them, or "Error":
    // never an exponent, a control character, a byte of a multi-byte
    // character or other text.
    for (const std::string& field : calc.FieldText)
        if (field != "Error")
            for (char c : field)
                Require(std::strchr("0123456789._/+-", c) != nullptr && c != '\0', "text in a field");
    // Digits typed next keep every field finite and below 10^15, or the
    // error state stands.
    Type(rig, "987654321987654");
    for (int i = 0; i < 3; ++i)
        Require(calc.EntryState == EntryError ||
                    (std::isfinite(calc.FieldValue(i)) && std::fabs(calc.FieldValue(i)) < LargestFieldValue),
                "typing after a paste made a field infinite or too large");

    // What was pasted can be evaluated and copied again.
    rig.zelto.SystemCommand(MenuCommand::CopyTaskText);
    rig.zelto.HandleKey(KeyCode::Equals);
    fuzz::CheckState(calc, rig.values);
    rig.services.clipboardText.reset();
    rig.zelto.SystemCommand(MenuCommand::CopyVectorText);
    if (rig.services.clipboardText)
        Require(rig.services.clipboardText->size() <= 254, "a copied text over 254 characters");
    else  // huge components ("%.2lf" writes every digit) make the copy refuse
        Require(rig.services.lastBox.rfind("error: ", 0) == 0, "a copy that neither copied nor said why");
    rig.zelto.SystemCommand(MenuCommand::CopyTaskPicture);  // the task as a picture
    fuzz::CheckState(calc, rig.values);
    return 0;
}
