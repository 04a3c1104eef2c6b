// What the window keeps for the next run, in a private folder of its own.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "shell/remembered.hpp"
#include "support/file_size_limit.hpp"

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

// Tests what a CalculatorWindow stores and gets back through the remembered functions, with
// XDG_CONFIG_HOME pointing into a temporary folder that is new for each test. The fixture's own
// window takes no part until a test calls RestoreRemembered on it. Other tests play a later run
// with another window on fresh ProgramValues, so that what it shows does not come from the first
// one's values. Failures are read from the boxes that BoxCloser answers.
class RememberedTest : public WindowTest {
protected:
    // The variable is set first, so the window is built with the private folder already in force.
    // A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        WindowTest::SetUp();
    }
    // The window goes before the variable does, so that nothing it might still write lands in the
    // user's own folder.
    void TearDown() override {
        WindowTest::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }
    QTemporaryDir config;
};

TEST_F(RememberedTest, PositionAndListFileComeBackAndStayPrivate) {
    const QString file = config.path() + "/zelto/remembered.conf";
    EXPECT_EQ(remembered::FilePath(), file);
    // A window that was not asked to remember writes nothing.
    window->close();
    EXPECT_FALSE(QFileInfo::exists(file));

    ProgramValues second;
    CalculatorWindow restored(second, *services);
    restored.RestoreRemembered();
    EXPECT_EQ(second.ListFileName, "vlist.dat");
    EXPECT_EQ(restored.windowTitle(), " Zelto");
    restored.move(150, 120);
    restored.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&restored));
    // Read back after the window is shown, since the platform may place it elsewhere than asked.
    const QPoint where = restored.pos();
    restored.close();
    ASSERT_TRUE(QFileInfo::exists(file));
    // The mask drops the 0x0700 bits, which Qt uses for the current user's rights. What remains
    // must be 0x6000, mode 0600; the folder below must give 0x7000, mode 0700.
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(config.path() + "/zelto").permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Writing one key must keep the others, as the position is read back below, and must not
    // loosen the file's mode.
    ASSERT_TRUE(remembered::SetValue(remembered::ListFileKey, "rates 2024.dat"));
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    ProgramValues third;
    CalculatorWindow again(third, *services);
    again.RestoreRemembered();
    EXPECT_EQ(again.pos(), where);
    EXPECT_EQ(third.ListFileName, "rates 2024.dat");
    EXPECT_EQ(again.windowTitle(), "Zelto - [rates 2024.dat]");
}

TEST_F(RememberedTest, APositionOffEveryScreenIsNotTaken) {
    ASSERT_TRUE(remembered::SetValue(remembered::PositionKey, QPoint(-30000, -30000)));
    ProgramValues second;
    CalculatorWindow restored(second, *services);
    restored.RestoreRemembered();
    EXPECT_EQ(restored.pos(), QPoint(96, 96));
}

