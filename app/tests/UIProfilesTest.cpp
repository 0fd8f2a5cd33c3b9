// UI profiles: the bars and quick plan slots stored under a name in the templates folder and
// applied again, the factory UI, the profile selected at the last run, the language change and the
// "User Interface Profiles" dialog, as the operator reaches them from the main frame.
#include "app/DUIProfiles.h"
#include "app/UIProfileFiles.h"
#include "app/tests/MainFrameFixture.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPControlBar.h"
#include "plans/QuickMPAssignments.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/FileSystem.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <cstring>
#include <filesystem>

using platform::UserActions;

namespace
{

// Fixture for layouts saved and applied through the main frame. ChangeLayout, ExpectChangedLayout
// and ExpectFactoryLayout belong together: the tree bar, the plan bar and quick plan slot 2 are
// set by the first and checked by the other two. A further difference has to go into all three, or
// a test could pass without the profile having carried it.
class UIProfiles : public MainFrameAtHome
{
protected:
    void SetUp() override
    {
        MainFrameAtHome::SetUp();
        // Profiles are written into the templates folder, so it has to lie under the test's home
        // folder. A fatal failure here in SetUp keeps the test body from running and writing
        // elsewhere.
        ASSERT_EQ(app.GetTemplateDir().Left(int(home.path().size())), CString(home.path().c_str()));
    }
    void TearDown() override
    {
        // The language tests load a dictionary through the frame's command; it is dropped before
        // the base class tears down so that later tests start with untranslated texts.
        BKWLang.Unload();
        MainFrameAtHome::TearDown();
    }

    // A missing entry and a cleared one both read as "", which the tests take as no profile
    // selected.
    CString Selected() const { return app.GetProfileString("GUI", "SelectedProfile", ""); }
    CString PathOf(const CString& name) const { return UIProfileFiles::PathOf(app.GetTemplateDir(), name); }
    CExtControlBar& TreeBar() { return frame->GetTreeBar(); }
    CExtControlBar& PlanBar() { return frame->GetMPBar(); }
    bool HasQuickPlan(int slot) { return mainFrame.GetQuickMPs().IsAssigned(slot); }

