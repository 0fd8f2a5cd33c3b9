// A vector group's report tables: the comparison entries in the working frame against the colour
// scale's tolerance, the row limit, the titles, and the text report's refusal.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Frame.h"
#include "objects/VectorContainer.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "quillon/ReportWord.h"
#include "reports/GReportTable.h"
#include "reports/ReportHelperPointCompare.h"
#include "reports/ReportOptionsABDelta.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/WordDocumentReader.h"

#include <gtest/gtest.h>

namespace vector_group_reports_test
{
// Five vectors whose signed lengths fall inside, on and beyond limits of 1 and -1, in a document
// with a moved and turned working frame. World and working coordinates therefore differ, and a
// missed conversion shows up in the entries.
class VectorGroupReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        // The working frame: origin (10, 0, 0), turned 90 degrees about Z (working X = world Y).
        auto* frame = new Frame;
        frame->SetName("W");
        Transform placement;
        placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        placement.SetTranslation(Vector(10, 0, 0));
        frame->SetTransform(placement);
        Objects().Add(frame);
        // The working frame is chosen by reference, after the frame has been named, placed and
        // added to the collection.
        ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));

        group = new VectorContainer;
        group->SetName("Gaps");
        Objects().Add(group);
        // A reference to the group's own scale options, so the limits set here are the ones the
        // reports check against.
        ColorObOpt& scale = group->GetColorScale().GetOptions();
        scale.m_dHighTolerance = 1.0;
        scale.m_dLowTolerance = -1.0;
        // Signed lengths 0.5, 1.0 (on the limit), 2.0, -3.0 (direction flag 0), 0.25.
        group->AddNamedVector("V0", Vector(10, 1, 0), Vector(0, 0.5, 0));
        group->AddNamedVector("V1", Vector(11, 0, 0), Vector(1, 0, 0));
        group->AddNamedVector("V2", Vector(10, 0, 2), Vector(0, 0, 2));
        // The points are 3 apart; the last argument, 0, is the direction flag that makes the
        // signed length -3.
        group->AddVectorBetweenPoints("V3", Vector(10, 0, 0), Vector(10, 3, 0), 0);
        group->AddNamedVector("V4", Vector(10, 0, 0), Vector(0, 0, 0.25));
    }
    // The document is a member of the fixture and goes with it, so it must not stay the current
    // one.
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Keeps the order of the entries, so a comparison with a list checks both which vectors were
    // chosen and their sequence.
    std::vector<CString> Names(const ReportHelperPointCompare& compare) const
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < compare.m_entries.GetSize(); ++i)
            names.push_back(compare.m_entries[i].m_name);
        return names;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    VectorContainer* group = nullptr;
};

TEST_F(VectorGroupReports, EntriesAreBeginAndEndInTheWorkingFrameCheckedAgainstTheScalesTolerance)
{
    ReportHelperPointCompare compare(group->GetReportOptions());
    GReportTable table;
    EXPECT_EQ(group->FillPointCompare(compare, table), 1);
    ASSERT_EQ(compare.m_entries.GetSize(), 5u);
    EXPECT_EQ(compare.m_labelA, "Begin");
    EXPECT_EQ(compare.m_labelB, "End");
    EXPECT_TRUE(compare.m_aboutZero);
    EXPECT_FALSE(table.truncated);

    // V0: world base (10, 1, 0) is working (1, 0, 0); world +Y is working +X.
    const ReportHelperEntry& v0 = compare.m_entries[0];
    // Base minus origin is (0, 1, 0). Its dot products with the frame's axes (0, 1, 0), (-1, 0, 0)
    // and (0, 0, 1) give (1, 0, 0). The delta is only turned, not shifted by the origin.
    ExpectVectorNear(v0.m_pointA, Vector(1, 0, 0));
    ExpectVectorNear(v0.m_delta, Vector(0.5, 0, 0));
    // The end is the begin plus the delta: 1 + 0.5 = 1.5 along working X.
    ExpectVectorNear(v0.m_pointB, Vector(1.5, 0, 0));
    EXPECT_DOUBLE_EQ(v0.m_magnitude, 0.5);
    // Index 3 is the magnitude, after X, Y and Z; both of its limits are on.
    EXPECT_TRUE(v0.m_tolerance.m_tolerance[3].m_bHighOn && v0.m_tolerance.m_tolerance[3].m_bLowOn);
    EXPECT_EQ(v0.m_statusShown, 1);

    struct Expected {
        int index;
        const char* sign;
        int out;
        double excess;
    };
    // On the limit is inside; above and below are out by the value minus the limit.
    for (const Expected& e : {Expected{0, "", 0, 0.0}, Expected{1, "", 0, 0.0}, Expected{2, "+", 1, 1.0},
                              Expected{3, "-", 1, -2.0}}) {
        const ReportHelperEntry& entry = compare.m_entries[unsigned(e.index)];
        EXPECT_EQ(entry.m_statusText, e.sign) << e.index;
        EXPECT_EQ(entry.m_outOfTolerance[3], e.out) << e.index;
        // The excess keeps its sign: V2 gives 2.0 - 1.0 = 1.0, and V3 gives -3.0 - (-1.0) = -2.0.
        EXPECT_DOUBLE_EQ(entry.m_magnitudeExcess, e.excess) << e.index;
    }
    EXPECT_DOUBLE_EQ(compare.m_entries[3].m_magnitude, -3.0);
}

