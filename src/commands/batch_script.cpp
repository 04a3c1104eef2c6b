#include "commands/batch_script.hpp"

#include <charconv>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"

namespace zelto {

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsMenuCommand(int id) {
    for (const auto& entry : CalculatorMenu())
        if (entry.kind == MenuEntry::Item && entry.id == id) return true;
    return false;
}

// Shortens what goes into a message, so a hostile script cannot make it huge.
std::string Shortened(std::string_view s) {
    constexpr std::size_t kShown = 40;
    std::string out = EscapeControls(s.substr(0, kShown));
    if (s.size() > kShown) out += "...";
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
    const auto equals = inside.find('=');
    const std::string_view number = inside.substr(0, equals);
    int id = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), id);
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size() || !IsMenuCommand(id)) {
        error = "no such key or command: " + Braced(inside);
        return std::nullopt;
    }
    action.kind = BatchAction::Command;
    action.id = id;
    if (equals != std::string_view::npos) {
        if (id != AskListFileCommand) {
            error = "command " + std::to_string(id) + " asks for no text: " + Braced(inside);
            return std::nullopt;
        }
        action.answered = true;
        action.answer = std::string(inside.substr(equals + 1));
    }
    return action;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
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

BatchScript ParseBatchScript(std::string_view text) {
    BatchScript script;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSeparator(c)) {
            ++i;
            continue;
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            const auto end = text.find(close, i + 1);
            if (end == std::string_view::npos) {
                script.error = std::string("unterminated ") + c + " at offset " + std::to_string(i);
                script.actions.clear();
                return script;
            }
            const std::string_view inside = text.substr(i + 1, end - i - 1);
            if (c == '[') {
                const KeyDescription* key = FindButtonByCaption(inside);
                if (!key) {
                    script.error = "no such button: " + Quoted(inside);
                    script.actions.clear();
                    return script;
                }
                BatchAction action;
                action.kind = BatchAction::Click;
                action.code = static_cast<char>(key->id);
                script.actions.push_back(action);
            } else {
                auto action = ParseBraces(inside, script.error);
                if (!action) {
                    script.actions.clear();
                    return script;
                }
                script.actions.push_back(std::move(*action));
            }
            i = end + 1;
            continue;
        }
        if (const auto command = AcceleratorCommand(c)) {
            BatchAction action;
            action.kind = BatchAction::TypedKey;
            action.code = *command;
            script.actions.push_back(action);
        }
        ++i;
    }
    return script;
}

void RunBatchScript(Zelto& zelto, const std::vector<BatchAction>& actions,
                    const std::function<void(std::optional<std::string>)>& answer) {
    for (const auto& action : actions) {
        switch (action.kind) {
            case BatchAction::TypedKey:
            case BatchAction::Click:
                // A typed key would also flash its button; without a window there is nothing to see.
                zelto.HandleKey(action.code);
                break;
            case BatchAction::Command:
                if (action.id == AskListFileCommand)
                    answer(action.answered ? std::optional<std::string>(action.answer) : std::nullopt);
                zelto.SystemCommand(action.id);
                break;
        }
    }
}

}  // namespace zelto
