/*
 * A registered menu template is loaded, its popup is changed and tracked with scripted choices,
 * and menus are also put together in code. Tracking first lets the owner window update the items,
 * then takes the next queued answer and, if it names an enabled item of the menu, posts the
 * command to the owner. Since it is posted, the owner's handlers run when the event loop is
 * pumped. Other tests follow which menu object owns a popup when it is removed, appended or
 * detached.
 */
#include "platform/loop/EventLoop.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MenuTemplate.h"

#include "testsupport/platform/UiTestSupport.h"

using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

namespace {

constexpr UINT IDR_CONTEXT = 9852;
constexpr UINT ID_SHOW = 33425;
constexpr UINT ID_DELETE = 33032;
constexpr UINT ID_SHOW_ALL = 33294;
constexpr UINT ID_HIDE_ALL = 33293;

// The tests count positions in this order: Show 0, separator 1, Delete 2, Object Type 3. The blank
// at the end of "Hide All " belongs to the text and is compared later.
const platform::MenuRegistration contextMenu(
    IDR_CONTEXT, {MenuPopup("Frame", {MenuItem(ID_SHOW, "Show"), MenuSeparator(), MenuItem(ID_DELETE, "Delete"),
                                      MenuPopup("Object Type", {MenuItem(ID_SHOW_ALL, "Show All"),
                                                                MenuItem(ID_HIDE_ALL, "Hide All ")})})});

// Records the commands that reach it, so a test can tell a choice that was posted from one that
// was delivered.
class Owner : public CWnd {
public:
    Owner()
    {
        MapCommand(ID_SHOW, [this] { commands.push_back(ID_SHOW); });
        MapCommand(ID_HIDE_ALL, [this] { commands.push_back(ID_HIDE_ALL); });
        MapMessage(WM_INITMENUPOPUP, [](WPARAM menu, LPARAM) {
            // Update handlers set the items' states before the menu shows.
            CMenu::FromHandle(reinterpret_cast<HMENU>(menu))->CheckMenuItem(ID_SHOW, MF_BYCOMMAND | MF_CHECKED);
            return LRESULT(0);
        });
    }
    std::vector<UINT> commands;
};

class UiMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Tree", WS_POPUP | WS_VISIBLE, CRect(), nullptr, 0));
        ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
        // The popup belongs to the loaded menu, so this pointer is valid as long as menu keeps
        // that item.
        popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
    }
    platform::testing::ScriptedUi ui;
    Owner owner;
    CMenu menu;
    CMenu* popup = nullptr;
};

