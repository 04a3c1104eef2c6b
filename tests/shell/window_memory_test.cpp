// What the window keeps for the next run, in a private folder of its own.

#include <QFileInfo>
#include <QTemporaryDir>

#include "shell/remembered.hpp"

#include "window_fixture.hpp"

namespace zelto {
namespace {

using namespace zelto::testing;

class RememberedTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        WindowTest::SetUp();
    }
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
    const QPoint where = restored.pos();
    restored.close();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(config.path() + "/zelto").permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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

}  // namespace
}  // namespace zelto
