// Finding and raising a top-level window of the desktop by its title.
#include "gui/DesktopWindows.h"
#include "gui/tests/QtDriving.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

// Built without the X client library, the desktop has no other windows to offer.
#if VELTRANE_DESKTOP_XCB
TEST(DesktopWindows, AWindowIsFoundByItsWholeTitleOnlyWhileShown)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "not an X display";
    QWidget calculator;
    calculator.setWindowTitle("Calculator");
    calculator.resize(60, 40);
    calculator.show();
    QWidget other;
    other.setWindowTitle("Calculator 2");
    other.resize(60, 40);
    other.show();
    qtdriving::Pump(200);

    EXPECT_TRUE(gui::ActivateDesktopWindow("Calculator"));
    EXPECT_TRUE(gui::ActivateDesktopWindow("Calculator 2"));
    EXPECT_FALSE(gui::ActivateDesktopWindow("Calc"));
    EXPECT_FALSE(gui::ActivateDesktopWindow("calculator"));

    calculator.hide();
    qtdriving::Pump(200);
    EXPECT_FALSE(gui::ActivateDesktopWindow("Calculator"));
}
#endif

} // namespace
