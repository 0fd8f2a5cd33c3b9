// The vector group dialog's chart buttons: a new chart of the group's collection or an existing one
// gets the data sets the operator chooses; cancelling leaves the charts as they were.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCharts.h"
#include "document/reports/DPickChart.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "objects/tests/VectorGroupDialogJob.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/Wiggle.h"
#include "reports/charts/DChartTyle.h"
#include "reports/charts/DChartVGData.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vector_group_charts_test
{
namespace
{
using platform::UserActions;

class VectorGroupCharts : public VectorGroupDialogJob
{
protected:
    void SetUp() override
    {
        // A is (1, 2, 3); B is (0, 0, 4) with its direction flag off, so its signed length is -4.
        OpenWith({new GVector("A", Vector(0, 0, 0), Vector(1, 2, 3), 1),
                  new GVector("B", Vector(1, 0, 0), Vector(0, 0, 4), 0)});
    }
    void TearDown() override
    {
        for (unsigned long i = 0; i < Charts().GetSize(); ++i)
            Charts().GetAt(ChartIndex(int(i)))->CloseWindow();
        VectorGroupDialogJob::TearDown();
    }

    CollectionCharts& Charts() { return Collection().GetCharts(); }
    Wiggle& ChartAt(int i) { return *Charts().GetAt(ChartIndex(i)); }

    void AnswerType(int line)
    {
        host.AnswerModal<DChartTyle>([line](DChartTyle& box) {
            if (line < 0) {
                UserActions::Click(box, IDCANCEL);
                return;
            }
            UserActions::Select(box, IDC_CHART_TYPE_LIST, line);
            UserActions::Click(box, IDOK);
        });
    }
    // Checks the preset radio buttons, presses the two choices (0 for none) and OK or Cancel.
    void AnswerDataSets(UINT presetPrimary, UINT presetAux, UINT primary, UINT aux, bool ok)
    {
        host.AnswerModal<DChartVGData>([=](DChartVGData& box) {
            EXPECT_TRUE(box.IsDlgButtonChecked(presetPrimary)) << presetPrimary;
            EXPECT_TRUE(box.IsDlgButtonChecked(presetAux)) << presetAux;
            if (primary)
                UserActions::Click(box, int(primary));
            if (aux)
                UserActions::Click(box, int(aux));
            UserActions::Click(box, ok ? IDOK : IDCANCEL);
        });
    }

    static std::vector<std::vector<double>> Values(const Wiggle& chart)
    {
        std::vector<std::vector<double>> rows;
        for (unsigned long i = 0; i < chart.GetData().GetSize(); ++i) {
            const WiggleDataItem& item = *chart.GetData().GetAt(i);
            std::vector<double> row;
            for (int j = 0; j < item.values.GetSize(); ++j)
                row.push_back(item.values[j]);
            rows.push_back(row);
        }
        return rows;
    }

    // A chart of the collection with three values of its own.
    Wiggle& PlantChart(int type, const char* name)
    {
        ChartIndex index;
        EXPECT_TRUE(Charts().CreateChart(type, index));
        Wiggle& chart = *Charts().GetAt(index);
        chart.SetName(name);
        chart.GetData().MakeRandom(3, chart.GetOptions().GetValuesPerItem());
        return chart;
    }

};

const double kLengthA = std::sqrt(14.0);

TEST_F(VectorGroupCharts, MakeNewChartNamesItAfterTheGroupAndFillsTheChosenDataSets)
{
    // A run chart offers magnitude and none; OK keeps them: one value per vector, its signed length.
    AnswerType(2);
    AnswerDataSets(IDC_CHART_PRIMARY_MAGNITUDE, IDC_CHART_AUX_NONE, 0, 0, true);
    UserActions::Click(*dialog, IDC_VG_MAKE_CHART);
    ASSERT_EQ(Charts().GetSize(), 1u);
    Wiggle& run = ChartAt(0);
    EXPECT_EQ(run.GetName(), CString("Devs - Chart 1"));
    EXPECT_NE(dynamic_cast<WiggleOptRun*>(&run.GetOptions()), nullptr);
    EXPECT_EQ(run.GetOptions().yAxisLabel, CString("Magnitude"));
    ASSERT_EQ(run.GetData().GetSize(), 2u);
    EXPECT_EQ(run.GetData().GetAt(0)->label, CString("A"));
    EXPECT_EQ(run.GetData().GetAt(1)->label, CString("B"));
    EXPECT_EQ(Values(run), (std::vector<std::vector<double>>{{kLengthA}, {-4.0}}));
    EXPECT_TRUE(run.IsHighlighted()) << "its window opens";

    // A bullseye chart offers X and Y; the operator takes Z and Magnitude, which also name its axes.
    AnswerType(1);
    AnswerDataSets(IDC_CHART_PRIMARY_X, IDC_CHART_AUX_Y, IDC_CHART_PRIMARY_Z, IDC_CHART_AUX_MAGNITUDE, true);
    UserActions::Click(*dialog, IDC_VG_MAKE_CHART);
    ASSERT_EQ(Charts().GetSize(), 2u);
    Wiggle& bullseye = ChartAt(1);
    EXPECT_EQ(bullseye.GetName(), CString("Devs - Chart 2"));
    EXPECT_EQ(bullseye.GetOptions().xAxisLabel, CString("Z"));
    EXPECT_EQ(bullseye.GetOptions().yAxisLabel, CString("Magnitude"));
    EXPECT_EQ(Values(bullseye), (std::vector<std::vector<double>>{{3.0, kLengthA}, {4.0, -4.0}}));
    EXPECT_TRUE(bullseye.IsHighlighted());
}

TEST_F(VectorGroupCharts, TheNewChartsNameIsMadeFreeInTheCollection)
{
    PlantChart(0, "Devs - Chart 2");
    AnswerType(0);
    AnswerDataSets(IDC_CHART_PRIMARY_MAGNITUDE, IDC_CHART_AUX_NONE, IDC_CHART_PRIMARY_X, 0, true);
    UserActions::Click(*dialog, IDC_VG_MAKE_CHART);
    ASSERT_EQ(Charts().GetSize(), 2u);
    EXPECT_EQ(ChartAt(1).GetName(), CString("Devs - Chart 2*"));
    EXPECT_EQ(ChartAt(1).GetOptions().yAxisLabel, CString("X"));
    EXPECT_EQ(Values(ChartAt(1)), (std::vector<std::vector<double>>{{1.0}, {0.0}}));
}

TEST_F(VectorGroupCharts, CancellingMakeNewChartLeavesNoChartBehind)
{
    AnswerType(-1); // no data sets are asked
    UserActions::Click(*dialog, IDC_VG_MAKE_CHART);
    EXPECT_EQ(Charts().GetSize(), 0u);

    Wiggle& kept = PlantChart(2, "Kept");
    AnswerType(1);
    AnswerDataSets(IDC_CHART_PRIMARY_X, IDC_CHART_AUX_Y, IDC_CHART_PRIMARY_Z, 0, false);
    UserActions::Click(*dialog, IDC_VG_MAKE_CHART);
    ASSERT_EQ(Charts().GetSize(), 1u) << "the chart made for the choice is deleted again";
    EXPECT_EQ(&ChartAt(0), &kept);
    EXPECT_EQ(kept.GetData().GetSize(), 3u);
}

TEST_F(VectorGroupCharts, UpdateChartRefillsThePickedChartAndCancelKeepsIt)
{
    Wiggle& first = PlantChart(2, "First");
    Wiggle& second = PlantChart(0, "Second");
    const auto before = Values(first);

    // The chooser lists the charts by their full names; OK without a line keeps it open.
    host.AnswerModal<DPickChart>([&](DPickChart& box) {
        auto& list = static_cast<CListBox&>(UserActions::Control(box, IDC_PICK_CHART_LIST));
        ASSERT_EQ(list.GetCount(), 2);
        CString text;
        list.GetText(1, text);
        EXPECT_EQ(text, Collection().GetName() + "::Second");
        UserActions::Click(box, IDOK);
        EXPECT_TRUE(IsWindow(box.m_hWnd)) << "OK with no chart chosen does nothing";
        UserActions::Select(box, IDC_PICK_CHART_LIST, 1);
        UserActions::Click(box, IDOK);
    });
    AnswerDataSets(IDC_CHART_PRIMARY_MAGNITUDE, IDC_CHART_AUX_NONE, IDC_CHART_PRIMARY_Y, IDC_CHART_AUX_X, true);
    UserActions::Click(*dialog, IDC_VG_UPDATE_CHART);
    EXPECT_EQ(second.GetName(), CString("Second"));
    EXPECT_EQ(second.GetOptions().yAxisLabel, CString("Y"));
    EXPECT_EQ(Values(second), (std::vector<std::vector<double>>{{2.0, 1.0}, {0.0, 0.0}}));
    EXPECT_TRUE(second.IsHighlighted());
    EXPECT_EQ(Values(first), before);
    EXPECT_EQ(Charts().GetSize(), 2u);

    // Cancel in the data sets keeps the chart's data and labels; Cancel in the chooser asks nothing.
    host.AnswerModal<DPickChart>([](DPickChart& box) {
        UserActions::Select(box, IDC_PICK_CHART_LIST, 0);
        UserActions::Click(box, IDOK);
    });
    AnswerDataSets(IDC_CHART_PRIMARY_MAGNITUDE, IDC_CHART_AUX_NONE, IDC_CHART_PRIMARY_X, 0, false);
    UserActions::Click(*dialog, IDC_VG_UPDATE_CHART);
    EXPECT_EQ(Values(first), before);
    EXPECT_EQ(first.GetOptions().yAxisLabel, CString());
    EXPECT_FALSE(first.IsHighlighted());

    host.AnswerModal<DPickChart>([](DPickChart& box) { UserActions::Click(box, IDCANCEL); });
    UserActions::Click(*dialog, IDC_VG_UPDATE_CHART);
    EXPECT_EQ(Values(first), before);
}

TEST_F(VectorGroupCharts, WithoutChartsTheChooserIsEmptyAndOnlyCancelEndsIt)
{
    host.AnswerModal<DPickChart>([](DPickChart& box) {
        EXPECT_EQ(static_cast<CListBox&>(UserActions::Control(box, IDC_PICK_CHART_LIST)).GetCount(), 0);
        UserActions::Click(box, IDOK);
        EXPECT_TRUE(IsWindow(box.m_hWnd));
        UserActions::Click(box, IDCANCEL);
    });
    UserActions::Click(*dialog, IDC_VG_UPDATE_CHART); // no data sets are asked
    EXPECT_EQ(Charts().GetSize(), 0u);
}

TEST_F(VectorGroupCharts, NoDataSetsLeaveTheChartWithoutData)
{
    Wiggle& chart = PlantChart(1, "Target");
    host.AnswerModal<DPickChart>([](DPickChart& box) {
        UserActions::Select(box, IDC_PICK_CHART_LIST, 0);
        UserActions::Click(box, IDOK);
    });
    AnswerDataSets(IDC_CHART_PRIMARY_X, IDC_CHART_AUX_Y, IDC_CHART_PRIMARY_NONE, IDC_CHART_AUX_NONE, true);
    UserActions::Click(*dialog, IDC_VG_UPDATE_CHART);
    EXPECT_EQ(chart.GetData().GetSize(), 0u);
    EXPECT_EQ(chart.GetOptions().xAxisLabel, CString());
    EXPECT_EQ(chart.GetOptions().yAxisLabel, CString());
}

TEST(VectorComponentNames, CodesOneToFourHaveNamesAndTheRestNone)
{
    const struct {
        int code;
        const char* name;
    } cases[] = {{1, "X"}, {2, "Y"}, {3, "Z"}, {4, "Magnitude"}, {0, ""}, {5, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(VectorContainer::GetComponentName(c.code), CString(c.name)) << c.code;
}

} // namespace
} // namespace vector_group_charts_test
