// The main frame's window model: its bars, their factory layout, its status panes and its keys.
#include "app/CMainFrame.h"
#include "controls/CInstrumentControlBar.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/JobWindowObserver.h"
#include "document/database/DatabaseItem.h"
#include "document/database/CollectionArray.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPControlBar.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WinSystem.h"
#include "reports/QuickReportControlBar.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Loads a real CMainFrame under a small application object and checks its bars, captions, status
// panes and key handling through messages and getters. Commands that reach the application are
// recorded instead of carried out, so a test can see what a key press sent. The frame lives as
// long as the fixture, whereas documents are locals of a test; each test that attaches one
// therefore detaches it with SetCreationDocument(nullptr) before it goes out of scope.
class RecordingApp : public CWinApp {
public:
    RecordingApp() : CWinApp("Veltrane") { MapCommandRange(32768, 65535, &RecordingApp::OnAnyCommand); }
    void OnAnyCommand(UINT id) { commands.push_back(id); }
    std::vector<UINT> commands;
};

class MainFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here keeps the test body from running on a frame without a window.
        ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
        application.m_pMainWnd = &frame;
    }
    void TearDown() override { application.m_pMainWnd = nullptr; }

    // Members are destroyed in reverse order, so the frame goes before the application. TearDown
    // clears m_pMainWnd first, or it would point to a destroyed frame in between.
    RecordingApp application;
    CMainFrame frame;
};

