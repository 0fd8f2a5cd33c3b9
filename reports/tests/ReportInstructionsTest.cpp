// The report item's stored form, its instructions and what they describe.
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Plane.h"
#include "reports/GReportTable.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

// The record is a version byte, the kind as an int, then the collection, item, file and template
// names. Version 0 ends after the file name, so loading one has to empty the template name itself.
TEST(ReportOutputRecord, VersionZeroLoadsWithoutTemplateFile)
{
    ReportOutput written;
    written.m_nKind = ReportOutput::ExcelFile;
    written.m_strFile = "out.xlsx";
    written.m_strTemplateFile = "template.xlsx";
    // ExcelFile is stored as 5. "My Report" is not set above, so it is the item name a new output
    // starts with.
    RecordBytes expected = Golden()
                               .Byte(1)
                               .Int(5)
                               .String("")
                               .String("My Report")
                               .String("out.xlsx")
                               .String("template.xlsx");
    EXPECT_EQ(Store(written), expected);
    // A record cut off at any point must throw, so a damaged job file cannot pass as a shorter but
    // valid output.
    EXPECT_TRUE(EveryPrefixThrows<ReportOutput>(expected));

    ReportOutput old;
    // The old value is planted so that a loader which merely skipped the absent member would leave
    // "stale" behind and fail the last check.
    old.m_strTemplateFile = "stale";
    Load(Golden().Byte(0).Int(4).String("C").String("I").String("f.rtf"), old);
    EXPECT_EQ(old.m_nKind, ReportOutput::RtfFile);
    EXPECT_TRUE(old.m_strTemplateFile.IsEmpty());
}

// Kinds 1, 2 and 6 point to a collection and item, and kinds 3 to 5 to a file. Kind 7 lies past
// the last known one: its description is empty, but it still gets a help text.
TEST(ReportOutputDescription, EveryKindNamesItsTarget)
{
    struct Case {
        int kind;
        const char* description;
    };
    const Case cases[] = {
        {0, "None"},
        {1, "VX Report:  C::I"},
        {2, "VX Document:  C::I"},
        {3, "Adobe PDF File: f"},
        {4, "RTF File: f"},
        {5, "Excel File: f"},
        {6, "Embedded Excel Workbook: C::I"},
        {7, ""},
    };
    for (const Case& c : cases) {
        ReportOutput output;
        output.m_nKind = c.kind;
        output.m_strCollection = "C";
        output.m_strItem = "I";
        output.m_strFile = "f";
        EXPECT_EQ(output.GetDescription(), CString(c.description)) << c.kind;
        CString help;
        // The return value is true just for the two Excel kinds, 5 and 6. The help text is filled
        // in whatever is returned, so callers must not take false for a failure.
        EXPECT_EQ(output.GetOutputModeHelp(help), c.kind == 5 || c.kind == 6) << c.kind;
        EXPECT_FALSE(help.IsEmpty());
    }
}

// The mode is an int in memory but one byte in the record, after the version byte. The value 0x102
// therefore comes out as 2, its low byte.
TEST(ReportSetOutputModeRecord, StoresTheLowByteAndNamesInvalidModes)
{
    ReportSetOutputMode mode;
    mode.m_nMode = 0x102;
    EXPECT_EQ(Store(mode), Golden().Byte(0).Byte(2).bytes());
    ReportSetOutputMode read;
    // An unknown mode such as 3 loads without an error and shows itself in the description.
    Load(Golden().Byte(0).Byte(3), read);
    EXPECT_EQ(read.GetDescription(), CString("INVALID"));
    read.m_nMode = ReportSetOutputMode::Replace;
    EXPECT_EQ(read.GetDescription(), CString("REPLACE"));
}

// An item built from an object pointer keeps that pointer in memory, but the record holds a kind
// and two names. After a load the kind is 0, so the item refers to nothing although both names
// came back.
TEST(ReportItemReference, DirectReferenceIsStoredAsNone)
{
    TestJob job;
    Collection& collection = job.AddCollection("Job");
    TestPlane& plane = job.AddObject<TestPlane>(collection, "Top");
    ReportItem direct(&plane);
    direct.m_strCollection = "Job";
    direct.m_strItem = "Top";
    EXPECT_EQ(direct.GetObject(), &plane);
    // The text before the colon is empty because a direct reference has no kind to name.
    EXPECT_EQ(direct.GetDescription(), CString(": Job::Top"));

    RecordBytes bytes = Store(direct);
    EXPECT_EQ(bytes, Golden().Byte(0).Int(0).String("Job").String("Top").bytes());
    ReportItem read;
    Load(bytes, read);
    EXPECT_EQ(read.m_nKind, ReportItem::None);
    EXPECT_EQ(read.GetDescription(), CString("None"));
    GReportTable table;
    // Without an object to describe there is no table, and the caller learns this from the return
    // value.
    EXPECT_FALSE(read.GetReportTable(table));
}

