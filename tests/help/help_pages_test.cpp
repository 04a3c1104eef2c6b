// The help pages and the manual page, as made for the build, against the
// tables they describe: every key of the accelerator table and every button
// of the keypad has its row, each front end promises only its own keys, and
// the manual page holds what the program offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_line.hpp"
#include "commands/keypad.hpp"

namespace zelto {
namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, so searches for "\n" mean the same on every
    // platform.
    std::ifstream in(path, std::ios::binary);
    // A file that does not open is recorded as a failure and gives an empty text; ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Unescape(std::string text) {
    // "&amp;" must come last: "&amp;lt;" stands for the text "&lt;", and decoding the ampersand
    // first would turn it into "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    return text;
}

// Gives one part more than there are separators, empty parts included, so an empty text gives one
// empty part. The separator must not be empty, or the loop would find it at the same place without
// end.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Asks the keypad itself, which lets CellNames tell a caption with blanks from several names with
// blanks between them.
bool IsCaption(const std::string& text) { return FindButtonByCaption(text) != nullptr; }

// The pieces of a cell between the words for "or" of every language.
std::vector<std::string> Alternatives(const std::string& listed) {
    // Each word splits the pieces left by the word before it, whatever the page's language. The
    // blanks around the words keep letters inside a name, such as the last o of "Retroceso", from
    // splitting it.
    std::vector<std::string> pieces{listed};
    for (const char* word : {" or ", " oder ", " ou ", " o "}) {
        std::vector<std::string> split;
        for (const std::string& piece : pieces)
            for (const std::string& part : Split(piece, word)) split.push_back(part);
        pieces = split;
    }
    return pieces;
}

// The keys or buttons one cell names: "F1, ?, h", "= or Enter", "+ - * /",
// "0 … 9", "M1, M2"; a caption with blanks ("+ r *") stays whole, and so
// does a key of two words ("Retour arrière") beside its words.
std::set<std::string> CellNames(const std::string& cell) {
    std::set<std::string> names;
    // The comma needs a blank after it to separate, so a cell that is just "," stays the name of
    // that key.
    for (const std::string& listed : Split(cell, ", "))
        for (const std::string& piece : Alternatives(listed)) {
            const std::vector<std::string> range = Split(piece, " \u2026 ");
            // Both ends must be a single byte: "0 … 9" becomes the ten digits, and anything else
            // with an ellipsis goes on to the branches below.
            if (range.size() == 2 && range[0].size() == 1 && range[1].size() == 1) {
                for (char c = range[0][0]; c <= range[1][0]; ++c) names.insert(std::string(1, c));
            } else if (IsCaption(piece) || piece.find(' ') == std::string::npos) {
                names.insert(piece);
            } else {
                // It cannot be told here whether the blanks part several keys or belong to one, so
                // both readings go in: "+ - * /" adds the whole piece and its four signs.
                names.insert(piece);
                for (const std::string& word : Split(piece, " ")) names.insert(word);
            }
        }
    return names;
}

// The names are unescaped and split for look-up; text keeps the third cell as it stands in the
// HTML.
struct KeyRow {
    std::set<std::string> keys, buttons;
    std::string text;
};

// The rows of the keys page's table of key, button and what it does.
std::vector<KeyRow> KeyRows(const std::string& html) {
    // The dot does not match a line break, so a row must stand on one line of the HTML to be
    // found. The lazy groups end at the nearest closing tag, which keeps one match from running
    // over several cells.
    static const std::regex row("<tr><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td></tr>");
    std::vector<KeyRow> rows;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), row); it != std::sregex_iterator(); ++it)
        rows.push_back({CellNames(Unescape((*it)[1])), CellNames(Unescape((*it)[2])), (*it)[3]});
    return rows;
}

// The first row that names the key wins. The pointer leads into rows, so the vector must outlive
// it unchanged; nullptr means that no row names the key.
const KeyRow* RowOfKey(const std::vector<KeyRow>& rows, const std::string& key) {
    for (const auto& row : rows)
        if (row.keys.count(key)) return &row;
    return nullptr;
}

std::string Caption(const KeyDescription& key) {
    char buffer[16];
    // Copied into a string of its own, so that nothing returned depends on the local buffer.
    return std::string(PlainCaption(key, buffer));
}