TEST_F(MainFrame, FactoryLayoutPlacesAndShowsTheBars)
{
    EXPECT_EQ(GetMainFrame(), &frame);
    CMainFrame::TranslucentControlBar& tree = frame.GetTreeBar();
    EXPECT_EQ(tree.GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
    EXPECT_TRUE(tree.IsShown());
    EXPECT_EQ(frame.GetMPBar().GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
    // A hidden bar keeps its dock place, so position and visibility are checked apart.
    EXPECT_EQ(frame.GetMPBar().GetDockedBelow(), &tree);
    EXPECT_FALSE(frame.GetMPBar().IsShown());
    EXPECT_EQ(frame.GetReportBar().GetDockBarId(), AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_TRUE(frame.GetReportBar().IsShown());
    EXPECT_EQ(frame.GetInstrumentBar().GetDockBarId(), AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_FALSE(frame.GetInstrumentBar().IsShown());
    EXPECT_EQ(frame.GetInstrumentBar().GetDesiredSizeFloating(), CSize(200, 200));
    EXPECT_EQ(frame.GetColorToolBar().GetDockingAllowed(), CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    EXPECT_EQ(tree.GetDesiredSizeFloating(), CSize(250, 410));

    // Moving a bar and resetting the layout puts it back.
    frame.GetReportBar().DockAt(AFX_IDW_DOCKBAR_TOP);
    frame.SendMessage(WM_COMMAND, ID_VIEW_RESET_LAYOUT, 0);
    EXPECT_EQ(frame.GetReportBar().GetDockBarId(), AFX_IDW_DOCKBAR_BOTTOM);
}

TEST_F(MainFrame, TheTreeBarHoldsTheJobTreeAndTheExplorerPages)
{
    CExtTabPageContainerFlatWnd& tabs = frame.GetTreeTabs();
    ASSERT_EQ(tabs.PageGetCount(), 2);
    EXPECT_EQ(tabs.PageTextGet(0), "Database");
    EXPECT_EQ(tabs.PageTextGet(1), "Explorer");
    EXPECT_EQ(tabs.PageIconGet(1), IDI_EXPLORER);
    EXPECT_EQ(tabs.PageSelectionGet(), 0);
    EXPECT_EQ(VXTreeBase::GetJobTree(), frame.GetJobTree());
}

TEST_F(MainFrame, TheColourToolBarCarriesItsControls)
{
    CExtToolControlBar& bar = frame.GetColorToolBar();
    EXPECT_EQ(bar.GetButtonCtrl(bar.CommandToIndex(IDC_WORKING_FRAME)), &frame.GetWorkingFrameButton());
    CString caption;
    frame.GetWorkingFrameButton().GetWindowText(caption);
    EXPECT_EQ(caption, "WCF: ");
    frame.RefreshWorkingFrameButton(false); // no job: the caption stays
    frame.GetWorkingFrameButton().GetWindowText(caption);
    EXPECT_EQ(caption, "WCF: ");
    EXPECT_NE(frame.GetMainToolBar().GetButtonMenu(frame.GetMainToolBar().CommandToIndex(ID_VIEWPOINTS)), nullptr);
}

TEST_F(MainFrame, TheFrameAndItsTreeFollowTheJobUntilTheirWindowsGo)
{
    CTDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    frame.SetCreationDocument(&document);
    BlobRef other;
    document.AddNamedFrame(other, Transform(), "Other");
    // The caption must follow from this call alone, as the test doesn't refresh the button itself.
    ASSERT_TRUE(document.SetWorkingFrame(other));
    CString caption;
    frame.GetWorkingFrameButton().GetWindowText(caption);
    EXPECT_EQ(caption, "WCF: Other");

    // The window goes while the document is still attached, the case in which observers or tree
    // nodes could outlive it.
    frame.DestroyWindow();
    // The frame's tree is still the one in use, but without its window items keep no nodes.
    EXPECT_EQ(VXTreeBase::GetJobTree(), frame.GetJobTree());
    EXPECT_EQ(DatabaseItem::GetTreeCtrl(), nullptr);
    EXPECT_TRUE(JobWindowObserver::GetRegistered().empty());
    frame.SetCreationDocument(nullptr);
}

TEST_F(MainFrame, TheWorkingFrameButtonMarksALeftHandedFrame)
{
    CTDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    frame.SetCreationDocument(&document);
    for (bool leftHanded : {true, false}) {
        BlobRef added;
        document.AddNamedFrame(added, Transform(), leftHanded ? "Mirror" : "Plain");
        // The flag is set before the frame becomes the working frame, so the caption made then can
        // include it. The second round, with "Plain", shows that the suffix goes away again.
        DYNAMIC_DOWNCAST(Frame, document.GetDatabase().GetBlob(added))->SetLeftHanded(leftHanded);
        ASSERT_TRUE(document.SetWorkingFrame(added));
        CString caption;
        frame.GetWorkingFrameButton().GetWindowText(caption);
        EXPECT_EQ(caption, leftHanded ? "WCF: Mirror (Left-Handed)" : "WCF: Plain");
    }
    frame.SetCreationDocument(nullptr);
}

TEST_F(MainFrame, StatusPanesShowVersionAndTheJobsUnit)
{
    CExtStatusControlBar& status = frame.GetStatusBar();
    ASSERT_EQ(status.GetCount(), 7);
    EXPECT_EQ(status.GetItemID(2), ID_INDICATOR_UNITS);
    // The framework sends this message when its message loop is idle; no loop runs here, so the
    // test sends it to have the panes updated.
    status.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(status.GetPaneText(2), "");
    CTDoc document;
    frame.SetCreationDocument(&document);
    // The unit changes after the document is attached, so the pane has to read it at the next
    // update: 2 gives "Millimeters".
    document.m_nUnits = 2;
    status.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(status.GetPaneText(2), "Millimeters");
    frame.SetCreationDocument(nullptr);
    frame.SetMessageText("Pick a point");
    EXPECT_EQ(status.GetPaneText(0), "Pick a point");
}

TEST_F(MainFrame, AltSpaceReachesTheAcceleratorsAndTheMenuBarTakesAltAlone)
{
    MSG altSpace;
    altSpace.hwnd = frame.m_hWnd;
    altSpace.message = WM_SYSKEYDOWN;
    altSpace.wParam = VK_SPACE;
    // A true result means the message was consumed and won't be dispatched, so the default
    // handling of Alt+Space, the system menu, doesn't follow.
    EXPECT_TRUE(frame.PreTranslateMessage(&altSpace));
    EXPECT_EQ(application.commands, std::vector<UINT>{ID_EDIT_CREATE_RESTORE_POINT});
    MSG alt = altSpace;
    alt.wParam = VK_MENU;
    EXPECT_TRUE(frame.PreTranslateMessage(&alt));
    EXPECT_TRUE(frame.GetMenuBar().IsMenuActivated());
    EXPECT_EQ(application.commands.size(), 1u);
}

TEST_F(MainFrame, BarTogglesShowAndHideTheirBars)
{
    frame.SendMessage(WM_COMMAND, IDR_MP_BAR, 0);
    EXPECT_TRUE(frame.GetMPBar().IsShown());
    // The bar's window is hidden, yet an auto-hidden bar counts as shown.
    frame.GetReportBar().ShowWindow(SW_HIDE);
    frame.GetReportBar().SetAutoHide(true);
    EXPECT_TRUE(frame.IsQuickReportBarShown());
}

} // namespace

namespace {

// A tool bar button's tip is the tip of its command's string, docked or floating, and the language
// object learns the tip: with a language that lacks it, it is among the texts missing.
TEST_F(MainFrame, ToolBarTipsPassThroughTheLanguageObject)
{
    const std::filesystem::path language =
        std::filesystem::temp_directory_path() / ("mainframe-lang-" + std::to_string(::getpid()) + ".txt");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded. It translates "Save" and leaves "Open" out.
    std::ofstream(language) << "Save\tSpeichern\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    // BKWLang outlives this test, so the destructor unloads the language even when an ASSERT
    // leaves the test early. Removing a file that was not written is no error.
    struct Unload {
        const std::filesystem::path& file;
        ~Unload()
        {
            BKWLang.Unload();
            std::filesystem::remove(file);
            std::filesystem::remove(file.string() + ".missing");
        }
    } unload{language};

    CExtToolControlBar& bar = frame.GetMainToolBar();
    EXPECT_EQ(bar.GetButtonTip(bar.CommandToIndex(ID_FILE_OPEN)), "Open");
    EXPECT_EQ(bar.GetButtonTip(1), "") << "a separator has no tip";
    bar.FloatAt({300, 200});
    // The tip comes back as "Save" although the file has a translation for it; the lookup shows
    // only in the missing list below.
    EXPECT_EQ(bar.GetButtonTip(bar.CommandToIndex(ID_FILE_SAVE)), "Save");

    const std::string missing = language.string() + ".missing";
    // The list is written after the tips were asked for, so that "Open" is in it. A missing text
    // is written as its own translation: "Open", a tab, "Open".
    ASSERT_TRUE(BKWLang.SaveMissingStrings(missing.c_str()));
    std::ifstream file(missing);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Open\tOpen"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Save\tSave"), lines.end()) << "translated";
}

} // namespace
