// Every text that the calculator hands to a box, a work's label or a spoken
// name is a pattern of the translation template, so that no language can
// miss it; and the pattern with its arguments gives the English the batch
// mode has always printed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "commands/keypad.hpp"
#include "commands/zelto.hpp"
#include "engine/key_properties.hpp"
#include "finance/settings.hpp"
#include "support/fake_services.hpp"

namespace zelto {
namespace {

using testing::FakeServices;

// The source texts of the template's context "zelto".
std::set<std::string> TemplateSources() {
    std::ifstream in(ZELTO_TRANSLATION_TEMPLATE);
    const std::string ts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> sources;
    // Matching starts at this name, so sources of earlier contexts do not count. If the name is
    // missing the set stays empty, and the tests' lookups fail.
    const std::size_t context = ts.find("<name>zelto</name>");
    if (context == std::string::npos) return sources;
    // Stopping at the next "<" is enough, because a "<" inside a text is written as an entity in
    // XML.
    const std::regex source("<source>([^<]*)</source>");
    for (auto it = std::sregex_iterator(ts.begin() + static_cast<std::ptrdiff_t>(context), ts.end(), source);
         it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1];
        // The ampersand has to come last: "&amp;lt;" stands for the text "&lt;", and replacing
        // "&amp;" first would turn it into "<".
        for (const auto& [entity, character] :
             {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
              std::pair{"&apos;", "'"}, std::pair{"&amp;", "&"}}) {
            // The search goes on behind the character just inserted, so a new "&" is not read as
            // the start of another entity.
            for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
                text.replace(at, std::strlen(entity), character);
        }
        sources.insert(text);
    }
    return sources;
}

// The patterns in a text, its arguments' included.
void CollectPatterns(const Text& text, std::vector<std::string>& out) {
    // Texts of another kind, such as a file name passed as an argument, are not translated and are
    // left out. Their arguments are still visited, since a pattern can be nested at any depth.
    if (text.GetKind() == Text::Kind::Pattern) out.push_back(text.Words());
    for (const Text& part : text.Arguments()) CollectPatterns(part, out);
}

// Runs a whole calculator on fake services that keep each box and work label as its source Text,
// so the patterns can be checked before any filling in.
class TextsTest : public ::testing::Test {
protected:
    TextsTest() { zelto.SetUp(); }

