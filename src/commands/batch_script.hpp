#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "commands/keypad.hpp"

namespace zelto {

class Zelto;

// One step of a key script: a typed key (through the accelerator table), a
// click on a keypad button, or a command of the "calculator" pop-up.
struct BatchAction {
    enum Kind { TypedKey, Click, Command };
    Kind kind = TypedKey;
    KeyCode code = KeyCode::None;  // TypedKey: the command of the key; Click: the button's code
    MenuCommand command = MenuCommand::MainHelp;  // Command
    bool answered = false;    // Command: the input dialog is answered with OK and this text
    std::string_view answer;  // a piece of the script's text
};

// Reads a key script one action at a time, from its text, so that a script
// of millions of keys takes no memory beyond its text. Blanks, tabs and line
// ends separate keys; "{Enter}", "{Backspace}" and "{F1}" are those keys;
// "[CAPTION]" clicks a button; "{ID}" and "{ID=TEXT}" run a pop-up command.
// Characters outside the accelerator table are keys the window would ignore
// too.
class BatchScriptReader {
public:
    explicit BatchScriptReader(std::string_view text) : text_(text) {}

    // The next action; false at the end of the script, or at an error.
    bool Next(BatchAction& action);
    // What is wrong with the script where the reading stopped; empty when
    // it reached the end.
    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string error);
    // The "{...}" or "[...]" at pos_, apart from the loop over typed keys.
    bool NextBraced(BatchAction& action);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Reads the whole script without running it: empty when it can run,
// otherwise what is wrong (a script with an error runs no key at all).
std::string CheckBatchScript(std::string_view text);

// A text as the batch mode prints it, so that no text can make a line of its
// own: a line feed becomes "\n", a carriage return "\r" and every other
// control character (below 0x20, and 0x7f) "\xNN" with two hex digits. Other
// bytes, UTF-8 included, stay as they are.
std::string EscapeControls(std::string_view text);

// Runs a script that CheckBatchScript accepted, from its text; answer is
// called before a command that asks for a text, with the text to answer with,
// or nothing for Cancel.
void RunBatchScript(Zelto& zelto, std::string_view text,
                    const std::function<void(std::optional<std::string>)>& answer);

}  // namespace zelto