TEST_F(UiMenu, ALoadedMenuHasItsItemsByPositionAndById)
{
    EXPECT_EQ(popup->GetMenuItemCount(), 4);
    EXPECT_EQ(popup->GetMenuItemID(0), ID_SHOW);
    EXPECT_EQ(popup->GetMenuItemID(1), 0u);         // separator
    EXPECT_EQ(popup->GetMenuItemID(3), UINT(-1)); // popup
    CString text;
    popup->GetMenuString(ID_HIDE_ALL, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Hide All ");
    popup->GetMenuString(3, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Object Type");
    EXPECT_EQ(popup->GetSubMenu(3)->GetMenuItemCount(), 2);
    // No template is registered under id 1, so loading fails.
    EXPECT_FALSE(CMenu().LoadMenu(1));
}

TEST_F(UiMenu, ItemsAreCheckedDisabledRenamedAndRemoved)
{
    // The return value is the state before the call, here unchecked. MF_BYCOMMAND is zero, so
    // leaving it out still means a lookup by id.
    EXPECT_EQ(popup->CheckMenuItem(ID_SHOW, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(popup->GetMenuState(ID_SHOW, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(popup->EnableMenuItem(ID_HIDE_ALL, MF_GRAYED), MF_ENABLED); // found inside the sub-menu
    EXPECT_FALSE(popup->HasEnabledCommand(ID_HIDE_ALL));
    EXPECT_TRUE(popup->ModifyMenu(ID_DELETE, MF_BYCOMMAND | MF_STRING, ID_DELETE, "Delete All"));
    CString text;
    popup->GetMenuString(2, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Delete All");
    EXPECT_TRUE(popup->RemoveMenu(ID_DELETE, MF_BYCOMMAND));
    EXPECT_EQ(popup->GetMenuItemCount(), 3);
    // An id that is no longer in the menu gives -1 instead of an earlier state.
    EXPECT_EQ(popup->CheckMenuItem(ID_DELETE, MF_CHECKED), UINT(-1));

    // A popup taken out stays alive; deleted with its item it is gone.
    CMenu* objectType = popup->GetSubMenu(2);
    const HMENU handle = objectType->m_hMenu;
    // With Delete gone, Object Type has moved from position 3 to 2. RemoveMenu takes the item out
    // without destroying its popup, so the handle still leads to the same object.
    EXPECT_TRUE(popup->RemoveMenu(2, MF_BYPOSITION));
    EXPECT_EQ(CMenu::FromHandle(handle), objectType);
    // Appending makes the popup part of this menu again, so DeleteMenu destroys it together with
    // the item and the handle leads nowhere.
    popup->AppendMenu(MF_POPUP, UINT_PTR(handle), "Again");
    EXPECT_TRUE(popup->DeleteMenu(2, MF_BYPOSITION));
    EXPECT_EQ(CMenu::FromHandle(handle), nullptr);
}

TEST_F(UiMenu, TheChoiceOfTheOperatorIsPostedToTheOwner)
{
    ui.AnswerMenu(ID_SHOW);
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 10, 20, &owner));
    EXPECT_TRUE(popup->GetMenuState(ID_SHOW, MF_BYCOMMAND) & MF_CHECKED); // the owner's update ran first
    // Nothing has arrived yet: the command waits in the event loop until PumpWaiting delivers it.
    EXPECT_TRUE(owner.commands.empty());
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(owner.commands, std::vector<UINT>{ID_SHOW});
    EXPECT_EQ(ui.Prompts().back().text, "Show");
}

TEST_F(UiMenu, AChoiceOfADisabledOrForeignItemChoosesNothing)
{
    popup->EnableMenuItem(ID_HIDE_ALL, MF_BYCOMMAND | MF_GRAYED);
    // Three choices that must come to nothing: a greyed item, an id that is not in the menu, and 0
    // for a menu closed without a choice.
    ui.AnswerMenu(ID_HIDE_ALL).AnswerMenu(12345).AnswerMenu(0);
    EXPECT_FALSE(popup->TrackPopupMenu(0, 0, 0, &owner));
    EXPECT_FALSE(popup->TrackPopupMenu(0, 0, 0, &owner));
    EXPECT_FALSE(popup->TrackPopupMenu(0, 0, 0, &owner));
    // Pumping is needed for the check below to mean anything, as a wrongly posted command would
    // still be waiting.
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_TRUE(owner.commands.empty());
}

TEST_F(UiMenu, ReturnCommandGivesTheChoiceBackInsteadOfPostingIt)
{
    ui.AnswerMenu(ID_SHOW_ALL);
    // With TPM_RETURNCMD the result is the chosen id itself rather than a mere success value.
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, &owner), BOOL(ID_SHOW_ALL));
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_TRUE(owner.commands.empty());
}

TEST(UiMenuBuild, MenusMadeInCodeOwnTheirPopups)
{
    CMenu sub;
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 1, "One");
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    // Detach takes the handle away from sub, so its destructor leaves the popup alone; from here
    // on bar owns it.
    EXPECT_TRUE(bar.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), "Sub"));
    // Inserting at position 0 pushes "Sub" to position 1, where it is looked up below.
    EXPECT_TRUE(bar.InsertMenu(0, MF_BYPOSITION | MF_STRING | MF_CHECKED, 2, "First"));
    EXPECT_EQ(bar.GetMenuItemID(0), 2u);
    EXPECT_EQ(bar.GetSubMenu(1)->GetMenuItemID(0), 1u);
    EXPECT_TRUE(bar.HasEnabledCommand(1));
    // The range covers ids 1 and 2, and choosing 1 clears the check that item 2 was inserted with,
    // although item 1 sits in the sub-menu.
    EXPECT_TRUE(bar.CheckMenuRadioItem(1, 2, 1, MF_BYCOMMAND));
    EXPECT_EQ(bar.GetMenuState(2, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

} // namespace
