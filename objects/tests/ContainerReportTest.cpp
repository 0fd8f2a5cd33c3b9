#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "reports/GReportTable.h"
#include "reports/GReportTableCell.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class PointGroupReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.GetDatabase().CreateDefaultCollection();
        group = new Container;
        group->SetName("G");
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
    }

    std::string Text(UINT row, UINT column) const
    {
        int span = 0;
        bool out = false;
        return table.GetCellText(row, column, span, out).GetString();
    }
    double Number(UINT row, UINT column) const { return std::stod(Text(row, column)); }
    int Span(UINT row, UINT column) const
    {
        int span = 0;
        bool out = false;
        table.GetCellText(row, column, span, out);
        return span;
    }
    // The texts of a row from column 2 to the last cell.
    std::vector<std::string> HeadingLabels() const
    {
        UINT rows = 0, columns = 0;
        table.GetDimensions(rows, columns);
        std::vector<std::string> labels;
        for (UINT c = 2; c < columns; ++c) {
            GReportTableCell* cell = nullptr;
            if (table.FindCell(0, c, cell))
                labels.push_back(Text(0, c));
        }
        return labels;
    }
    std::vector<std::string> PointColumn(UINT firstRow, UINT count) const
    {
        std::vector<std::string> names;
        for (UINT r = firstRow; r < firstRow + count; ++r)
            names.push_back(Text(r, 0));
        return names;
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    Container* group = nullptr;
    GReportTable table;
};

TEST_F(PointGroupReport, HeadingsFollowTheOptionsAndWhatThePointsHold)
{
    struct Case {
        const char* what;
        std::function<void(ReportOptionsXYZUncert&)> set;
        bool samples;
        bool notes;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"uncertainty asked but no point has samples", [](auto&) {}, false, false, {"X", "Y", "Z"}},
        {"notes asked but no point has notes", [](auto& o) { o.m_bNotes = 1; }, false, false, {"X", "Y", "Z"}},
        {"notes present", [](auto& o) { o.m_bNotes = 1; }, false, true, {"X", "Y", "Z", "Notes"}},
        {"X and Z only: no magnitude", [](auto& o) { o.m_bComponent2 = 0; }, true, false, {"X", "Z", "Ux", "Uz"}},
        {"offsets and full uncertainty",
         [](auto& o) { o.m_bOffsets = 1; },
         true,
         false,
         {"X", "Y", "Z", "Offset1", "Offset2", "Ux", "Uy", "Uz", "Mag"}},
        {"cylindrical",
         [](auto& o) { o.m_nCoordinateSystem = ReportOptionsXYZUncert::cylindrical; },
         true,
         false,
         {"R", "Theta", "Z", "Ur", "Ut", "Uz", "Mag"}},
        {"polar without uncertainty",
         [](auto& o) {
             o.m_nCoordinateSystem = ReportOptionsXYZUncert::polar;
             o.m_bUncertainty = 0;
         },
         true,
         false,
         {"R", "Theta", "Phi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* made = new Container;
        made->SetName(c.what);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(made);
        Container& g = *made;
        g.AddTarget(Vector(1, 2, 3), "P1", 0.0);
        if (c.samples) {
            g.GetTargets().GetAt(0)->GetUncertaintyField().AddSample(Vector(0.1, 0.2, 0.3));
            g.GetTargets().GetAt(0)->GetUncertaintyField().AddSample(Vector(-0.1, -0.2, -0.3));
        }
        if (c.notes)
            g.GetTargets().GetAt(0)->GetNoteLines().Add("n");
        c.set(g.GetReportOptions());
        table.Clear();
        ASSERT_TRUE(g.GetReportTable(table));
        EXPECT_EQ(Text(0, 0), "Point Name");
        EXPECT_EQ(Span(0, 0), 2);
        EXPECT_EQ(HeadingLabels(), c.labels);
        EXPECT_EQ(table.GetHeaderRowCount(), 1);
    }
}

TEST_F(PointGroupReport, RowsAreSortedByNumberedNamesOrFollowTheIndices)
{
    for (const char* name : {"P10", "P2", "P1"})
        group->AddTarget(Vector(), name, 0.0);
    ASSERT_TRUE(group->GetReportTable(table));
    EXPECT_EQ(table.title, "Point Group - A::G");
    EXPECT_EQ(PointColumn(1, 3), (std::vector<std::string>{"P1", "P2", "P10"}));
    EXPECT_FALSE(table.truncated);

    group->GetReportOptions().m_bSortByName = 0;
    table.Clear();
    group->GetReportTable(table);
    EXPECT_EQ(PointColumn(1, 3), (std::vector<std::string>{"P10", "P2", "P1"}));
}

TEST_F(PointGroupReport, ALimitedTableReportsTheFirstPointsByIndexAndSaysSortingIsOff)
{
    for (const char* name : {"P10", "P2", "P1"})
        group->AddTarget(Vector(), name, 0.0);
    table.maxRows = 2;
    ASSERT_TRUE(group->GetReportTable(table));
    EXPECT_TRUE(table.truncated);
    EXPECT_EQ(PointColumn(1, 2), (std::vector<std::string>{"P10", "P2"}));
    EXPECT_EQ(Text(3, 0), "...SORTING DEACTIVATED...");
    GReportTableCell* cell = nullptr;
    ASSERT_TRUE(table.FindCell(3, 0, cell));
    COLORREF background = 0;
    ASSERT_TRUE(cell->GetBackgroundColor(background));
    EXPECT_EQ(background, COLORREF(0x00FFFF));
    EXPECT_EQ(cell->GetColumnSpan(), 6); // the five columns 0..4 written, plus one

    // Without sorting asked for there is nothing to say.
    GReportTable unsorted;
    unsorted.maxRows = 2;
    group->GetReportOptions().m_bSortByName = 0;
    group->GetReportTable(unsorted);
    UINT rows = 0, columns = 0;
    unsorted.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 3u);

    // A single reported point has no order to lose: no yellow row.
    GReportTable single;
    single.maxRows = 1;
    group->GetReportOptions().m_bSortByName = 1;
    group->GetReportTable(single);
    EXPECT_TRUE(single.truncated);
    single.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 2u) << "headings and P10 only";
}