// A key as a language names it: German keyboards say Strg for Ctrl.
using KeyNames = std::string (*)(std::string);
// Returns the name unchanged, which spares the tests a special case for the English pages.
std::string English(std::string key) { return key; }
std::string German(std::string key) {
    static const std::pair<const char*, const char*> names[] = {{"Enter", "Eingabe"},
                                                                {"Backspace", "R\u00fccktaste"},
                                                                {"Escape", "Esc"},
                                                                {"Menu", "Men\u00fc"},
                                                                {"Alt+Space", "Alt+Leertaste"}};
    for (const auto& [english, german] : names)
        if (key == english) return german;
    // Five characters are "Ctrl+", so "Ctrl+H" becomes "Strg+H" and "Ctrl++" becomes "Strg++".
    // Names found in the table above have already returned.
    if (key.starts_with("Ctrl+")) return "Strg+" + key.substr(5);
    return key;
}
// A name without an entry comes back as it is; that covers "Menu", the F keys and the Ctrl keys.
std::string French(std::string key) {
    static const std::pair<const char*, const char*> names[] = {{"Enter", "Entr\u00e9e"},
                                                                {"Backspace", "Retour arri\u00e8re"},
                                                                {"Escape", "\u00c9chap"},
                                                                {"Alt+Space", "Alt+Espace"}};
    for (const auto& [english, french] : names)
        if (key == english) return french;
    return key;
}
std::string Spanish(std::string key) {
    static const std::pair<const char*, const char*> names[] = {{"Enter", "Intro"},
                                                                {"Backspace", "Retroceso"},
                                                                {"Escape", "Esc"},
                                                                {"Menu", "Men\u00fa"},
                                                                {"Alt+Space", "Alt+Espacio"}};
    for (const auto& [english, spanish] : names)
        if (key == english) return spanish;
    return key;
}

// One set of help pages: its folder, and the function that turns the English key names used in the
// tests into those its keys page prints.
struct Front {
    const char* name;
    const char* folder;
    KeyNames names;
};
// The language folders are joined to the macros as adjacent literals, so the build must define
// these macros as string literals.
const Front Fronts[] = {{"desktop", ZELTO_DESKTOP_HELP, English},
                        {"desktop German", ZELTO_DESKTOP_HELP "/de", German},
                        {"desktop French", ZELTO_DESKTOP_HELP "/fr", French},
                        {"desktop Spanish", ZELTO_DESKTOP_HELP "/es", Spanish},
                        {"page", ZELTO_PAGE_HELP, English}};

TEST(HelpKeys, EveryAcceleratorHasItsRowWithItsButton) {
    for (const Front& front : Fronts) {
        const auto rows = KeyRows(ReadFile(std::string(front.folder) + "/keys.html"));
        // Guards the parsing as well: an unreadable page or changed row markup would give few rows
        // or none, and one clear failure instead of one per key.
        ASSERT_GT(rows.size(), 20u) << front.name;
        // ASSERT leaves the lambda alone, not the test: it protects the use of row below, and the
        // loop goes on to the next key. A command without a button on the keypad needs its row but
        // no button name.
        auto expectRow = [&](const std::string& key, KeyCode code) {
            const KeyRow* row = RowOfKey(rows, key);
            ASSERT_NE(row, nullptr) << front.name << ": no row for the key " << key;
            if (const KeyDescription* button = FindButton(code)) {
                EXPECT_TRUE(row->buttons.count(Caption(*button)))
                    << front.name << ": the row of " << key << " names another button than "
                    << Caption(*button);
            }
        };
        // The printable ASCII characters without the blank. Upper and lower case share a row, so a
        // command on 'H' is looked up under "h".
        for (int c = 0x21; c < 0x7f; ++c)
            if (auto code = AcceleratorCommand(static_cast<char>(c)))
                expectRow(std::string(1, static_cast<char>(std::tolower(c))), *code);
        const std::pair<VirtualKey, const char*> virtualKeys[] = {
            {VirtualKey::Enter, "Enter"}, {VirtualKey::Backspace, "Backspace"}, {VirtualKey::F1, "F1"}};
        for (const auto& [key, name] : virtualKeys) expectRow(front.names(name), AcceleratorCommand(key));
    }
}

TEST(HelpKeys, EveryButtonOfTheKeypadHasItsRow) {
    for (const Front& front : Fronts) {
        const auto rows = KeyRows(ReadFile(std::string(front.folder) + "/keys.html"));
        for (const KeyDescription& key : Keypad()) {
            // The opposite direction of the test above: it starts from the keypad, so it also
            // finds buttons that no accelerator key reaches.
            const bool listed = std::any_of(rows.begin(), rows.end(), [&](const KeyRow& row) {
                return row.buttons.count(Caption(key)) > 0;
            });
            EXPECT_TRUE(listed) << front.name << ": no row for the button " << Caption(key);
        }
    }
}

