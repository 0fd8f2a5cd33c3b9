// Option sets drive the SPC chart control: what each kind tells the control, the statistics panel
// of the individual X chart, and their stored form.
#include "document/CTDoc.h"
#include "document/files/JobFileVersion.h"
#include "platform/archive/CArchive.h"
#include "reports/charts/CQAChart.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Draws small sets of subgroups through option sets into one CQAChart and checks what the chart
// control's model then holds: chart type, limit switches, display numbers and text lines. Data
// makes the input, the fixture holds the document and the chart, and Lines turns the model's
// numbered text lines into a list that can be compared in order. The fixture also makes its
// document the current one, with three decimal places, before a test draws. Tests of the stored
// form and of Clone leave the chart out and compare the fields of two option sets.
WiggleData Data(const std::vector<std::vector<double>>& subgroups)
{
    WiggleData data;
    int n = 0;
    for (const auto& values : subgroups) {
        auto* item = new WiggleDataItem;
        // Labels count from 1 by place in the list, and an empty subgroup takes a number too: {{},
        // {5}} gives P1 and P2.
        item->label.Format("P%d", ++n);
        // The array gets its size before the indexed writes below; for an empty subgroup that size
        // is 0 and the loop does not run.
        item->values.Create(int(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            item->values[int(i)] = values[i];
        data.Add(item);
    }
    return data;
}

// The map hands out its entries in key order, so text i of the result is line i + 1 of the chart.
// Keys 1, 2, 4 fail at 4, where 3 was expected; the check is an EXPECT, so the texts still come
// back for the caller to compare.
std::vector<std::string> Lines(const std::map<int, CString>& lines)
{
    std::vector<std::string> texts;
    int expected = 1;
    for (const auto& [index, text] : lines) {
        EXPECT_EQ(index, expected++) << "lines are numbered from 1 without gaps";
        texts.push_back(text.GetString());
    }
    return texts;
}

// Googletest builds a new fixture for each test, so document and chart start fresh. Within one
// test the same chart may be drawn several times, and the model then shows the latest drawing.
class ControlChartOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        // Set after OnNewDocument so that nothing done there can replace it. The statistics
        // expected below are written with these three decimals, such as "4.000"; the ordinate line
        // has two, "3.00".
        document.m_nDecimalPlaces = 3;
        SetCurrentDoc(&document);
    }
    // The document is a member of the fixture, so the global pointer is cleared before the
    // document is destroyed.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Returns a reference into the chart, so values read through it change with the next
    // DrawChart.
    const SpcChartModel& Model() const { return chart.GetChartControl().GetModel(); }
    std::vector<std::string> Panel() const { return Lines(Model().textLines); }

    CTDoc document;
    CQAChart chart;
};

TEST_F(ControlChartOptions, NewIndividualXChartShowsControlLimitsAndTheFullPanel)
{
    // No field is set here: the checks rest on the defaults, with control limits shown, an
    // ordinate of 3 and both tolerance limits switched off.
    WiggleOptIndivXMovingR options;
    // Mean 4, process sigma 2.5 / 1.128, so UCL 10.649 and LCL -2.649.
    ASSERT_TRUE(options.DrawChart(Data({{2}, {4}, {3}, {7}, {4}}), chart));
    EXPECT_EQ(Model().chartType, SpcChartModel::IndividualX);
    EXPECT_TRUE(Model().showControlLimits);
    EXPECT_DOUBLE_EQ(Model().ordinate, 3.0);
    EXPECT_FALSE(Model().highLimitOn);
    EXPECT_FALSE(Model().lowLimitOn);
    EXPECT_FALSE(Model().drawing) << "the drawing pass is ended";
    ASSERT_EQ(Model().subgroups.size(), 5u);
    // Labels are addressed from 1: entry 4 is the fourth subgroup's P4, where counting from 0
    // would find P5.
    EXPECT_EQ(Model().labels.at(4), CString("P4"));

    // Worked from deviations -2, 0, -1, 3, 0: sample sigma is the root of 14 / 4 = 1.871, skewness
    // is 3.6 / 2.8^1.5 = 0.768, and kurtosis is 19.6 / 7.84 - 3 = -0.5. The order of the lines is
    // part of the check.
    const std::vector<std::string> expected{
        "Ordinate: 3.00",
        "UCL: 10.649",
        "LCL: -2.649",
        "Sample Sigma: 1.871",
        "Process Sigma: 2.216",
        "Maximum: 7.000",
        "Average: 4.000",
        "Minimum: 2.000",
        "Cp: 0.000 Cpk: 0.000", // no tolerance limits: the control's answers hold no number
        "Skewness: 0.768",
        "Kurtosis: -0.500",
    };
    const std::vector<std::string> panel = Panel();
    // Must stop the test on an empty panel, since panel[0] and begin() + 1 below need at least one
    // line.
    ASSERT_FALSE(panel.empty());
    EXPECT_FALSE(panel[0].empty()) << "the program's identification heads the panel";
    EXPECT_EQ(std::vector<std::string>(panel.begin() + 1, panel.end()), expected);
}

