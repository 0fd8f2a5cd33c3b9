// The main frame's customisation: the kit's dialog started from the profiles dialog, the tool bars,
// buttons, drop-down menus and keys it changes, kept in a UI profile and dropped by the factory UI; the command
// profile the frame sets up.
#include "app/DUIProfiles.h"
#include "app/UIProfileFiles.h"
#include "app/tests/MainFrameFixture.h"
#include "plans/MPControlBar.h"
#include "plans/QuickMPAssignments.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CMemFile.h"
#include "platform/core/FileSystem.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMiniDockFrameWnd.h"
#include "platform/ui/ToolBarTemplate.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "platform/ui/docking/CExtCustomizeDialog.h"
#include "testsupport/platform/RepaintRecordingHost.h"


using platform::UserActions;
using Dialog = CExtCustomizeDialog;

namespace
{

// The tests work the real dialog through its control ids and then look at the frame, which takes
// each change at once. A message box has to be announced to the host, with its answer, before the
// action that brings it up.
class Customization : public MainFrameAtHome
{
protected:
    // The customisation dialog as the operator opens it: "Customize Current Profile" of the
    // profiles dialog.
    Dialog& Open()
    {
        frame->SendMessage(WM_COMMAND, ID_VIEW_UI_CUSTOMIZATION);
        // The customisation dialog is reached through the profiles dialog, which the command above
        // opens. Both stay open without blocking, so the test goes on working with the returned
        // dialog while the frame remains reachable.
        EXPECT_TRUE(UserActions::Click(*frame->GetUIProfilesDialog(), IDC_UI_PROFILE_CUSTOMIZE));
        Dialog* dialog = frame->GetCustomizeDialog();
        EXPECT_TRUE(dialog && dialog->IsWindowVisible());
        return *dialog;
    }
    // Closing the dialog after a change: the operator is told that it lasts until the program ends
    // unless a profile keeps it.
    void CloseChanged(Dialog& dialog)
    {
        // The answer is prepared first because the box comes up inside the click that closes the
        // dialog. A test that has changed nothing closes with a plain click instead, as no such
        // message is expected then.
        host.AnswerMessageBox(IDOK, "The changed menus, tool bars and keys are kept until the program ends");
        UserActions::Click(dialog, IDCANCEL);
    }
    // Reads a list box from top to bottom, so that a whole list can be compared in one check,
    // order included. The cast is not checked: the id must be that of a list box.
    static std::vector<CString> Lines(Dialog& dialog, int id)
    {
        auto& list = static_cast<CListBox&>(UserActions::Control(dialog, id));
        std::vector<CString> lines;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            lines.push_back(text);
        }
        return lines;
    }
    static void ChooseCommand(Dialog& dialog, const char* category, const char* command)
    {
        // The category comes first because it decides which commands the second list offers. A
        // failed ASSERT leaves just this helper, and the calling test goes on with whatever
        // command was chosen before.
        ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_CATEGORIES, category));
        ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_COMMANDS, command)) << command;
    }
    WORD KeyCommand(UINT key, BYTE held) const
    {
        // The frame's table is fetched at each call, so a key assigned a moment ago is seen. The
        // tests take 0 to mean that the key gives no command.
        return platform::FindAccelerator(*frame->GetAccelerators(), key, held);
    }
    // The buttons as the tool bar resource lists them, returned as a copy that a caller may
    // change. The pointer is dereferenced unchecked, so the id must be that of an existing
    // template.
    static std::vector<UINT> ResourceButtons(UINT id) { return *platform::ToolBarTemplates::Find(id); }

    // An operator's tool bar "Probe" with Open on it, Ctrl+Shift+K for Save, and the main tool bar
    // without its first button.
    void Customize(Dialog& dialog)
    {
        // The name is typed before the click because the new bar takes it from that field. The new
        // bar is then the chosen one, which is why the Open button added next lands on it.
        UserActions::Type(dialog, Dialog::IDC_BAR_NAME, "Probe");
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_BAR_NEW));
        ChooseCommand(dialog, "File", "Open...");
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_BUTTON_ADD));

        ChooseCommand(dialog, "File", "Save");
        // Written in small letters on purpose: the key must be understood whatever its case, and
        // ExpectCustomized looks for 'K' with Control and Shift.
        UserActions::Type(dialog, Dialog::IDC_NEW_KEY, "ctrl+shift+k");
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_KEY_ASSIGN));

        // The bar has to be chosen again before the removal. "Probe" is still the chosen one at
        // this point, and its only button would go instead.
        ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_BARS, "Main ToolBar"));
        ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_BAR_BUTTONS, 0));
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_BUTTON_REMOVE));
    }
    void ExpectCustomized()
    {
        // The count is checked fatally because the next line takes the first bar of the list.
        ASSERT_EQ(frame->GetUserToolBars().size(), 1u);
        CExtToolControlBar& probe = *frame->GetUserToolBars().front();
        CString caption;
        probe.GetWindowText(caption);
        EXPECT_EQ(caption, "Probe");
        EXPECT_EQ(probe.GetButtonIds(), std::vector<UINT>{ID_FILE_OPEN});
        EXPECT_TRUE(probe.IsShown());
        EXPECT_EQ(KeyCommand('K', FCONTROL | FSHIFT), ID_FILE_SAVE);
        // The expected buttons are worked out from the resource: all of them but the first, in the
        // same order. A change of the tool bar resource therefore needs no change here.
        std::vector<UINT> main = ResourceButtons(IDR_MAINFRAME);
        main.erase(main.begin());
        EXPECT_EQ(frame->GetMainToolBar().GetButtonIds(), main);
    }
    void ExpectFactory()
    {
        EXPECT_TRUE(frame->GetUserToolBars().empty());
        EXPECT_EQ(KeyCommand('K', FCONTROL | FSHIFT), 0);
        // Save had Ctrl+S before the operator gave it a second key. Dropping the customisation
        // must take away the second and leave the first.
        EXPECT_EQ(KeyCommand('S', FCONTROL), ID_FILE_SAVE);
        EXPECT_EQ(frame->GetMainToolBar().GetButtonIds(), ResourceButtons(IDR_MAINFRAME));
    }
    CString PathOf(const CString& name) const { return UIProfileFiles::PathOf(app.GetTemplateDir(), name); }

    // A "New Menu" button put first on the main tool bar, holding Open and Save; its id.
    UINT AddNewMenu(Dialog& dialog)
    {
        EXPECT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_BARS, "Main ToolBar"));
        ChooseCommand(dialog, "New Menu", "New Menu");
        // No menu button is chosen yet, so there is no menu that an entry could go into and the
        // button for it is disabled.
        EXPECT_FALSE(UserActions::Control(dialog, Dialog::IDC_MENU_ADD).IsWindowEnabled());
        EXPECT_TRUE(UserActions::Click(dialog, Dialog::IDC_BUTTON_ADD));
        CExtToolControlBar& bar = frame->GetMainToolBar();
        // The new button stands last on the bar, so its id is read from the last position. The id,
        // not the position, is handed back, because it still finds the button after others have
        // been moved or removed.
        const UINT id = bar.GetButtonID(bar.GetButtonsCount() - 1);
        // Entries go into the menu of the chosen bar button, so the new button must be chosen
        // before the loop adds Open and Save. The order of the loop is the order the menu shows.
        EXPECT_TRUE(UserActions::Select(dialog, Dialog::IDC_BAR_BUTTONS, bar.GetButtonsCount() - 1));
        for (const char* command : {"Open...", "Save"}) {
            ChooseCommand(dialog, "File", command);
            EXPECT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENU_ADD)) << command;
        }
        return id;
    }
    // The entries of the button's drop-down menu as the operator opens it.
    std::vector<std::pair<UINT, CString>> MenuOf(UINT button)
    {
        // The button is found by its id and its menu opened as a click would do it. The list stays
        // empty both when no menu opens and when the menu has no entries, so an empty result alone
        // does not tell the two apart.
        CExtToolControlBar& bar = frame->GetMainToolBar();
        std::vector<std::pair<UINT, CString>> entries;
        if (CMenu* popup = bar.OpenButtonMenuByOperator(bar.CommandToIndex(button)))
            for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
                CString text;
                popup->GetMenuString(UINT(i), text, MF_BYPOSITION);
                entries.emplace_back(popup->GetMenuItemID(i), text);
            }
        return entries;
    }
    using Entries = std::vector<std::pair<UINT, CString>>;
};

