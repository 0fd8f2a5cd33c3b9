// Control charts of an uncertainty group's residual components.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCharts.h"
#include "reports/charts/ChartTracker.h"
#include "reports/charts/WiggleData.h"
#include "uncertainty/network/TarvoUncertGroup.h"

#include <gtest/gtest.h>

namespace
{

class UncertGroupCharts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        SetCurrentDoc(&document);
        group.labels.Add("1: VX Tracker - Tracker A");
        group.labels.Add("2: VX Tracker - Tracker B");
        for (const char* name : {"H", "V", "D"}) {
            group.componentNames.Add(name);
            group.componentUnits.Add(CString(name) == "D" ? "in" : "deg");
        }
        const double z[] = {0.25, -0.5, 0.125};
        for (int i = 0; i < 3; ++i) {
            auto* residual = new VectorNamedColGrpTgt;
            residual->x = i;
            residual->y = 10 + i;
            residual->z = z[i];
            residual->m_target.Format("P%d", i + 1);
            group.residuals.Add(residual);
        }
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    CTDoc document;
    TarvoUncertGroup group;
};

TEST_F(UncertGroupCharts, ChartOfOneComponentKeptByTheGroup)
{
    group.MakeControlChart(2);
    ASSERT_EQ(group.charts.GetSize(), 1u);
    Wiggle& chart = *group.charts.GetAt(0);
    const WiggleOpt& options = chart.GetOptions();
    EXPECT_NE(dynamic_cast<const WiggleOptIndivXMovingR*>(&options), nullptr);
    EXPECT_EQ(options.title, CString("(2) Tracker A"));
    EXPECT_EQ(options.subtitle, CString("D (in)"));
    ASSERT_EQ(options.notes.GetSize(), 3);
    EXPECT_EQ(options.notes[0], CString(""));
    EXPECT_EQ(options.notes[2], CString("2: VX Tracker - Tracker B"));
    EXPECT_EQ(options.name, CString(""));

    ASSERT_EQ(chart.GetData().GetSize(), 3u);
    const double z[] = {0.25, -0.5, 0.125};
    for (unsigned long i = 0; i < 3; ++i) {
        const WiggleDataItem& item = *chart.GetData().GetAt(i);
        EXPECT_EQ(item.label, CString("P") + CString(std::to_string(i + 1).c_str()));
        ASSERT_EQ(item.values.GetSize(), 1);
        EXPECT_DOUBLE_EQ(item.values[0], z[i]);
    }
    EXPECT_TRUE(chart.IsHighlighted()) << "its window is open";
    Collection& active = *document.GetDatabase().GetActiveCollection();
    EXPECT_EQ(chart.GetOwner(), &active.GetCharts());
    EXPECT_EQ(chart.GetDisplayName(), CString("A::"));
    EXPECT_EQ(active.GetCharts().GetSize(), 0u) << "the collection's list does not hold it";

    group.MakeControlChart(0);
    ASSERT_EQ(group.charts.GetSize(), 2u);
    EXPECT_DOUBLE_EQ(group.charts.GetAt(1)->GetData().GetAt(2)->values[0], 2.0);
}

TEST_F(UncertGroupCharts, ComponentOutsideTheNamesMakesNoChart)
{
    EXPECT_THROW(group.MakeControlChart(3), CInvalidArgException);
    EXPECT_THROW(group.MakeControlChart(-1), CInvalidArgException);
    EXPECT_EQ(group.charts.GetSize(), 0u);
}

} // namespace