TEST_F(VectorGroupReports, OutOfToleranceOnlyAndTheRowLimitChooseTheEntries)
{
    // V0 (0.5), V1 (1.0, on the limit) and V4 (0.25) are within tolerance and drop out.
    group->m_bOutOfToleranceOnly = 1;
    {
        // Each block fills a fresh comparison and table, so no entries or truncated mark carry
        // over from the block before.
        ReportHelperPointCompare compare(group->GetReportOptions());
        GReportTable table;
        group->FillPointCompare(compare, table);
        EXPECT_EQ(Names(compare), (std::vector<CString>{"V2", "V3"}));
    }
    group->m_bOutOfToleranceOnly = 0;
    {
        // A limit of 2 for 5 vectors: positions 0, 1 and 2, and the table is marked truncated.
        ReportHelperPointCompare compare(group->GetReportOptions());
        GReportTable table;
        table.maxRows = 2;
        group->FillPointCompare(compare, table);
        EXPECT_EQ(Names(compare), (std::vector<CString>{"V0", "V1", "V2"}));
        EXPECT_TRUE(table.truncated);
    }
    {
        ReportHelperPointCompare compare(group->GetReportOptions());
        GReportTable table;
        // A limit equal to the number of vectors cuts nothing off, so the table is not marked
        // truncated.
        table.maxRows = 5;
        group->FillPointCompare(compare, table);
        EXPECT_EQ(compare.m_entries.GetSize(), 5u);
        EXPECT_FALSE(table.truncated);
    }
}

TEST_F(VectorGroupReports, TheMainTableIsTitledAndMarksASortThatATruncatedTableCannotHave)
{
    group->m_bOutOfToleranceOnly = 1;
    // Asks for the sort that the row limit of 1 then rules out.
    group->GetReportOptions().m_bSortByName = 1;
    GReportTable table;
    table.maxRows = 1;
    EXPECT_TRUE(group->GetReportTable(table));
    EXPECT_EQ(table.title, "Out of Tolerance Vector Group - " + group->GetFullName());
    ASSERT_TRUE(table.truncated);
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    int span = 0;
    bool out = false;
    // The note takes the first cell of the last row, so the reader is told that the rows are not
    // sorted by name.
    EXPECT_EQ(table.GetCellText(rows - 1, 0, span, out), "...SORTING DEACTIVATED...");

    GReportTable untouched;
    // With no format chosen the call still returns true, but the table must stay as it was: no
    // title and no cells.
    group->GetReportOptions().m_nFormat = ReportOptionsABDelta::noFormat;
    EXPECT_TRUE(group->GetReportTable(untouched));
    EXPECT_TRUE(untouched.title.IsEmpty());
    EXPECT_EQ(untouched.GetDimensions(rows, columns), 0);
}

TEST_F(VectorGroupReports, TheSummaryCoversEveryVectorWhateverTheFilter)
{
    // The filter is switched on to show that the summary passes over it; the check after the call
    // makes sure that the group's own setting is still on.
    group->m_bOutOfToleranceOnly = 1;
    GReportTable table;
    EXPECT_TRUE(group->GetDetailReportTable(table));
    EXPECT_EQ(table.title, "All Vectors Summary: Vector Group - " + group->GetFullName());
    EXPECT_EQ(group->m_bOutOfToleranceOnly, 1);
    UINT rows = 0, columns = 0;
    EXPECT_GT(table.GetDimensions(rows, columns), 0);

    GReportTable none;
    // Switching the summary off is no failure: the call returns true and leaves the table empty.
    group->GetReportOptions().m_bSummaryTable = 0;
    EXPECT_TRUE(group->GetDetailReportTable(none));
    EXPECT_EQ(none.GetDimensions(rows, columns), 0);
}

TEST_F(VectorGroupReports, TheTextReportTableHasARowPerVectorAndLeavesFilteredRowsEmpty)
{
    group->m_bOutOfToleranceOnly = 1;
    ScratchFolder folder;
    const std::string path = folder / "vectors.docx";
    {
        // The inner scope closes and destroys the report before the file is read back.
        ReportWord report;
        ASSERT_TRUE(report.Initialize(path.c_str()));
        EXPECT_TRUE(group->WriteTextReport(report));
        ASSERT_TRUE(report.Close());
    }
    const std::string body = ReadWordPackageEntry(path, "word/document.xml");
    int rows = 0;
    // Searching again from one past the last match counts each row's opening tag once.
    for (auto at = body.find("<w:tr>"); at != std::string::npos; at = body.find("<w:tr>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 6); // the headings and all five vectors
    // The headings are the table's header row, repeated on every page, not a row of the vectors'.
    const auto header = body.find("<w:tblHeader");
    ASSERT_NE(header, std::string::npos);
    EXPECT_LT(header, body.find("Mag."));
    // Only one header mark may exist, so no vector's row is repeated as a heading.
    EXPECT_EQ(body.find("<w:tblHeader", header + 1), std::string::npos);
    for (const char* shown : {"Mag.", "V2", "V3", "-3.000000"})
        EXPECT_NE(body.find(shown), std::string::npos) << shown;
    // The filtered vectors' names must be absent although their rows are counted above: the rows
    // stay, without their text.
    for (const char* filtered : {"V0", "V1", "V4"})
        EXPECT_EQ(body.find(filtered), std::string::npos) << filtered;
}

TEST_F(VectorGroupReports, ATextReportThatRefusesTheTableSaysSo)
{
    ReportWord closed; // never initialised: it takes no table
    // Queued before the call, because the message box appears while WriteTextReport runs; the
    // final check shows that it was really asked for.
    host.AnswerMessageBox(IDOK, "Problem creating Vector Group report.");
    EXPECT_FALSE(group->WriteTextReport(closed));
    host.VerifyAllAnswersUsed();
}
} // namespace vector_group_reports_test
