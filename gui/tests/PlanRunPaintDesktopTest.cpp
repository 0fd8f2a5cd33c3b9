// A plan started from Scripts > Run Measurement Plan while the 3-D view shows: the docked run bar and
// its buttons reach the screen, the run is started from the bar's button, and once the plan has run the
// window still paints what changes in it and where a menu closed, as it does where a tree node's menu
// closed. The screen is read back from the X server, so that a window whose drawing froze shows as such.
#include "gui/tests/OperatorDesk.h"
#include "gui/tests/ScreenPixels.h"
#include "plans/DMeasPlan.h"

#include <QDockWidget>
#include <QPushButton>
#include <QStatusBar>

namespace plan_run_paint_desktop_test
{
namespace
{

using operatordesk::ChooseInFileDialog;

using screenpixels::ScreenDifference;

class PlanRunPaint : public operatordesk::OperatorDesk
{
protected:
    // The shown dock that holds the button; null when none does.
    static QDockWidget* DockOf(QWidget* button)
    {
        for (QWidget* widget = button; widget; widget = widget->parentWidget())
            if (auto* dock = qobject_cast<QDockWidget*>(widget))
                return dock->isVisible() ? dock : nullptr;
        return nullptr;
    }

    // Waits until the screen shows what the widget paints.
    bool ReachesTheScreen(QWidget& widget)
    {
        return SettleUntil([&] { return ScreenDifference(widget) < 0.02; }, 20000);
    }
};

TEST_F(PlanRunPaint, TheRunBarIsPaintedBesideTheViewAndTheWindowRepaintsAfterTheRun)
{
    Start();
    window->show();
    window->raise();
    ASSERT_TRUE(SettleUntil([&] { return window->isVisible() && ScreenDifference(*window->statusBar()) < 0.02; }))
        << "the window is on the screen before the run";

    ChooseInFileDialog(SavePlan("painted.mp", {1002, 1000})); // an integer, then a text: no instrument
    Choose(ID_MP_RUN_FILE);
    MPWrapper* plan = app.GetCurrentMP();
    ASSERT_NE(plan, nullptr) << messages.join("|").toStdString();
    DMeasPlan* panel = plan->GetRunPanel();
    ASSERT_NE(panel, nullptr);
    QPushButton* start = nullptr;
    ASSERT_TRUE(SettleUntil([&] {
        start = qobject_cast<QPushButton*>(gui::TheRenderer().WidgetOf(panel->GetDlgItem(IDC_MP_START_PAUSE)));
        return start && start->isVisible() && DockOf(start);
    })) << "the run bar docks with its buttons";
    QDockWidget* bar = DockOf(start);
    EXPECT_EQ(start->window(), window) << "the bar's buttons live in the main window";
    EXPECT_FALSE(bar->testAttribute(Qt::WA_NativeWindow)) << "the bar shares the window's surface";
    EXPECT_TRUE(ReachesTheScreen(*start)) << "the start button is painted";
    EXPECT_TRUE(ReachesTheScreen(*bar)) << "the run bar is painted";

    // While the bar is docked, a menu opened over the view and closed again leaves no picture behind.
    QMenu* scripts = nullptr;
    for (QAction* top : window->menuBar()->actions())
        if (top->text().remove('&') == "Scripts")
            scripts = top->menu();
    ASSERT_NE(scripts, nullptr);
    scripts->popup(window->centralWidget()->mapToGlobal(QPoint(40, 40)));
    Settle();
    ASSERT_TRUE(scripts->isVisible());
    scripts->hide();
    EXPECT_TRUE(ReachesTheScreen(*window)) << "the window is painted again where the menu was";

    // The operator floats the bar and moves it: it stands where it was put.
    bar->setFloating(true);
    Settle();
    bar->move(300, 200);
    Settle();
    EXPECT_EQ(bar->pos(), QPoint(300, 200));
    EXPECT_TRUE(ReachesTheScreen(*start)) << "the floating bar's button is painted";

    start->click();
    ASSERT_TRUE(SettleUntil([&] { return app.GetCurrentMP() == nullptr; })) << "the plan runs to its end";
    EXPECT_EQ(messages.join("|").toStdString(), "Inspection Done!");

    // A change after the run reaches the screen: the status bar's text, and the run bar gone.
    window->statusBar()->showMessage("after the run");
    EXPECT_TRUE(ReachesTheScreen(*window->statusBar())) << "the window repaints after the run";
    EXPECT_TRUE(ReachesTheScreen(*window->centralWidget())) << "the view repaints after the run";
    EXPECT_FALSE(bar->isVisible()) << "the run bar closes with the run";

}

// A node's right-click menu in the job tree, closed by choosing an entry, leaves no picture of itself
// behind.
TEST_F(PlanRunPaint, ARightClickMenuOfTheTreeLeavesNoPictureBehind)
{
    Start();
    window->show();
    window->raise();
    ASSERT_TRUE(ReachesTheScreen(*window)) << "the window is on the screen";
    for (int time = 0; time < 2; ++time) { // highlighted, then not
        ChooseFromNodeMenu(FindNode("WORLD", Qt::MatchContains), ID_HIGHLIGHT);
        EXPECT_TRUE(ReachesTheScreen(*window)) << "the window is painted again where the menu was";
    }
}

} // namespace
} // namespace plan_run_paint_desktop_test
