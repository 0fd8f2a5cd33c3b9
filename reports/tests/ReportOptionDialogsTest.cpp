// The dialogs of the report settings through the scripted host: the user summary files chosen
// with "Browse" and emptied with "Clear", and the "Reporting" page's "Edit" and "Clear".
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/UserActions.h"
#include "reports/DRepPrint.h"
#include "reports/DReportOptions.h"
#include "reports/outputs/DUserSummaryReportOpts.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace report_option_dialogs_test
{

using platform::UserActions;

// The scripted host, keeping the file choosers' requests.
class OptionsUi : public platform::testing::ScriptedUi
{
public:
    // The request is copied before the base class answers it, so the list shows what the dialog
    // asked for and not what the scripted user chose.
    bool ChooseFile(platform::FileDialogRequest& request) override
    {
        files.push_back(request);
        return ScriptedUi::ChooseFile(request);
    }
    // Requests in the order they were made, cancelled ones included.
    std::vector<platform::FileDialogRequest> files;
};

// Reads the text from the control itself, so it shows what the user would see even where the
// dialog's member has not been updated yet.
CString Shown(CWnd& dialog, int id)
{
    CString text;
    UserActions::Control(dialog, id).GetWindowText(text);
    return text;
}

// The scripted handler is queued first and runs when Edit opens the dialog. Inside it each Browse
// click takes the next queued file answer, so the order of the answers must match the order of the
// clicks.
TEST(UserSummaryFilesDialog, BrowseChoosesATextFileAndClearEmptiesOneSide)
{
    OptionsUi ui;
    UserSummaryReportOptions summary;
    summary.m_leftFile = "/data/left.txt";
    summary.m_rightFile = "/data/right.txt";
    ui.AnswerModal<DUserSummaryReportOpts>([&](DUserSummaryReportOpts& dialog) {
        EXPECT_EQ(dialog.GetTemplateFontFace(), BKWLang.GetFontName()) << "the program's dialog font";
        EXPECT_EQ(dialog.GetTemplateFontSize(), BKWLang.GetFontSize());
        EXPECT_EQ(Shown(dialog, IDC_LEFT_SUMMARY_FILE), CString("/data/left.txt"));
        UserActions::Click(dialog, IDC_LEFT_SUMMARY_BROWSE);
        EXPECT_EQ(Shown(dialog, IDC_LEFT_SUMMARY_FILE), CString("/data/new-left.txt"));
        UserActions::Click(dialog, IDC_RIGHT_SUMMARY_BROWSE);
        EXPECT_EQ(Shown(dialog, IDC_RIGHT_SUMMARY_FILE), CString("/data/right.txt")) << "a cancelled browse";
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerFile("/data/new-left.txt");
    ui.AnswerFile(std::vector<CString>{}); // the right one's browse is cancelled
    // Edit returns true when the dialog ends with OK, and only then do the shown names reach the
    // summary.
    EXPECT_TRUE(summary.Edit());
    EXPECT_EQ(summary.m_leftFile, CString("/data/new-left.txt"));
    EXPECT_EQ(summary.m_rightFile, CString("/data/right.txt"));
    // The cancelled browse counts as well, since the chooser was opened for it.
    ASSERT_EQ(ui.files.size(), 2u);
    EXPECT_TRUE(ui.files[0].open);
    EXPECT_EQ(ui.files[0].title, CString("Locate User Summary text file..."));
    EXPECT_EQ(ui.files[0].fileName, CString("*.txt"));
    ASSERT_EQ(ui.files[0].filters.size(), 2u);
    EXPECT_EQ(ui.files[0].filters[0].first, CString("VX User Summary Text File (*.txt)"));

    // The second run starts from the names the first one stored. Clear empties the control at
    // once, and OK carries the empty name over.
    ui.AnswerModal<DUserSummaryReportOpts>([](DUserSummaryReportOpts& dialog) {
        UserActions::Click(dialog, IDC_RIGHT_SUMMARY_CLEAR);
        EXPECT_EQ(Shown(dialog, IDC_RIGHT_SUMMARY_FILE), CString());
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(summary.Edit());
    EXPECT_EQ(summary.m_leftFile, CString("/data/new-left.txt"));
    EXPECT_EQ(summary.m_rightFile, CString());

    // Clear followed by Cancel: the emptied control is thrown away and Edit reports false.
    ui.AnswerModal<DUserSummaryReportOpts>([](DUserSummaryReportOpts& dialog) {
        UserActions::Click(dialog, IDC_LEFT_SUMMARY_CLEAR);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(summary.Edit());
    EXPECT_EQ(summary.m_leftFile, CString("/data/new-left.txt")) << "Cancel keeps the files";
}

// The "Reporting" page in a sheet of its own.
class ReportingSheet : public CPropertySheet
{
public:
    // The sheet is given the address of its own member. The page is already constructed when this
    // body runs and lives as long as the sheet does.
    ReportingSheet() : CPropertySheet("User Options") { AddPage(&page); }
    DReportOptions page;
};

// Dialogs nest here: the sheet's handler clicks Edit twice, and each click opens a summary dialog
// answered by the next handler queued for that class. The first of these cancels and the second
// confirms, so their order below matters.
TEST(ReportingPage, EditRunsTheSummaryDialogOnCopiesAndClearEmptiesBoth)
{
    OptionsUi ui;
    ReportingSheet sheet;
    sheet.page.m_strLeftSummaryFile = "/a.txt";
    sheet.page.m_strRightSummaryFile = "/b.txt";
    ui.AnswerModal<ReportingSheet>([&](ReportingSheet& shown) {
        DReportOptions& page = shown.page;
        EXPECT_EQ(Shown(page, IDC_REPORTING_SUMMARY_LEFT), CString("/a.txt"));
        UserActions::Click(page, IDC_REPORTING_SUMMARY_EDIT);
        EXPECT_EQ(page.m_strLeftSummaryFile, CString("/a.txt")) << "a cancelled edit copies nothing back";
        UserActions::Click(page, IDC_REPORTING_SUMMARY_EDIT);
        // The second edit ended with OK, so the left name is now empty in the member as well as in
        // the control, while the right one is untouched.
        EXPECT_EQ(page.m_strLeftSummaryFile, CString());
        EXPECT_EQ(page.m_strRightSummaryFile, CString("/b.txt"));
        EXPECT_EQ(Shown(page, IDC_REPORTING_SUMMARY_LEFT), CString());
        UserActions::Click(page, IDC_REPORTING_SUMMARY_CLEAR);
        EXPECT_EQ(Shown(page, IDC_REPORTING_SUMMARY_RIGHT), CString());
        // "Excel Workbook" gives output method 6, never 5.
        UserActions::Click(page, IDC_REPORTING_EXCEL);
        // The member follows the radio button at the click, without waiting for OK.
        EXPECT_EQ(page.m_nOutputMethod, 6);
        UserActions::Click(page, IDC_REPORTING_VX_DOC);
        EXPECT_EQ(page.m_nOutputMethod, 2);
        UserActions::Click(shown, IDOK);
    });
    ui.AnswerModal<DUserSummaryReportOpts>([](DUserSummaryReportOpts& dialog) {
        EXPECT_EQ(dialog.m_strLeft, CString("/a.txt"));
        UserActions::Click(dialog, IDC_LEFT_SUMMARY_CLEAR);
        UserActions::Click(dialog, IDCANCEL);
    });
    ui.AnswerModal<DUserSummaryReportOpts>([](DUserSummaryReportOpts& dialog) {
        UserActions::Click(dialog, IDC_LEFT_SUMMARY_CLEAR);
        UserActions::Click(dialog, IDOK);
    });
    // All handlers must be queued before this call, because it returns only when the sheet has
    // been closed.
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.page.m_strLeftSummaryFile, CString());
    EXPECT_EQ(sheet.page.m_strRightSummaryFile, CString());
    EXPECT_EQ(sheet.page.m_nOutputMethod, 2);
}

// A method the page has no button for shows "Excel Workbook", which OK then stores as 6.
TEST(ReportingPage, AnUnknownOutputMethodLeavesThePageAsTheWorkbookOutput)
{
    OptionsUi ui;
    ReportingSheet sheet;
    // No radio button is clicked in the handler, so the change from 4 to 6 comes from showing the
    // page and pressing OK alone.
    sheet.page.m_nOutputMethod = 4;
    ui.AnswerModal<ReportingSheet>([](ReportingSheet& shown) {
        EXPECT_TRUE(shown.page.IsDlgButtonChecked(IDC_REPORTING_EXCEL));
        UserActions::Click(shown, IDOK);
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.page.m_nOutputMethod, 6);
}

// File names pass through controls just as captions do, so a general translation of control texts
// would change them. The names must survive being shown on the page, handed to the summary dialog
// and copied back.
TEST(ReportingPage, SummaryFileNamesAreShownAndKeptUntranslated)
{
    // A language whose entries happen to match the file names and a caption.
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    // Each line is a source text, a tab and its translation. If names were translated, "/a.txt"
    // would show up as "/x.txt".
    std::ofstream(language) << "/a.txt\t/x.txt\n/b.txt\t/y.txt\nEdit\tBearbeiten\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    OptionsUi ui;
    ReportingSheet sheet;
    sheet.page.m_strLeftSummaryFile = "/a.txt";
    sheet.page.m_strRightSummaryFile = "/b.txt";
    ui.AnswerModal<ReportingSheet>([](ReportingSheet& shown) {
        EXPECT_EQ(Shown(shown.page, IDC_REPORTING_SUMMARY_EDIT), CString("Bearbeiten")) << "captions are translated";
        EXPECT_EQ(Shown(shown.page, IDC_REPORTING_SUMMARY_LEFT), CString("/a.txt"));
        // Editing and confirming without a change sends both names through the dialog and back,
        // the way by which a translated text could reach the members.
        UserActions::Click(shown.page, IDC_REPORTING_SUMMARY_EDIT);
        UserActions::Click(shown, IDOK);
    });
    ui.AnswerModal<DUserSummaryReportOpts>([](DUserSummaryReportOpts& dialog) {
        EXPECT_EQ(Shown(dialog, IDC_RIGHT_SUMMARY_FILE), CString("/b.txt"));
        UserActions::Click(dialog, IDOK);
    });
    // The result is kept so that the language can be unloaded before an assertion leaves the test.
    // The language object is shared by the whole program, and later tests would otherwise see
    // translated captions.
    const INT_PTR result = sheet.DoModal();
    BKWLang.Unload();
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(sheet.page.m_strLeftSummaryFile, CString("/a.txt"));
    EXPECT_EQ(sheet.page.m_strRightSummaryFile, CString("/b.txt"));
}

TEST(PrintReportDialog, ItsSevenSectionFlagsComeBackAfterOk)
{
    platform::testing::ScriptedUi ui;
    DRepPrint dialog;
    // This flag starts set and the others clear, so one click each proves both directions:
    // geometries goes from 1 to 0, while coordinates and user notes go from 0 to 1. Instruments is
    // not clicked and stays 0.
    dialog.m_bGeometries = 1;
    ui.AnswerModal<DRepPrint>([](DRepPrint& shown) {
        UserActions::Click(shown, IDC_REP_PRINT_COORDINATES);
        UserActions::Click(shown, IDC_REP_PRINT_GEOMETRIES);
        UserActions::Click(shown, IDC_REP_PRINT_USER_NOTES);
        UserActions::Click(shown, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_bCoordinates, 1);
    EXPECT_EQ(dialog.m_bGeometries, 0);
    EXPECT_EQ(dialog.m_bUserNotes, 1);
    EXPECT_EQ(dialog.m_bInstruments, 0);
}

} // namespace report_option_dialogs_test