// The window's own keys: those that the browser keeps for itself are not
// promised in the page.
TEST(HelpKeys, EachFrontEndListsItsOwnKeys) {
    const struct {
        const char* key;
        bool desktop, page;
    } cases[] = {
        {"Escape", true, true},  {"Menu", true, true},    {"F10", true, true},     {"Alt+Space", true, true},
        {"Ctrl+H", true, false}, {"Ctrl+1", true, false}, {"Ctrl+2", true, false}, {"Ctrl++", true, false},
        {"Ctrl+-", true, false}, {"Ctrl+0", true, false}, {"Ctrl+C", true, false}, {"Ctrl+V", true, false},
        {"Ctrl+Q", true, false}, {"Ctrl+W", true, false}, {"Ctrl+D", true, true},
    };
    for (const Front& front : Fronts) {
        // The conversion to std::string makes this compare the text; two char pointers would
        // compare addresses.
        const bool page = front.folder == std::string(ZELTO_PAGE_HELP);
        const auto rows = KeyRows(ReadFile(std::string(front.folder) + "/keys.html"));
        // Checks both ways: a key marked false must have no row, so promising Ctrl+W in the page
        // fails just as leaving out Escape does.
        for (const auto& c : cases)
            EXPECT_EQ(RowOfKey(rows, front.names(c.key)) != nullptr, page ? c.page : c.desktop)
                << front.name << ": " << c.key;
    }
}

// The translations' folders, found by their names as the build finds them.
std::vector<std::string> Translations() {
    std::vector<std::string> languages;
    // Any folder beside the English pages counts as a translation, and its name serves as the
    // language code.
    for (const auto& entry : std::filesystem::directory_iterator(ZELTO_DESKTOP_HELP))
        if (entry.is_directory()) languages.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no particular order; sorting makes the result the
    // same on each run.
    std::sort(languages.begin(), languages.end());
    return languages;
}

TEST(HelpKeys, EveryTranslationNamesItsKeys) {
    const auto languages = Translations();
    // With no folder found, the loop below would pass without checking anything.
    EXPECT_GE(languages.size(), 3u);
    // A new translation needs an entry in Fronts: without one, the tests of the keys would pass
    // over its page.
    for (const std::string& language : languages)
        EXPECT_TRUE(std::any_of(std::begin(Fronts), std::end(Fronts),
                                [&](const Front& front) {
                                    return front.folder == std::string(ZELTO_DESKTOP_HELP) + "/" + language;
                                }))
            << language << ": no names of its keys for the keys page's tests";
}

// File names without ".html"; they are the same for both front ends and in each translation.
const char* const Pages[] = {"index",   "main",    "keys",    "operators", "fractions",
                             "vectors", "diagram", "finance", "clipboard", "commandline"};

TEST(HelpPages, ThePageDescribesThePage) {
    // Words of the desktop only: its paint program, its folders, the keys the
    // browser keeps.
    const char* const desktopOnly[] = {
        "PINTA",  "paint app", "ZELTO_PAINT_PROGRAM", "XDG_",          "~/.", "Ctrl+1", "Ctrl+2",
        "Ctrl+W", "Ctrl+H",    "settings-file",       "current folder"};
    for (const char* name : Pages) {
        const std::string page = ReadFile(std::string(ZELTO_PAGE_HELP) + "/" + name + ".html");
        EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos) << name;
        // The page may keep no HTML comment at all. The desktop pages are searched for the section
        // markers alone, because their finance page must keep the settings-file marker checked at
        // the end.
        EXPECT_EQ(page.find("<!--"), std::string::npos) << name << ": a marker is left";
        for (const char* word : desktopOnly)
            EXPECT_EQ(page.find(word), std::string::npos) << name << ": " << word;
        const std::string desktop = ReadFile(std::string(ZELTO_DESKTOP_HELP) + "/" + name + ".html");
        EXPECT_NE(desktop.find("<html lang=\"en\">"), std::string::npos) << name;
        // The optional slash catches opening and closing markers alike.
        EXPECT_EQ(std::regex_search(desktop, std::regex("<!--/?(desktop|page|man)")), false) << name;
        for (const std::string& language : Translations()) {
            const std::string translated =
                ReadFile(std::string(ZELTO_DESKTOP_HELP) + "/" + language + "/" + name + ".html");
            EXPECT_NE(translated.find("<html lang=\"" + language + "\">"), std::string::npos) << name;
            EXPECT_EQ(std::regex_search(translated, std::regex("<!--/?(desktop|page|man)")), false) << name;
        }
    }
    // The counterpart to the forbidden words: what is special to the page must be there.
    EXPECT_NE(ReadFile(std::string(ZELTO_PAGE_HELP) + "/clipboard.html").find("[save picture]"),
              std::string::npos);
    EXPECT_NE(ReadFile(std::string(ZELTO_DESKTOP_HELP) + "/finance.html").find("<!--settings-file-->"),
              std::string::npos)
        << "the window fills in the settings file read";
}