    // A layout the factory UI does not have: the tree hidden, the plan bar floating, slot 2 bound.
    void ChangeLayout()
    {
        TreeBar().ShowWindow(SW_HIDE);
        PlanBar().FloatAt({300, 200});
        PlanBar().ShowWindow(SW_SHOW);
        QuickMP plan;
        plan.m_nKind = QuickMP::file;
        // No file is made at this path: the tests check only whether the slot is bound, not
        // whether the plan can be run.
        plan.m_strFilePath = "/plans/align.mp";
        mainFrame.GetQuickMPs().Assign(2, plan);
    }
    void ExpectChangedLayout()
    {
        EXPECT_FALSE(TreeBar().IsShown());
        EXPECT_TRUE(PlanBar().IsFloating());
        // The exact position tells a restored bar from one that merely floats at some default
        // place.
        EXPECT_EQ(PlanBar().GetFloatingPosition(), CPoint(300, 200));
        EXPECT_TRUE(PlanBar().IsShown());
        EXPECT_TRUE(HasQuickPlan(2));
    }
    void ExpectFactoryLayout()
    {
        EXPECT_TRUE(TreeBar().IsShown());
        EXPECT_EQ(TreeBar().GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
        EXPECT_FALSE(PlanBar().IsShown());
        // The plan bar must be docked again as well as hidden; a bar that was hidden while still
        // floating would fail here.
        EXPECT_EQ(PlanBar().GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
        EXPECT_FALSE(HasQuickPlan(2));
    }
    // Overwrites the profile version and UI version at the start of a saved profile.
    static void PatchVersions(const CString& path, LONG profileVersion, LONG uiVersion)
    {
        std::string bytes = ScratchFolder::Read(path.str());
        ASSERT_GE(bytes.size(), 8u);
        std::memcpy(bytes.data(), &profileVersion, 4);
        std::memcpy(bytes.data() + 4, &uiVersion, 4);
        ScratchFolder::Write(path.str(), bytes);
    }
};

TEST_F(UIProfiles, ASavedProfileBringsBackBarsAndQuickPlansAndBecomesTheSelectedOne)
{
    ChangeLayout();
    frame->SaveUIProfile("Shop");
    EXPECT_TRUE(platform::FileExists(PathOf("Shop")));
    EXPECT_EQ(Selected(), ""); // saving selects nothing

    // Without going back to the factory UI first, the changed layout would still be standing and
    // the checks after the load would prove nothing.
    frame->LoadFactoryDefaultUI();
    ExpectFactoryLayout();
    frame->LoadUIProfile("Shop");
    ExpectChangedLayout();
    EXPECT_EQ(Selected(), "Shop");
}

TEST_F(UIProfiles, TheProfileFileIsTheSameWithOrWithoutATrailingSeparator)
{
    // The expected paths hold exactly one separator before the file name, whether or not the
    // folder brings its own. In the last case the folder's closing backslash is kept and no slash
    // is added.
    const struct {
        const char* folder;
        const char* path;
    } cases[] = {
        {"/data/Templates", "/data/Templates/Shop.vxprofile"},
        {"/data/Templates/", "/data/Templates/Shop.vxprofile"},
        {"C:\\Veltrane Data\\Templates\\", "C:\\Veltrane Data\\Templates\\Shop.vxprofile"},
    };
    for (const auto& [folder, path] : cases)
        EXPECT_EQ(UIProfileFiles::PathOf(folder, "Shop"), CString(path)) << folder;
}

TEST_F(UIProfiles, AnOutdatedProfileOffersTheFactoryUIInstead)
{
    ChangeLayout();
    frame->SaveUIProfile("Old");
    // The file in the version zero test carries UI version 18 and loads without a question, so it
    // is the 17 here that makes this profile outdated.
    PatchVersions(PathOf("Old"), 1, 17);

    host.AnswerMessageBox(IDYES, "updated since this profile");
    frame->LoadUIProfile("Old");
    ExpectFactoryLayout();
    EXPECT_EQ(Selected(), "");

    // Answering No loads the old profile all the same. The factory layout is standing from the
    // first half, so the changed layout can only come from the file.
    host.AnswerMessageBox(IDNO, "updated since this profile");
    frame->LoadUIProfile("Old");
    ExpectChangedLayout();
    EXPECT_EQ(Selected(), "Old");
}

TEST_F(UIProfiles, AProfileOfVersionZeroHasNoQuickPlans)
{
    // Version 0 has no quick plan field: write one without it.
    ChangeLayout();
    {
        // The inner block ends the archive and then the file, in reverse order of declaration, so
        // that the profile is completely written and closed before the frame opens it.
        CFile file;
        ASSERT_TRUE(file.Open(PathOf("Zero"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        // The order and width of these fields are the file format: profile version 0 and UI
        // version 18 come first, the bar states follow after the last LONG. A field left out or
        // widened would shift everything read after it.
        ar << LONG(0) << LONG(18) << CString("1.0") << WORD(0) << CString() << CString() << LONG(0);
        CExtControlBar::ProfileBarStateSerialize(frame, ar);
        ar << LONG(0);
        ar.Close();
    }
    frame->LoadUIProfile("Zero");
    // Slot 2 was bound by ChangeLayout and is still bound when the load starts, so the load has to
    // clear the slot, not just skip it.
    EXPECT_FALSE(HasQuickPlan(2));
    EXPECT_TRUE(PlanBar().IsFloating());
    EXPECT_EQ(Selected(), "Zero");
}

TEST_F(UIProfiles, ADamagedProfileLeavesTheFactoryUIAndNoSelection)
{
    ChangeLayout();
    frame->SaveUIProfile("Broken");
    // The cut at 40 bytes leaves both version numbers in the first eight bytes intact. The profile
    // therefore passes as current, and reading fails only further on, which is the case wanted
    // here.
    std::filesystem::resize_file(PathOf("Broken").str(), 40);
    // Written beforehand so that the empty selection at the end shows an entry being cleared, not
    // one that was never there.
    app.WriteProfileString("GUI", "SelectedProfile", "Broken");

    host.AnswerMessageBox(IDOK, "Profile I/O error.");
    host.AnswerMessageBox(IDOK, "Unable to load the profile.  The profile file may be corrupt.");
    frame->LoadUIProfile("Broken");
    ExpectFactoryLayout();
    EXPECT_EQ(Selected(), "");
}

TEST_F(UIProfiles, AMissingProfileIsToldAndChangesNothing)
{
    // A missing file is noticed before any bar is touched, so the changed layout survives; a
    // damaged one, by contrast, ends in the factory UI.
    ChangeLayout();
    host.AnswerMessageBox(IDOK, "The specified profile file does not exist.\nProfile File: " + PathOf("Nowhere"));
    frame->LoadUIProfile("Nowhere");
    ExpectChangedLayout();
}

TEST_F(UIProfiles, TheProfileSelectedAtTheLastRunIsAppliedAfterTheFirstActivation)
{
    ChangeLayout();
    frame->SaveUIProfile("Shop");
    frame->LoadFactoryDefaultUI();
    // The setting is written directly, as a previous run would have left it: saving selects
    // nothing, and loading the profile would already apply it.
    app.WriteProfileString("GUI", "SelectedProfile", "Shop");

    frame->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    ExpectFactoryLayout(); // posted, not yet applied
    // Activation only posts the request, so the profile is applied when the waiting messages are
    // handled.
    platform::EventLoop::Get().PumpWaiting();
    ExpectChangedLayout();

    frame->LoadFactoryDefaultUI();
    frame->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    platform::EventLoop::Get().PumpWaiting();
    ExpectFactoryLayout(); // only the run's first activation
}

TEST_F(UIProfiles, ShowingTheFrameAtStartUpIsItsFirstActivation)
{
    ChangeLayout();
    frame->SaveUIProfile("Shop");
    frame->LoadFactoryDefaultUI();
    app.WriteProfileString("GUI", "SelectedProfile", "Shop");
    // No WM_ACTIVATE is sent by hand here; showing the frame has to bring about the activation
    // itself.
    frame->ActivateFrame(SW_SHOW);
    EXPECT_EQ(CWnd::GetActiveWindow(), frame);
    platform::EventLoop::Get().PumpWaiting();
    ExpectChangedLayout();
}

TEST_F(UIProfiles, TheFrameOpensWhereItWasLastClosedAndAProfileDoesNotMoveIt)
{
    const CRect placed(40, 60, 940, 760);
    {
        // A second frame stands for the previous run. Its placement is stored by the time
        // DestroyWindow returns, and the next frame, created afterwards, picks it up.
        CMainFrame closing;
        ASSERT_TRUE(closing.LoadFrame(IDR_MAINFRAME));
        closing.ShowWindow(SW_SHOW);
        closing.MoveWindow(&placed);
        closing.DestroyWindow();
    }
    CMainFrame next;
    ASSERT_TRUE(next.LoadFrame(IDR_MAINFRAME));
    next.ShowWindow(SW_SHOW);
    CRect shown;
    next.GetWindowRect(&shown);
    EXPECT_EQ(shown, placed);

    // A profile saved while the frame stood elsewhere leaves it where it is.
    const CRect elsewhere(10, 10, 610, 410);
    next.MoveWindow(&elsewhere);
    // The profile is saved with the frame at 600 by 400 and loaded with it back at 900 by 700. If
    // profiles carried the frame's placement, the load would shrink it.
    next.SaveUIProfile("Elsewhere");
    next.MoveWindow(&placed);
    next.LoadUIProfile("Elsewhere");
    next.GetWindowRect(&shown);
    EXPECT_EQ(shown, placed);
    next.DestroyWindow();
}

TEST_F(UIProfiles, ALanguageChangeAsksBeforeLeavingTheProfileAndRebuildsOnlyTheFactoryUI)
{
    const std::string language = home / "French.txt";
    // Each line of a language file holds the original text, a tab and its translation.
    ScratchFolder::Write(language, "&File\t&Fichier\n");
    // Reads the first entry from the frame's live menu bar, so it changes only once the menus have
    // really been rebuilt.
    auto firstMenuText = [&] {
        CString text;
        frame->GetMenuBar().GetMenu()->GetMenuString(0, text, MF_BYPOSITION);
        return text;
    };
    ChangeLayout();
    frame->SaveUIProfile("Shop");
    frame->LoadUIProfile("Shop");

    // No: nothing more; the profile's bars and menus stay as they are.
    host.AnswerFile(CString(language.c_str()));
    host.AnswerMessageBox(IDNO, "a custom UI profile is currently in use");
    frame->SendMessage(WM_COMMAND, ID_FILE_LANGUAGE_SETTINGS);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(firstMenuText(), "&File");
    ExpectChangedLayout();
    EXPECT_EQ(Selected(), "Shop");

    // Without a selected profile the factory UI is rebuilt without a question.
    app.WriteProfileString("GUI", "SelectedProfile", "");
    host.AnswerFile(CString(language.c_str()));
    frame->SendMessage(WM_COMMAND, ID_FILE_LANGUAGE_SETTINGS);
    platform::EventLoop::Get().PumpWaiting();
    ExpectFactoryLayout();
    EXPECT_EQ(firstMenuText(), "&Fichier");
}

TEST_F(UIProfiles, ALanguageChangeTranslatesTheCommandNamesFromTheTextsTheyFirstHad)
{
    CExtCmdItem* item = CExtCmdManager::Get().CmdGetPtr(AfxGetAppName(), ID_FILE_NEW);
    ASSERT_NE(item, nullptr);
    // The text is kept before the first change because both files are keyed on it. After French
    // the item reads "Nouveau", which the German file does not list, so "Neu" is found only if the
    // lookup starts from the first text again.
    const CString own = item->m_sMenuText;
    ASSERT_FALSE(own.IsEmpty());
    const std::string french = home / "French.txt";
    const std::string german = home / "German.txt";
    ScratchFolder::Write(french, std::string(own.GetString()) + "\tNouveau\n");
    ScratchFolder::Write(german, std::string(own.GetString()) + "\tNeu\n");
    for (const auto& [language, text] : {std::pair{french, "Nouveau"}, std::pair{german, "Neu"}}) {
        host.AnswerFile(CString(language.c_str()));
        frame->SendMessage(WM_COMMAND, ID_FILE_LANGUAGE_SETTINGS);
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_EQ(item->m_sMenuText, CString(text));
        EXPECT_EQ(frame->GetCommandName(ID_FILE_NEW), CString(text));
    }
    // Each pass must have used up its file answer, which shows that both commands really asked for
    // a language file.
    host.VerifyAllAnswersUsed();
}

// Adds access to the profile dialog, which the frame opens without blocking: Open returns while it
// is showing, and the test goes on working its controls. Entry 0 of the list is the factory UI and
// the saved profiles follow it.
class UIProfilesDialog : public UIProfiles
{
protected:
    DUIProfiles& Open(UINT command)
    {
        frame->SendMessage(WM_COMMAND, command);
        DUIProfiles* dialog = frame->GetUIProfilesDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static CListBox& List(DUIProfiles& dialog)
    {
        return static_cast<CListBox&>(UserActions::Control(dialog, IDC_UI_PROFILE_LIST));
    }
    static std::vector<CString> Entries(DUIProfiles& dialog)
    {
        std::vector<CString> entries;
        for (int i = 0; i < List(dialog).GetCount(); ++i) {
            CString text;
            List(dialog).GetText(i, text);
            entries.push_back(text);
        }
        return entries;
    }
    static bool DeleteEnabled(DUIProfiles& dialog)
    {
        return UserActions::Control(dialog, IDC_UI_PROFILE_DELETE).IsWindowEnabled() != FALSE;
    }
};

TEST_F(UIProfilesDialog, TheMenuCommandAndTheToolBarButtonShowTheSavedProfiles)
{
    frame->SaveUIProfile("Shop");
    frame->SaveUIProfile("Audit");
    DUIProfiles& dialog = Open(ID_VIEW_UI_CUSTOMIZATION);
    EXPECT_TRUE(dialog.IsWindowVisible());
    // Saved as Shop, then Audit, but listed by name after the factory entry. Nothing is selected
    // yet, so there is nothing to delete.
    EXPECT_EQ(Entries(dialog), (std::vector<CString>{"< Factory Defaults >", "Audit", "Shop"}));
    EXPECT_FALSE(DeleteEnabled(dialog));
    EXPECT_FALSE(UserActions::Control(dialog, IDC_UI_PROFILES).IsWindowVisible()) << "the template's spare button";

    // The dialog is hidden, not closed, and a profile is added behind its back. The four entries
    // at the end, the factory one with Audit, Bench and Shop, show that reopening fills the list
    // anew.
    dialog.ShowWindow(SW_HIDE);
    frame->SaveUIProfile("Bench");
    CExtToolControlBar& colours = frame->GetColorToolBar();
    auto* button = dynamic_cast<CButton*>(colours.GetButtonCtrl(colours.CommandToIndex(IDC_UI_PROFILES)));
    ASSERT_NE(button, nullptr);
    button->Click(); // the same dialog, its list refreshed
    EXPECT_EQ(frame->GetUIProfilesDialog(), &dialog);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(Entries(dialog).size(), 4u);
}

TEST_F(UIProfilesDialog, SavingCleansTheNameAndAsksBeforeOverwritingAnotherCase)
{
    DUIProfiles& dialog = Open(ID_VIEW_UI_CUSTOMIZATION);
    // The handler is only registered here and runs when the Save click below opens the name
    // dialog. The message box answer is queued inside it, before the OK that brings the box up.
    host.AnswerModal<DUIProfileName>([&](DUIProfileName& name) {
        UserActions::Type(name, IDC_UI_PROFILE_NAME, "Shop/Floor");
        host.AnswerMessageBox(IDOK, "Invalid characters have been removed from the entered profile name\nNew "
                                    "Profile Name: ShopFloor");
        UserActions::Click(name, IDOK);
    });
    UserActions::Click(dialog, IDC_UI_PROFILE_SAVE);
    EXPECT_TRUE(platform::FileExists(PathOf("ShopFloor")));
    EXPECT_EQ(Selected(), "ShopFloor"); // saved, applied again and selected

    // No keeps the name dialog open; the operator cancels it then.
    host.AnswerModal<DUIProfileName>([&](DUIProfileName& name) {
        // Differs from the saved "ShopFloor" only in case, yet counts as the same name.
        UserActions::Type(name, IDC_UI_PROFILE_NAME, "SHOPFLOOR");
        host.AnswerMessageBox(IDNO, "A profile already exists with that name");
        UserActions::Click(name, IDOK);
        EXPECT_FALSE(name.HasEnded());
        UserActions::Click(name, IDCANCEL);
    });
    UserActions::Click(dialog, IDC_UI_PROFILE_SAVE);

    // Nothing is typed this time, so OK meets an empty name. The dialog stays open and has to be
    // cancelled for the Save click to return.
    host.AnswerModal<DUIProfileName>([&](DUIProfileName& name) {
        host.AnswerMessageBox(IDOK, "You must provide a name for the profile.");
        UserActions::Click(name, IDOK);
        EXPECT_FALSE(name.HasEnded());
        UserActions::Click(name, IDCANCEL);
    });
    UserActions::Click(dialog, IDC_UI_PROFILE_SAVE);
    // The factory entry and ShopFloor: neither of the two cancelled attempts added a profile.
    EXPECT_EQ(Entries(dialog).size(), 2u);
}

TEST_F(UIProfilesDialog, ChoosingEntriesAppliesThemAndDeletingKeepsTheAppliedLayout)
{
    ChangeLayout();
    frame->SaveUIProfile("Shop");
    DUIProfiles& dialog = Open(ID_VIEW_UI_CUSTOMIZATION);

    // Selecting an entry applies it at once, with no further button.
    UserActions::Select(dialog, IDC_UI_PROFILE_LIST, 0); // factory
    ExpectFactoryLayout();
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(DeleteEnabled(dialog));

    UserActions::Select(dialog, IDC_UI_PROFILE_LIST, 1); // "Shop"
    ExpectChangedLayout();
    EXPECT_EQ(Selected(), "Shop");
    ASSERT_TRUE(DeleteEnabled(dialog));

    host.AnswerMessageBox(IDYES, "Are you sure you want to delete the saved profile?\nProfile Name: Shop");
    UserActions::Click(dialog, IDC_UI_PROFILE_DELETE);
    EXPECT_FALSE(platform::FileExists(PathOf("Shop")));
    EXPECT_EQ(Entries(dialog).size(), 1u);
    // Deleting removes the file and the list entry only. The bars stay as applied, and the setting
    // keeps the name of the deleted profile.
    ExpectChangedLayout();
    EXPECT_EQ(Selected(), "Shop");
}

TEST_F(UIProfilesDialog, TheHelpButtonNamesThePageItCouldNotFind)
{
    DUIProfiles& dialog = Open(ID_VIEW_UI_CUSTOMIZATION);
    const CString page = HelpButton::PagePath("UIProfiles.htm");
    // The message appears only when the page is absent, so the test first makes sure that it is.
    ASSERT_FALSE(platform::FileExists(page));
    EXPECT_TRUE(page.Find("/ButtonHelp/UIProfiles.htm") > 0);
    host.AnswerMessageBox(IDOK, "Could not find Help file:\n" + page);
    UserActions::Click(dialog, IDC_UI_PROFILE_HELP);
}

} // namespace
