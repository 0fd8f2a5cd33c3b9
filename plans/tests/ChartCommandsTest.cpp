// Charts made from the vectors of a vector group (components in the working frame's axes, names made
// free, templates), and "Save Chart to JPeg file" to a file or into the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "reports/Wiggle.h"
#include "reports/charts/WiggleData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace chart_commands_test
{
namespace
{

// Runs plan steps that build charts from a vector group or export a chart as JPEG, then checks
// what they leave in the job. Helpers plant a chart, a vector group and a turned working frame in
// the active collection; the steps refer to these by name, so planting must come before the plan
// runs. Steps run in order and see what earlier ones made, so a step can collide with or copy a
// chart from a step before it. The tests then read step statuses and look the results up by name.
class ChartCommands : public CommandRun
{
protected:
    // Returns a reference to the collection's own chart, not a copy, so a test can still watch its
    // window after the plan has run.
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

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    // Vectors (1, 2, 3) "A" and (0, 0, 4) "B" with its direction flag off; the working frame turned
    // 90 degrees about Z (world = (-y, x, z)), so that A is (2, -1, 3) in its axes.
    void PlantGroup()
    {
        auto* group = new VectorContainer;
        group->SetName("Devs");
        group->AddVector(new GVector("A", Vector(0, 0, 0), Vector(1, 2, 3), 1));
        // The cleared flag affects the charted magnitude but not the components: B charts as 4
        // along Z and as -4 by magnitude.
        group->AddVector(new GVector("B", Vector(1, 0, 0), Vector(0, 0, 4), 0));
        Active().GetBlobs().Add(group);
        auto* frame = new Frame;
        frame->SetName("W");
        Transform placement;
        // A component is the dot product with a frame axis: for A, 2 along X (1*0 + 2*1), -1 along
        // Y (1*-1 + 2*0) and 3 along Z. World axes would give 1 and 2 instead, so the turn tells
        // the two apart.
        placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        frame->SetTransform(placement);
        Active().GetBlobs().Add(frame);
        BlobRef ref;
        // The lookup fills the reference that SetWorkingFrame needs. A failed ASSERT here ends
        // this helper, not the test that called it.
        ASSERT_TRUE(document.FindObjectInActiveCollection("W", RUNTIME_CLASS(Frame), ref));
        ASSERT_TRUE(document.SetWorkingFrame(ref));
    }

    // Gives null when no chart has the name; the tests also use that to show that a refused step
    // left no chart behind.
    Wiggle* Chart(const char* name)
    {
        ChartIndex found;
        return Active().GetCharts().FindByName(name, found) ? Active().GetCharts().GetAt(found) : nullptr;
    }

    // One row per chart item and one column per value, so an item with a component and an
    // auxiliary one reads {2, -1}, and a chart without items gives no rows.
    static std::vector<std::vector<double>> Values(const Wiggle& chart)
    {
        std::vector<std::vector<double>> rows;
        for (unsigned long i = 0; i < chart.GetData().GetSize(); ++i) {
            const WiggleDataItem& item = *chart.GetData().GetAt(i);
            std::vector<double> row;
            for (int k = 0; k < item.values.GetSize(); ++k)
                row.push_back(item.values[k]);
            rows.push_back(row);
        }
        return rows;
    }

    static bool IsJpeg(const std::vector<unsigned char>& bytes)
    {
        // FF D8 is the JPEG start-of-image marker. The size is tested first so that empty or very
        // short content is refused before a byte is indexed.
        return bytes.size() > 4 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    }

    ScratchFolder folder;
};

TEST_F(ChartCommands, ChartsFromAVectorGroupTakeTheComponentsAndAFreeName)
{
    PlantGroup();
    MakeChart("Run");
    MPWrapper& plan = NewCurrentPlan();
    // The texts are, in order, the new name, vector group, chart type, component, auxiliary
    // component, template and whether to show the window. "Run" is taken, so this chart becomes
    // "Run*", which step 4 uses as its template and must therefore follow.
    AddStepWithTexts(plan, 2881, {"Run", "Devs", "Bullseye Chart", "X", "Y", "", "FALSE"});    // 0
    AddStepWithTexts(plan, 2881, {"Run", "Devs", "Run Chart", "Magnitude", "X", "", "FALSE"}); // 1
    // A template text of blanks counts as no template: this step succeeds, while the unknown name
    // in step 5 fails.
    AddStepWithTexts(plan, 2881, {"Run", "Devs", "Bullseye Chart", "Z", "W", "  ", "FALSE"});  // 2
    // "Q" names no component, yet the step succeeds and leaves a chart with no items.
    AddStepWithTexts(plan, 2881, {"Empty", "Devs", "Run Chart", "Q", "R", "", "FALSE"});       // 3
    AddStepWithTexts(plan, 2881, {"Copy", "Devs", "Run Chart", "X", "", "Run*", "FALSE"});     // 4
    AddStepWithTexts(plan, 2881, {"None", "Devs", "Run Chart", "X", "", "Missing", "FALSE"});  // 5
    AddStepWithTexts(plan, 2881, {"Bad", "Devs", "Pie Chart", "X", "", "", "FALSE"});          // 6
    AddStepWithTexts(plan, 2881, {"Lost", "Nowhere", "Run Chart", "X", "", "", "FALSE"});      // 7
    // A failing step does not stop the run: steps 5 to 7 each get to log their own refusal.
    ASSERT_TRUE(RunPlan(plan));

    for (int step = 0; step <= 4; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
    for (int step = 5; step <= 7; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kFailure) << step;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Template Chart Not found", "Invalid chart type",
                                                  "Unable to locate Vector Group Nowhere"}));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 0).m_value, CString("Run*"));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 0).m_value, CString("Run**"));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 2, 0).m_value, CString("Run***"));
    using Rows = std::vector<std::vector<double>>;
    ASSERT_NE(Chart("Run*"), nullptr);
    EXPECT_EQ(Values(*Chart("Run*")), (Rows{{2, -1}, {0, 0}}));
    EXPECT_EQ(Chart("Run*")->GetData().GetAt(1)->label, CString("B"));
    EXPECT_EQ(Values(*Chart("Run**")), (Rows{{std::sqrt(14.0)}, {-4}})) << "no aux value outside bullseye charts";
    EXPECT_EQ(Values(*Chart("Run***")), (Rows{{3}, {4}})) << "an aux text that names no component";
    EXPECT_EQ(Values(*Chart("Empty")), Rows{});
    ASSERT_NE(Chart("Copy"), nullptr);
    EXPECT_EQ(Chart("Copy")->GetOptions().GetValuesPerItem(), Chart("Run*")->GetOptions().GetValuesPerItem())
        << "the template's kind";
    // The template gives the kind of chart, not its data: with the auxiliary text blank, the items
    // hold X alone, although those of "Run*" hold pairs.
    EXPECT_EQ(Values(*Chart("Copy")), (Rows{{2}, {0}}));
    EXPECT_EQ(Chart("None"), nullptr);
    EXPECT_EQ(Chart("Bad"), nullptr);
}

