#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

class Zelto;

// One step of a key script: a typed key (through the accelerator table), a
// click on a keypad button, or a command of the "calculator" pop-up.
struct BatchAction {
    enum Kind { TypedKey, Click, Command };
    Kind kind = TypedKey;
    char code = 0;  // TypedKey: the command of the key; Click: the button's id
    int id = 0;     // Command
    bool answered = false;  // Command: the input dialog is answered with OK and this text
    std::string answer;
};

struct BatchScript {
    std::vector<BatchAction> actions;
    std::string error;  // empty when the script can run
};

// The ids of commands that ask for a text (the list-file name).
inline constexpr int AskListFileCommand = 522;

// Parses a key script. Blanks, tabs and line ends separate keys; "{Enter}",
// "{Backspace}" and "{F1}" are those keys; "[CAPTION]" clicks a button; "{ID}"
// and "{ID=TEXT}" run a pop-up command. Characters outside the accelerator
// table are keys the window would ignore too.
BatchScript ParseBatchScript(std::string_view text);

// A text as the batch mode prints it, so that no text can make a line of its
// own: a line feed becomes "\n", a carriage return "\r" and every other
// control character (below 0x20, and 0x7f) "\xNN" with two hex digits. Other
// bytes, UTF-8 included, stay as they are.
std::string EscapeControls(std::string_view text);

// Runs the actions; answer is called before a command that asks for a text,
// with the text to answer with, or nothing for Cancel.
void RunBatchScript(Zelto& zelto, const std::vector<BatchAction>& actions,
                    const std::function<void(std::optional<std::string>)>& answer);

}  // namespace zelto