TEST_F(Customization, TheDialogOffersTheFramesBarsAndTheMenusCommandsByCategory)
{
    Dialog& dialog = Open();
    // A fresh frame offers exactly its own two bars. Later tests rely on this, for instance when
    // the count is back to 2 after an operator's bar has been deleted.
    EXPECT_EQ(Lines(dialog, Dialog::IDC_BARS), (std::vector<CString>{"Main ToolBar", "Color / WCF ToolBar"}));
    const std::vector<CString> categories = Lines(dialog, Dialog::IDC_CATEGORIES);
    EXPECT_EQ(categories.front(), "File");
    EXPECT_NE(std::find(categories.begin(), categories.end(), "All Commands"), categories.end());
    ChooseCommand(dialog, "File", "Open...");
    EXPECT_EQ(dialog.GetSelectedCommand(), ID_FILE_OPEN);
    EXPECT_EQ(Lines(dialog, Dialog::IDC_KEYS), std::vector<CString>{"Ctrl+O"});

    // Every command once in "All Commands", in name order.
    UserActions::SelectText(dialog, Dialog::IDC_CATEGORIES, "All Commands");
    // Comparing each name with the one before it is enough to prove the whole order. Case is
    // ignored, and equal neighbours are allowed because two commands may bear the same name.
    const std::vector<CString> all = Lines(dialog, Dialog::IDC_COMMANDS);
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LE(all[i - 1].CompareNoCase(all[i]), 0) << all[i - 1] << " / " << all[i];
    EXPECT_NE(std::find(all.begin(), all.end(), "Open..."), all.end());
}

TEST_F(Customization, TheNewMenuItemPutsADropDownButtonOnABarThatTheOperatorFills)
{
    Dialog& dialog = Open();
    const std::vector<CString> categories = Lines(dialog, Dialog::IDC_CATEGORIES);
    // Needed before the index size() - 2 is used, which would wrap round to a huge number for a
    // shorter list.
    ASSERT_GE(categories.size(), 2u);
    EXPECT_EQ(categories[categories.size() - 2], "All Commands");
    EXPECT_EQ(categories.back(), "New Menu");
    UserActions::SelectText(dialog, Dialog::IDC_CATEGORIES, "New Menu");
    EXPECT_EQ(Lines(dialog, Dialog::IDC_COMMANDS), std::vector<CString>{"New Menu"});

    const UINT menu = AddNewMenu(dialog);
    CExtToolControlBar& bar = frame->GetMainToolBar();
    const int button = bar.CommandToIndex(menu);
    ASSERT_GE(button, 0);
    EXPECT_EQ(bar.GetButtonTip(button), "New Menu");
    EXPECT_EQ(Lines(dialog, Dialog::IDC_BAR_BUTTONS).back(), "New Menu");
    EXPECT_EQ(Lines(dialog, Dialog::IDC_MENU_ITEMS), (std::vector<CString>{"Open...", "Save"}));
    EXPECT_EQ(MenuOf(menu), (Entries{{ID_FILE_OPEN, "Open..."}, {ID_FILE_SAVE, "Save"}}));

    // Taking an entry off leaves the other; the button only drops its menu down.
    ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_MENU_ITEMS, 0));
    // Entry 0 is "Open...", so "Save" is what remains, both in the dialog's list and in the menu
    // opened from the bar.
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENU_REMOVE));
    EXPECT_EQ(Lines(dialog, Dialog::IDC_MENU_ITEMS), std::vector<CString>{"Save"});
    EXPECT_EQ(MenuOf(menu), (Entries{{ID_FILE_SAVE, "Save"}}));
    // TRUE asks the bar to disable the buttons whose command nobody handles. The frame has no
    // handler for the menu button's own id, so without an exception for such buttons this update
    // would grey it.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(bar.IsButtonEnabled(button)) << "the frame handles no command of the button's own";
    // Pressing the button sends no command; false is the expected answer although the button is
    // enabled.
    EXPECT_FALSE(bar.PressButtonByOperator(button));

    // Renamed on the bar and in the dialog; a blank name is refused.
    CString shownName;
    UserActions::Control(dialog, Dialog::IDC_MENU_NAME).GetWindowText(shownName);
    EXPECT_EQ(shownName, "New Menu");
    UserActions::Type(dialog, Dialog::IDC_MENU_NAME, "Probing");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENU_RENAME));
    // Two spaces count as blank. The click itself still goes through, so the refusal shows only in
    // the name staying "Probing" on the bar and in the dialog.
    UserActions::Type(dialog, Dialog::IDC_MENU_NAME, "  ");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENU_RENAME));
    EXPECT_EQ(bar.GetButtonTip(button), "Probing");
    EXPECT_EQ(Lines(dialog, Dialog::IDC_BAR_BUTTONS).back(), "Probing");
    EXPECT_EQ(dialog.GetSelectedNewMenu(), menu);

    // A second menu is a menu of its own; an ordinary button holds no menu entries.
    ChooseCommand(dialog, "New Menu", "New Menu");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_BUTTON_ADD));
    // The second button gets an id of its own and starts with an empty menu. Were the id shared,
    // the list would show the "Save" of the first one.
    EXPECT_NE(bar.GetButtonID(bar.GetButtonsCount() - 1), menu);
    EXPECT_TRUE(MenuOf(bar.GetButtonID(bar.GetButtonsCount() - 1)).empty());
    ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_BAR_BUTTONS, bar.CommandToIndex(ID_FILE_OPEN)));
    ChooseCommand(dialog, "File", "Save");
    // A command is chosen, yet the button stays disabled: what counts is that the chosen bar
    // button, Open, is an ordinary one without a menu.
    EXPECT_FALSE(UserActions::Control(dialog, Dialog::IDC_MENU_ADD).IsWindowEnabled());
    EXPECT_TRUE(Lines(dialog, Dialog::IDC_MENU_ITEMS).empty());
}