    void Type(const std::string& keys) {
        // Characters without an accelerator are skipped silently, so a mistyped key in a case
        // shows up only as a missing box.
        for (char c : keys)
            if (auto code = AcceleratorCommand(c)) zelto.HandleKey(*code);
    }
    // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of its
    // statement, so the file is complete when the path is returned.
    std::string File(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("zelto-texts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(path);
        return path;
    }();
    // Values and services stand before the calculator because it is constructed from them: members
    // are built in this order and destroyed in reverse.
    ProgramValues values;
    FakeServices services;
    Zelto zelto{values, services};
};

TEST_F(TextsTest, EveryBoxAndWorkTextIsInTheTemplate) {
    const std::set<std::string> sources = TemplateSources();
    // Stops at once if the template could not be read or its context was not found, rather than
    // reporting every pattern as missing.
    ASSERT_GT(sources.size(), 50u) << ZELTO_TRANSLATION_TEMPLATE;

    // With 2000 rows the list is over the limit of 1000 that the payment table accepts.
    std::string manyRows = "2026\n";
    for (int i = 0; i < 2000; ++i) manyRows += "5 100\n";
    struct Case {
        const char* name;
        // The cases run in this order on one calculator, so keys, list file name and settings left
        // by one are still there for the next.
        std::function<void()> run;
    } const cases[] = {
        {"angle hint and second comma", [&] { Type("1;0;0,0;1;0=c1,,"); }},
        {"length", [&] { Type("c3;4x"); }},
        {"normalising zero", [&] { Type("c"), zelto.SystemCommand(MenuCommand::Normalise); }},
        {"no angle", [&] { Type("c0;0;0,1;0;0="); }},
        {"fraction by zero", [&] { Type("c1a0+1="); }},
        {"too many years",
         [&] {
             Type("c1000;5;99999");
             zelto.SystemCommand(MenuCommand::EndValue);
         }},
        {"list file missing",
         [&] {
             values.ListFileName = (dir / "none.dat").string();
             Type("cl");
         }},
        {"list file a directory",
         [&] {
             values.ListFileName = dir.string();
             Type("cl");
         }},
        {"list file field error",
         [&] {
             values.ListFileName = File("bad.dat", "2026\nx y\n");
             Type("cl");
         }},
        {"table too long",
         [&] {
             values.ListFileName = File("long.dat", manyRows);
             zelto.SystemCommand(MenuCommand::PaymentTable);
         }},
        {"table copied",
         [&] {
             values.ListFileName = File("good.dat", "2026\n5 100\n5 100\n");
             zelto.SystemCommand(MenuCommand::PaymentTable);
         }},
        {"paste refused",
         [&] {
             // Text that is no number is refused. The case after it pastes digits only, so there
             // the length of 300 is the reason.
             services.clipboardText = "abc";
             Type("t");
         }},
        {"paste too long",
         [&] {
             services.clipboardText = std::string(300, '1');
             Type("t");
         }},
        {"settings without a number", [&] { ReadSettings(values, services, File("a.ini", "abc\n1.1\n")); }},
        {"settings with no rate", [&] { ReadSettings(values, services, File("b.ini", "1.1\n0\n")); }},
        {"settings unreadable", [&] { ReadSettings(values, services, dir.string()); }},
        {"licence", [&] { zelto.SystemCommand(MenuCommand::Licence); }},
    };
    for (const Case& c : cases) {
        // Boxes pile up over all cases. Remembering the count lets each case look only at its own,
        // and a case that opens none fails instead of passing with nothing checked.
        const std::size_t before = services.boxes.size();
        c.run();
        EXPECT_GT(services.boxes.size(), before) << c.name << ": no box";
        std::vector<std::string> patterns;
        for (std::size_t i = before; i < services.boxes.size(); ++i) {
            CollectPatterns(services.boxes[i].textSource, patterns);
            CollectPatterns(services.boxes[i].captionSource, patterns);
        }
        for (const std::string& pattern : patterns)
            EXPECT_TRUE(sources.count(pattern)) << c.name << ": not in the template: " << pattern;
    }
    // Work labels were gathered while the cases ran. An empty list would make the loop below pass
    // without checking a single label.
    EXPECT_FALSE(services.workSources.empty());
    for (const Text& work : services.workSources) {
        std::vector<std::string> patterns;
        CollectPatterns(work, patterns);
        for (const std::string& pattern : patterns) EXPECT_TRUE(sources.count(pattern)) << pattern;
    }
    std::filesystem::remove_all(dir);
}

TEST(Texts, SpokenNamesAndHintWordsAreInTheTemplate) {
    const std::set<std::string> sources = TemplateSources();
    int named = 0;
    // Goes through all byte values rather than a list of keys, so a newly added key with a spoken
    // name is covered without a change here.
    for (int byte = 0; byte < 256; ++byte) {
        const KeyProperties key = KeyPropertiesOf(static_cast<KeyCode>(byte));
        if (!key.spokenName) continue;
        ++named;
        EXPECT_TRUE(sources.count(key.spokenName)) << key.spokenName;
    }
    // Guards against a loop that skipped nearly every row and so proved nothing.
    EXPECT_GT(named, 10);
    EXPECT_TRUE(sources.count(PopUpHintLong));
    EXPECT_TRUE(sources.count(PopUpHintShort));
}

// The English of a pattern and its arguments, as the batch mode prints it.
TEST(Texts, PatternsFilledInEnglish) {
    struct Case {
        const char* name;
        // Built from a pattern with arguments or from a std::string, whose bytes are kept as they
        // are, even a "%1" in them.
        Text text;
        std::string english;
    } const cases[] = {
        {"no arguments", "division by zero", "division by zero"},
        {"arguments in their places",
         Text("list file '%1' cannot be read: %2", {std::string("a.dat"), "gone"}),
         "list file 'a.dat' cannot be read: gone"},
        {"an argument that is a pattern itself",
         Text("list file '%1' cannot be read: %2",
              {std::string("d"), Text("not a regular file (%1)", {Text("a directory")})}),
         "list file 'd' cannot be read: not a regular file (a directory)"},
        {"an argument's own %1 stays", Text("'%1' and '%2'", {std::string("%2"), std::string("%1")}),
         "'%2' and '%1'"},
        {"a place without an argument stays", Text("%1 of %3 (100%)", {std::string("x")}), "x of %3 (100%)"},
        {"a pattern's %1 twice", Text("%1%1", {std::string("ab")}), "abab"},
        {"bytes as they stand, NUL and %1 included", std::string("a\0%1", 4), std::string("a\0%1", 4)},
        {"named sentences in the original's words", Text("The table.") + Sentence::PaintTip,
         "The table.\nYou can use a paint-program like PaintBrush ('pbrush.exe') to view it."},
    };
    // Places are filled in one pass. With the arguments "%2" and "%1", "'%1' and '%2'" gives "'%2'
    // and '%1'"; replacing one place after the other would give "'%1' and '%1'".
    for (const Case& c : cases) EXPECT_EQ(c.text.English(), c.english) << c.name;
}

}  // namespace
}  // namespace zelto