// The manual page as man(1) shows it, without fonts and escapes.
std::string ManText() {
    std::string text = ReadFile(ZELTO_MAN_PAGE);
    // Without these three replacements the searches would need the roff spelling:
    // "\fB\-\-batch\fR" becomes "--batch".
    text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    return std::regex_replace(text, std::regex(R"(\\&)"), "");
}

std::string ManSection(const std::string& man, const std::string& name) {
    // The line break after the name makes the whole heading match, not just its beginning.
    const std::size_t from = man.find(".SH " + name + "\n");
    if (from == std::string::npos) return {};
    // Starts one character on to pass over the section's own heading. For the last section find
    // gives npos, and substr then cuts the count down to the end of the text.
    return man.substr(from, man.find("\n.SH ", from + 1) - from);
}

TEST(ManPage, HoldsTheFormsTheKeysAndTheFiles) {
    const std::string man = ManText();
    // The synopsis entry holds line breaks and ".br", so it checks that the two command forms
    // follow each other directly and not just that both occur.
    const struct {
        const char* section;
        std::vector<const char*> words;
    } cases[] = {
        {"NAME", {"zelto - calculator"}},
        {"SYNOPSIS", {"\nzelto [LETTERS...]\n.br\nzelto --batch [LETTERS...]", "--history", "--version"}},
        {"KEYS",
         {"Ctrl+H", "Ctrl+D", "Ctrl+1, Ctrl+2", "Ctrl++, Ctrl+=, Ctrl+-, Ctrl+0", "Ctrl+C", "Ctrl+V",
          "Escape"}},
        {"FILES", {"zelto.ini", "vlist.dat", "remembered.conf", "$XDG_STATE_HOME/zelto/history"}},
        {"EXIT STATUS", {"0 after a script", "2 for a script"}},
    };
    for (const auto& c : cases) {
        const std::string section = ManSection(man, c.section);
        ASSERT_FALSE(section.empty()) << c.section;
        for (const char* word : c.words)
            EXPECT_NE(section.find(word), std::string::npos) << c.section << ": " << word;
    }
    // Each row of the keys table is one tagged paragraph.
    const auto rows = KeyRows(ReadFile(std::string(ZELTO_DESKTOP_HELP) + "/keys.html"));
    const std::string keys = ManSection(man, "KEYS");
    std::size_t tagged = 0;
    // Moving on by one character, not by the length of the match, also finds a tag whose leading
    // line break is the end of the one before.
    for (std::size_t at = keys.find("\n.TP\n"); at != std::string::npos; at = keys.find("\n.TP\n", at + 1))
        ++tagged;
    EXPECT_EQ(tagged, rows.size());
}

TEST(ManPage, NamesEveryOptionOfTheUsage) {
    const std::string usage = UsageText;
    // Looked up apart from the synopsis, as an option must be described in the table even if a
    // command form already shows it.
    const std::string options = ManSection(ManText(), "OPTIONS");
    // The usage's command forms, up to its first empty line, are the synopsis.
    const std::string forms = usage.substr(0, usage.find("\n\n"));
    const std::string synopsis = ManSection(ManText(), "SYNOPSIS");
    // The long form is tried first and takes inner dashes, so "--clipboard-in" is one match. The
    // word boundary keeps -h and -V from matching the start of a longer word.
    static const std::regex option(R"((--[a-z][-a-z]*|-[hV]\b))");
    int found = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator();
         ++it) {
        EXPECT_NE(options.find((*it)[1].str()), std::string::npos)
            << (*it)[1] << " is missing from the option table of src/help/commandline.html";
        // The forms are the beginning of the usage, so a position below their length means that
        // the match lies in a command form and must be in the synopsis too.
        if (it->position() < static_cast<std::ptrdiff_t>(forms.size())) {
            EXPECT_NE(synopsis.find((*it)[1].str()), std::string::npos)
                << (*it)[1] << " is missing from the command forms of src/help/commandline.html";
        }
        ++found;
    }
    // Counts matches, repeats included; the lower bound catches a usage text in which the pattern
    // finds next to nothing.
    EXPECT_GE(found, 7);
}