TEST_F(RememberedTest, AFifoInPlaceOfTheFileOrItsLockNeitherHangsNorIsReplaced) {
    const QByteArray folder = (config.path() + "/zelto").toLocal8Bit();
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray file = folder + "/remembered.conf";
    ASSERT_EQ(::mkfifo(file.constData(), 0600), 0);
    {
        ProgramValues second;
        CalculatorWindow restored(second, *services);
        restored.RestoreRemembered();  // a blocking open would wait here for ever
        ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() == 1; }));
        EXPECT_TRUE(boxes->texts[0].contains("cannot be read")) << boxes->texts[0].toStdString();
        EXPECT_TRUE(boxes->texts[0].contains("a FIFO")) << boxes->texts[0].toStdString();
        // A zoom change and closing are both occasions to write, and neither may put a regular
        // file in the FIFO's place.
        restored.SetZoom(150);
        restored.close();
    }
    struct stat info {};
    ASSERT_EQ(::lstat(file.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "this run remembers nothing over what it cannot read";

    // A FIFO where the earlier settings library kept its lock is no part of the file.
    ASSERT_EQ(::unlink(file.constData()), 0);
    ASSERT_EQ(::mkfifo((file + ".lock").constData(), 0600), 0);
    // A window made after the unreadable file is gone remembers again, and the box count still at
    // 1 shows that the lock FIFO raised no message.
    ProgramValues third;
    CalculatorWindow again(third, *services);
    again.RestoreRemembered();
    again.SetZoom(200);
    EXPECT_EQ(remembered::Value(remembered::ZoomKey).toInt(), 200);
    EXPECT_EQ(boxes->texts.size(), 1);
}

TEST_F(RememberedTest, AFailedWriteSaysSoOnce) {
    window->RestoreRemembered();
    // A disk that takes no byte more.
    {
        // Both zoom changes fall under the limit, which ends with this block, but only one box may
        // come of them.
        const testing::FileSizeLimit none(0);
        window->SetZoom(150);
        window->SetZoom(200);
    }
    ASSERT_TRUE(WaitFor([&] { return !boxes->texts.isEmpty(); }));
    // About ten ticks of the closer's 10 ms timer, time for a second box to show up.
    QTest::qWait(100);
    ASSERT_EQ(boxes->texts.size(), 1);
    EXPECT_TRUE(boxes->texts[0].contains("could not be remembered")) << boxes->texts[0].toStdString();
    EXPECT_TRUE(boxes->texts[0].contains("File too large")) << boxes->texts[0].toStdString();
    // Nothing half-written is left in the folder.
    EXPECT_EQ(
        QDir(config.path() + "/zelto").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
        QStringList{});
}

TEST_F(RememberedTest, ARelativeConfigFolderIsIgnored) {
    QTemporaryDir home;
    const QString here = QDir::currentPath();
    // The temporary home is also the current folder, so a relative "relcfg" taken literally would
    // appear in it, where the last check looks.
    ASSERT_TRUE(QDir::setCurrent(home.path()));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", "relcfg");
    window->RestoreRemembered();
    window->SetZoom(150);
    EXPECT_EQ(remembered::FilePath(), home.path() + "/.config/zelto/remembered.conf");
    EXPECT_TRUE(QFileInfo::exists(home.path() + "/.config/zelto/remembered.conf"));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/relcfg"));
    qputenv("HOME", oldHome);
    QDir::setCurrent(here);
}

TEST_F(RememberedTest, AListFileNameWithAControlByteIsRefusedWithAMessage) {
    // In the tab case the file holds a backslash and a t; the control character exists only once
    // the reader has decoded it, so the refusal has to look at the decoded name.
    const struct {
        const char* name;
        const char* kept;  // as the file holds it, escaped
        bool taken;
    } cases[] = {
        {"a NUL", "a\\x00b.dat", false},   {"a line break", "a\\nb.dat", false},
        {"a tab", "a\\tb.dat", false},     {"an escape", "\\x1b[31m.dat", false},
        {"a delete", "a\\x7f.dat", false}, {"letters of another script", "pl\xc3\xa4ne.dat", true},
    };
    const QString folder = config.path() + "/zelto";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& c : cases) {
        QFile file(folder + "/remembered.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[window]\nlistFile=\"") + c.kept + "\"\n");
        file.close();
        // The box texts outlast a case, and the count of 1 below holds only from an empty list.
        boxes->texts.clear();
        ProgramValues second;
        CalculatorWindow restored(second, *services);
        restored.RestoreRemembered();
        if (c.taken) {
            EXPECT_NE(second.ListFileName, "vlist.dat") << c.name;
            EXPECT_TRUE(boxes->texts.isEmpty()) << c.name;
            continue;
        }
        EXPECT_EQ(second.ListFileName, "vlist.dat") << c.name;
        EXPECT_EQ(restored.windowTitle(), " Zelto") << c.name;
        ASSERT_TRUE(WaitFor([&] { return boxes->texts.size() == 1; })) << c.name;
        EXPECT_TRUE(boxes->texts[0].contains("holds a control character")) << boxes->texts[0].toStdString();
        EXPECT_FALSE(boxes->texts[0].contains(QChar(0))) << c.name;
    }
}

}  // namespace
}  // namespace zelto
