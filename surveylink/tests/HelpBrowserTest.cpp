// The help browser: opened from the log-on dialog on the start-up page, its buttons and its layout.
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "surveylink/DLogOn.h"
#include "surveylink/HTMLHelpDlg.h"
#include "surveylink/Surveylink.h"
#include "surveylink/SurveylinkResources.h"
#include "testsupport/app/BuiltProgram.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <chrono>
#include <filesystem>

namespace HelpBrowserTest
{

using namespace std::chrono_literals;

// The program directory: the start-up page links to a second page.
class HelpBrowser : public testing::Test
{
protected:
    // Builds the folder layout the help pages are looked up in, below ButtonHelp, with one short
    // paragraph per page so that the tests can tell the pages apart by their text.
    void SetUp() override
    {
        const std::string folder = scratch / "ButtonHelp/GPS Networks/StartUp";
        std::filesystem::create_directories(folder);
        ScratchFolder::Write(folder + "/Dirazi Diderire.htm", "<html><body><p>Start-up</p></body></html>");
        ScratchFolder::Write(folder + "/Frames.htm", "<html><body><p>Frames</p></body></html>");
        // The trailing slash is needed because page paths are made by appending to this string.
        programDirectory = CString((scratch.path() + "/").c_str());
    }

    // Runs the event loop until the browser shows a page.
    static bool Loaded(HTMLHelpDlg& help)
    {
        // Both conditions are needed: before the first page is requested the browser may be idle
        // with an empty location, which must not count as loaded. The result is false if five
        // seconds pass first.
        CExplorer2& browser = help.GetBrowser();
        return platform::EventLoop::Get().RunUntil(
            [&browser] { return !browser.IsBusy() && !browser.GetLocationURL().IsEmpty(); }, 5s);
    }
    static CString Text(HTMLHelpDlg& help) { return help.GetBrowser().GetDocumentText(); }
    static bool NextEnabled(HTMLHelpDlg& help) { return help.GetDlgItem(IDC_HELP_NEXT)->IsWindowEnabled(); }

    ScratchFolder home{true}; // window placements
    ScratchFolder scratch;
    CString programDirectory;
    platform::testing::ScriptedUi ui;
};

} // namespace HelpBrowserTest

using namespace HelpBrowserTest;

