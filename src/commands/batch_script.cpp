/*
 * Turns a batch script's text into actions and plays them on the calculator. The reader hands out
 * one action per call and stops for good at the first error, whose message it keeps. Checking and
 * running each walk the text with a reader of their own, so a script can be checked to its end
 * before its first action takes effect. Plain characters go through the accelerator table, while
 * braces and brackets take a path of their own.
 */
#include "commands/batch_script.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"

namespace zelto {

namespace {

// Layout in a script, never keys, even where the accelerator table has a command for such a
// character; {Enter} types that key.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Shortens what goes into a message, so a hostile script cannot make it huge.
std::string Shortened(std::string_view s) {
    constexpr std::size_t ShownLength = 40;
    // Cut before escaping, so the limit counts script bytes: 40 control bytes written as \x1b
    // still give 160 characters before the dots.
    std::string out = EscapeControls(s.substr(0, ShownLength));
    if (s.size() > ShownLength) out += "...";
    return out;
}

std::string Quoted(std::string_view s) { return "\"" + Shortened(s) + "\""; }
std::string Braced(std::string_view s) { return "{" + Shortened(s) + "}"; }

std::optional<BatchAction> ParseBraces(std::string_view inside, std::string& error) {
    BatchAction action;
    if (inside == "Enter" || inside == "Backspace" || inside == "F1") {
        action.kind = BatchAction::TypedKey;
        action.code = AcceleratorCommand(inside == "Enter"       ? VirtualKey::Enter
                                         : inside == "Backspace" ? VirtualKey::Backspace
                                                                 : VirtualKey::F1);
        return action;
    }
    // The first "=" ends the number, so an answer may hold more of them: {7=a=b} gives 7 and
    // "a=b".
    const auto equals = inside.find('=');
    const std::string_view number = inside.substr(0, equals);
    int id = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), id);
    const MenuEntry* item = nullptr;
    // The number must fill its whole part: "7x", a leading blank or a value too large for int is
    // refused before any menu look-up.
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size() ||
        !(item = FindMenuItem(id))) {
        error = "no such key or command: " + Braced(inside);
        return std::nullopt;
    }
    action.kind = BatchAction::Command;
    action.command = item->id;
    if (equals != std::string_view::npos) {
        if (!item->asksText) {
            error = "command " + std::to_string(id) + " asks for no text: " + Braced(inside);
            return std::nullopt;
        }
        // Kept apart from the text, so that {7=} answers with an empty text while {7} gives no
        // answer.
        action.answered = true;
        action.answer = inside.substr(equals + 1);
    }
    return action;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 on would compare below 0x20 and UTF-8 text would
        // come out as escapes.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            constexpr char Hex[] = "0123456789abcdef";
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

bool BatchScriptReader::Fail(std::string error) {
    error_ = std::move(error);
    // At the end of the text, every later Next returns false and the error stays.
    pos_ = text_.size();
    return false;
}

bool BatchScriptReader::Next(BatchAction& action) {
    // The accelerator table as one look-up per byte: the loop below runs for
    // every key of the script.
    static const auto Accelerators = [] {
        std::array<KeyCode, 256> table{};  // KeyCode::None: no key
        for (int c = 0; c < 256; ++c)
            if (const auto command = AcceleratorCommand(static_cast<char>(c))) table[c] = *command;
        return table;
    }();
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        // The position stays on the opening character, which NextBraced reads to choose the
        // closing one and to report the offset.
        if (c == '{' || c == '[') return NextBraced(action);
        ++pos_;
        // A separator or a character outside the table is no key.
        if (const KeyCode command = Accelerators[static_cast<unsigned char>(c)];
            command != KeyCode::None && !IsSeparator(c)) {
            // Callers pass the same object each time; a fresh one drops the answer of an earlier
            // command.
            action = BatchAction{};
            action.code = command;
            return true;
        }
    }
    return false;
}

[[gnu::noinline]] bool BatchScriptReader::NextBraced(BatchAction& action) {
    const char c = text_[pos_];
    const char close = c == '{' ? '}' : ']';
    // The first closing character ends the group, without nesting or escapes, so an answer in
    // braces cannot contain "}".
    const auto end = text_.find(close, pos_ + 1);
    if (end == std::string_view::npos)
        return Fail(std::string("unterminated ") + c + " at offset " + std::to_string(pos_));
    const std::string_view inside = text_.substr(pos_ + 1, end - pos_ - 1);
    if (c == '[') {
        const KeyDescription* key = FindButtonByCaption(inside);
        if (!key) return Fail("no such button: " + Quoted(inside));
        action = BatchAction{};
        action.kind = BatchAction::Click;
        action.code = key->code;
    } else {
        std::string error;
        auto braced = ParseBraces(inside, error);
        if (!braced) return Fail(std::move(error));
        action = *braced;
    }
    pos_ = end + 1;
    return true;
}

std::string CheckBatchScript(std::string_view text) {
    BatchScriptReader reader(text);
    BatchAction action;
    while (reader.Next(action)) {
    }
    return reader.Error();
}

// An error in the text ends the loop unreported, after the actions before it have run; callers
// check the script first.
void RunBatchScript(Zelto& zelto, std::string_view text,
                    const std::function<void(std::optional<std::string>)>& answer) {
    BatchScriptReader reader(text);
    BatchAction action;
    while (reader.Next(action)) {
        switch (action.kind) {
            case BatchAction::TypedKey:
            case BatchAction::Click:
                // A typed key would also flash its button; without a window there is nothing to see.
                zelto.HandleKey(action.code);
                break;
            case BatchAction::Command:
                // The answer is set before the command that asks for it, and set to none when the
                // script gave none, so an earlier answer is not left standing.
                if (FindMenuItem(action.command)->asksText)
                    answer(action.answered ? std::optional<std::string>(action.answer) : std::nullopt);
                zelto.SystemCommand(action.command);
                break;
        }
    }
}

}  // namespace zelto