TEST_F(ControlChartOptions, PanelLinesFollowTheLimitSwitches)
{
    // The texts in present and absent are beginnings of panel lines; "USL: 10.000" also fixes the
    // number, "Ordinate" only the line's presence.
    struct Case {
        int controlLimits, high, low;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {0, 0, 0, {"Sample Sigma"}, {"Ordinate", "UCL", "LCL", "USL", "LSL"}},
        {1, 1, 0, {"Ordinate", "USL: 10.000"}, {"LSL"}},
        {1, 1, 1, {"USL: 10.000", "LSL: -2.500"}, {}},
    };
    for (const Case& c : cases) {
        WiggleOptIndivXMovingR options;
        options.showControlLimits = c.controlLimits;
        options.highLimitOn = c.high;
        // Both limit values are set in every case, whatever the switches say. A missing USL or LSL
        // line therefore shows that the switch decides, not the value.
        options.highLimit = 10.0;
        options.lowLimitOn = c.low;
        options.lowLimit = -2.5;
        options.DrawChart(Data({{2}, {4}, {3}}), chart);
        EXPECT_EQ(Model().showControlLimits, c.controlLimits != 0) << "the control is told";
        const std::vector<std::string> panel = Panel();
        // Gives the place of the first line that begins with the text, or -1. Calling rfind with
        // position 0 tries the start of the line only, so a match further inside does not count.
        const auto find = [&panel](const std::string& start) {
            for (std::size_t i = 0; i < panel.size(); ++i)
                if (panel[i].rfind(start, 0) == 0)
                    return int(i);
            return -1;
        };
        for (const std::string& line : c.present)
            EXPECT_GE(find(line), 0) << line;
        for (const std::string& line : c.absent)
            EXPECT_EQ(find(line), -1) << line;
        // The order can be compared only when both lines are there: without LSL its -1 would fail
        // the comparison for no reason.
        if (c.high && c.low) {
            EXPECT_LT(find("USL"), find("LSL"));
        }
    }
}

TEST_F(ControlChartOptions, NotesFollowKurtosisAndCapabilityUsesTheLimits)
{
    WiggleOptIndivXMovingR options;
    options.highLimitOn = 1;
    options.highLimit = 9.0;
    options.lowLimitOn = 1;
    options.lowLimit = 0.0;
    // An empty note must keep a line of its own, so the panel has to end in Kurtosis, "" and the
    // second note.
    options.notes.Add("");
    options.notes.Add("1: VX Tracker");
    options.DrawChart(Data({{2}, {4}, {3}, {7}, {4}}), chart);
    const std::vector<std::string> panel = Panel();
    // Guards the subtraction below: size() is unsigned, and size() - 3 on a shorter panel would
    // wrap to a huge index.
    ASSERT_GE(panel.size(), 3u);
    EXPECT_EQ(panel[panel.size() - 3].rfind("Kurtosis: ", 0), 0u);
    EXPECT_EQ(panel[panel.size() - 2], "");
    EXPECT_EQ(panel.back(), "1: VX Tracker");
    // Cp = 9 / (6 x 2.2163), Cpk = 4 / (3 x 2.2163).
    EXPECT_NE(std::find(panel.begin(), panel.end(), "Cp: 0.677 Cpk: 0.602"), panel.end());
}

