/*
 * Checks the reading of currency rates from a settings file, the switch letters of the command
 * line, the question for the list file name and the search for the settings file. The reading
 * tests pass ReadSettings a fresh ProgramValues and compare its result, the rates and the boxes
 * recorded in the fixture's services. That services object outlives one pass of a loop, so its
 * boxes are cleared before a further read. The search tests touch no real environment or folders:
 * lambdas answer for both.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "engine/currency.hpp"
#include "finance/finance_fixture.hpp"
#include "finance/settings.hpp"

namespace zelto::testing {
namespace {

using SettingsTest = FinanceTest;

// Written out here rather than taken from the currency table, so that a changed wording in the
// program fails the tests that use them.
constexpr const char* EuroMissing = "Euro currency conversion entry missing";
constexpr const char* DollarMissing = "Dollar currency conversion entry missing";
constexpr const char* EuroUnusable =
    "Euro currency conversion rate is not usable (0, negative or not finite): the default rate stays";
constexpr const char* DollarUnusable =
    "Dollar currency conversion rate is not usable (0, negative or not finite): the default rate stays";

// Each row of the currency table has its line of the settings file, its box
// texts and its default: a further currency needs nothing more than its row.
TEST_F(SettingsTest, EachCurrencyHasItsLineItsBoxesAndItsDefault) {
    for (std::size_t i = 0; i < std::size(Currencies); ++i) {
        const Currency& currency = Currencies[i];
        SCOPED_TRACE(currency.name);
        // The row's rate is a pointer to a member of ProgramValues. A fresh object must already
        // hold the row's default, because a refused line leaves the field as it was.
        EXPECT_EQ(ProgramValues{}.*currency.rate, currency.defaultRate);
        // Puts the line under test at the currency's own place and "2" at the others: with two
        // rows, i = 1 and "abc" the file is "2\nabc\n".
        const auto file = [&](const std::string& line) {
            std::string text;
            for (std::size_t j = 0; j < std::size(Currencies); ++j) text += (j == i ? line : "2") + "\n";
            return WriteFile("zelto.ini", text);
        };
        struct Case {
            const char* line;
            double rate;
            const char* box;
        } const cases[] = {{"3", 3, nullptr},
                           {"abc", currency.defaultRate, currency.missingText},
                           {"0", currency.defaultRate, currency.unusableText}};
        for (const Case& c : cases) {
            ProgramValues fresh;
            services.boxes.clear();
            ReadSettings(fresh, services, file(c.line));
            EXPECT_EQ(fresh.*currency.rate, c.rate) << c.line;
            for (const Currency& other : Currencies)
                if (&other != &currency) {
                    // A refused line must neither stop the reading nor shift the lines after it,
                    // so the neighbours still get their 2.
                    EXPECT_EQ(fresh.*other.rate, 2) << c.line;
                }
            // ASSERT, not EXPECT: boxes[0] is read next and must exist.
            ASSERT_EQ(services.boxes.size(), c.box ? 1u : 0u) << c.line;
            if (c.box) {
                EXPECT_EQ(services.boxes[0].text, c.box);
            }
        }
    }
}

TEST_F(SettingsTest, ReadsTheTwoRates) {
    struct Case {
        std::string text;
        double euro, dollar;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"2.0\n", 2.0, 0.9, {}},
        {"2.0", 2.0, 0.9, {}},
        {"abc\n1.1\n", 1.95583, 1.1, {EuroMissing}},
        {"\n1.1\n", 1.95583, 1.1, {EuroMissing}},
        {"1.5 per euro\n", 1.5, 0.9, {}},
        {"1,5\n", 1, 0.9, {}},
        {"", 1.95583, 0.9, {}},
        {"1.5\r\n0.8\r\n", 1.5, 0.8, {}},
        {"  1e1\n\t+2.5e-1 x\n", 10, 0.25, {}},
        {"1.5\nxyz", 1.5, 0.9, {DollarMissing}},
        {"1.5\n0.8\n9\n", 1.5, 0.8, {}},
        {"   \n \n", 1.95583, 0.9, {EuroMissing, DollarMissing}},
        // Of a long line the first 254 characters count; its rest is not line 2.
        {"7" + std::string(299, ' ') + "\n3\n", 7, 3, {}},
        {"7" + std::string(252, ' ') + "\n3\n", 7, 3, {}},
        {std::string(300, ' ') + "7\n3\n", 1.95583, 3, {EuroMissing}},
        {std::string(300, '\0') + "\n", 1.95583, 0.9, {EuroMissing}},
        // CR, LF and CR LF each end a line.
        {"1.5\r0.8\r", 1.5, 0.8, {}},
        {"1.5\r\r0.8\r", 1.5, 0.9, {DollarMissing}},
        {"1.5\n\r0.8", 1.5, 0.9, {DollarMissing}},
        {"1.5\r0.8", 1.5, 0.8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text.substr(0, 20)));
        ProgramValues fresh;
        services.boxes.clear();
        const SettingsRead read = ReadSettings(fresh, services, WriteFile("zelto.ini", c.text));
        // One refused line is enough for LineRefused, though the other line's rate is still taken:
        // "abc\n1.1\n" sets the dollar to 1.1.
        EXPECT_EQ(read, c.boxes.empty() ? SettingsRead::Taken : SettingsRead::LineRefused);
        EXPECT_EQ(fresh.EuroRate, c.euro);
        EXPECT_EQ(fresh.DollarRate, c.dollar);
        // Comparing whole lists checks the number and the order of the boxes too, the euro's
        // before the dollar's.
        std::vector<std::string> texts;
        for (const auto& b : services.boxes) {
            texts.push_back(b.text);
            EXPECT_EQ(b.caption, "zelto: .ini file input error");
            EXPECT_EQ(b.owner, BoxOwner::FocusWindow);
        }
        EXPECT_EQ(texts, c.boxes);
    }
}

// Hexadecimal, "inf" and "nan" are no numbers (the entry is missing), and 0,
// negative and infinite values are no rates (not usable): the line gets its
// box and its rate keeps its value.
TEST_F(SettingsTest, RefusesWhatIsNoNumberOrNoRate) {
    // What decides between the two texts is whether a decimal number can be read at the start of
    // the line. "0x10" and even a bare "0x" count as hexadecimal and so as missing, but "0.0x" and
    // "00x" read as zero with letters after it and are unusable. 1e400 and 1e-400 are numbers
    // beyond the range of a double, hence unusable, not missing. An exponent without digits is
    // dropped: "2e" is 2.
    struct Row {
        const char* name;
        std::string text;
        double euro, dollar;
        std::vector<std::string> boxes;
    } rows[] = {
        {"hexadecimal", "0x10\n0X1p4\n", 1.95583, 0.9, {EuroMissing, DollarMissing}},
        {"inf and infinity", "inf\n-Infinity\n", 1.95583, 0.9, {EuroMissing, DollarMissing}},
        {"nan", "nan\nNAN(1)\n", 1.95583, 0.9, {EuroMissing, DollarMissing}},
        {"zero rates", "0\n0.0e5\n", 1.95583, 0.9, {EuroUnusable, DollarUnusable}},
        {"minus zero", "-0\n1.1\n", 1.95583, 1.1, {EuroUnusable}},
        {"negative rates", "-2\n  -1e1\n", 1.95583, 0.9, {EuroUnusable, DollarUnusable}},
        {"a zero before letters", "0 Euro\n-0.5x\n", 1.95583, 0.9, {EuroUnusable, DollarUnusable}},
        {"a zero before an x is no hexadecimal", "0.0x\n00x\n", 1.95583, 0.9, {EuroUnusable, DollarUnusable}},
        {"a point and an x", "0.x\n0x\n", 1.95583, 0.9, {EuroUnusable, DollarMissing}},
        {"one rate missing, the other unusable", "\n0\n", 1.95583, 0.9, {EuroMissing, DollarUnusable}},
        {"largest double is a rate", "1.7976931348623157e308\n1\n", 1.7976931348623157e308, 1, {}},
        {"too large for a double", "1e400\n2\n", 1.95583, 2, {EuroUnusable}},
        {"too small for a double", "1.5\n1e-400\n", 1.5, 0.9, {DollarUnusable}},
        {"smallest positive double is a rate", "4.9e-324\n1\n", 4.9e-324, 1, {}},
        {"a sign alone", "+\n-\n", 1.95583, 0.9, {EuroMissing, DollarMissing}},
        {"a point alone", ".\n.5\n", 1.95583, 0.5, {EuroMissing}},
        {"exponent without digits", "2e\n3e+x\n", 2, 3, {}},
        {"digits of another script", "\xd9\xa1\n\xef\xbc\x94\n", 1.95583, 0.9, {EuroMissing, DollarMissing}},
        {"vertical tab and form feed are white space", "\v\f2\n1\n", 2, 1, {}},
        {"long digit string", std::string(200, '1') + "\n1\n", 1.1111111111111111e199, 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramValues fresh;
        services.boxes.clear();
        const SettingsRead read = ReadSettings(fresh, services, WriteFile("zelto.ini", row.text));
        EXPECT_EQ(read, row.boxes.empty() ? SettingsRead::Taken : SettingsRead::LineRefused);
        // Compared exactly: EXPECT_DOUBLE_EQ allows four units in the last place and would take 0
        // for 4.9e-324.
        EXPECT_EQ(fresh.EuroRate, row.euro);
        EXPECT_EQ(fresh.DollarRate, row.dollar);
        std::vector<std::string> texts;
        for (const auto& b : services.boxes) texts.push_back(b.text);
        EXPECT_EQ(texts, row.boxes);
    }
}

TEST_F(SettingsTest, MissingFileIsSilent) {
    // Once the file is absent, once its folder as well; both must count as a missing file.
    for (const std::string& name : {(dir / "absent.ini").string(), (dir / "absent" / "zelto.ini").string()}) {
        ProgramValues fresh;
        // The same result as for a file that cannot be read; the empty box list is what tells the
        // two apart.
        EXPECT_EQ(ReadSettings(fresh, services, name), SettingsRead::NotOpened);
        EXPECT_EQ(fresh.EuroRate, 1.95583);
        EXPECT_EQ(fresh.DollarRate, 0.9);
        EXPECT_TRUE(services.boxes.empty());
    }
}

// A file that is there but cannot be read says why; the rates stay.
TEST_F(SettingsTest, FileThatCannotBeReadGetsABoxWithItsCause) {
    for (const auto& file : UnreadableFiles()) {
        SCOPED_TRACE(file.what);
        services.boxes.clear();
        ProgramValues fresh;
        EXPECT_EQ(ReadSettings(fresh, services, file.path), SettingsRead::NotOpened);
        EXPECT_EQ(fresh.EuroRate, 1.95583);
        EXPECT_EQ(fresh.DollarRate, 0.9);
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].text, "settings file '" + file.path + "' cannot be read: " + file.cause);
        EXPECT_EQ(services.boxes[0].caption, "zelto: .ini file input error");
        EXPECT_EQ(services.boxes[0].owner, BoxOwner::FocusWindow);
    }
}

TEST(SwitchesTest, LettersAnywhereInTheCommandLine) {
    struct Case {
        std::string line;
        bool s, n;
    };
    // An s or n counts in either case and inside a word, with or without a dash, so "snow" sets
    // both and the s of "vlist.dat" sets one. The last row shows that a letter after 300 others
    // still counts.
    const Case cases[] = {
        {"-s", true, false},
        {"/S", true, false},
        {"S", true, false},
        {"sn", true, true},
        {"ns", true, true},
        {"-s -n", true, true},
        {"snow", true, true},
        {"n", false, true},
        {"N", false, true},
        {"", false, false},
        {"-x /y 42", false, false},
        {"vlist.dat", true, false},
        {std::string(300, 'x') + "S", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ProgramValues values;
        ApplySwitches(values, c.line);
        // The letter s raises RingStep from 0.0002 to 0.1; the letter n turns AngleHintEnabled
        // from 1 to 0.
        EXPECT_EQ(values.RingStep, c.s ? 0.1 : 0.0002);
        EXPECT_EQ(values.AngleHintEnabled, c.n ? 0 : 1);
    }
}

TEST_F(SettingsTest, AskListFileNameTakesTheTextOnOk) {
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        std::string name, caption;
    };
    // An empty answer is not Cancel: it empties the name and sets the caption, while nullopt
    // leaves both alone. A name of 300 characters is cut to 254, and the caption shows the cut
    // name.
    const Case cases[] = {
        {"a name", "my list.dat", "my list.dat", "Zelto - [my list.dat]"},
        {"an empty name", "", "", "Zelto - []"},
        {"Cancel", std::nullopt, "vlist.dat", ""},
        {"a name too long, cut", std::string(300, 'a'), std::string(254, 'a'),
         "Zelto - [" + std::string(254, 'a') + "]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramValues fresh;
        // A new fake for each case, since Cancel must find the caption still empty and the list of
        // questions must hold one entry.
        FakeServices fake;
        fake.answers.push_back(c.answer);
        AskListFileName(fresh, fake);
        EXPECT_EQ(fake.asked, std::vector<std::string>{"vlist.dat"});
        EXPECT_EQ(fresh.ListFileName, c.name);
        EXPECT_EQ(fake.caption, c.caption);
    }
}

TEST(SettingsLookUp, CandidatesFollowTheBaseDirectoryRules) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        Env env;
        std::vector<std::string> expected;
    };
    // The order is the current folder, the user's folder, then the system folders as listed.
    // Folders that are not absolute are dropped: "::x:/d:" splits into "", "", "x", "/d" and "",
    // and "/d" alone remains. A relative XDG_CONFIG_HOME gives way to the default under HOME;
    // without HOME too, the user's entry is left out.
    const Case cases[] = {
        {"defaults",
         {{"HOME", "/home/u"}},
         {"zelto.ini", "/home/u/.config/zelto/zelto.ini", "/etc/xdg/zelto/zelto.ini"}},
        {"both set",
         {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_CONFIG_DIRS", "/a:/b/c"}},
         {"zelto.ini", "/cfg/zelto/zelto.ini", "/a/zelto/zelto.ini", "/b/c/zelto/zelto.ini"}},
        {"relative and empty folders skipped",
         {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "rel"}, {"XDG_CONFIG_DIRS", "::x:/d:"}},
         {"zelto.ini", "/home/u/.config/zelto/zelto.ini", "/d/zelto/zelto.ini"}},
        {"empty values take the defaults",
         {{"HOME", "/h"}, {"XDG_CONFIG_HOME", ""}, {"XDG_CONFIG_DIRS", ""}},
         {"zelto.ini", "/h/.config/zelto/zelto.ini", "/etc/xdg/zelto/zelto.ini"}},
        {"no home at all", {}, {"zelto.ini", "/etc/xdg/zelto/zelto.ini"}},
    };
    for (const auto& c : cases) {
        // Keeps an unset variable (nullopt) apart from one set to "", so the cases can show that
        // both lead to the defaults.
        const auto getEnv = [&c](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(SettingsCandidates(getEnv), c.expected) << c.name;
    }
}

TEST(SettingsLookUp, TheFirstThatExistsIsRead) {
    const auto getEnv = [](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "HOME") return "/home/u";
        return std::nullopt;
    };
    struct Case {
        const char* name;
        std::vector<std::string> present;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"current folder first", {"zelto.ini", "/etc/xdg/zelto/zelto.ini"}, "zelto.ini"},
        {"user before system",
         {"/home/u/.config/zelto/zelto.ini", "/etc/xdg/zelto/zelto.ini"},
         "/home/u/.config/zelto/zelto.ini"},
        {"system last", {"/etc/xdg/zelto/zelto.ini"}, "/etc/xdg/zelto/zelto.ini"},
    };
    for (const auto& c : cases) {
        // Answers for one path at a time, so the choice follows the order of the candidates and
        // not that of the present list.
        const auto exists = [&c](const std::string& path) {
            return std::find(c.present.begin(), c.present.end(), path) != c.present.end();
        };
        EXPECT_EQ(FindSettingsFile(getEnv, exists), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zelto::testing
