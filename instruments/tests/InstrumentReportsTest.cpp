// An instrument's face in the job: its observations and transform tables, renaming, the logged scale
// factor and its history, and the removal of the points it measured.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DViewLog.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptionsInstrument.h"

#include <gtest/gtest.h>

#include <vector>

namespace instrument_reports_test
{

class InstrumentReports : public ::testing::Test
{
protected:
    InstrumentReports()
    {
        job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        tracker = &job.AddTracker();
        tracker->GetMeasurements().EnsureLiveRecord();
        group = new Container;
        group->SetName("G");
        job.ActiveCollection().GetBlobs().Add(group);
        group->AddTarget(Vector(10, 20, 30), "P1", 0.0);
        group->AddTarget(Vector(-4, 5, 6), "P2", 0.0);
        group->AddTarget(Vector(7, 8, 9), "P3", 0.0);
    }
    ~InstrumentReports() override { job.host.VerifyAllAnswersUsed(); }

    TargetRef Point(int index) const { return TargetRef(group->GetRef(), TargetIndex(index)); }
    static CString Cell(const GReportTable& table, UINT row, UINT column)
    {
        int span = 1;
        bool out = false;
        return table.GetCellText(row, column, span, out);
    }
    static int Span(const GReportTable& table, UINT row, UINT column)
    {
        int span = 0;
        bool out = false;
        table.GetCellText(row, column, span, out);
        return span;
    }
    CString Number(double value, int decimals = -1) const
    {
        CString text;
        text.Format("%.*f", decimals < 0 ? job.doc.m_nDecimalPlaces : decimals, value);
        return text;
    }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    Container* group = nullptr;
};

TEST_F(InstrumentReports, ObservationsListEveryStoredRecordWithItsNotes)
{
    GReportTable empty;
    EXPECT_TRUE(tracker->HasReportTable());
    EXPECT_FALSE(tracker->GetReportTable(empty)); // nothing stored yet

    tracker->FabricateMeasurement(Point(0));
    tracker->FabricateMeasurement(Point(1));
    tracker->GetMeasurements().GetAt(2ul)->GetInfoLines().Add("first note");
    tracker->GetMeasurements().GetAt(2ul)->GetInfoLines().Add("second");
    GReportTable table;
    ASSERT_TRUE(tracker->GetReportTable(table));
    EXPECT_EQ(table.title, "Observations - " + tracker->GetFullName());
    EXPECT_EQ(table.widthPercent, 95);
    EXPECT_EQ(table.decimals, job.doc.m_nDecimalPlaces);

    const CString unit = job.doc.GetUnitsLabel();
    const std::vector<CString> headings = {"Collection", "Group",      "Target",      "X " + unit,
                                           "Y " + unit,  "Z " + unit,  "Offset1 " + unit, "Offset2 " + unit,
                                           "Date & Time"};
    for (UINT column = 0; column < headings.size(); ++column)
        EXPECT_EQ(Cell(table, 0, column), headings[column]) << column;
    EXPECT_EQ(Span(table, 0, 8), 2);
    EXPECT_EQ(Cell(table, 0, 10), "User");
    EXPECT_EQ(Cell(table, 0, 11), "Active");

    // Row 1: the first record, at its point.
    EXPECT_EQ(Cell(table, 1, 0), job.ActiveCollection().GetName());
    EXPECT_EQ(Cell(table, 1, 1), "G");
    EXPECT_EQ(Cell(table, 1, 2), "P1");
    EXPECT_EQ(Cell(table, 1, 3), Number(10));
    EXPECT_EQ(Cell(table, 1, 5), Number(30));
    EXPECT_EQ(Cell(table, 1, 10), "Fabricated");
    EXPECT_EQ(Cell(table, 1, 11), "Yes");
    // Row 2 the second record, row 3 its notes over the rest of the row.
    EXPECT_EQ(Cell(table, 2, 2), "P2");
    EXPECT_EQ(Cell(table, 3, 0), "");
    EXPECT_EQ(Cell(table, 3, 1), "first note; second");
    EXPECT_EQ(Span(table, 3, 1), 11);

    // Without notes asked for, no notes row.
    tracker->GetReportOptions().m_bMeasurementDetails = 0;
    GReportTable plain;
    ASSERT_TRUE(tracker->GetReportTable(plain));
    UINT rows = 0, columns = 0;
    plain.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(columns, 12u);
}

TEST_F(InstrumentReports, AnAngleOnlyFirstRecordGivesAngleHeadingsAndNoDistance)
{
    Theodolite& theodolite = job.AddTheodolite();
    theodolite.GetMeasurements().EnsureLiveRecord();
    theodolite.FabricateMeasurement(Point(2));
    ASSERT_GE(theodolite.GetMeasurements().GetSize(), 2ul);
    GReportTable table;
    ASSERT_TRUE(theodolite.GetReportTable(table));
    EXPECT_EQ(Cell(table, 0, 3), "Azimuth " + job.doc.GetAngleUnitsLabel());
    EXPECT_EQ(Cell(table, 0, 4), "Elevation " + job.doc.GetAngleUnitsLabel());
    EXPECT_EQ(Cell(table, 0, 5), "Distance " + job.doc.GetUnitsLabel());
    EXPECT_EQ(Cell(table, 1, 5), ""); // the theodolite measures no distance
}

TEST_F(InstrumentReports, TransformTableGivesThePlacementInTheWorkingFrameAndTheScale)
{
    Transform placement;
    placement.SetTranslationRotation(Vector(100, -50, 25), Vector(0, 0, 30));
    tracker->SetPlacement(placement);
    tracker->FabricateMeasurement(Point(0));
    tracker->SetScaleFactor(1.0000126);
    GReportTable table;
    EXPECT_TRUE(tracker->HasDetailReportTable());
    ASSERT_TRUE(tracker->GetDetailReportTable(table));
    EXPECT_EQ(table.title, "Transform - " + tracker->GetFullName());
    EXPECT_EQ(table.widthPercent, 90);
    EXPECT_EQ(Cell(table, 0, 0), "# Meas.");
    EXPECT_EQ(Cell(table, 0, 1), "1");
    EXPECT_EQ(Cell(table, 1, 0), "Position");
    EXPECT_EQ(Cell(table, 1, 1), "X");
    EXPECT_EQ(Cell(table, 2, 1), Number(100));
    EXPECT_EQ(Cell(table, 2, 2), Number(-50));
    EXPECT_EQ(Cell(table, 2, 3), Number(25));
    EXPECT_EQ(Cell(table, 3, 0), "Rotation");
    EXPECT_EQ(Cell(table, 3, 3), "Rz");
    EXPECT_EQ(Cell(table, 4, 3), Number(30));
    EXPECT_EQ(Cell(table, 5, 0), "Scale Factor");
    EXPECT_EQ(Cell(table, 5, 1), "1.000013"); // six decimals
    CStringArray notes;
    EXPECT_FALSE(tracker->GetNotes(notes));
}

TEST_F(InstrumentReports, RenameAsksWithTheNameAndCancelKeepsIt)
{
    tracker->SetName("Tracker");
    job.host.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_EQ(box.m_strPrompt, CString("Rename Instrument:"));
        EXPECT_EQ(box.m_strText, CString("Tracker"));
        box.m_strText = "Left tracker";
        box.EndDialog(IDOK);
    });
    tracker->Rename();
    EXPECT_EQ(tracker->GetName(), CString("Left tracker"));
    job.host.AnswerModal<DAskUser>([](DAskUser& box) {
        box.m_strText = "Other";
        box.EndDialog(IDCANCEL);
    });
    tracker->Rename();
    EXPECT_EQ(tracker->GetName(), CString("Left tracker"));
}

