// UI profiles on the desktop as the operator meets them: View > "User Interface Customization..."
// opened on a chosen profile, the profiles' list clicked, the customisation dialog closed after the
// menu bar was rearranged, and profiles that are damaged or written over.
#include "app/DUIProfiles.h"
#include "app/UIProfileFiles.h"
#include "gui/tests/OperatorDesk.h"
#include "platform/ui/docking/CExtCustomizeDialog.h"
#include "platform/ui/docking/CExtToolControlBar.h"
#include "testsupport/platform/FullDisk.h"

#include <QListWidget>

#include <string>

namespace
{

class UIProfilesDesktop : public operatordesk::OperatorDesk
{
protected:
    CString Selected() const { return app.GetProfileString("GUI", "SelectedProfile", ""); }
    CString PathOf(const char* name) const { return UIProfileFiles::PathOf(app.GetTemplateDir(), name); }
    std::size_t UserToolBars() const { return frame->GetUserToolBars().size(); }

    // The profiles dialog's window, when it shows.
    static QWidget* ProfilesWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == "User Interface Profiles")
                return window;
        return nullptr;
    }
    static QListWidget* ProfileList()
    {
        QWidget* window = ProfilesWindow();
        return window ? window->findChild<QListWidget*>(QString::number(IDC_UI_PROFILE_LIST)) : nullptr;
    }
    // A left click on the list's row with that text.
    static void ClickRow(const QString& text)
    {
        QListWidget* list = ProfileList();
        ASSERT_NE(list, nullptr);
        const auto rows = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(rows.isEmpty()) << text.toStdString();
        const QPoint at = list->visualItemRect(rows.front()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        }
        Pump();
    }
    static QWidget* Window(const QString& title)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == title)
                return window;
        return nullptr;
    }
    static void Click(QWidget& window, UINT id)
    {
        auto* button = window.findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        button->click();
        Settle0();
    }
    static void Settle0() { Pump(100); }
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QAction* action : window->menuBar()->actions())
            titles << action->text().remove('&');
        return titles;
    }
    // A profile of the operator's own tool bar, saved and chosen.
    void ChooseProfileWithAToolBar(const char* name)
    {
        ASSERT_NE(frame->UserToolBarCreate("Mine"), nullptr);
        frame->SaveUIProfile(name);
        frame->LoadUIProfile(name);
        Settle();
        ASSERT_EQ(Selected(), CString(name));
        ASSERT_EQ(UserToolBars(), 1u);
    }
};

// Opening the profiles dialog (the first time and again) applies nothing: the chosen profile stays
// chosen and in use. The operator's click on the factory row applies the factory UI.
TEST_F(UIProfilesDesktop, OpeningTheProfilesDialogKeepsTheChosenProfile)
{
    Start();
    ChooseProfileWithAToolBar("Shop");
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Choose(ID_VIEW_UI_CUSTOMIZATION);
        ASSERT_NE(ProfilesWindow(), nullptr);
        ASSERT_NE(ProfileList(), nullptr);
        // The window manager makes the new window the active one: its list takes the keys.
        ProfilesWindow()->activateWindow();
        Settle();
        EXPECT_TRUE(ProfileList()->hasFocus());
        EXPECT_EQ(ProfileList()->count(), 2);
        EXPECT_EQ(Selected(), CString("Shop"));
        EXPECT_EQ(UserToolBars(), 1u);
        ProfilesWindow()->close();
        Settle();
        ASSERT_EQ(ProfilesWindow(), nullptr);
    }
    Choose(ID_VIEW_UI_CUSTOMIZATION);
    ClickRow("< Factory Defaults >");
    EXPECT_EQ(Selected(), CString(""));
    EXPECT_EQ(UserToolBars(), 0u);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// The menu bar rearranged in the customisation dialog: closing the dialog says that the change lasts
// until the program ends unless a profile keeps it; closed without a change, it says nothing.
TEST_F(UIProfilesDesktop, ClosingTheCustomizationAfterAChangeSaysHowLongItLasts)
{
    Start();
    const QStringList factory = MenuTitles();
    ASSERT_GE(factory.size(), 2);
    for (const bool change : {true, false}) {
        SCOPED_TRACE(change);
        messages.clear();
        Choose(ID_VIEW_UI_CUSTOMIZATION);
        ASSERT_NE(ProfilesWindow(), nullptr);
        Click(*ProfilesWindow(), IDC_UI_PROFILE_CUSTOMIZE);
        QWidget* customize = Window("Customize");
        ASSERT_NE(customize, nullptr);
        if (change) {
            auto* menus = customize->findChild<QListWidget*>(QString::number(CExtCustomizeDialog::IDC_MENUBAR_MENUS));
            ASSERT_NE(menus, nullptr);
            menus->setCurrentRow(0);
            Settle0();
            Click(*customize, CExtCustomizeDialog::IDC_MENUBAR_MENU_RIGHT);
            Settle();
            EXPECT_EQ(MenuTitles()[1], factory[0]) << "the first menu moved right";
        }
        customize->close();
        Settle();
        EXPECT_EQ(Window("Customize"), nullptr);
        if (change) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].toStdString(),
                      "The changed menus, tool bars and keys are kept until the program ends; the next start shows "
                      "the factory ones.\nTo keep them, save them as a profile: View > User Interface "
                      "Customization..., \"Save Current Profile\".");
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        }
        ProfilesWindow()->close();
        Settle();
    }
}

