// A point group's text report: a table of its points in the working frame, and the refusal.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "quillon/ReportWord.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/WordDocumentReader.h"

#include <gtest/gtest.h>

#include <string>

namespace container_text_report_test
{
// Sets up a current document whose working frame is shifted by 100 along X, with one group of two
// points. World and frame coordinates therefore differ in x alone.
class ContainerTextReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* frame = new Frame;
        Transform placement;
        placement.SetTranslation(Vector(100, 0, 0));
        frame->SetTransform(placement);
        // The frame joins the collection before its reference is taken for SetWorkingFrame.
        objects.Add(frame);
        ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
        group = new Container;
        group->SetName("Holes");
        objects.Add(group);
        // In the working frame the x values are 101.5 - 100 = 1.5 and 104 - 100 = 4.
        group->AddTarget(Vector(101.5, 2, 3), "H1", 0.0);
        group->AddTarget(Vector(104, 5, 6), "H2", 0.0);
    }
    // The document is a member of the fixture, so the global pointer to it has to be cleared
    // before it is destroyed.
    void TearDown() override { SetCurrentDoc(nullptr); }

    platform::ScriptedUiHost host;
    CTDoc doc;
    // Points to the group handed to the collection in SetUp; the fixture does not delete it.
    Container* group = nullptr;
};

TEST_F(ContainerTextReport, EveryPointIsARowInWorkingFrameCoordinates)
{
    ScratchFolder folder;
    const std::string path = folder / "points.docx";
    {
        // The inner block ends the report's life before the file is opened for reading.
        ReportWord report;
        ASSERT_TRUE(report.Initialize(path.c_str()));
        EXPECT_TRUE(group->WriteTextReport(report));
        ASSERT_TRUE(report.Close());
    }
    // A docx file is a zip package, and this entry holds the text of the document as XML.
    const std::string body = ReadWordPackageEntry(path, "word/document.xml");
    int rows = 0;
    for (auto at = body.find("<w:tr>"); at != std::string::npos; at = body.find("<w:tr>", at + 1))
        ++rows;
    // One header row and one row for each of the two points.
    EXPECT_EQ(rows, 3);
    // At the job's decimal places.
    auto number = [this](double value) {
        CString text;
        // The asterisk takes the number of decimals from the document, so the expected text
        // follows its setting.
        text.Format("%.*f", doc.m_nDecimalPlaces, value);
        return std::string(text.GetString());
    };
    // The brackets make the match cover a whole piece of text, so 4 is not found inside a longer
    // number.
    for (const std::string& shown : {std::string("H1"), number(1.5), std::string("H2"), number(4), number(6)})
        EXPECT_NE(body.find(">" + shown + "<"), std::string::npos) << shown;
    // Searched without brackets, so the world value may not appear even as part of another text.
    EXPECT_EQ(body.find(number(101.5)), std::string::npos) << "world coordinates";
    // The header list heads the rows.
    std::size_t last = 0;
    for (const char* heading : {">Name<", ">X<", ">Y<", ">Z<", ">H1<"}) {
        const std::size_t at = body.find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        // Each position must lie beyond the previous one, which proves the order of the columns
        // and that the first point follows them.
        EXPECT_GT(at, last) << heading;
        last = at;
    }
}

// A group without points reports its header list alone.
TEST_F(ContainerTextReport, AnEmptyGroupGivesTheHeaderListAlone)
{
    auto* empty = new Container;
    empty->SetName("Empty");
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(empty);
    ScratchFolder folder;
    const std::string path = folder / "empty.docx";
    {
        ReportWord report;
        ASSERT_TRUE(report.Initialize(path.c_str()));
        EXPECT_TRUE(empty->WriteTextReport(report));
        ASSERT_TRUE(report.Close());
    }
    // No answer was scripted in this test, as an empty group is not an error to report.
    host.VerifyAllAnswersUsed();
    const std::string body = ReadWordPackageEntry(path, "word/document.xml");
    EXPECT_NE(body.find(">Name<"), std::string::npos);
    // The second search starts one character past the first row, so finding nothing means there is
    // no further row.
    EXPECT_EQ(body.find("<w:tr>", body.find("<w:tr>") + 1), std::string::npos) << "one row";
}

TEST_F(ContainerTextReport, AReportThatRefusesTheTableSaysSo)
{
    // Never initialized, so it has no document that could take a table.
    ReportWord closed;
    // The answer has to be queued before the call that raises the message box.
    host.AnswerMessageBox(IDOK, "Problem creating Point Group report.");
    EXPECT_FALSE(group->WriteTextReport(closed));
    // Confirms that the message was really shown, not only that the call returned false.
    host.VerifyAllAnswersUsed();
}
} // namespace container_text_report_test