TEST_F(InstrumentReports, AChangedScaleFactorIsLoggedOnceAndShownInTheHistory)
{
    const int before = tracker->GetLog().GetCount();
    tracker->SetScaleFactor(1.0);
    EXPECT_EQ(tracker->GetLog().GetCount(), before); // unchanged: nothing logged
    tracker->SetScaleFactor(1.00001);
    tracker->SetScaleFactor(1.00001);
    ASSERT_EQ(tracker->GetLog().GetCount(), before + 1);
    const LogEntry& entry = tracker->GetLog().GetEntry(before);
    EXPECT_EQ(entry.GetTitle(), CString("Set Instrument Scale Factor: 1.000010000000"));
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eDataChange);

    job.host.AnswerModal<DViewLog>([&](DViewLog& viewer) {
        CString title;
        viewer.GetWindowText(title);
        EXPECT_EQ(title, "History for: " + tracker->GetFullName());
        const CStringArray& lines = viewer.GetLines();
        ASSERT_EQ(lines.GetSize(), before + 1);
        EXPECT_NE(lines[before].Find("Set Instrument Scale Factor: 1.000010000000"), -1);
        viewer.EndDialog(IDOK);
    });
    tracker->ShowHistory();
}

TEST_F(InstrumentReports, RemovingMeasuredPointsTakesEveryPointTheInstrumentMeasured)
{
    XYZDevice& other = job.AddTracker();
    other.GetMeasurements().EnsureLiveRecord();
    tracker->FabricateMeasurement(Point(0));
    tracker->FabricateMeasurement(Point(2));
    other.FabricateMeasurement(Point(1));
    other.FabricateMeasurement(Point(2)); // shared with the tracker: goes with it
    tracker->RemoveMeasuredPoints();
    ASSERT_EQ(group->GetTargets().GetSize(), 1ul);
    EXPECT_EQ(group->GetTargets().GetAt(0ul)->GetName(), CString("P2"));
    EXPECT_EQ(tracker->GetMeasurements().GetSize(), 1ul); // the live record alone
    EXPECT_EQ(other.GetMeasurements().GetSize(), 2ul);
}

} // namespace instrument_reports_test