TEST_F(ControlChartOptions, AStatisticTheControlCannotGiveIsWrittenAsTheNumberItsAnswerHolds)
{
    // One value has an average but no spread and no moving range. The panel still writes the sigma
    // and UCL lines, with 0.000, while 12.34567 is rounded to 12.346.
    WiggleOptIndivXMovingR options;
    options.DrawChart(Data({{12.34567}}), chart);
    const std::vector<std::string> panel = Panel();
    ASSERT_FALSE(panel.empty());
    EXPECT_EQ(panel.front(), std::string(ProgramIdentificationText().GetString())) << "the program's name and release";
    EXPECT_NE(panel.front().find(ProgramVersionText().GetString()), std::string::npos);
    EXPECT_NE(std::find(panel.begin(), panel.end(), "Average: 12.346"), panel.end());
    EXPECT_NE(std::find(panel.begin(), panel.end(), "Sample Sigma: 0.000"), panel.end());
    EXPECT_NE(std::find(panel.begin(), panel.end(), "UCL: 0.000"), panel.end());
}

TEST_F(ControlChartOptions, RunChartWritesNoTextLines)
{
    // The control limits and the ordinate still reach the control with this kind; only the text
    // lines stay away.
    WiggleOptRun options;
    ASSERT_TRUE(options.DrawChart(Data({{1}, {2}}), chart));
    EXPECT_EQ(Model().chartType, SpcChartModel::Run);
    EXPECT_TRUE(Model().textLines.empty());
    EXPECT_TRUE(Model().showControlLimits);
    EXPECT_DOUBLE_EQ(Model().ordinate, 3.0);
}

TEST_F(ControlChartOptions, BullseyeSendsScaleOriginAndRings)
{
    WiggleOptBullseye options;
    options.manualScale = 1;
    options.scaleRadius = 10.0;
    options.manualOrigin = 1;
    options.origin = Vector2D(1.5, -2.0);
    options.lowLimitOn = 0;
    // highLimit itself is not set here, so the 5.0 expected in entry 18 agrees with the set's
    // default, which the Clone test also reads.
    options.highLimitOn = 1;
    options.xAxisLabel = "dX";
    options.yAxisLabel = "dY";
    ASSERT_TRUE(options.DrawChart(Data({{1, 2}, {-1, 0.5}}), chart));
    EXPECT_EQ(Model().chartType, SpcChartModel::Bullseye);
    // Differs from the individual X and run charts, whose default sets leave the control limits
    // shown.
    EXPECT_FALSE(Model().showControlLimits);
    const auto& s = Model().display;
    // One radius becomes four numbers: entries 10 and 11 hold +10, entries 12 and 13 hold -10. The
    // origin of (1.5, -2.0) does not shift them.
    EXPECT_DOUBLE_EQ(s.at(10), 10.0);
    EXPECT_DOUBLE_EQ(s.at(12), -10.0);
    EXPECT_DOUBLE_EQ(s.at(11), 10.0);
    EXPECT_DOUBLE_EQ(s.at(13), -10.0);
    EXPECT_DOUBLE_EQ(s.at(14), 1.5);
    EXPECT_DOUBLE_EQ(s.at(15), -2.0);
    EXPECT_TRUE(IsChartAutomaticValue(s.at(16))) << "ring 1 hidden";
    EXPECT_TRUE(IsChartAutomaticValue(s.at(17)));
    EXPECT_DOUBLE_EQ(s.at(18), 5.0);
    EXPECT_EQ(Lines(Model().textLines), (std::vector<std::string>{"dX", "dY"}));

    // scaleRadius is still 10 and the chart is the same, so the automatic values must replace the
    // numbers left by the first drawing.
    options.manualScale = 0;
    options.DrawChart(Data({{1, 2}}), chart);
    for (int id : {10, 11, 12, 13})
        EXPECT_TRUE(IsChartAutomaticValue(Model().display.at(id))) << id;
}

TEST_F(ControlChartOptions, EmptySubgroupsAreSkippedWithoutShiftingLaterOnes)
{
    WiggleOptIndivXMovingR options;
    // Leaves three subgroups in the chart, so the count of 1 after the second drawing also shows
    // that old subgroups are dropped.
    options.DrawChart(Data({{1}, {2}, {3}}), chart);
    EXPECT_EQ(Model().subgroups.size(), 3u);
    // A subgroup without values is not sent; the next one is addressed by its place in the list,
    // which the control does not have, so it receives nothing rather than another's values.
    options.DrawChart(Data({{}, {5}}), chart);
    ASSERT_EQ(Model().subgroups.size(), 1u);
    EXPECT_TRUE(Model().subgroups[0].empty());
}

