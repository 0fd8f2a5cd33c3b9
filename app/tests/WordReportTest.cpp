// The Word job report commands: the report is asked for once, gets its header, takes the operator's
// notes, and is saved when it is closed or replaced.
#include "StartedApp.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Frame.h"
#include "plans/editor/DMPMultiLineEditDlg.h"
#include "platform/ui/UserActions.h"
#include "quillon/ReportWord.h"
#include "res/resource.h"
#include "testsupport/platform/WordDocumentReader.h"
#include "view/CTView.h"

#include <algorithm>
#include <filesystem>

namespace
{

class WordReportCommands : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        StartedApp::TearDown();
    }
    bool Command(UINT id) { return app.OnCmdMsg(id, 0, nullptr, nullptr) != FALSE; }
    void AnswerNote(const CString& text)
    {
        host.AnswerModal<DMPMultiLineEditDlg>([text](DMPMultiLineEditDlg& dialog) {
            platform::UserActions::Type(dialog, IDC_MP_MULTILINE_TEXT, text);
            platform::UserActions::Click(dialog, IDOK);
        });
    }
    std::string Path(const char* name) const { return home / name; }
};

TEST_F(WordReportCommands, AUserNoteFirstAsksForTheReportThenWritesHeaderAndNote)
{
    const std::string path = Path("job report.doc");
    host.AnswerFile(CString(path));
    AnswerNote("Fixture clamped\r\nat 21 C");
    ASSERT_TRUE(Command(ID_REPORT_WORD_ADD_USER_NOTE));
    ASSERT_NE(app.GetWordReport(false, true), nullptr);
    ASSERT_TRUE(Command(ID_REPORT_WORD_SAVE_CLOSE));
    EXPECT_EQ(app.GetWordReport(false, true), nullptr);

    const std::vector<ReadParagraph> paragraphs = ReadWordParagraphs(path);
    ASSERT_EQ(paragraphs.size(), 5u);
    EXPECT_EQ(paragraphs[0], (ReadParagraph{"Title", "Veltrane Job Report"}));
    EXPECT_EQ(paragraphs[1].text.rfind("Date:  (", 0), 0u) << paragraphs[1].text;
    EXPECT_NE(paragraphs[1].text.find("),  Version: VX 2009.07.15"), std::string::npos) << paragraphs[1].text;
    EXPECT_EQ(paragraphs[2], (ReadParagraph{"", "Fixture clamped"}));
    EXPECT_EQ(paragraphs[3], (ReadParagraph{"", "at 21 C"}));
    EXPECT_EQ(paragraphs[4], (ReadParagraph{"", ""}));
}

TEST_F(WordReportCommands, AnOpenReportIsNotAskedForAgainAndClosingNoneAsksNothing)
{
    ASSERT_TRUE(Command(ID_REPORT_WORD_SAVE_CLOSE)); // nothing open: no question
    host.AnswerFile(CString(Path("first.doc")));
    ASSERT_TRUE(Command(ID_REPORT_WORD_INITIALIZE));
    ReportWord* first = app.GetWordReport(false, true);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Command(ID_REPORT_WORD_INITIALIZE)); // no second file dialog
    EXPECT_EQ(app.GetWordReport(true, true), first);
    EXPECT_EQ(first->GetDocumentPath(), CString(Path("first.doc")));
}

TEST_F(WordReportCommands, CancellingTheFileOpensNoReportAndTheNoteIsNotAsked)
{
    host.AnswerFile(std::vector<CString>{});
    ASSERT_TRUE(Command(ID_REPORT_WORD_ADD_USER_NOTE));
    EXPECT_EQ(app.GetWordReport(false, true), nullptr);
}