TEST_F(Customization, AProfileKeepsTheOperatorsNewMenusAndAnOlderStateWithoutMenusStillReads)
{
    Dialog& dialog = Open();
    const UINT menu = AddNewMenu(dialog);
    UserActions::Type(dialog, Dialog::IDC_MENU_NAME, "Probing");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENU_RENAME));
    // The dialog is closed before saving because profiles are refused while it is open.
    CloseChanged(dialog);
    frame->SaveUIProfile("Shop");
    // Changed after the profile was saved: loading it brings the stored entries back.
    Dialog& again = Open();
    ASSERT_TRUE(UserActions::SelectText(again, Dialog::IDC_BARS, "Main ToolBar"));
    ASSERT_TRUE(UserActions::SelectText(again, Dialog::IDC_BAR_BUTTONS, "Probing"));
    ASSERT_TRUE(UserActions::Select(again, Dialog::IDC_MENU_ITEMS, 0));
    ASSERT_TRUE(UserActions::Click(again, Dialog::IDC_MENU_REMOVE));
    ASSERT_EQ(MenuOf(menu), (Entries{{ID_FILE_SAVE, "Save"}}));
    CloseChanged(again);
    frame->LoadFactoryDefaultUI();
    // The factory UI takes the button off the bar altogether, so its id is found nowhere. What the
    // checks after the load see must then come from the profile.
    EXPECT_EQ(frame->GetMainToolBar().CommandToIndex(menu), -1);
    frame->LoadUIProfile("Shop");
    CExtToolControlBar& bar = frame->GetMainToolBar();
    ASSERT_GE(bar.CommandToIndex(menu), 0);
    EXPECT_EQ(bar.GetButtonTip(bar.CommandToIndex(menu)), "Probing");
    // Both entries are back, although Open was removed after the profile was saved: the profile
    // holds the contents of the menu, not just the id and name of its button.
    EXPECT_EQ(MenuOf(menu), (Entries{{ID_FILE_OPEN, "Open..."}, {ID_FILE_SAVE, "Save"}}));

    // A state of the version before menus were kept: one operator's tool bar, no menus.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The order of the values is the format: the version, the number of bars, then for this
        // one bar its id, its name, its number of buttons and the button ids. The two zero words
        // after it leave the next parts empty, and version 1 ends there.
        ar << LONG(1) << WORD(1) << DWORD(__ECSF_USER_BAR_FIRST) << CString("Probe") << WORD(1) << DWORD(ID_FILE_OPEN);
        ar << WORD(0) << WORD(0);
        // Closing the archive writes what it still buffers, so it must come before the file is
        // wound back and read.
        ar.Close();
    }
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load);
    frame->CustomizeStateSerialize(ar);
    ASSERT_EQ(frame->GetUserToolBars().size(), 1u);
    EXPECT_EQ(frame->GetUserToolBars().front()->GetButtonIds(), std::vector<UINT>{ID_FILE_OPEN});
    // Reading a state replaces what is there: a state without menus leaves none behind, and the
    // menu loaded from "Shop" above is gone.
    EXPECT_EQ(frame->NewMenuFind(menu), nullptr);
}