TEST_F(HelpBrowser, TheLogOnHelpButtonShowsTheStartUpPageOnceTheDialogIsUp)
{
    Surveylink instrument;
    instrument.m_programDirectory = programDirectory;
    // Set at the end of the help handler, so a handler that never ran or stopped early fails the
    // test.
    bool shown = false;
    // Both handlers are registered before LogOn, because its dialog is modal. The help click
    // inside this one brings up the second dialog, and the cancel click then ends the log-on.
    ui.AnswerModal<DLogOn>([&](DLogOn& logOn) {
        platform::UserActions::Click(logOn, IDC_LOGON_HELP);
        platform::UserActions::Click(logOn, IDCANCEL);
    });
    ui.AnswerModal<HTMLHelpDlg>([&](HTMLHelpDlg& help) {
        CString caption;
        help.GetWindowText(caption);
        EXPECT_EQ(caption, "Startup/Usage Info");
        // Checked before the event loop is run from this handler, so the delayed page load has had
        // no chance to start.
        EXPECT_TRUE(help.GetBrowser().GetLocationURL().IsEmpty()) << "the page waits for the dialog";
        // A failed ASSERT leaves only this lambda, not the test; the shown flag then stays false.
        ASSERT_TRUE(Loaded(help));
        EXPECT_EQ(help.GetBrowser().GetLocationURL(),
                  programDirectory + "ButtonHelp/GPS Networks/StartUp/Dirazi Diderire.htm");
        EXPECT_EQ(Text(help), "Start-up");
        shown = true;
        help.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(instrument.LogOn());
    EXPECT_TRUE(shown);
}

// The start-up page the log-on's help button names is one the build puts in the program folder.
TEST_F(HelpBrowser, TheLogOnHelpButtonFindsItsPageInTheBuiltProgramFolder)
{
    // An empty program path has an empty parent, which the assertion catches before any dialog
    // opens.
    const std::string built = std::filesystem::path(BuiltProgram("veltrane")).parent_path().string();
    ASSERT_FALSE(built.empty()) << "the program is built";
    Surveylink instrument;
    instrument.m_programDirectory = CString((built + "/").c_str());
    CString text;
    ui.AnswerModal<DLogOn>([&](DLogOn& logOn) {
        platform::UserActions::Click(logOn, IDC_LOGON_HELP);
        platform::UserActions::Click(logOn, IDCANCEL);
    });
    ui.AnswerModal<HTMLHelpDlg>([&](HTMLHelpDlg& help) {
        ASSERT_TRUE(Loaded(help));
        // The location is a plain file path without a scheme, so it can be tested on disk
        // directly.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(help.GetBrowser().GetLocationURL())));
        // Copied out while the dialog is still up. If the handler stops early the text stays empty
        // and both searches below return -1.
        text = Text(help);
        help.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(instrument.LogOn());
    // The page is about the dialog it helps with.
    EXPECT_GE(text.Find("Surveylink Log On"), 0) << text;
    EXPECT_GE(text.Find("Diderire IP Address"), 0) << text;
}

TEST_F(HelpBrowser, NextStaysDisabledUntilBackHasBeenUsed)
{
    ui.AnswerModal<HTMLHelpDlg>([&](HTMLHelpDlg& help) {
        ASSERT_TRUE(Loaded(help));
        EXPECT_FALSE(NextEnabled(help));
        // Going to a new page leaves nothing ahead of it, so Next must stay disabled.
        help.GetBrowser().Navigate(programDirectory + "ButtonHelp/GPS Networks/StartUp/Frames.htm");
        ASSERT_TRUE(Loaded(help));
        EXPECT_EQ(Text(help), "Frames");
        EXPECT_FALSE(NextEnabled(help));

        platform::UserActions::Click(help, IDC_HELP_BACK);
        ASSERT_TRUE(Loaded(help));
        EXPECT_EQ(Text(help), "Start-up");
        // Going back put Frames ahead again. This is an ASSERT because the click that follows
        // needs an enabled button.
        ASSERT_TRUE(NextEnabled(help));
        platform::UserActions::Click(help, IDC_HELP_NEXT);
        ASSERT_TRUE(Loaded(help));
        EXPECT_EQ(Text(help), "Frames");
        help.EndDialog(IDCANCEL);
    });
    // The page name is relative to ButtonHelp and uses backslashes, while the files were written
    // with forward slashes; both must lead to the same file.
    HTMLHelpDlg help("", "GPS Networks\\StartUp\\Dirazi Diderire.htm");
    // Has to be set before DoModal, since the page is looked up while the dialog runs.
    help.programDirectory = programDirectory;
    help.DoModal();
}

TEST_F(HelpBrowser, AnEmptyPageShowsNothingAndAnEmptyTitleKeepsTheCaption)
{
    ui.AnswerModal<HTMLHelpDlg>([&](HTMLHelpDlg& help) {
        CString caption;
        help.GetWindowText(caption);
        EXPECT_EQ(caption, "Help Pages");
        // The icon handle is compared as a number, here the icon's resource number.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(help.GetIcon(FALSE)), std::uintptr_t(128)); // the program's
        // Longer than the page's delay.
        platform::EventLoop::Get().RunUntil([] { return false; }, 200ms);
        // The condition above never holds, so the loop ran its full 200 ms and a delayed load
        // would have happened by now.
        EXPECT_TRUE(help.GetBrowser().GetLocationURL().IsEmpty());
        help.EndDialog(IDCANCEL);
    });
    HTMLHelpDlg help("", "");
    help.programDirectory = programDirectory;
    help.DoModal();
}

TEST_F(HelpBrowser, TheBrowserKeepsItsCornerAndFillsTheDialogButForTheMargins)
{
    ui.AnswerModal<HTMLHelpDlg>([&](HTMLHelpDlg& help) {
        CRect before;
        help.GetBrowser().GetWindowRect(&before);
        // Window rectangles come in screen coordinates; the margins are measured in the dialog's
        // client area.
        help.ScreenToClient(&before);
        // The message carries the new client size, width in the low word and height in the high
        // word, so the layout code runs without resizing a real window.
        help.SendMessage(WM_SIZE, 0, MAKELPARAM(500, 400));
        CRect after;
        help.GetBrowser().GetWindowRect(&after);
        help.ScreenToClient(&after);
        EXPECT_EQ(after.TopLeft(), before.TopLeft());
        // 500 less a margin of 10 on the right; the bottom is 400 less 15.
        EXPECT_EQ(after.right, 490);
        EXPECT_EQ(after.bottom, 385);
        help.EndDialog(IDCANCEL);
    });
    HTMLHelpDlg help("", "");
    help.programDirectory = programDirectory;
    help.DoModal();
}