// Each side of the summary joins two sources: the lines of a file, read when they are asked for,
// and extra lines held in the options.
TEST(UserSummaryLines, FileLinesComeBeforeExtraLinesAndMissingFilesSayWhy)
{
    ScratchFolder folder;
    // The blank middle line counts as a line, but the closing line feed does not start a fourth
    // one.
    ScratchFolder::Write(folder / "left.txt", "one\n\nthree\n");
    UserSummaryReportOptions summary;
    CStringArray out;
    // No file and no extra lines is a success with an empty result, not an error.
    EXPECT_TRUE(summary.GetLeftLines(out));
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_FALSE(summary.HasLeftContent());

    CStringArray extra;
    extra.Add("extra 1");
    extra.Add("extra 2");
    summary.SetLeftLines(extra);
    EXPECT_FALSE(summary.HasLeftFile());
    EXPECT_TRUE(summary.HasLeftContent());
    summary.m_leftFile = (folder / "left.txt").c_str();
    ASSERT_TRUE(summary.GetLeftLines(out));
    // Three lines from the file come first, at 0 to 2, then the two extra lines at 3 and 4.
    ASSERT_EQ(out.GetSize(), 5);
    EXPECT_EQ(out[0], CString("one"));
    EXPECT_EQ(out[1], CString(""));
    EXPECT_EQ(out[3], CString("extra 1"));

    summary.m_rightFile = (folder / "missing.txt").c_str();
    EXPECT_FALSE(summary.GetRightLines(out));
    // The array still held five lines from the call before, so a size of 1 shows that the getter
    // empties it before writing its message.
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out[0], CString("Unable to open file: ") + summary.m_rightFile);

    UserSummaryReportOptions other;
    // Copying takes the two file names and leaves out the extra lines, so the left side gives the
    // three lines of the file and not five.
    other.CopyFileNames(summary);
    EXPECT_FALSE(other.HasLeftContent() && !other.HasLeftFile());
    EXPECT_TRUE(other.GetLeftLines(out));
    EXPECT_EQ(out.GetSize(), 3) << "the extra lines stay with their owner";

    // Version 0 carried no extra lines.
    UserSummaryReportOptions old;
    Load(Golden().Byte(0).String("a.txt").String("b.txt"), old);
    EXPECT_EQ(old.m_leftFile, CString("a.txt"));
    // No "b.txt" is expected in the working folder, so the failure shows that the right name was
    // loaded too: the left side above returned true while it had no file name.
    EXPECT_FALSE(old.GetRightLines(out));
}

// A version 1 record stops after the logo, the company line and the row limit. Members added later
// keep the values their constructor gave them, so changing those defaults changes how old records
// load.
TEST(ReportOptionsRecord, OlderVersionsKeepTheDefaultsOfLaterMembers)
{
    ReportOptions options;
    Load(Golden().Byte(1).String("logo.png").String("ACME").Int(50), options);
    EXPECT_EQ(options.GetLogoFilename(), CString("logo.png"));
    EXPECT_EQ(options.GetMaxTableRows(), 50);
    EXPECT_EQ(options.m_outputMethod, 1);
    EXPECT_EQ(options.m_includeViewImage, 1);
    EXPECT_EQ(options.m_includeObjectNotes, 0);

    // Both values differ from the defaults checked above, so the second load proves that they were
    // stored and not just initialised again.
    options.m_outputMethod = 6;
    options.m_includeObjectNotes = 1;
    ReportOptions read;
    Load(Store(options), read);
    EXPECT_EQ(read.m_outputMethod, 6);
    EXPECT_EQ(read.m_includeObjectNotes, 1);
    EXPECT_EQ(read.GetCompanyByline(), CString("ACME"));
}

// A report of version 4 with one of each instruction kind.
VXReport MakeReport()
{
    // The instructions are allocated with new because the report owns them. Their order, title,
    // item, position and view at 0 to 3, is what the record test relies on.
    VXReport report;
    report.SetName("Inspection");
    report.GetOutput().m_nKind = ReportOutput::RtfFile;
    auto* title = new CStringArray;
    title->Add("Line 1");
    report.GetInstructions().Add(title);
    auto* reference = new ReportItem;
    reference->m_nKind = ReportItem::Object;
    reference->m_strItem = "Top";
    report.GetInstructions().Add(reference);
    auto* position = new ReportSetOutputPosition;
    position->m_strPosition = "Sheet2!C4";
    report.GetInstructions().Add(position);
    auto* view = new ReportView;
    view->m_nKind = ReportView::PictureImage;
    // This image ends with the function while the view lives on in the returned report, so the
    // view must not depend on it afterwards.
    CDibSection image;
    image.Create(3, 2);
    // The marked pixel lies away from the first row and column, so a picture restored with the
    // right size but shifted or empty data is noticed.
    image.SetPixel(1, 1, RGB(10, 20, 30));
    view->SetImage(image);
    report.GetInstructions().Add(view);
    return report;
}