// WriteObject stores the object's class with its fields, so ReadObject can build the right kind
// without being told one. The caller owns the result and finds the kind by dynamic_cast; if
// loading throws before reset, the result is null and that cast gives null too.
std::unique_ptr<CObject> RoundTrip(const WiggleOpt& options)
{
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) { ar.WriteObject(&options); });
    std::unique_ptr<CObject> read;
    EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { read.reset(ar.ReadObject(nullptr)); }), 0u);
    return read;
}

TEST_F(ControlChartOptions, OptionSetsStoreEveryFieldWithTheirClass)
{
    WiggleOptBullseye bullseye;
    bullseye.name = "Chart 1";
    bullseye.title = "Title";
    bullseye.subtitle = "Sub";
    bullseye.notes.Add("note");
    bullseye.xAxisLabel = "x";
    bullseye.yAxisLabel = "y";
    bullseye.rainbowColoring = 1;
    bullseye.showControlLimits = 0;
    bullseye.controlLimitOrdinate = 2.5;
    bullseye.lowLimitOn = 1;
    bullseye.lowLimit = 0.5;
    bullseye.highLimitOn = 1;
    // Differs from the default of 5.0, so a limit that was lost in the archive would not pass
    // unnoticed.
    bullseye.highLimit = 7.0;
    bullseye.manualScale = 1;
    bullseye.scaleRadius = 4.0;
    bullseye.manualOrigin = 0;
    // The coordinates are unequal, so reading them in the wrong order would put 3 in y, where 4 is
    // expected.
    bullseye.origin = Vector2D(3, 4);
    const std::unique_ptr<CObject> read = RoundTrip(bullseye);
    auto* back = dynamic_cast<WiggleOptBullseye*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name, CString("Chart 1"));
    EXPECT_EQ(back->subtitle, CString("Sub"));
    ASSERT_EQ(back->notes.GetSize(), 1);
    EXPECT_EQ(back->notes[0], CString("note"));
    EXPECT_EQ(back->yAxisLabel, CString("y"));
    EXPECT_EQ(back->rainbowColoring, 1);
    EXPECT_EQ(back->showControlLimits, 0);
    EXPECT_DOUBLE_EQ(back->controlLimitOrdinate, 2.5);
    EXPECT_DOUBLE_EQ(back->lowLimit, 0.5);
    EXPECT_DOUBLE_EQ(back->highLimit, 7.0);
    EXPECT_EQ(back->manualScale, 1);
    EXPECT_DOUBLE_EQ(back->scaleRadius, 4.0);
    EXPECT_EQ(back->manualOrigin, 0);
    EXPECT_DOUBLE_EQ(back->origin.y, 4.0);

    const std::unique_ptr<CObject> run = RoundTrip(WiggleOptRun());
    EXPECT_NE(dynamic_cast<WiggleOptRun*>(run.get()), nullptr);
}

TEST_F(ControlChartOptions, CloneCopiesFieldsAndKind)
{
    WiggleOptBullseye bullseye;
    bullseye.notes.Add("a");
    bullseye.scaleRadius = 2.0;
    // Clone hands over a new object through a base pointer; the unique_ptr takes ownership, and
    // back only looks into it.
    std::unique_ptr<WiggleOpt> copy(bullseye.Clone());
    auto* back = dynamic_cast<WiggleOptBullseye*>(copy.get());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->scaleRadius, 2.0);
    EXPECT_DOUBLE_EQ(back->highLimit, 5.0);
    // Added after the copy was made: if both sets shared one list, the copy would count 2 notes.
    bullseye.notes.Add("b");
    EXPECT_EQ(back->notes.GetSize(), 1) << "the notes are a copy";
    EXPECT_EQ(WiggleOptBullseye().GetValuesPerItem(), 2);
    EXPECT_EQ(WiggleOptRun().GetValuesPerItem(), 1);
}

} // namespace
