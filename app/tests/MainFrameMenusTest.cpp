// The main frame's dynamic menus and its own commands: stored views, themes, quick plan slots,
// help documents and the callout commands.
#include "app/UIThemes.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuUpdate.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/display/PresetView.h"
#include "document/files/EmbeddedFile.h"
#include "plans/QuickMPAssignments.h"
#include "plans/QuickMPHolder.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/docking/CExtPaintManager.h"
#include "platform/ui/docking/CExtToolControlBar.h"
#include "reports/CalloutWrapper.h"
#include "testsupport/platform/ScratchFolder.h"

#include <cstdlib>

namespace
{

// Sends commands to the main frame and reads back its menus, to check that they follow the state
// of the job and of the application. The helpers put preset views and quick plan holders straight
// into the job and the frame, so a test can build the state it needs without user input. Order
// matters: a test changes the state first and then opens the menu or builds an UpdatedPopup, which
// is asked for text, check marks and enabled state by command id.
class MainFrameMenus : public MainFrameCommands
{
protected:
    CMenu* OpenViewpoints()
    {
        CExtToolControlBar& bar = frame->GetMainToolBar();
        return bar.OpenButtonMenuByOperator(bar.CommandToIndex(ID_VIEWPOINTS));
    }
    void AddView(const char* name, const Vector& rotation)
    {
        PresetView preset;
        preset.m_strName = name;
        preset.m_rotation = rotation;
        Job().m_presetViews.AddCopy(preset);
    }
    // Slots count from 1, matching ID_SCRIPT_QUICK_MP1. Nothing here looks for a holder that
    // already has the slot, so give each slot once per test.
    void Assign(int slot, const QuickMP& plan)
    {
        auto* holder = new QuickMPHolder;
        holder->m_nSlot = slot;
        holder->m_binding = plan;
        frame->GetQuickMPs().m_holders.Add(holder);
    }
};

TEST_F(MainFrameMenus, TheViewpointDropDownListsTheJobsStoredViewsEachTimeItOpens)
{
    // Starting from an empty list keeps the counts below independent of the views a job begins
    // with.
    Job().m_presetViews.RemoveAll();
    CMenu* empty = OpenViewpoints();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetMenuItemCount(), 0);

    AddView("Top", Vector(0, 0, 0));
    AddView("Front", Vector(-90, 0, 0));
    AddView("Side", Vector(-90, 0, -90));
    CMenu* listed = OpenViewpoints();
    ASSERT_EQ(listed->GetMenuItemCount(), 3);
    // Position, list index and command id run in step: "Side" is at position 2, index 2 and
    // ID_VIEWPOINT_FIRST + 2.
    for (int i = 0; i < 3; ++i) {
        CString name;
        listed->GetMenuString(UINT(i), name, MF_BYPOSITION);
        EXPECT_EQ(name, Job().m_presetViews.GetAt(i)->m_strName);
        EXPECT_EQ(listed->GetMenuItemID(i), ID_VIEWPOINT_FIRST + UINT(i));
    }

    // Offset 2 picks "Side". "Front" also has x = -90, so it is z = -90 that tells the two apart.
    frame->SendMessage(WM_COMMAND, ID_VIEWPOINT_FIRST + 2, 0);
    const Vector turned = view.GetRotationAngles();
    EXPECT_NEAR(turned.x, -90, 1e-9);
    EXPECT_NEAR(turned.z, -90, 1e-9);
    frame->SendMessage(WM_COMMAND, ID_VIEWPOINT_FIRST + 3, 0); // past the list: nothing
    EXPECT_NEAR(view.GetRotationAngles().z, -90, 1e-9);
}

TEST_F(MainFrameMenus, AThemeIsInstalledOnceAndMarkedAsTheOneInUse)
{
    frame->SendMessage(WM_COMMAND, ID_VIEW_THEME_STUDIO_2005, 0);
    CExtPaintManager* studio = g_PaintManager.GetPM();
    EXPECT_TRUE(UIThemes::IsInstalled(103));
    EXPECT_FALSE(UIThemes::IsInstalled(100)); // Studio 2005 derives from Office 2003 but is not it
    EXPECT_EQ(app.GetUITheme(), 103);
    frame->SendMessage(WM_COMMAND, ID_VIEW_THEME_STUDIO_2005, 0);
    EXPECT_EQ(g_PaintManager.GetPM(), studio); // the installed theme again: nothing happens

    frame->SendMessage(WM_COMMAND, ID_VIEW_THEME_OFFICE_2003, 0);
    EXPECT_TRUE(g_PaintManager.GetPM()->IsKindOf(RUNTIME_CLASS(CExtPaintManagerOffice2003)));
    // The Studio 2005 manager would pass the check for Office 2003 too, being derived from it, so
    // this line proves that it was really replaced.
    EXPECT_FALSE(g_PaintManager.GetPM()->IsKindOf(RUNTIME_CLASS(CExtPaintManagerStudio2005)));
    EXPECT_EQ(app.GetUITheme(), 100);
    UpdatedPopup themes(*frame, {ID_VIEW_THEME_OFFICE_2003, ID_VIEW_THEME_OFFICE_XP, ID_VIEW_THEME_OFFICE_2000,
                                 ID_VIEW_THEME_STUDIO_2005});
    EXPECT_TRUE(themes.Checked(ID_VIEW_THEME_OFFICE_2003));
    for (UINT other : {ID_VIEW_THEME_OFFICE_XP, ID_VIEW_THEME_OFFICE_2000, ID_VIEW_THEME_STUDIO_2005}) {
        EXPECT_FALSE(themes.Checked(other)) << other;
        EXPECT_TRUE(themes.Enabled(other)) << other;
    }
}

