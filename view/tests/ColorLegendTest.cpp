// Colour-map legends in the 3-D view: the bar's layout, its band statistics, and the bars and texts of
// the shown vector groups whose legend is on, numbered from the right in both passes of a frame.
#include <gtest/gtest.h>

#include "objects/ColorObVX.h"
#include "objects/VectorContainer.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/tests/ViewTestJob.h"

namespace
{

TEST(ColorLegendLayout, TheFirstLegendStandsAMarginFromTheCornerAndEachNextOneAStepLeft)
{
    const ColorObVX::Layout first = ColorObVX::ComputeLayout(1001, 801, 0);
    EXPECT_EQ(first.height, 600);
    EXPECT_EQ(first.width, 60);
    EXPECT_EQ(first.margin, 120);
    EXPECT_EQ(first.right, 880);
    EXPECT_EQ(first.left, 820);
    EXPECT_EQ(first.base, 680);
    EXPECT_EQ(first.top, 80);
    const ColorObVX::Layout second = ColorObVX::ComputeLayout(1001, 801, 1);
    EXPECT_EQ(first.right - second.right, 210);
    EXPECT_EQ(second.base, first.base);

    ColorObVX legend;
    legend.BuildProfile(60);
    ASSERT_EQ(legend.GetOutline().GetSize(), 40);
    // Rounded corners of radius 15 centred 15 from the axis: the outline stays within the 60-pixel square.
    for (INT_PTR i = 0; i < legend.GetOutline().GetSize(); ++i) {
        EXPECT_LE(std::abs(legend.GetOutline()[i].x), 30.0 + 1e-9);
        EXPECT_LE(std::abs(legend.GetOutline()[i].y), 30.0 + 1e-9);
    }
    EXPECT_DOUBLE_EQ(legend.GetOutline()[0].x, 30.0);
    EXPECT_DOUBLE_EQ(legend.GetOutline()[0].y, 15.0);
}

TEST(ColorLegendLayout, BandStatisticsCountTheValuesOfTheBand)
{
    ColorObVX legend;
    for (double value : {0.1, 0.2, 0.3, 1.5, 1.6, 1.7, 1.8, 1.9, 2.5, 2.6, 2.7, 2.8})
        legend.GetValues().Add(value);
    struct Case {
        bool percentages, fractions;
        const char* text;
    };
    for (const Case& c : {Case{true, false, "[25.00%]"}, Case{false, true, "[3/12]"},
                          Case{true, true, "[3/12  = 25.00%]"}, Case{false, false, ""}})
        EXPECT_EQ(legend.FormatBandStatistics(0.0, 1.0, c.percentages, c.fractions), c.text);

    legend.GetOptions().m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
    legend.GetOptions().m_dHighSaturation = 3.0;
    legend.GetOptions().m_dLowSaturation = -3.0;
    legend.GetOptions().m_dHighTolerance = 1.0;
    legend.GetOptions().m_dLowTolerance = -1.0;
    EXPECT_EQ(legend.GetLabelValues(), (std::vector<double>{3.0, 1.0, -1.0, -3.0}));
    legend.GetOptions().m_nRangingMethod = ColorObOpt::continuousOverRange;
    EXPECT_EQ(legend.GetLabelValues(), (std::vector<double>{3.0, 1.5, 0.0, -1.5, -3.0}));
}

// Two vector groups with their legends on in a 200 x 150 view: bars 111 pixels high and 38 apart.
class ColorLegendView : public ::testing::Test
{
protected:
    VectorContainer& AddGroup(const char* name, bool legend)
    {
        auto* group = new VectorContainer;
        group->SetName(name);
        group->AddNamedVector("V1", Vector(0, 0, 0), Vector(0.1, 0, 0));
        group->GetColorScale().GetOptions().m_nRangingMethod = ColorObOpt::continuousOverRange;
        group->m_bShowColorBar = legend;
        job.collection->GetBlobs().Add(group);
        return *group;
    }
    bool DrawnNear(CPoint at) const
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (job.surface->GetPixel(at.x + dx, at.y + dy) != ViewTestJob::kBackground)
                    return true;
        return false;
    }

    ViewTestJob job;
};

TEST_F(ColorLegendView, ShownLegendsStandFromTheRightWithTheirTitlesBelow)
{
    constexpr COLORREF kLabel = RGB(255, 255, 0);
    SetCurrentDoc(&job.document);
    job.document.m_labelFontColor = kLabel;
    VectorContainer& first = AddGroup("First", true);
    AddGroup("Off", false);
    AddGroup("Second", true);
    job.view.OnInitialUpdate();
    job.view.Render();
    // Above the vectors, which cross the middle of the view.
    const ColorObVX::Layout bar = ColorObVX::ComputeLayout(200, 150, 0);
    const int axis = (bar.left + bar.right) / 2, high = bar.top + 12;
    EXPECT_TRUE(DrawnNear({axis, high}));
    EXPECT_TRUE(DrawnNear({axis - bar.step, high}));
    EXPECT_FALSE(DrawnNear({axis - 2 * bar.step, high})); // the group with its legend off has none
    // The titles in the label colour under their bars' feet.
    EXPECT_TRUE(InkNear(*job.surface, {axis, bar.base + 10}, kLabel, 4));
    EXPECT_TRUE(InkNear(*job.surface, {axis - bar.step, bar.base + 10}, kLabel, 4));

    // Without the first legend the second one stands at the right edge.
    first.m_bShowColorBar = false;
    job.view.Render();
    EXPECT_TRUE(DrawnNear({axis, high}));
    EXPECT_FALSE(DrawnNear({axis - bar.step, high}));
    EXPECT_FALSE(InkNear(*job.surface, {axis - bar.step, bar.base + 10}, kLabel, 4));

    for (unsigned long i = 0; i < job.collection->GetBlobs().GetSize(); ++i)
        job.collection->GetBlobs().GetAt(i)->SetVisible(false, true);
    job.view.Render();
    EXPECT_FALSE(DrawnNear({axis, high}));
    SetCurrentDoc(nullptr);
}


// A legend's edit notification goes to its owner only: it opens no colorization dialog of its own.
TEST_F(ColorLegendView, EditingALegendOnlyTellsItsOwner)
{
    platform::ScriptedUiHost host;
    VectorContainer& group = AddGroup("G", true);
    EXPECT_NO_THROW(group.GetColorScale().OnEdit());
    host.VerifyAllAnswersUsed();
}
} // namespace
