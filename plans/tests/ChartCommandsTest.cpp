// "Save Chart to JPeg file": a chart of the active collection exported to a file or into the job,
// its window closed again, and a chart that is not there.
#include "CommandRunFixture.h"
#include "document/Collection.h"
#include "document/CollectionCharts.h"
#include "document/CollectionEmbeddedFiles.h"
#include "document/EmbeddedFile.h"
#include "reports/Wiggle.h"
#include "reports/charts/WiggleData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace chart_commands_test
{
namespace
{

class ChartCommands : public CommandRun
{
protected:
    Wiggle& MakeChart(const char* name)
    {
        CollectionCharts& charts = document.GetDatabase().GetActiveCollection()->GetCharts();
        ChartIndex index;
        EXPECT_TRUE(charts.CreateChart(2, index));
        Wiggle& chart = *charts.GetAt(index);
        chart.SetName(name);
        for (double v : {2.0, 4.0, 3.0}) {
            auto* item = new WiggleDataItem;
            item->label = "P";
            item->values.Create(1);
            item->values[0] = v;
            chart.GetData().Add(item);
        }
        return chart;
    }

    static bool IsJpeg(const std::vector<unsigned char>& bytes)
    {
        return bytes.size() > 4 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    }

    ScratchFolder folder;
};

TEST_F(ChartCommands, AChartIsSavedAsJpegOnDiskAndInTheJobWithItsWindowClosed)
{
    Wiggle& chart = MakeChart("Flatness");
    chart.OpenChartWindow();
    const std::string path = folder / "chart.jpg";
    ScratchFolder::Write(path, "old");
    const std::string active = document.GetDatabase().GetActiveCollection()->GetName().GetString();
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2880, {"flatness", path.c_str()});
    MPStep& embedded = AddStepWithTexts(plan, 2880, {"Flatness", ""});
    embedded.GetArgumentAt(1)->SetMode(0, 0, "New Embedded File", nullptr);
    SetText(embedded, 1, (active + "::chart.jpg").c_str());
    AddStepWithTexts(plan, 2880, {"Absent", (folder / "absent.jpg").c_str()});
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    EXPECT_EQ(Log(150), std::vector<std::string>{"Chart Not found"});
    EXPECT_FALSE(chart.IsHighlighted()) << "the window is closed after the export";
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(IsJpeg({std::istreambuf_iterator<char>(file), {}}));
    CollectionEmbeddedFiles& files = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
    EmbeddedFileIndex found;
    ASSERT_TRUE(files.FindByName("chart.jpg", found));
    const std::vector<BYTE> bytes = files.GetAt(found)->GetContent();
    EXPECT_TRUE(IsJpeg({bytes.begin(), bytes.end()}));
}

} // namespace
} // namespace chart_commands_test