TEST_F(MainFrameMenus, QuickPlanSlotsShowTheirPlansAndAreEnabledOnlyWhenTheyCanBeFound)
{
    Collection* collection = Job().GetDatabase().GetActiveCollection();
    auto* embedded = new EmbeddedFile;
    embedded->SetName("Align.mp");
    collection->GetEmbeddedMPs().Add(embedded);

    QuickMP inJob;
    inJob.m_strCollection = collection->GetName();
    inJob.m_strPlanName = "Align.mp";
    // The copies start from a plan that can be found and change one field each, so a different
    // result comes from that field alone.
    QuickMP goneCollection = inJob;
    goneCollection.m_strCollection = "Renamed";
    QuickMP labelled = inJob;
    labelled.m_strMenuText = "Align the tracker";
    QuickMP missingFile;
    missingFile.m_nKind = QuickMP::file;
    missingFile.m_strFilePath = "/nonexistent/plan.mp";
    Assign(1, inJob);
    Assign(2, goneCollection);
    Assign(3, labelled);
    Assign(4, missingFile);

    // Slot 5 gets no holder, which gives the "unassigned" text.
    UpdatedPopup slots(*frame, {ID_SCRIPT_QUICK_MP1, ID_SCRIPT_QUICK_MP2, ID_SCRIPT_QUICK_MP3, ID_SCRIPT_QUICK_MP4,
                                ID_SCRIPT_QUICK_MP5});
    // With a collection named A, slot 1 reads "MP1 - A::Align.mp". A menu text of its own replaces
    // the whole line, "MP3 - " included, while a plan that can't be found keeps its text and is
    // only disabled.
    const CString name = collection->GetName() + "::Align.mp";
    const struct {
        UINT command;
        CString text;
        bool enabled;
    } expected[] = {
        {ID_SCRIPT_QUICK_MP1, "MP1 - " + name, true},
        {ID_SCRIPT_QUICK_MP2, "MP2 - Renamed::Align.mp", false},
        {ID_SCRIPT_QUICK_MP3, "Align the tracker", true},
        {ID_SCRIPT_QUICK_MP4, "MP4 - /nonexistent/plan.mp", false},
        {ID_SCRIPT_QUICK_MP5, "MP5 - unassigned", false},
    };
    for (const auto& slot : expected) {
        EXPECT_EQ(slots.Text(slot.command), slot.text) << slot.command;
        EXPECT_EQ(slots.Enabled(slot.command), slot.enabled) << slot.command;
    }
}

TEST_F(MainFrameMenus, WithoutTheDocumentationModuleTheManualOffersTheDownload)
{
    ScratchFolder home(true);
    ::setenv("VELTRANE_HOME", home.path().c_str(), 1);
    // The answer is set up before the command because SendMessage returns only after the command
    // has been handled, message box included. IDNO declines the download.
    host.AnswerMessageBox(IDNO, "Veltrane Documentation module is not installed.\nDownload now?");
    frame->SendMessage(WM_COMMAND, ID_HELP_USERS_MANUAL, 0);
    host.AnswerMessageBox(IDNO, "Download now?");
    frame->SendMessage(WM_COMMAND, ID_HELP_SYSTEM, 0);
    ::unsetenv("VELTRANE_HOME");
}

TEST_F(MainFrameMenus, CalloutCommandsWorkOnlyWhileACalloutViewIsShown)
{
    UpdatedPopup hidden(*frame, {ID_CALLOUT_TEXT, ID_CALLOUT_CLOSE_ALL, ID_CALLOUT_VIEW_OPTIONS});
    for (UINT command : {ID_CALLOUT_TEXT, ID_CALLOUT_CLOSE_ALL, ID_CALLOUT_VIEW_OPTIONS})
        EXPECT_FALSE(hidden.Enabled(command)) << command;

    ASSERT_TRUE(Job().GetCalloutManager().NewCalloutView());
    ASSERT_TRUE(Job().GetCalloutManager().IsCalloutViewActive());
    UpdatedPopup shown(*frame, {ID_CALLOUT_TEXT, ID_CALLOUT_CLOSE_ALL});
    EXPECT_TRUE(shown.Enabled(ID_CALLOUT_TEXT));
    // "Close Callouts" goes to the view, which leaves the callout view.
    frame->SendMessage(WM_COMMAND, ID_CALLOUT_CLOSE_ALL, 0);
    // Messages still waiting are handled before the check, so the result doesn't depend on whether
    // the view closes at once or by a posted message.
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(Job().GetCalloutManager().IsCalloutViewActive());
}

// The report sheets' menu 848 carries the sheets' commands, "Refresh Data" among them.
TEST_F(MainFrameMenus, TheReportSheetMenuHoldsRefreshData)
{
    CMenu sheets;
    ASSERT_TRUE(sheets.LoadMenu(IDR_REPORT_SHEET_MENU));
    CString text;
    // GetMenuString returns the length of the text, so a missing command gives 0 and stops the
    // test here. The text holds the shortcut after a tab.
    ASSERT_TRUE(sheets.GetSubMenu(0)->GetMenuString(ID_VIEW_REFRESH, text, MF_BYCOMMAND));
    EXPECT_EQ(text, "Refresh Data\tF5");
}

} // namespace