// An option as the pages write it: "-h, --help", "--clipboard-in FILE"; a
// translation names the file in its own words.
std::string Spelled(const CommandLineOption& option, const std::string& file = "FILE") {
    // An option without a short name has an empty string here, not a null pointer, since its first
    // character is read. The argument below follows the same rule.
    std::string spelled = *option.shortName ? std::string(option.shortName) + ", " : std::string();
    spelled += option.longName;
    // Replaces the four letters of FILE and keeps what follows them: "--clipboard-in FILE" becomes
    // "--clipboard-in ARCHIVO" for Spanish.
    if (*option.argument) spelled += " " + std::string(option.argument).replace(0, 4, file);
    return spelled;
}

// The first cells of the option table of a command-line help page, in order.
std::vector<std::string> OptionRows(const std::string& html) {
    std::vector<std::string> rows;
    // The table of the row of --batch, whatever the language calls its columns.
    const std::size_t from = html.rfind("<table>", html.find("<tr><td><code>--batch"));
    const std::size_t to = html.find("</table>", from);
    // An empty list differs from the expected options, so the caller's comparison reports the
    // missing table.
    if (from == std::string::npos) return rows;
    static const std::regex row(R"(<tr><td><code>([^<]*)</code></td>)");
    // Needs a name: the regex iterators point into this string throughout the loop.
    const std::string table = html.substr(from, to - from);
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it)
        rows.push_back(Unescape((*it)[1].str()));
    return rows;
}

// The parser's option table is what every description of the command line
// lists: each translation's option table row by row, the usage with each
// option's file name, and the parser takes each of them.
TEST(CommandLineHelp, EveryDescriptionListsTheOptionsOfTheParser) {
    std::vector<std::string> spelled;
    const std::string usage = UsageText;
    for (const CommandLineOption& option : CommandLineOptions) {
        spelled.push_back(Spelled(option));
        const std::string inUsage =
            std::string(option.longName) + (*option.argument ? std::string(" ") + option.argument : "");
        EXPECT_NE(usage.find(inUsage), std::string::npos) << inUsage << " is not in the usage";
        if (*option.shortName) {
            EXPECT_NE(usage.find(option.shortName), std::string::npos) << option.shortName;
        }
        std::vector<const char*> argv{"zelto", option.longName, "file"};
        // The other options are tried behind --batch, as in "zelto --batch --history file";
        // --batch itself is not doubled. The vector has no null pointer at its end, so the parser
        // has to go by the count.
        if (option.longName != std::string("--batch")) argv.insert(argv.begin() + 1, "--batch");
        EXPECT_NE(ParseCommandLine(static_cast<int>(argv.size()), argv.data()).mode, CommandLine::UsageError)
            << option.longName;
        if (*option.argument) {
            // Takes the file away again, which leaves the option last with nothing to take as its
            // argument; the parser must refuse that.
            argv.pop_back();
            EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data()).mode,
                      CommandLine::UsageError)
                << option.longName << " without its file";
        }
    }
    // Equal lists mean the same options in the parser's order with the same spelling, and no row
    // beyond them.
    EXPECT_EQ(OptionRows(ReadFile(std::string(ZELTO_DESKTOP_HELP) + "/commandline.html")), spelled);
    const struct {
        const char* language;
        const char* file;
    } translations[] = {{"de", "FILE"}, {"es", "ARCHIVO"}, {"fr", "FICHIER"}};
    // A folder without an entry above would be skipped by the loop below; the different counts
    // make that a failure.
    EXPECT_EQ(std::size(translations), Translations().size()) << "a new language: its word for FILE here";
    for (const auto& t : translations) {
        std::vector<std::string> translated;
        for (const CommandLineOption& option : CommandLineOptions)
            translated.push_back(Spelled(option, t.file));
        EXPECT_EQ(
            OptionRows(ReadFile(std::string(ZELTO_DESKTOP_HELP) + "/" + t.language + "/commandline.html")),
            translated)
            << t.language;
    }
    const std::string man = ManSection(ManText(), "OPTIONS");
    // The manual page is searched for each spelling, so here neither the order nor additional
    // entries matter.
    for (const std::string& option : spelled) EXPECT_NE(man.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace zelto