// A saved profile whose menu bar's part is damaged, or whose menu bar names a command the program does
// not have: chosen in the profiles dialog, the rest of it is loaded, and the operator is told what was
// left out.
TEST_F(UIProfilesDesktop, AProfileLoadsWhatItCanAndSaysWhatItLeftOut)
{
    Start();
    ASSERT_NE(frame->UserToolBarCreate("Mine"), nullptr);
    frame->GetTreeBar().ShowWindow(SW_HIDE);
    ASSERT_TRUE(frame->MenuBarMoveEntry({0}, 1));
    ASSERT_TRUE(frame->MenuBarInsertCommand({0}, 0, 64999)); // no command of the program
    frame->SaveUIProfile("Shop");
    Settle();
    ASSERT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    const std::string saved = ScratchFolder::Read(PathOf("Shop").str());

    // The menus' part: its menu information's name ("Default" in UTF-16, after the keys' part's), then
    // its first popup, whose flags are made those of no menu entry.
    const std::u16string name = u"Default";
    const std::string utf16(reinterpret_cast<const char*>(name.data()), name.size() * 2);
    const std::size_t keys = saved.find(utf16);
    ASSERT_NE(keys, std::string::npos);
    const std::size_t menusName = saved.find(utf16, keys + 1);
    ASSERT_NE(menusName, std::string::npos);
    std::string damaged = saved;
    const std::size_t flags = menusName + utf16.size() + 2 /* entries */ + 4 /* id */;
    ASSERT_LT(flags + 4, damaged.size());
    ASSERT_EQ(damaged.substr(flags, 4), std::string("\x10\0\0\0", 4)) << "a popup's flags";
    damaged.replace(flags, 4, std::string("\0\0\0\0", 4));

    const struct {
        const char* what;
        std::string bytes;
        bool factoryMenuBar;
        std::string told;
    } profiles[] = {
        {"the unknown command", saved, false,
         "The profile's menu bar names commands this program does not have (64999): they were left out."},
        {"a damaged menu part", damaged, true,
         "The profile's menu bar is damaged: the rest of the profile was loaded, with the factory menu bar."},
    };
    for (const auto& profile : profiles) {
        SCOPED_TRACE(profile.what);
        ScratchFolder::Write(PathOf("Shop").str(), profile.bytes);
        frame->LoadFactoryDefaultUI();
        app.WriteProfileString("GUI", "SelectedProfile", "");
        Settle();
        ASSERT_EQ(UserToolBars(), 0u);
        messages.clear();
        Choose(ID_VIEW_UI_CUSTOMIZATION);
        ClickRow("Shop");
        Settle();
        EXPECT_EQ(Selected(), CString("Shop"));
        EXPECT_EQ(UserToolBars(), 1u) << "the operator's tool bar";
        EXPECT_FALSE(frame->GetTreeBar().IsShown()) << "the bar layout";
        const CExtCustomizeSite::MenuPath first{0};
        const bool factory = frame->MenuBarFindEntry(first)->text == CString("&File");
        EXPECT_EQ(factory, profile.factoryMenuBar);
        bool dead = false;
        for (const platform::MenuEntry& entry : frame->MenuBarGetEntries())
            for (const platform::MenuEntry& item : entry.items)
                dead = dead || item.id == 64999;
        EXPECT_FALSE(dead) << "no entry of a command the program does not have";
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].toStdString(), profile.told + "\nProfile File: " + PathOf("Shop").str());
        ProfilesWindow()->close();
        Settle();
    }
}

// Saving over a profile on a full disk fails and says so, and the profile is left whole: it still
// loads as it was saved before.
TEST_F(UIProfilesDesktop, ASaveThatFailsLeavesTheProfileWhole)
{
    Start();
    ChooseProfileWithAToolBar("Shop");
    const std::string before = ScratchFolder::Read(PathOf("Shop").str());
    ASSERT_FALSE(before.empty());
    frame->UserToolBarCreate("Second");
    messages.clear();
    OnAFullDisk([&] { frame->SaveUIProfile("Shop"); });
    Settle();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.back().startsWith("The profile was not saved correctly")) << messages.join("\n").toStdString();
    EXPECT_EQ(ScratchFolder::Read(PathOf("Shop").str()), before);
    messages.clear();
    frame->LoadUIProfile("Shop");
    Settle();
    EXPECT_EQ(UserToolBars(), 1u);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

} // namespace