TEST_F(Customization, ADamagedNewMenuRecordIsRefusedAndChangesNothing)
{
    Dialog& dialog = Open();
    const UINT menu = AddNewMenu(dialog);
    CloseChanged(dialog);
    // The count is kept apart from the commands so that a record can claim more entries than it
    // holds.
    struct Case {
        const char* fault;
        DWORD id;
        CString name;
        std::vector<DWORD> commands;
        DWORD claimedCount;
    };
    // Each record has one thing wrong and is otherwise well formed, so a refusal can be put down
    // to the fault it names. The first case, for example, has a proper name, one proper command
    // and a matching count, but an id that no menu may have.
    const Case cases[] = {
        {"an id outside the menus' ids", __ECSF_NEW_MENU_ITEM, "Tools", {ID_FILE_SAVE}, 1},
        {"no name", __ECSF_NEW_MENU_FIRST, "", {ID_FILE_SAVE}, 1},
        {"a menu within a menu", __ECSF_NEW_MENU_FIRST, "Tools", {__ECSF_NEW_MENU_FIRST + 1}, 1},
        {"an entry without a command", __ECSF_NEW_MENU_FIRST, "Tools", {0}, 1},
        {"more entries than the state holds", __ECSF_NEW_MENU_FIRST, "Tools", {ID_FILE_SAVE}, 0x7FFFFFFF},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.fault);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // Version 2 carries one part more than version 1: after three empty parts comes the
            // number of new menus, here 1, followed by the menu's id, its name and its entries.
            ar << LONG(2) << WORD(0) << WORD(0) << WORD(0) << WORD(1) << bad.id << bad.name;
            ar.WriteCount(bad.claimedCount);
            for (DWORD command : bad.commands)
                ar << command;
            ar.Close();
        }
        file.Seek(0, CFile::begin);
        CArchive ar(&file, CArchive::load);
        // The damage comes last in the state, after three parts that read without trouble. The old
        // menu must still be complete afterwards, so the reader may take nothing over before it
        // has read everything. This also lets each case start from the same state.
        EXPECT_THROW(frame->CustomizeStateSerialize(ar), CArchiveException);
        EXPECT_EQ(MenuOf(menu), (Entries{{ID_FILE_OPEN, "Open..."}, {ID_FILE_SAVE, "Save"}}));
    }
}

TEST_F(Customization, WhileTheDialogIsOpenProfilesAreNeitherSavedNorLoaded)
{
    frame->SaveUIProfile("Shop");
    Dialog& dialog = Open();
    // The profile "Shop" was saved with this bar showing. Hiding it now makes a load visible: had
    // the profile been taken, the bar would be back.
    frame->GetTreeBar().ShowWindow(SW_HIDE);

    host.AnswerMessageBox(IDOK, "Please close the Customization dialog first");
    frame->SaveUIProfile("Bench");
    // The refusal must come before the file is created, so not even an empty profile is left on
    // disk.
    EXPECT_FALSE(platform::FileExists(PathOf("Bench")));

    // Choosing a profile in the profiles dialog is refused the same way.
    host.AnswerMessageBox(IDOK, "Please close the Customization dialog first");
    UserActions::SelectText(*frame->GetUIProfilesDialog(), IDC_UI_PROFILE_LIST, "Shop");
    EXPECT_FALSE(frame->GetTreeBar().IsShown());
    // A profile that was refused is not recorded as the selected one either, as the program would
    // otherwise bring it up at its next start.
    EXPECT_EQ(app.GetProfileString("GUI", "SelectedProfile", ""), "");

    // Nothing was changed in this dialog, so it closes without a message and no answer is
    // prepared.
    UserActions::Click(dialog, IDCANCEL);
    EXPECT_FALSE(frame->IsCustomizeMode());
    // The same name is accepted once the dialog is closed, which shows that the open dialog was
    // the one reason for the refusal above.
    frame->SaveUIProfile("Bench");
    EXPECT_TRUE(platform::FileExists(PathOf("Bench")));
}

TEST_F(Customization, AProfileKeepsTheOperatorsBarsButtonsAndKeysAndTheFactoryUIDropsThem)
{
    Dialog& dialog = Open();
    Customize(dialog);
    ExpectCustomized();
    CloseChanged(dialog);

    frame->SaveUIProfile("Shop");
    frame->LoadFactoryDefaultUI();
    // This check in between matters: it shows that the bar, the key and the missing button are
    // really gone, so that finding them again below is the work of the loaded profile.
    ExpectFactory();
    frame->LoadUIProfile("Shop");
    ExpectCustomized();
    // The operator's bar is placed by the profile's bar state like the others.
    EXPECT_EQ(frame->GetUserToolBars().front()->GetDockBarId(), UINT(AFX_IDW_DOCKBAR_TOP));
}

TEST_F(Customization, AKeyGivenToACommandIsTakenFromTheOneThatHadItAndResetAllGivesItBack)
{
    Dialog& dialog = Open();
    ChooseCommand(dialog, "File", "Save");
    // Ctrl+O belongs to "Open..." at this point. Assigning it moves the key, so that one key never
    // gives two commands: Save has it afterwards and the key list of "Open..." is empty.
    UserActions::Type(dialog, Dialog::IDC_NEW_KEY, "Ctrl+O");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_KEY_ASSIGN));
    EXPECT_EQ(KeyCommand('O', FCONTROL), ID_FILE_SAVE);
    ChooseCommand(dialog, "File", "Open...");
    EXPECT_TRUE(Lines(dialog, Dialog::IDC_KEYS).empty());

    // A key text that cannot be read is answered with a message that repeats it, and no key is
    // assigned. The answer has to be ready before the click on the assign button.
    host.AnswerMessageBox(IDOK, "Unknown key: Ctrl+Banana");
    UserActions::Type(dialog, Dialog::IDC_NEW_KEY, "Ctrl+Banana");
    UserActions::Click(dialog, Dialog::IDC_KEY_ASSIGN);

    // "Open..." is still the chosen command, so its key list must fill again without a new choice.
    // The reset covers all commands: Save loses Ctrl+O in the same step.
    UserActions::Click(dialog, Dialog::IDC_KEYS_RESET);
    EXPECT_EQ(KeyCommand('O', FCONTROL), ID_FILE_OPEN);
    EXPECT_EQ(Lines(dialog, Dialog::IDC_KEYS), std::vector<CString>{"Ctrl+O"});

    // A key taken off a command no longer gives it.
    UserActions::Select(dialog, Dialog::IDC_KEYS, 0);
    UserActions::Click(dialog, Dialog::IDC_KEY_REMOVE);
    EXPECT_EQ(KeyCommand('O', FCONTROL), 0);
}

