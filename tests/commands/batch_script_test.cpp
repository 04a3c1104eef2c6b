/*
 * Checks how a batch script is split into keys, button clicks and menu commands, and how texts are
 * escaped for printing. CheckBatchScript judges a whole script at once, while BatchScriptReader
 * hands out its actions one by one until the end or the first error; the tests hold the two to the
 * same verdict and message.
 */
#include <gtest/gtest.h>

#include "commands/batch_script.hpp"

namespace zelto {
namespace {

// The actions of a script, read one by one, as a short text.
std::string Describe(std::string_view script) {
    // Writes k, b or c for a key, a click or a command, followed by its number, so "1+" becomes
    // "k49 k43".
    std::string out;
    BatchScriptReader reader(script);
    BatchAction a;
    while (reader.Next(a)) {
        if (!out.empty()) out += ' ';
        switch (a.kind) {
            case BatchAction::TypedKey: out += "k" + std::to_string(static_cast<int>(a.code)); break;
            case BatchAction::Click: out += "b" + std::to_string(static_cast<int>(a.code)); break;
            case BatchAction::Command:
                out += "c" + std::to_string(static_cast<int>(a.command));
                // The flag, not the answer's length, decides: {522} gives "c522" and {522=} gives
                // "c522=", though both answers are empty.
                if (a.answered) out += "=" + std::string(a.answer);
                break;
        }
    }
    EXPECT_EQ(reader.Error(), "");
    return out;
}

struct ScriptCase {
    const char* script;
    const char* actions;
};

TEST(BatchScript, KeysClicksAndCommands) {
    const ScriptCase cases[] = {
        {"1;2+", "k49 k59 k50 k43"},
        {" 1 \t2\r\n3 ", "k49 k50 k51"},                            // separators are no keys
        {"xXsSnNa<_?", "k83 k83 k80 k80 k78 k78 k65 k66 k95 k72"},  // letters are functions
        {"{Enter}{Backspace}{F1}", "k13 k8 k72"},
        {"[M1][M2][+ r *][e.v.][Euro][$][N][copy][paste][|x|][<-]",
         "b21 b22 b20 b74 b77 b78 b78 b79 b84 b83 b8"},
        {"{502}{501}{601}", "c502 c501 c601"},
        {"{522=my list.dat}{522}{522=}", "c522=my list.dat c522 c522="},
        {"q#!~\x01\xff", ""},  // outside the accelerator table: ignored, as in the window
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckBatchScript(c.script), "") << c.script;
        EXPECT_EQ(Describe(c.script), c.actions) << c.script;
    }
}

TEST(BatchScript, UnknownNamesRefuseTheWholeScript) {
    // Names must match exactly, including case and spaces: "{Enter}" is a key, but "{enter}" is
    // refused. Valid keys before the bad name do not save the script.
    const char* scripts[] = {
        "1+[nope]", "1{999}",  "{enter}", "{}",  "[]",
        "{501=x}",  "{ 502 }", "1{Enter", "[M1", "{5020000000000000000000}",
        "{-501}",
    };
    for (const char* s : scripts) {
        EXPECT_NE(CheckBatchScript(s), "") << s;
        // The reader stops at the error and stays there.
        BatchScriptReader reader(s);
        BatchAction action;
        while (reader.Next(action)) {
        }
        EXPECT_EQ(reader.Error(), CheckBatchScript(s)) << s;
        // Asking once more after the error must not resume behind the bad name.
        EXPECT_FALSE(reader.Next(action)) << s;
    }
}

TEST(BatchScript, ErrorMessagesStayShort) {
    const std::string name(100000, 'q');
    // A name of 100000 characters must not be quoted in full.
    EXPECT_LT(CheckBatchScript("[" + name + "]").size(), 100u);
}

// Whatever a text holds, printed it is one line that cannot pass for another.
TEST(BatchScript, EscapedTextsHoldNoControlCharacter) {
    // Carriage return and line feed get short forms, other control characters \x and two lowercase
    // hex digits. The text with a NUL needs an explicit length, since a plain literal would end
    // there.
    const struct {
        std::string text, printed;
    } cases[] = {
        {"(1 ; 2)\r\n", "(1 ; 2)\\r\\n"},
        {"1\nfields: 6 | 6 | 6", "1\\nfields: 6 | 6 | 6"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[2J\t\x7f\x1f", "\\x1b[2J\\x09\\x7f\\x1f"},
        {"\xc3\xa4 \xff \x80 ~ \\n", "\xc3\xa4 \xff \x80 ~ \\n"},  // UTF-8, other bytes, a backslash stay
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(EscapeControls(c.text), c.printed);
    }
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    for (const char c : EscapeControls(every)) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the comparison with
        // 0x20.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7f) << int(byte);
    }
}

}  // namespace
}  // namespace zelto