// The list holds objects of unrelated classes, so the record must say which class to create for
// each entry. The casts check the class, and the checks after them the data.
TEST(VXReportRecord, InstructionsKeepTheirClassesAndData)
{
    VXReport report = MakeReport();
    RecordBytes bytes = Store(report);
    VXReport read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), CString("Inspection"));
    EXPECT_EQ(read.GetOutput().m_nKind, ReportOutput::RtfFile);
    ASSERT_EQ(read.GetInstructions().GetSize(), 4u);
    auto* title = dynamic_cast<CStringArray*>(read.GetInstructions().GetAt(0));
    ASSERT_TRUE(title);
    EXPECT_EQ((*title)[0], CString("Line 1"));
    auto* reference = dynamic_cast<ReportItem*>(read.GetInstructions().GetAt(1));
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->m_strItem, CString("Top"));
    auto* position = dynamic_cast<ReportSetOutputPosition*>(read.GetInstructions().GetAt(2));
    ASSERT_TRUE(position);
    EXPECT_EQ(position->GetDescription(), CString("Sheet2!C4"));
    auto* view = dynamic_cast<ReportView*>(read.GetInstructions().GetAt(3));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetImage().GetPixel(1, 1), RGB(10, 20, 30));

    VXReport copy(read);
    ASSERT_EQ(copy.GetInstructions().GetSize(), 4u);
    // Comparing the pointers rules out a shallow copy, with which both reports would delete the
    // same instructions.
    EXPECT_NE(copy.GetInstructions().GetAt(0), read.GetInstructions().GetAt(0)) << "a copy owns its instructions";
    EXPECT_EQ(dynamic_cast<ReportView*>(copy.GetInstructions().GetAt(3))->GetImage().GetWidth(), 3);
}

TEST(VXReportRecord, VersionZeroTurnsItsFieldsIntoInstructions)
{
    // Version 0: name, an item reference, a view, then the target; no title, no summary.
    RecordBytes itemPart = Golden().Byte(0).Int(1).String("Job").String("Top");
    // Kind 1 makes this view a real one, so it is turned into an instruction even with both names
    // empty.
    RecordBytes viewPart = Golden().Byte(0).Int(1).String("").String("");
    // The target is a complete output record with a version byte of its own, which does not depend
    // on the version of the report around it.
    RecordBytes target = Golden().Byte(1).Int(1).String("").String("R").String("r.pdf").String("");
    VXReport read;
    // The record has the item before the view, but the loader puts the view first in the list, as
    // the two casts below check.
    Load(Golden().Byte(0).String("Old").Bytes(itemPart).Bytes(viewPart).Bytes(target), read);
    ASSERT_EQ(read.GetInstructions().GetSize(), 2u);
    EXPECT_TRUE(dynamic_cast<ReportView*>(read.GetInstructions().GetAt(0)));
    EXPECT_TRUE(dynamic_cast<ReportItem*>(read.GetInstructions().GetAt(1)));
    EXPECT_EQ(read.GetOutput().m_strItem, CString("R"));

    // A view and an item of kind 0 leave nothing behind.
    VXReport empty;
    Load(Golden()
             .Byte(0)
             .String("Old")
             .Bytes(Golden().Byte(0).Int(0).String("").String(""))
             .Bytes(Golden().Byte(0).Int(0).String("").String(""))
             .Bytes(target),
         empty);
    EXPECT_EQ(empty.GetInstructions().GetSize(), 0u);
}

TEST(VXReportFilling, ItemsBecomeDirectReferencesNamedAfterThem)
{
    TestJob job;
    Collection& collection = job.AddCollection("Job");
    TestPlane& plane = job.AddObject<TestPlane>(collection, "Top");
    VXReport report;
    report.SetOwnerList(&collection.GetReportTemplates());
    // Adding one item to an empty report also names the report and its output after that item, and
    // places a title and a user summary before the reference.
    ASSERT_TRUE(report.AddItem(&plane));
    EXPECT_EQ(report.GetName(), CString("Top"));
    EXPECT_EQ(report.GetOutput().m_strItem, CString("Top"));
    // Title, user summary, then the object (no settings: no view image).
    ASSERT_EQ(report.GetInstructions().GetSize(), 3u);
    auto* reference = dynamic_cast<ReportItem*>(report.GetInstructions().GetAt(2));
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetObject(), &plane);
    EXPECT_EQ(reference->m_strCollection, CString("Job"));

    BKWObArray<DatabaseItem> none;
    VXReport untouched;
    // With nothing to add the call returns false before it has put even the title or the summary
    // into the report.
    EXPECT_FALSE(untouched.AddItems(none));
    EXPECT_EQ(untouched.GetInstructions().GetSize(), 0u);
}

} // namespace