TEST_F(Customization, ResettingABasicBarBringsBackItsControlsAndOnlyTheOperatorsBarsCanBeRenamedOrDeleted)
{
    Dialog& dialog = Open();
    CExtToolControlBar& colours = frame->GetColorToolBar();
    ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_BARS, "Color / WCF ToolBar"));
    // The bars that come with the program can be neither deleted nor renamed, and the other way
    // round an operator's bar cannot be reset, since it has no resource to go back to.
    EXPECT_FALSE(UserActions::Control(dialog, Dialog::IDC_BAR_DELETE).IsWindowEnabled());
    EXPECT_FALSE(UserActions::Control(dialog, Dialog::IDC_BAR_RENAME).IsWindowEnabled());
    const int frameButton = colours.CommandToIndex(IDC_WORKING_FRAME);
    ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_BAR_BUTTONS, frameButton));
    UserActions::Click(dialog, Dialog::IDC_BUTTON_REMOVE);
    EXPECT_EQ(colours.CommandToIndex(IDC_WORKING_FRAME), -1);
    // The control on the bar is a window of its own and has to be hidden when its button goes. The
    // style bit is read because it tells of this window alone, whether or not its parents are
    // visible.
    EXPECT_FALSE(frame->GetWorkingFrameButton().GetStyle() & WS_VISIBLE);

    UserActions::Click(dialog, Dialog::IDC_BAR_RESET);
    // The addresses are compared: the reset must put the frame's own control back on the bar, not
    // a new one in its place. It must also show it again, as the next check demands.
    EXPECT_EQ(colours.GetButtonCtrl(colours.CommandToIndex(IDC_WORKING_FRAME)), &frame->GetWorkingFrameButton());
    EXPECT_TRUE(frame->GetWorkingFrameButton().GetStyle() & WS_VISIBLE);
    EXPECT_EQ(colours.GetButtonIds(), ResourceButtons(IDR_COLOR_TOOLBAR));

    // The operator's bar: renamed, hidden and deleted.
    UserActions::Type(dialog, Dialog::IDC_BAR_NAME, "Probe");
    UserActions::Click(dialog, Dialog::IDC_BAR_NEW);
    EXPECT_FALSE(UserActions::Control(dialog, Dialog::IDC_BAR_RESET).IsWindowEnabled());
    UserActions::Type(dialog, Dialog::IDC_BAR_NAME, "Scanner");
    UserActions::Click(dialog, Dialog::IDC_BAR_RENAME);
    EXPECT_EQ(Lines(dialog, Dialog::IDC_BARS).back(), "Scanner");
    // The new bar was showing, so one click on this box hides it. The bar stays in the list of the
    // operator's bars until it is deleted.
    UserActions::Click(dialog, Dialog::IDC_BAR_SHOWN);
    EXPECT_FALSE(frame->GetUserToolBars().front()->IsShown());
    UserActions::Click(dialog, Dialog::IDC_BAR_DELETE);
    EXPECT_TRUE(frame->GetUserToolBars().empty());
    EXPECT_EQ(Lines(dialog, Dialog::IDC_BARS).size(), 2u);
}

