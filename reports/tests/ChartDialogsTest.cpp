// The small chart dialogs through the scripted host: the data sets of a vector group's chart, the
// series of a report chart and the window that draws it, and the chart control's window.
#include "platform/gdi/CDC.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"
#include "reports/charts/CQAChart.h"
#include "reports/charts/Chart.h"
#include "reports/charts/DChart.h"
#include "reports/charts/DChartVGData.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace chart_dialogs_test
{

using platform::UserActions;

// Ask takes both component numbers by reference, shows them as pressed buttons and writes them
// back on OK only. The cases show 0 for none, 2 for the primary Y button and 4 for the auxiliary
// magnitude button. OK without a press returns the given numbers, and Cancel leaves 3 and 1 alone
// although other buttons were pressed.
TEST(ChartDataSetsDialog, TheRadioGroupsGiveTheComponentNumbersAndCancelKeepsThem)
{
    const struct {
        int primary, auxiliary;    // given
        int pressPrimary, pressAux; // buttons, 0 for none pressed
        bool ok;
        int wantPrimary, wantAux;
    } cases[] = {
        {0, 0, 0, 0, true, 0, 0},
        {4, 0, 0, 0, true, 4, 0},
        {4, 0, IDC_CHART_PRIMARY_Y, IDC_CHART_AUX_MAGNITUDE, true, 2, 4},
        {1, 2, IDC_CHART_PRIMARY_NONE, IDC_CHART_AUX_NONE, true, 0, 0},
        {3, 1, IDC_CHART_PRIMARY_X, IDC_CHART_AUX_Z, false, 3, 1},
    };
    for (const auto& c : cases) {
        platform::testing::ScriptedUi ui;
        // The script is registered before Ask, because Ask does not return until the dialog is
        // closed. It presses the wanted buttons and then closes the dialog itself.
        ui.AnswerModal<DChartVGData>([&](DChartVGData& dialog) {
            if (c.pressPrimary)
                UserActions::Click(dialog, int(c.pressPrimary));
            if (c.pressAux)
                UserActions::Click(dialog, int(c.pressAux));
            UserActions::Click(dialog, c.ok ? IDOK : IDCANCEL);
        });
        int primary = c.primary, auxiliary = c.auxiliary;
        EXPECT_EQ(DChartVGData::Ask(primary, auxiliary), c.ok);
        EXPECT_EQ(primary, c.wantPrimary) << c.primary << "," << c.auxiliary;
        EXPECT_EQ(auxiliary, c.wantAux) << c.primary << "," << c.auxiliary;
    }
}

// The window draws a chart that reads its series from data, each linked to the next by a plain
// pointer. The members are therefore declared in that order, so that the window is destroyed
// before the chart and the chart before the data.
class ChartWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Measured", "Nominal", "Limit"}) {
            Series& series = data.AddSeries();
            series.m_name = name;
            series.m_values = GenVec(4);
            // Nominal runs 1, 2, 3, 4 and the other two 0.5, 1.5, 2.5, 3.5.
            for (int i = 0; i < 4; ++i)
                series.m_values[i] = i + (name[0] == 'N' ? 1.0 : 0.5);
        }
        // Nominal starts hidden, so the series dialog has one entry to open deselected.
        data.m_series[1]->m_visible = 0;
        chart.m_data = &data;
        // The data is linked before the window exists, since creating and sizing the window
        // already draws the chart.
        ASSERT_TRUE(window.Create(DChart::IDD));
        window.MoveWindow(0, 0, 400, 300);
    }
    void TearDown() override { window.DestroyWindow(); }

    // Runs "Series" from the window's popup; the script answers the series dialog.
    void RunSeries(std::function<void(DChartSeries&)> script)
    {
        // Both answers are queued before the click, in the order they are used: the popup's
        // choice, then the dialog it opens. Pumping the waiting messages lets the command finish
        // before the caller checks the series.
        ui.AnswerMenu(ID_CHART_SERIES);
        ui.AnswerModal<DChartSeries>(std::move(script));
        window.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 40));
        platform::EventLoop::Get().PumpWaiting();
    }
    static CListBox& List(DChartSeries& dialog)
    {
        // The cast is to a reference, so a control of another class throws instead of giving a
        // null pointer.
        return dynamic_cast<CListBox&>(UserActions::Control(dialog, IDC_CHART_SERIES_LIST));
    }

    platform::testing::ScriptedUi ui;
    ChartData data;
    Chart chart;
    DChart window{&chart};
};

