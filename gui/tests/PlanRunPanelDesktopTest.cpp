// The run panel of Scripts > Run Measurement Plan as the operator follows a run on it: every step shows
// its status picture (not run, waiting as the current step, successful), the current step is marked and
// scrolled into view where the run halts before a breakpoint, and the end of the run is told.
#include "gui/Icons.h"
#include "gui/ListView.h"
#include "gui/tests/OperatorDesk.h"
#include "plans/DMeasPlan.h"

#include <QPushButton>
#include <QScrollBar>

#include <vector>

namespace plan_run_panel_desktop_test
{
namespace
{

using operatordesk::ChooseInFileDialog;

class PlanRunPanel : public operatordesk::OperatorDesk
{
protected:
    // The panel's control as the main window shows it.
    template <class Widget> Widget* Shown(UINT id)
    {
        return dynamic_cast<Widget*>(gui::TheRenderer().WidgetOf(panel->GetDlgItem(int(id))));
    }
    static QImage Picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
    // The status picture the list shows in the row.
    QImage StatusOf(int row) { return Picture(steps->topLevelItem(row)->icon(0)); }
    static QImage Status(UINT icon) { return Picture(gui::ResourceIcon(icon)); }
    bool Marked(int row) { return steps->topLevelItem(row)->background(1) == steps->palette().highlight(); }
    // The whole row is within the list's height.
    bool InView(int row)
    {
        const QRect shown = steps->visualItemRect(steps->topLevelItem(row));
        return shown.top() >= 0 && shown.bottom() < steps->viewport()->height();
    }

    DMeasPlan* panel = nullptr;
    gui::ListView* steps = nullptr;
};

TEST_F(PlanRunPanel, EveryStepShowsItsStatusAndTheCurrentStepIsMarkedInView)
{
    Start();
    window->show();
    // Texts and integers only: no instrument. The run halts in front of step 30's breakpoint.
    const int count = 40;
    ChooseInFileDialog(SavePlan("statuses.mp", std::vector<int>(count, 1002), {30}));
    Choose(ID_MP_RUN_FILE);
    MPWrapper* plan = app.GetCurrentMP();
    ASSERT_NE(plan, nullptr) << messages.join("|").toStdString();
    panel = plan->GetRunPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(SettleUntil([&] {
        steps = Shown<gui::ListView>(IDC_MP_STEP_LIST);
        return steps && steps->isVisible() && steps->topLevelItemCount() == count;
    })) << "the panel lists the plan's steps";
    const int rowHeight = steps->visualItemRect(steps->topLevelItem(0)).height();
    EXPECT_GE(steps->viewport()->height(), 3 * rowHeight) << "the docked panel shows a run's steps, not one row";

    // The six statuses are told apart at a glance.
    const std::vector<UINT> statuses{IDI_MP_STEP_NOT_RUN, IDI_MP_STEP_RUNNING, IDI_MP_STEP_SUCCESS,
                                     IDI_MP_STEP_FAILURE, IDI_MP_STEP_PARTIAL, IDI_MP_STEP_WAITING};
    for (std::size_t a = 0; a < statuses.size(); ++a)
        for (std::size_t b = a + 1; b < statuses.size(); ++b)
            EXPECT_NE(Status(statuses[a]), Status(statuses[b])) << statuses[a] << " and " << statuses[b];

    EXPECT_EQ(StatusOf(0), Status(IDI_MP_STEP_WAITING)) << "the first step waits as the current one";
    EXPECT_TRUE(Marked(0));
    EXPECT_EQ(StatusOf(1), Status(IDI_MP_STEP_NOT_RUN));

    auto* single = Shown<QPushButton>(IDC_MP_SINGLE_STEP);
    ASSERT_NE(single, nullptr);
    single->click();
    ASSERT_TRUE(SettleUntil([&] { return StatusOf(0) == Status(IDI_MP_STEP_SUCCESS); })) << "step 0 ran";
    EXPECT_EQ(StatusOf(1), Status(IDI_MP_STEP_WAITING));
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(0));

    auto* start = Shown<QPushButton>(IDC_MP_START_PAUSE);
    ASSERT_NE(start, nullptr);
    start->click();
    ASSERT_TRUE(SettleUntil([&] { return plan->m_currentStep == 30 && StatusOf(29) == Status(IDI_MP_STEP_SUCCESS); }))
        << "the run halts before the breakpoint";
    EXPECT_EQ(StatusOf(30), Status(IDI_MP_STEP_WAITING));
    EXPECT_TRUE(Marked(30));
    EXPECT_TRUE(InView(30)) << "the current step is scrolled into view";
    EXPECT_EQ(StatusOf(31), Status(IDI_MP_STEP_NOT_RUN));

    messages.clear();
    start->click();
    ASSERT_TRUE(SettleUntil([&] { return app.GetCurrentMP() == nullptr; })) << "the plan runs to its end";
    EXPECT_EQ(messages.join("|").toStdString(), "Inspection Done!");
}

} // namespace
} // namespace plan_run_panel_desktop_test