TEST_F(Customization, AProfileWithADamagedToolBarRecordLeavesTheFactoryUI)
{
    // The tree bar is hidden first so that the return to the factory UI can be seen: it shows the
    // bar again, which a load that merely stopped half way would not do.
    frame->GetTreeBar().ShowWindow(SW_HIDE);
    {
        CFile file;
        // The inner block matters: the file has to be closed again before LoadUIProfile opens it.
        // The archive is declared after the file and so goes first.
        ASSERT_TRUE(file.Open(PathOf("Bad"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        // This leading part and the assignments after it have to follow the profile's layout
        // exactly, or the reader would stumble before it came to the damaged record this test is
        // about.
        ar << LONG(1) << LONG(18) << CString("1.0") << WORD(0) << CString() << CString();
        frame->GetQuickMPs().Serialize(ar);
        // One operator's tool bar whose id is a basic bar's.
        ar << LONG(1) << WORD(1) << DWORD(IDR_COLOR_TOOLBAR) << CString("Probe") << WORD(0);
        ar << WORD(0) << WORD(0);
        ar.Close();
    }
    // Two messages are expected, in this order: first the error in reading, then the one that the
    // profile could not be loaded.
    host.AnswerMessageBox(IDOK, "Profile I/O error.");
    host.AnswerMessageBox(IDOK, "Unable to load the profile.  The profile file may be corrupt.");
    frame->LoadUIProfile("Bad");
    EXPECT_TRUE(frame->GetTreeBar().IsShown());
    EXPECT_TRUE(frame->GetUserToolBars().empty());
    ExpectFactory();
}

TEST_F(Customization, TheFrameLearnsItsCommandsIntoTheProgramsProfileAndLeavesItWhenDestroyed)
{
    CExtCmdManager& commands = CExtCmdManager::Get();
    const CString profile = AfxGetAppName();
    EXPECT_EQ(commands.ProfileNameFromWnd(frame->m_hWnd), profile);
    const CExtCmdItem* open = commands.CmdGetPtr(profile, ID_FILE_OPEN);
    ASSERT_NE(open, nullptr);
    // The menu's text is split when it is learned: the ampersand stays in the menu text, while the
    // key goes into a field of its own.
    EXPECT_EQ(open->m_sMenuText, "&Open...");
    EXPECT_EQ(open->m_sAccelText, "Ctrl+O");
    EXPECT_FALSE(open->m_sTipTool.IsEmpty()); // a button of the main tool bar
    // The commands that show and hide the bars bear the ids of the bars themselves, so these ids
    // must be known as commands too.
    for (UINT toggle : {IDR_MP_BAR, IDR_REPORT_BAR, IDR_GDT_BAR, IDR_TREE_BAR, IDR_INSTRUMENT_BAR, IDR_COLOR_TOOLBAR})
        EXPECT_NE(commands.CmdGetPtr(profile, toggle), nullptr) << toggle;

    CMainFrame second;
    ASSERT_TRUE(second.LoadFrame(IDR_MAINFRAME));
    // The handle is kept in a variable because the frame's own m_hWnd no longer holds it once the
    // window is destroyed, and the last checks ask for just that window.
    const HWND window = second.m_hWnd;
    EXPECT_EQ(commands.ProfileNameFromWnd(window), profile);
    second.DestroyWindow();
    // Both frames share one command profile. Destroying the second takes out its own window and
    // leaves the first one's entry alone.
    EXPECT_EQ(commands.ProfileNameFromWnd(window), "");
    EXPECT_EQ(commands.ProfileNameFromWnd(frame->m_hWnd), profile);
}

TEST_F(Customization, LoadingAProfileRedrawsTheFloatingBarsFrames)
{
    CExtControlBar& plans = frame->GetMPBar();
    // The bar is floated and shown before the profile is saved, so that loading the profile has a
    // floating bar to place.
    plans.FloatAt({300, 200});
    plans.ShowWindow(SW_SHOW);
    frame->SaveUIProfile("Floating");
    // The recorder is set up after the floating and the saving, so repaints caused by those are
    // not taken for the ones that loading must bring about.
    RepaintRecordingHost repaints;
    frame->LoadUIProfile("Floating");
    // The bar's frame is asked for after the load, as its handle is the one looked up among the
    // repainted windows.
    ASSERT_NE(plans.GetFloatingFrame(), nullptr);
    EXPECT_TRUE(repaints.repainted.count(plans.GetFloatingFrame()->m_hWnd));
}

// The menu bar as the operator rearranges it in the dialog, and as menus show it.
class MenuBarCustomization : public Customization
{
protected:
    using Path = CExtCustomizeSite::MenuPath;

    static CString Plain(CString text)
    {
        // A doubled ampersand stands for a real one and must outlive the removal of the single
        // ones, so it is hidden behind a control character meanwhile. "&Cut && Paste" becomes
        // "&Cut \x01 Paste", then "Cut \x01 Paste" and at last "Cut & Paste". In another order the
        // real one would be lost.
        text.Replace("&&", "\x01");
        text.Remove('&');
        text.Replace("\x01", "&");
        return text;
    }
    // The menu bar's menus, without their ampersands.
    static std::vector<CString> Titles(CMainFrame& shown)
    {
        // The frame is a parameter because one test looks at two of them. A frame without a menu
        // gives an empty list.
        std::vector<CString> titles;
        CMenu* menu = shown.GetMenuBar().GetMenu();
        for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
            CString text;
            menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
            titles.push_back(Plain(text));
        }
        return titles;
    }
    // The entries of the menu bar's menu of that title: command ids (0 for a separator, -1 for a
    // submenu) and texts.
    static std::vector<std::pair<int, CString>> Entries(CMainFrame& shown, const CString& title)
    {
        std::vector<std::pair<int, CString>> entries;
        // The title is first turned into its position on the menu bar, since GetSubMenu takes a
        // position. A title that is not there gives no popup and so an empty list. In this class
        // the name Entries means this function and hides the alias of the base fixture.
        const std::vector<CString> titles = Titles(shown);
        const auto at = std::find(titles.begin(), titles.end(), title);
        CMenu* popup = at == titles.end() ? nullptr : shown.GetMenuBar().GetMenu()->GetSubMenu(int(at - titles.begin()));
        for (int i = 0; popup && i < popup->GetMenuItemCount(); ++i) {
            CString text;
            popup->GetMenuString(UINT(i), text, MF_BYPOSITION);
            // Submenus are asked about first and marked -1. The text is kept as the menu has it,
            // with its ampersand and, after a tab, its key.
            entries.emplace_back(popup->GetSubMenu(i) ? -1 : int(popup->GetMenuItemID(i)), text);
        }
        return entries;
    }
    static bool Holds(CMainFrame& shown, const CString& title, UINT command)
    {
        // Looks at the menu's own entries only; a command inside one of its submenus is not found.
        for (const auto& [id, text] : Entries(shown, title))
            if (id == int(command))
                return true;
        return false;
    }
    static bool Enabled(Dialog& dialog, int id) { return UserActions::Control(dialog, id).IsWindowEnabled(); }

    // The last menu moved one place left, "Open..." taken off the File menu, and a menu "Probe" added at the
    // end holding Save.
    void Rearrange(Dialog& dialog)
    {
        // Taken before anything moves. With 5 menus last is 4: the last menu goes to place 3, and
        // the one that was at 3 now stands at 4. Choosing place 4 again further down puts the new
        // menu after it, at the very end.
        const int last = int(Titles(*frame).size()) - 1;
        ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_MENUBAR_MENUS, last));
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_MENU_LEFT));
        ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_MENUBAR_MENUS, "File"));
        ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_MENUBAR_ENTRIES, "Open..."));
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_ENTRY_REMOVE));
        ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_MENUBAR_MENUS, last));
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_MENU_NEW));
        UserActions::Type(dialog, Dialog::IDC_MENUBAR_NAME, "Probe");
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_RENAME));
        // The new menu is still the chosen one after the renaming, so the command goes into it.
        ChooseCommand(dialog, "File", "Save");
        ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_COMMAND_ADD));
    }
    void ExpectRearranged(CMainFrame& shown, const std::vector<CString>& factory)
    {
        // The expected titles come from the factory ones by the same two steps as in Rearrange:
        // the last two change places and "Probe" follows. With {A, B, C} this gives {A, C, B,
        // Probe}.
        std::vector<CString> titles = factory;
        std::swap(titles[titles.size() - 2], titles.back());
        titles.push_back("Probe");
        EXPECT_EQ(Titles(shown), titles);
        EXPECT_FALSE(Holds(shown, "File", ID_FILE_OPEN));
        EXPECT_TRUE(Holds(shown, "File", ID_FILE_SAVE));
        // "Save" was chosen by its plain name, but the menu shows the command as the menu resource
        // writes it, with the access key and Ctrl+S.
        EXPECT_EQ(Entries(shown, "Probe"), (std::vector<std::pair<int, CString>>{{ID_FILE_SAVE, "&Save\tCtrl+S"}}));
    }
    void ExpectFactory(CMainFrame& shown, const std::vector<CString>& factory)
    {
        EXPECT_EQ(Titles(shown), factory);
        EXPECT_TRUE(Holds(shown, "File", ID_FILE_OPEN));
    }
};