TEST_F(ChartCommands, ShowInterfaceOpensTheNewChartsWindow)
{
    PlantGroup();
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2881, {"Shown", "Devs", "Run Chart", "Z", "", "", "TRUE"});
    AddStepWithTexts(plan, 2881, {"Hidden", "Devs", "Run Chart", "Z", "", "", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    ASSERT_NE(Chart("Shown"), nullptr);
    ASSERT_NE(Chart("Hidden"), nullptr);
    // The highlight flag is how these tests tell whether a chart's window is open.
    EXPECT_TRUE(Chart("Shown")->IsHighlighted());
    EXPECT_FALSE(Chart("Hidden")->IsHighlighted());
}

TEST_F(ChartCommands, AChartIsSavedAsJpegOnDiskAndInTheJobWithItsWindowClosed)
{
    Wiggle& chart = MakeChart("Flatness");
    chart.OpenChartWindow();
    const std::string path = folder / "chart.jpg";
    // The file already exists with content that fails IsJpeg, so the check below passes only if
    // the export replaced it.
    ScratchFolder::Write(path, "old");
    const std::string active = document.GetDatabase().GetActiveCollection()->GetName().GetString();
    MPWrapper& plan = NewCurrentPlan();
    // The lower-case name still finds "Flatness", so chart names are matched without regard to
    // case.
    AddStepWithTexts(plan, 2880, {"flatness", path.c_str()});
    MPStep& embedded = AddStepWithTexts(plan, 2880, {"Flatness", ""});
    // The argument is switched to an embedded file before its text is set, so that the text names
    // a collection and a file in the job, not a path on disk.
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