TEST_F(WordReportCommands, ACancelledNoteWritesNothing)
{
    ASSERT_TRUE(app.OpenWordReport(CString(Path("plain.docx")), false));
    host.AnswerModal<DMPMultiLineEditDlg>([](DMPMultiLineEditDlg& dialog) {
        platform::UserActions::Type(dialog, IDC_MP_MULTILINE_TEXT, "not kept");
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    ASSERT_TRUE(Command(ID_REPORT_WORD_ADD_USER_NOTE));
    app.CloseWordReport();
    EXPECT_EQ(ReadWordParagraphs(Path("plain.docx")), std::vector<ReadParagraph>{});
}

TEST_F(WordReportCommands, AnotherReportReplacesTheOpenOneWhichIsSaved)
{
    ASSERT_TRUE(app.OpenWordReport(CString(Path("a.docx")), false));
    app.GetWordReport(false, true)->AddText("kept in a");
    ASSERT_TRUE(app.OpenWordReport(CString(Path("b.docx")), false));
    EXPECT_EQ(ReadWordParagraphs(Path("a.docx")), (std::vector<ReadParagraph>{{"", "kept in a"}}));

    // A file that cannot be made leaves no report open.
    EXPECT_FALSE(app.OpenWordReport(CString(Path("missing folder/c.docx")), false));
    EXPECT_EQ(app.GetWordReport(false, true), nullptr);
    EXPECT_TRUE(std::filesystem::exists(Path("b.docx")));
}

TEST_F(WordReportCommands, AReportFileThatCannotBeMadeIsTold)
{
    host.AnswerFile(CString(Path("missing folder/job.doc")));
    host.AnswerMessageBox(IDOK, "cannot be made");
    ASSERT_TRUE(Command(ID_REPORT_WORD_INITIALIZE));
    EXPECT_EQ(app.GetWordReport(false, true), nullptr);
}

} // namespace

namespace
{

class WordReportObjects : public WordReportCommands
{
protected:
    Blob& AddFrame(const char* name)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        Job().GetDatabase().GetActiveCollection()->GetBlobs().Add(frame);
        return *frame;
    }
    bool RunAddObjectReport(std::initializer_list<const Blob*> picks)
    {
        int i = 0;
        for (const Blob* pick : picks)
            Job().m_pSelection->SetSelectedRefAt(i++, pick->GetRef());
        CTView view;
        SelectionBodyCall call(Job(), view, SelectionMode::ReportsMSOfficeXPAutomationAddObjectReport);
        return SelectionBodies::Run("CTDoc::OnReportsMSOfficeXPAutomationAddObjectReport", call);
    }
};

TEST_F(WordReportObjects, ThePickedObjectsReportsFollowInPickOrderAndTheReportIsAskedForWhenNoneIsOpen)
{
    Blob& datum = AddFrame("Datum");
    Blob& fixture = AddFrame("Fixture");
    const std::string path = Path("objects.doc");
    host.AnswerFile(CString(path));
    ASSERT_TRUE(RunAddObjectReport({&fixture, &datum}));
    ASSERT_TRUE(Command(ID_REPORT_WORD_SAVE_CLOSE));

    std::vector<std::string> texts;
    for (const ReadParagraph& paragraph : ReadWordParagraphs(path))
        texts.push_back(paragraph.text);
    const auto fixtureLine = std::find_if(texts.begin(), texts.end(),
                                          [](const std::string& t) { return t.find("Fixture") != std::string::npos; });
    const auto datumLine = std::find_if(texts.begin(), texts.end(),
                                        [](const std::string& t) { return t.find("Datum") != std::string::npos; });
    ASSERT_NE(fixtureLine, texts.end());
    ASSERT_NE(datumLine, texts.end());
    EXPECT_LT(fixtureLine, datumLine);
    EXPECT_EQ(Job().m_pSelection->GetSelectedCount(), 0);
}

TEST_F(WordReportObjects, WithoutAReportNothingIsWritten)
{
    Blob& datum = AddFrame("Datum");
    host.AnswerFile(std::vector<CString>{});
    BKWObArray<BlobRef> objects;
    objects.Add(new BlobRef(datum.GetRef()));
    EXPECT_EQ(Job().AppendObjectsToWordReport(objects), 0);
    EXPECT_EQ(app.GetWordReport(false, true), nullptr);
}

} // namespace