TEST_F(MenuBarCustomization, MenusAndTheirEntriesAreMovedAddedRenamedAndRemovedOnTheMenuBarAtOnce)
{
    const std::vector<CString> factory = Titles(*frame);
    // The test swaps menus and then works with "File" and a further one, so it needs enough of
    // them; Rearrange and this test also choose "File" by its name.
    ASSERT_GE(factory.size(), 3u);
    ASSERT_EQ(factory.front(), "File");
    Dialog& dialog = Open();
    EXPECT_EQ(Lines(dialog, Dialog::IDC_MENUBAR_MENUS), factory);
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_MENUBAR_MENU_LEFT)) << "the first menu is chosen";
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_MENUBAR_ENTRY_REMOVE)) << "no entry is chosen";

    // The second menu moved left, in the dialog and on the menu bar.
    std::vector<CString> moved = factory;
    std::swap(moved[0], moved[1]);
    ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_MENUBAR_MENUS, 1));
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_MENU_LEFT));
    EXPECT_EQ(Titles(*frame), moved);
    EXPECT_EQ(Lines(dialog, Dialog::IDC_MENUBAR_MENUS), moved);
    EXPECT_EQ(dialog.GetSelectedMenuBarEntry(), Path{0}) << "the moved menu stays chosen";

    // A new menu after it, renamed, holding a command, a separator and a submenu with a command.
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_MENU_NEW));
    // A new menu goes right after the chosen one. The moved menu stands at 0, so the new one is at
    // 1 until it is removed.
    EXPECT_EQ(Titles(*frame)[1], "New Menu");
    // The ampersand marks the access key. Titles leaves it out, so the name to be expected on the
    // bar is "Probe".
    UserActions::Type(dialog, Dialog::IDC_MENUBAR_NAME, "&Probe");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_RENAME));
    UserActions::Type(dialog, Dialog::IDC_MENUBAR_NAME, "  ");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_RENAME)); // a blank name is refused
    EXPECT_EQ(Titles(*frame)[1], "Probe");
    ChooseCommand(dialog, "File", "Save");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_COMMAND_ADD));
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_SEPARATOR_ADD));
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_SUBMENU_ADD));
    ChooseCommand(dialog, "File", "Open...");
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_COMMAND_ADD)); // into the chosen submenu
    // The dialog shows the menu as one flat list: a submenu ends in ">" and its entries follow,
    // indented by four spaces. Positions in this list therefore count nested entries too, so
    // "Open..." is at 3 here though the menu itself has only three entries.
    EXPECT_EQ(Lines(dialog, Dialog::IDC_MENUBAR_ENTRIES),
              (std::vector<CString>{"Save", "----", "New Menu >", "    Open..."}));
    using Shown = std::vector<std::pair<int, CString>>;
    EXPECT_EQ(Entries(*frame, "Probe"), (Shown{{ID_FILE_SAVE, "&Save\tCtrl+S"}, {0, ""}, {-1, "New Menu"}}));
    // Position 1 on the bar is "Probe", and in it position 2 is the submenu, after Save at 0 and
    // the separator at 1.
    CMenu* submenu = frame->GetMenuBar().GetMenu()->GetSubMenu(1)->GetSubMenu(2);
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->GetMenuItemID(0), ID_FILE_OPEN);

    // Entries moved within their menu and removed; the top one moves no further up.
    ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_MENUBAR_ENTRIES, 0));
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_MENUBAR_ENTRY_UP));
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_ENTRY_DOWN));
    EXPECT_EQ(Entries(*frame, "Probe"), (Shown{{0, ""}, {ID_FILE_SAVE, "&Save\tCtrl+S"}, {-1, "New Menu"}}));
    // After the move the separator is on top, so it is chosen anew at 0; the choice had gone down
    // together with Save.
    ASSERT_TRUE(UserActions::Select(dialog, Dialog::IDC_MENUBAR_ENTRIES, 0));
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_ENTRY_REMOVE));
    EXPECT_EQ(Lines(dialog, Dialog::IDC_MENUBAR_ENTRIES), (std::vector<CString>{"Save", "New Menu >", "    Open..."}));

    // A command taken off the File menu; a whole menu removed with its entries.
    ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_MENUBAR_MENUS, "File"));
    ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_MENUBAR_ENTRIES, "Open..."));
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_ENTRY_REMOVE));
    EXPECT_FALSE(Holds(*frame, "File", ID_FILE_OPEN));
    // Removing a menu takes its entries and the submenu with it. The bar then equals the moved
    // order again, as "Open..." was taken from inside a menu and changes no title.
    ASSERT_TRUE(UserActions::SelectText(dialog, Dialog::IDC_MENUBAR_MENUS, "Probe"));
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_MENU_REMOVE));
    EXPECT_EQ(Titles(*frame), moved);

    // The menu bar reset: the menus and entries of the menu resource.
    ASSERT_TRUE(UserActions::Click(dialog, Dialog::IDC_MENUBAR_RESET));
    EXPECT_EQ(Titles(*frame), factory);
    EXPECT_TRUE(Holds(*frame, "File", ID_FILE_OPEN));
    EXPECT_EQ(Lines(dialog, Dialog::IDC_MENUBAR_MENUS), factory);
}

TEST_F(MenuBarCustomization, TheRearrangedMenuBarIsKeptInTheProfileAppliedAtTheNextStartAndDroppedByTheFactoryUI)
{
    const std::vector<CString> factory = Titles(*frame);
    Dialog& dialog = Open();
    Rearrange(dialog);
    ExpectRearranged(*frame, factory);
    CloseChanged(dialog);

    frame->SaveUIProfile("Shop");
    frame->LoadFactoryDefaultUI();
    ExpectFactory(*frame, factory);
    frame->LoadUIProfile("Shop");
    ExpectRearranged(*frame, factory);
    // Loading a profile records its name. The frame created next has nothing else to tell it which
    // profile to read, so the test stops here if the name is not kept.
    ASSERT_EQ(app.GetProfileString("GUI", "SelectedProfile", ""), "Shop");

    // The next start: the new frame shows the factory menus until its first activation reads the
    // selected profile again.
    CMainFrame next;
    ASSERT_TRUE(next.LoadFrame(IDR_MAINFRAME));
    ExpectFactory(next, factory);
    // The pump that follows runs whatever the activation has left waiting, so that the menus are
    // compared after the profile has been read.
    next.SendMessage(WM_ACTIVATE, WA_ACTIVE);
    platform::EventLoop::Get().PumpWaiting();
    ExpectRearranged(next, factory);
    // A language change keeps the operator's menus when the profile is kept.
    host.AnswerMessageBox(IDNO, "Language Settings have changed");
    next.SendMessage(WM_APP + 2);
    ExpectRearranged(next, factory);

    next.LoadFactoryDefaultUI();
    ExpectFactory(next, factory);
    next.DestroyWindow();
}