TEST_F(PointGroupReport, CoordinatesAreInTheWorkingFrameAndItsCoordinateSystem)
{
    // Working frame: origin (10, 0, 0), turned 90 degrees about Z; world (8, 0, 5) is working (0, 2, 5).
    auto* frame = new Frame;
    frame->SetName("W");
    Transform placement;
    placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    placement.SetTranslation(Vector(10, 0, 0));
    frame->SetTransform(placement);
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(frame);
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    group->AddTarget(Vector(8, 0, 5), "P1", 0.0);

    group->GetReportTable(table);
    EXPECT_NEAR(Number(1, 2), 0.0, 1e-6);
    EXPECT_NEAR(Number(1, 3), 2.0, 1e-6);
    EXPECT_NEAR(Number(1, 4), 5.0, 1e-6);

    group->GetReportOptions().m_nCoordinateSystem = ReportOptionsXYZUncert::cylindrical;
    table.Clear();
    group->GetReportTable(table);
    EXPECT_NEAR(Number(1, 2), 2.0, 1e-6);  // R
    EXPECT_NEAR(Number(1, 3), 90.0, 1e-6); // Theta in degrees
    EXPECT_NEAR(Number(1, 4), 5.0, 1e-6);  // Z
}

TEST_F(PointGroupReport, MeasurementsFollowTheirPointUnderTheirOwnHeadings)
{
    auto* instrument = new Instrument;
    doc.GetDatabase().GetActiveCollection()->GetInstruments().Add(instrument);
    auto* measurement = new Measurement;
    measurement->SetTime(1000);
    measurement->SetInstrument(instrument);
    instrument->GetMeasurements().Add(measurement);
    group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
    group->AddTarget(Vector(4, 5, 6), "P2", 0.0);
    group->GetTargets().GetAt(0)->GetMeasurementList().Add(
        new MeasurementRef(instrument->GetRef(), MeasurementIndex(0)));
    group->GetReportOptions().m_bMeasurements = 1;

    ASSERT_TRUE(group->GetReportTable(table));
    EXPECT_EQ(table.GetHeaderRowCount(), 2);
    // The first heading row is centred; the measurements' heading keeps a cell's own alignment.
    GReportTableCell* heading = nullptr;
    ASSERT_TRUE(table.FindCell(0, 0, heading));
    EXPECT_EQ(heading->GetAlignment(), 1);
    ASSERT_TRUE(table.FindCell(1, 2, heading));
    EXPECT_EQ(heading->GetAlignment(), GReportTableCell(&table).GetAlignment());
    EXPECT_EQ(Text(1, 2), "Instrument");
    EXPECT_EQ(Text(1, 3), "Date & Time");
    EXPECT_EQ(Text(1, 5), "Ob 1");
    EXPECT_EQ(Text(1, 9), "Active");
    // P1, its measurement and the detail row, then P2.
    EXPECT_EQ(Text(2, 0), "P1");
    EXPECT_EQ(Text(3, 2), std::string(instrument->GetShortName().GetString()));
    EXPECT_EQ(Text(3, 3), std::string(measurement->GetTimeText().GetString()));
    EXPECT_EQ(Text(3, 9), "Yes");
    CStringArray lines;
    measurement->GetDetailLines(lines);
    ASSERT_GT(lines.GetSize(), 0);
    EXPECT_NE(Text(4, 2).find("Instrument:"), std::string::npos);
    EXPECT_EQ(Span(4, 2), 10); // up to the last column 11
    EXPECT_EQ(Text(5, 0), "P2");
    GReportTableCell* cell = nullptr;
    ASSERT_TRUE(table.FindCell(3, 2, cell));
    COLORREF background = 0;
    ASSERT_TRUE(cell->GetBackgroundColor(background));
    EXPECT_EQ(background, COLORREF(0xF0EBEB));
    ASSERT_TRUE(table.FindCell(2, 2, cell));
    EXPECT_TRUE(cell->GetBorders() & 2) << "the point's row is underlined";
}

} // namespace