TEST_F(ChartWindow, TheChartIsDrawnOverTheClientAreaAtEverySize)
{
    ASSERT_NE(window.GetPicture(), nullptr);
    CRect client;
    window.GetClientRect(&client);
    EXPECT_EQ(window.GetPicture()->GetWidth(), client.Width());
    EXPECT_EQ(window.GetPicture()->GetHeight(), client.Height());
    EXPECT_EQ(chart.m_chartRect, client);
    window.MoveWindow(0, 0, 250, 180);
    window.GetClientRect(&client);
    EXPECT_EQ(window.GetPicture()->GetWidth(), client.Width()) << "a new size draws anew";
    EXPECT_EQ(chart.m_chartRect, client);

    // Given a device context it draws there and leaves its own picture.
    const CImageDC* before = window.GetPicture();
    CImageDC other(120, 90);
    // The chart's rectangle still has the window's size, so it is set to that of the other image
    // before drawing there.
    chart.m_chartRect = CRect(0, 0, 120, 90);
    EXPECT_EQ(window.Redraw(&other), 1);
    EXPECT_EQ(window.GetPicture(), before);
}

TEST_F(ChartWindow, SeriesListsEverySeriesAndShowsOnlyTheSelectedOnes)
{
    RunSeries([](DChartSeries& dialog) {
        CListBox& list = List(dialog);
        ASSERT_EQ(list.GetCount(), 3);
        CString name;
        list.GetText(1, name);
        EXPECT_EQ(name, CString("Nominal"));
        // GetSel gives a positive number for a selected entry, 0 for a deselected one and a
        // negative one on error, so a plain test for non-zero would accept a failure.
        EXPECT_GT(list.GetSel(0), 0);
        EXPECT_EQ(list.GetSel(1), 0) << "a hidden series opens deselected";
        EXPECT_GT(list.GetSel(2), 0);
        list.SetSel(1, TRUE);
        list.SetSel(2, FALSE);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(data.m_series[0]->m_visible, 1);
    EXPECT_EQ(data.m_series[1]->m_visible, 1);
    EXPECT_EQ(data.m_series[2]->m_visible, 0);

    // The second run starts from the visibility left by the first, and the third from a chart with
    // every series hidden. That is why series 0 staying hidden after Cancel shows that the
    // selection was dropped.
    RunSeries([](DChartSeries& dialog) {
        CListBox& list = List(dialog);
        for (int i = 0; i < list.GetCount(); ++i)
            list.SetSel(i, FALSE);
        UserActions::Click(dialog, IDOK);
    });
    for (const auto& series : data.m_series)
        EXPECT_EQ(series->m_visible, 0) << "deselecting every entry hides every series";

    RunSeries([](DChartSeries& dialog) {
        List(dialog).SetSel(0, TRUE);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(data.m_series[0]->m_visible, 0) << "Cancel changes nothing";
}

// The control is made from its class name alone, so the class must be registered for lookup by
// name. CreateObject hands the object to the caller, and unique_ptr owns it while chart only
// points at it.
TEST(ChartControlWindow, IsMadeByItsClassNameAndCreatedAsAChildOfItsParent)
{
    const CRuntimeClass* type = CRuntimeClass::FromName("CQAChart");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<CObject> made(type->CreateObject());
    auto* chart = dynamic_cast<CQAChart*>(made.get());
    ASSERT_NE(chart, nullptr);
    // A failed Create must leave the object usable, since the same one is created with a parent
    // below.
    EXPECT_FALSE(chart->Create("Chart", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 4870)) << "no parent";

    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Pad", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
    // The rectangle runs from 10 to 210, which gives the picture width of 200 checked below. The
    // number 4870 becomes the control's ID, by which the parent finds it.
    ASSERT_TRUE(chart->Create("Chart", WS_VISIBLE, CRect(10, 20, 210, 120), &parent, 4870));
    EXPECT_EQ(chart->GetParent(), &parent);
    EXPECT_EQ(chart->GetDlgCtrlID(), 4870);
    EXPECT_EQ(parent.GetDlgItem(4870), chart);
    ASSERT_NE(chart->GetPicture(), nullptr) << "the chart is drawn at its size";
    EXPECT_EQ(chart->GetPicture()->GetWidth(), 200);
    // The child window goes before its parent, while both objects still exist.
    chart->DestroyWindow();
    parent.DestroyWindow();
}

} // namespace chart_dialogs_test