// A damaged menus' part is left out: the menu bar stays as it is, the rest of the state (here an
// operator's tool bar) is taken, and the reader says so. A state of version 3 holds the part without its
// length, so that what follows it in a profile cannot be found; version 4 gives the length.
TEST_F(MenuBarCustomization, ADamagedMenuRecordIsLeftOutAndTheRestOfTheStateTaken)
{
    Dialog& dialog = Open();
    Rearrange(dialog);
    CloseChanged(dialog);
    // Taken from the rearranged bar, not the factory one, so that a reader falling back to the
    // factory menus would be noticed as well.
    const std::vector<CString> before = Titles(*frame);
    // A menu record: entries of (id, flags, text), a popup's entries after it.
    struct Entry {
        DWORD id;
        DWORD flags;
        const char* text;
        std::vector<Entry> items;
    };
    // A std::function is used because the writer calls itself for the entries of a popup. A
    // claimed count of 0 means the true number, and nested calls pass 0, so a false count can
    // stand at the top level only.
    std::function<void(CArchive&, const std::vector<Entry>&, DWORD)> store = [&](CArchive& ar, const std::vector<Entry>& entries,
                                                                                 DWORD claimed) {
        ar.WriteCount(claimed ? claimed : DWORD(entries.size()));
        for (const Entry& entry : entries) {
            ar << entry.id << entry.flags << CString(entry.text);
            // A popup's entries, starting with their number, follow straight after its text. The
            // flag is what tells a reader that they are there, as nothing else in the record does.
            if (entry.flags & MF_POPUP)
                store(ar, entry.items, 0);
        }
    };
    // One popup wrapped twelve times more gives 13 levels. The right side is built from a copy of
    // deep before the assignment replaces it.
    std::vector<Entry> deep{{0, MF_POPUP, "Deep", {}}};
    for (int level = 0; level < 12; ++level)
        deep = {{0, MF_POPUP, "Deep", deep}};
    struct Case {
        const char* fault;
        std::vector<Entry> menu;
        DWORD claimedCount;
    };
    // On the menu bar itself only named popups without a command id are allowed, which the first
    // four cases break in turn. The next two break the rules for entries inside a menu, and the
    // last two the limits on depth and number.
    const Case cases[] = {
        {"a command on the menu bar itself", {{ID_FILE_SAVE, 0, "Save", {}}}, 0},
        {"a separator on the menu bar itself", {{0, MF_SEPARATOR, "", {}}}, 0},
        {"a popup with a command id", {{ID_FILE_SAVE, MF_POPUP, "File", {}}}, 0},
        {"a popup without a name", {{0, MF_POPUP, "", {}}}, 0},
        {"an entry without a command", {{0, MF_POPUP, "File", {{0, 0, "Nothing", {}}}}}, 0},
        {"a new menu's id as a command", {{0, MF_POPUP, "File", {{__ECSF_NEW_MENU_FIRST, 0, "Mine", {}}}}}, 0},
        {"menus nested without end", deep, 0},
        {"more entries than the state holds", {{0, MF_POPUP, "File", {}}}, 0x7FFFFFFF},
    };
    // The version is held as a LONG so that the archive writes it in the width in which a state
    // begins.
    for (const LONG version : {3, 4})
        for (const Case& bad : cases) {
            SCOPED_TRACE(bad.fault);
            SCOPED_TRACE(version);
            // The menus' part is written to a file of its own first, because version 4 needs its
            // length in front of it and the length is known only when the part is finished.
            CMemFile menus;
            {
                CArchive ar(&menus, CArchive::store);
                ar << WORD(1) << CString("Default");
                store(ar, bad.menu, bad.claimedCount);
                ar.Close();
            }
            CMemFile file;
            {
                CArchive ar(&file, CArchive::store);
                ar << version << WORD(1) << DWORD(__ECSF_USER_BAR_FIRST) << CString("Probe") << WORD(1)
                   << DWORD(ID_FILE_OPEN) << WORD(0) << WORD(0) << WORD(0);
                if (version >= 4)
                    ar << DWORD(menus.Data().size());
                ar.Write(menus.Data().data(), UINT(menus.Data().size()));
                ar.Close();
            }
            file.Seek(0, CFile::begin);
            CArchive ar(&file, CArchive::load);
            // This is the opposite of the damaged new menu's record, which throws: damage in this
            // part is reported through LastStateRead, and the rest is kept.
            EXPECT_NO_THROW(frame->CustomizeStateSerialize(ar));
            EXPECT_EQ(Titles(*frame), before);
            // The tool bar comes before the damaged part and must be taken. The count stays at 1
            // through all rounds, since each state read replaces the bar of the one before.
            ASSERT_EQ(frame->GetUserToolBars().size(), 1u);
            EXPECT_EQ(frame->GetUserToolBars().front()->GetButtonIds(), std::vector<UINT>{ID_FILE_OPEN});
            EXPECT_TRUE(frame->LastStateRead().menusDamaged);
            // With the length of version 4 the reader can step over the damaged part and go on
            // after it. In version 3 it cannot tell where the part ends, so whatever follows
            // counts as lost.
            EXPECT_EQ(frame->LastStateRead().restOfStreamLost, version == 3);
        }

    // A part whose length claims more than the state holds is refused whole, and changes nothing.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Here the length itself is wrong: it claims 0x7FFFFFFF bytes and just one word follows.
        // Stepping over the part is not possible then, so the state is refused with an exception.
        ar << LONG(4) << WORD(0) << WORD(0) << WORD(0) << WORD(0) << DWORD(0x7FFFFFFF) << WORD(1);
        ar.Close();
    }
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(frame->CustomizeStateSerialize(ar), CArchiveException);
    EXPECT_EQ(Titles(*frame), before);
    // The refused state lists no tool bars, so the one left from the loop would have gone if any
    // of it had been applied.
    EXPECT_EQ(frame->GetUserToolBars().size(), 1u);
}

} // namespace
