// The desktop on a job with two collections and a point group: the main window with its bars, the
// job tree, context menus, a modal dialog and the 3-D view, driven through the Qt widgets.
#include "gui/tests/DesktopMainWindow.h"
#include "app/CMainFrame.h"
#include "app/ImageCaptureWrapper.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/items/CollectionPictures.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "gui/GLView.h"
#include "gui/GridView.h"
#include "gui/Icons.h"
#include "gui/QtEventLoop.h"
#include "gui/QtUiHost.h"
#include "gui/TreeView.h"
#include "gui/tests/QtDriving.h"
#include "hullbay/KelvorModuleWrapper.h"
#include "hullbay/dialogs/DKelvorMainDialog.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/PictureItem.h"
#include "olmarek/CDibSection.h"
#include "olmarek/remote/CImagePacker.h"
#include "plans/QuickMPAssignments.h"
#include "reports/QuickReportControlBar.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/docking/CExtCustomizeDialog.h"
#include "platform/ui/docking/CExtCustomizeSite.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/output/ImageCapture.h"
#include "view/render/GLSurface.h"
#include "view/tests/PromptTables.h"

#include <QMessageBox>
#include <QTimer>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QDialog>
#include <QDockWidget>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QToolBar>
#include <QToolButton>
#include <QPointer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

int g_argc = 1;
char g_name[] = "gui_tests";
char* g_argv[] = {g_name, nullptr};

// One Qt application and one desktop host for the whole run, as in the program.
class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        app = std::make_unique<QApplication>(g_argc, g_argv);
        platform::EventLoop::Install(std::make_unique<gui::QtEventLoop>());
        host = std::make_unique<gui::QtUiHost>();
        CTView::SetSurfaceFactory([](CTView& view, CSize) { return gui::GLView::MakeSurface(view); });
    }
    void TearDown() override
    {
        host.reset();
        app.reset();
    }
    std::unique_ptr<QApplication> app;
    std::unique_ptr<gui::QtUiHost> host;
};

DesktopEnvironment* g_environment =
    static_cast<DesktopEnvironment*>(::testing::AddGlobalTestEnvironment(new DesktopEnvironment));

using qtdriving::Pump;
using qtdriving::WhenShown;

class Desktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        auto* second = new Collection;
        second->SetName("B");
        document.GetRootFolder().AddCollectionRef(document.GetDatabase().AddCollection(second));
        auto* group = new Container;
        group->SetName("Targets");
        for (int i = 0; i < 3; ++i)
            group->AddTarget(Vector(10.0 * i, 5.0 * i, 0), CString("P") + CString(std::to_string(i + 1)), 0.0);
        document.GetDatabase().GetAt(0)->GetBlobs().Add(group);
        targets = group;
        ASSERT_TRUE(gui::OpenMainWindow(application, document));
        frame = GetMainFrame();
        ASSERT_NE(frame, nullptr);
        window = qobject_cast<QMainWindow*>(gui::TheRenderer().WidgetOf(frame));
        ASSERT_NE(window, nullptr);
        window->resize(1100, 760);
        Pump(200);
    }
    void TearDown() override
    {
        if (frame && IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        application.m_pMainWnd = nullptr;
        Pump();
    }

    gui::TreeView* Tree() const
    {
        return dynamic_cast<gui::TreeView*>(gui::TheRenderer().WidgetOf(&frame->GetTreeBar().GetTree()));
    }
    QTreeWidgetItem* FindNode(const QString& text) const
    {
        const auto found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void ExpandAll()
    {
        CTreeCtrl& tree = frame->GetTreeBar().GetTree();
        for (int pass = 0; pass < 4; ++pass) {
            std::vector<HTREEITEM> nodes;
            std::function<void(HTREEITEM)> walk = [&](HTREEITEM parent) {
                for (HTREEITEM node = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); node;
                     node = tree.GetNextSiblingItem(node)) {
                    nodes.push_back(node);
                    walk(node);
                }
            };
            walk(nullptr);
            for (HTREEITEM node : nodes)
                tree.ExpandByOperator(node, true);
        }
        Pump();
    }
    void Press(QWidget* target, QPoint at, Qt::MouseButton button, bool twice = false)
    {
        const QPointF local(at);
        const QPointF global(target->mapToGlobal(at));
        QMouseEvent press(twice ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, local, global, button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    CWinApp application{"Veltrane"};
    CTDoc document;
    CMainFrame* frame = nullptr;
    QMainWindow* window = nullptr;
    Container* targets = nullptr;
};

TEST_F(Desktop, TheMainWindowShowsItsBarsMenusAndTheJobTree)
{
    EXPECT_TRUE(window->isVisible());
    EXPECT_GE(window->menuBar()->actions().size(), 6);
    EXPECT_EQ(window->menuBar()->actions().front()->text(), "&File");
    auto toolBars = window->findChildren<QToolBar*>();
    ASSERT_GE(toolBars.size(), 2);
    EXPECT_GE(toolBars.front()->actions().size(), 20);
    int shownDocks = 0;
    for (QDockWidget* dock : window->findChildren<QDockWidget*>())
        shownDocks += dock->isVisible();
    EXPECT_EQ(window->findChildren<QDockWidget*>().size(), 5);
    EXPECT_EQ(shownDocks, 2); // the tree bar and the report bar
    EXPECT_TRUE(window->statusBar()->isVisible());

    ASSERT_NE(Tree(), nullptr);
    EXPECT_NE(FindNode("A"), nullptr);
    EXPECT_NE(FindNode("B"), nullptr);
    ASSERT_NE(FindNode("Point Groups"), nullptr);
    EXPECT_EQ(FindNode("Point Groups")->parent(), FindNode("A"));
    EXPECT_EQ(FindNode("P1"), nullptr); // a group's points are made when it is expanded
    ExpandAll();
    QTreeWidgetItem* group = FindNode("Targets");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parent(), FindNode("Point Groups"));
    ASSERT_EQ(group->childCount(), 3);
    EXPECT_EQ(group->child(2)->text(0), "P3");
    if (const char* shot = std::getenv("VELTRANE_TREE_SCREENSHOT"))
        window->grab().save(shot);
}

QAction* FindMenuAction(QMenuBar& menus, UINT id)
{
    for (QMenu* menu : menus.findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (!action->menu() && action->data().toUInt() == id)
                return action;
    return nullptr;
}

TEST_F(Desktop, MenuCommandsAndClosedDocksGoBackToTheModel)
{
    auto* treeDock = window->findChild<QDockWidget*>(QString::number(IDR_TREE_BAR));
    ASSERT_NE(treeDock, nullptr);
    treeDock->close();
    Pump();
    EXPECT_FALSE(frame->GetTreeBar().IsShown());

    QAction* autoscale = FindMenuAction(*window->menuBar(), ID_VIEW_AUTOSCALE);
    ASSERT_NE(autoscale, nullptr);
    EXPECT_EQ(autoscale->text(), "Autoscale\tAlt+A");
    QAction* reset = FindMenuAction(*window->menuBar(), ID_VIEW_RESET_LAYOUT);
    ASSERT_NE(reset, nullptr);
    reset->trigger();
    Pump();
    EXPECT_TRUE(frame->GetTreeBar().IsShown());
    EXPECT_TRUE(treeDock->isVisible());
}

// The report bar's caption carries its auto-hide button beside the close button: its tool tip and
// its click are the bar's, and the close button hides the bar.
TEST_F(Desktop, TheReportBarsCaptionButtonSwitchesAutoHideAndItsCloseButtonHidesTheBar)
{
    auto* dock = window->findChild<QDockWidget*>(QString::number(IDR_REPORT_BAR));
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(dock->titleBarWidget(), nullptr);
    auto* own = dock->titleBarWidget()->findChild<QToolButton*>("captionButton");
    auto* close = dock->titleBarWidget()->findChild<QToolButton*>("closeButton");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(close, nullptr);
    QuickReportControlBar& bar = frame->GetReportBar();
    ASSERT_TRUE(dock->isVisible());
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->toolTip(), "Auto Hide");

    own->click();
    Pump();
    EXPECT_TRUE(bar.IsAutoHidden());
    EXPECT_EQ(bar.GetCaptionButtonGlyph(), 11);
    EXPECT_TRUE(dock->isVisible()) << "an auto-hidden bar stays at hand";
    own->click();
    Pump();
    EXPECT_FALSE(bar.IsAutoHidden());
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(own->toolTip(), "Auto Hide");

    close->click();
    Pump();
    EXPECT_FALSE(bar.IsShown());
    EXPECT_FALSE(dock->isVisible());
}

// An Alt key of the frame's accelerators is claimed before the menu bar's mnemonics see it; other Alt
// letters stay the menu titles' own.
TEST_F(Desktop, AltKeysOfTheAcceleratorsAreNotMenuMnemonics)
{
    QWidget* view = window->centralWidget();
    ASSERT_NE(view, nullptr);
    for (const auto& [key, claimed] : {std::pair{Qt::Key_A, true}, {Qt::Key_W, true}, {Qt::Key_E, false}}) {
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::AltModifier);
        override.ignore();
        QApplication::sendEvent(view, &override);
        EXPECT_EQ(override.isAccepted(), claimed) << key;
    }
}

// View > "User Interface Customization..." shows the profiles window; its factory entry brings back
// a closed dock and the main menu, rebuilt from its resource.
TEST_F(Desktop, TheProfilesWindowFromTheViewMenuBringsBackTheFactoryLayout)
{
    auto* treeDock = window->findChild<QDockWidget*>(QString::number(IDR_TREE_BAR));
    ASSERT_NE(treeDock, nullptr);
    treeDock->close();
    Pump();
    ASSERT_FALSE(frame->GetTreeBar().IsShown());

    QAction* customize = FindMenuAction(*window->menuBar(), ID_VIEW_UI_CUSTOMIZATION);
    ASSERT_NE(customize, nullptr);
    customize->trigger();
    Pump();
    QWidget* profiles = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == "User Interface Profiles")
            profiles = top;
    ASSERT_NE(profiles, nullptr);
    auto* list = profiles->findChild<QListWidget*>(QString::number(IDC_UI_PROFILE_LIST));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "< Factory Defaults >");
    list->setCurrentRow(0);
    Pump();
    EXPECT_TRUE(frame->GetTreeBar().IsShown());
    EXPECT_TRUE(treeDock->isVisible());
    EXPECT_EQ(window->menuBar()->actions().front()->text(), "&File");
    EXPECT_NE(FindMenuAction(*window->menuBar(), ID_VIEW_UI_CUSTOMIZATION), nullptr);
}

QWidget* VisibleTopLevel(const char* title)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == title)
            return top;
    return nullptr;
}

// The customisation dialog as the operator opens it: "Customize Current Profile" of the profiles
// window from the View menu.
QWidget* OpenCustomizeWindow(QMainWindow& window)
{
    QAction* profilesCommand = FindMenuAction(*window.menuBar(), ID_VIEW_UI_CUSTOMIZATION);
    if (!profilesCommand)
        return nullptr;
    profilesCommand->trigger();
    Pump();
    QWidget* profiles = VisibleTopLevel("User Interface Profiles");
    auto* customizeButton =
        profiles ? profiles->findChild<QAbstractButton*>(QString::number(IDC_UI_PROFILE_CUSTOMIZE)) : nullptr;
    if (!customizeButton || !customizeButton->isEnabled())
        return nullptr;
    customizeButton->click();
    Pump();
    return VisibleTopLevel("Customize");
}

// Closes the customisation window; the note that shows when something was changed is read and
// accepted, and its text returned.
QString CloseCustomizeWindow(QWidget& customize)
{
    QString told;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&told] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    watch.start(20);
    customize.close();
    Pump();
    return told;
}

// Picks the entry of the customisation window's list with that text.
bool ChooseListEntry(QWidget& customize, int list, const char* text)
{
    auto* widget = customize.findChild<QListWidget*>(QString::number(list));
    const QList<QListWidgetItem*> found = widget ? widget->findItems(text, Qt::MatchExactly) : QList<QListWidgetItem*>();
    if (found.size() != 1)
        return false;
    widget->setCurrentItem(found.front());
    Pump();
    return true;
}

TEST_F(Desktop, AToolBarMadeInTheCustomizationDialogShowsInTheWindowUntilItIsDeleted)
{
    QWidget* customize = OpenCustomizeWindow(*window);
    ASSERT_NE(customize, nullptr);
    auto button = [customize](int id) { return customize->findChild<QAbstractButton*>(QString::number(id)); };
    auto* name = customize->findChild<QLineEdit*>(QString::number(CExtCustomizeDialog::IDC_BAR_NAME));
    ASSERT_NE(name, nullptr);
    name->setText("Probe");
    emit name->textEdited("Probe");
    Pump();
    button(CExtCustomizeDialog::IDC_BAR_NEW)->click();
    Pump();
    ASSERT_TRUE(ChooseListEntry(*customize, CExtCustomizeDialog::IDC_COMMANDS, "Open..."));
    button(CExtCustomizeDialog::IDC_BUTTON_ADD)->click();
    Pump();

    auto* probe = window->findChild<QToolBar*>(QString::number(__ECSF_USER_BAR_FIRST));
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->isVisible());
    EXPECT_EQ(probe->windowTitle(), "Probe");
    ASSERT_EQ(probe->actions().size(), 1);
    EXPECT_FALSE(probe->actions().front()->toolTip().isEmpty());

    const QPointer<QToolBar> shown(probe);
    button(CExtCustomizeDialog::IDC_BAR_DELETE)->click();
    Pump();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    CloseCustomizeWindow(*customize);
}

TEST_F(Desktop, ANewMenuOnTheMainToolBarDropsDownTheOperatorsCommandsAndAnEntryCommandsTheFrame)
{
    QWidget* customize = OpenCustomizeWindow(*window);
    ASSERT_NE(customize, nullptr);
    auto button = [customize](int id) { return customize->findChild<QAbstractButton*>(QString::number(id)); };
    using Dialog = CExtCustomizeDialog;
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_BARS, "Main ToolBar"));
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_CATEGORIES, "New Menu"));
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_COMMANDS, "New Menu"));
    button(Dialog::IDC_BUTTON_ADD)->click();
    Pump();
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_BAR_BUTTONS, "New Menu"));
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_CATEGORIES, "View"));
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_COMMANDS, "Reset GUI / Toolbar Layout"));
    button(Dialog::IDC_MENU_ADD)->click();
    Pump();
    EXPECT_TRUE(CloseCustomizeWindow(*customize).startsWith("The changed menus, tool bars and keys are kept until the "
                                                            "program ends"));

    auto* main = window->findChild<QToolBar*>(QString::number(AFX_IDW_TOOLBAR));
    ASSERT_NE(main, nullptr);
    QAction* newMenu = nullptr;
    for (QAction* action : main->actions())
        if (action->text() == "New Menu")
            newMenu = action;
    ASSERT_NE(newMenu, nullptr);
    ASSERT_NE(newMenu->menu(), nullptr);
    auto* dropDown = qobject_cast<QToolButton*>(main->widgetForAction(newMenu));
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->popupMode(), QToolButton::InstantPopup);

    window->findChild<QDockWidget*>(QString::number(IDR_TREE_BAR))->close();
    Pump();
    ASSERT_FALSE(frame->GetTreeBar().IsShown());
    QMenu* menu = newMenu->menu();
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), "Reset GUI / Toolbar Layout");
    menu->actions().front()->trigger();
    Pump();
    EXPECT_TRUE(frame->GetTreeBar().IsShown());
}

// The menu bar's menus and entries as the window's menu bar shows them: titles in order, and each
// menu's command ids with submenus walked.
QStringList MenuTitles(QMenuBar& menus)
{
    QStringList titles;
    for (QAction* top : menus.actions())
        titles << top->text().remove('&');
    return titles;
}
bool MenuBarHolds(QMenuBar& menus, const QString& title, UINT id)
{
    for (QAction* top : menus.actions()) {
        if (top->text().remove('&') != title || !top->menu())
            continue;
        emit top->menu()->aboutToShow();
        for (QAction* action : top->menu()->actions())
            if (!action->menu() && action->data().toUInt() == id)
                return true;
    }
    return false;
}

TEST_F(Desktop, TheMenuBarRearrangedInTheCustomizationDialogShowsInTheWindowAndItsNewEntriesCommandTheFrame)
{
    QMenuBar& menus = *window->menuBar();
    const QStringList factory = MenuTitles(menus);
    ASSERT_GE(factory.size(), 3);
    ASSERT_TRUE(MenuBarHolds(menus, "File", ID_FILE_OPEN));
    QWidget* customize = OpenCustomizeWindow(*window);
    ASSERT_NE(customize, nullptr);
    auto button = [customize](int id) { return customize->findChild<QAbstractButton*>(QString::number(id)); };
    using Dialog = CExtCustomizeDialog;

    // The last menu moved left; "Open..." taken off the File menu; a new menu after File holding the
    // layout's reset.
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_MENUBAR_MENUS, factory.back().toUtf8().constData()));
    button(Dialog::IDC_MENUBAR_MENU_LEFT)->click();
    Pump();
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_MENUBAR_MENUS, "File"));
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_MENUBAR_ENTRIES, "Open..."));
    button(Dialog::IDC_MENUBAR_ENTRY_REMOVE)->click();
    Pump();
    button(Dialog::IDC_MENUBAR_MENU_NEW)->click();
    Pump();
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_CATEGORIES, "View"));
    ASSERT_TRUE(ChooseListEntry(*customize, Dialog::IDC_COMMANDS, "Reset GUI / Toolbar Layout"));
    button(Dialog::IDC_MENUBAR_COMMAND_ADD)->click();
    Pump();
    EXPECT_TRUE(CloseCustomizeWindow(*customize).startsWith("The changed menus, tool bars and keys are kept until the "
                                                            "program ends"));

    QStringList rearranged = factory;
    rearranged.swapItemsAt(rearranged.size() - 2, rearranged.size() - 1);
    rearranged.insert(1, "New Menu");
    EXPECT_EQ(MenuTitles(menus), rearranged);
    EXPECT_FALSE(MenuBarHolds(menus, "File", ID_FILE_OPEN));
    EXPECT_TRUE(MenuBarHolds(menus, "File", ID_FILE_SAVE));

    // The new menu's entry commands the frame: the closed tree comes back.
    window->findChild<QDockWidget*>(QString::number(IDR_TREE_BAR))->close();
    Pump();
    ASSERT_FALSE(frame->GetTreeBar().IsShown());
    QMenu* added = menus.actions()[1]->menu();
    ASSERT_NE(added, nullptr);
    emit added->aboutToShow();
    ASSERT_EQ(added->actions().size(), 1);
    EXPECT_EQ(added->actions().front()->data().toUInt(), UINT(ID_VIEW_RESET_LAYOUT));
    added->actions().front()->trigger();
    Pump();
    EXPECT_TRUE(frame->GetTreeBar().IsShown());

    // The factory defaults chosen in the profiles window bring the menu bar's own menus back.
    FindMenuAction(menus, ID_VIEW_UI_CUSTOMIZATION)->trigger();
    Pump();
    QWidget* profiles = VisibleTopLevel("User Interface Profiles");
    ASSERT_NE(profiles, nullptr);
    auto* list = profiles->findChild<QListWidget*>(QString::number(IDC_UI_PROFILE_LIST));
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(0);
    Pump();
    EXPECT_EQ(MenuTitles(menus), factory);
    EXPECT_TRUE(MenuBarHolds(menus, "File", ID_FILE_OPEN));
}

TEST_F(Desktop, AContextMenuCommandReachesTheItemAndItsDialogIsFilledThroughTheHost)
{
    QTreeWidgetItem* node = FindNode("B");
    ASSERT_NE(node, nullptr);
    // The collection's popup: choose "Rename", fill the prompt and press OK.
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [](QWidget& popup) {
                  auto& menu = static_cast<QMenu&>(popup);
                  for (QAction* action : menu.actions())
                      if (action->text() == "Rename") {
                          menu.setActiveAction(action);
                          QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                          QApplication::sendEvent(&menu, &enter);
                          return;
                      }
                  menu.close();
              });
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [](QWidget& dialog) {
                  auto* edit = dialog.findChild<QLineEdit*>();
                  ASSERT_NE(edit, nullptr);
                  edit->setText("Renamed");
                  emit edit->textEdited("Renamed");
                  if (const char* shot = std::getenv("VELTRANE_DIALOG_SCREENSHOT"))
                      dialog.grab().save(shot);
                  dialog.findChild<QPushButton*>(QString::number(IDOK))->click();
              });
    Press(Tree()->viewport(), Tree()->visualItemRect(node).center(), Qt::RightButton);
    Pump(300);
    EXPECT_EQ(document.GetDatabase().GetAt(1)->GetName(), "Renamed");
    EXPECT_NE(FindNode("Renamed"), nullptr);
    EXPECT_EQ(frame->GetTreeBar().GetTree().GetCurrentItem(), document.GetDatabase().GetAt(1));
}

TEST_F(Desktop, AFoldersPopupActsOnEveryItemOfItsCategory)
{
    QTreeWidgetItem* folder = FindNode("Point Groups");
    ASSERT_NE(folder, nullptr);
    QStringList entries;
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [&entries](QWidget& popup) {
                  auto& menu = static_cast<QMenu&>(popup);
                  QAction* hideAll = nullptr;
                  for (QAction* action : menu.actions()) {
                      entries << action->text();
                      if (action->text() == "Hide All")
                          hideAll = action;
                  }
                  if (!hideAll) {
                      menu.close();
                      return;
                  }
                  menu.setActiveAction(hideAll);
                  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                  QApplication::sendEvent(&menu, &enter);
              });
    Press(Tree()->viewport(), Tree()->visualItemRect(folder).center(), Qt::RightButton);
    Pump(300);
    EXPECT_TRUE(entries.contains("Composite Quick Report")) << entries.join(", ").toStdString();
    Container* group = targets; // behind the new job's WORLD frame
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->IsVisible());
    EXPECT_EQ(FindNode("Targets")->foreground(0).color(), QColor(160, 160, 160));
}

TEST_F(Desktop, AHighlightedNodeIsDrawnBlueAndBold)
{
    ExpandAll();
    Container* group = targets; // behind the new job's WORLD frame
    ASSERT_NE(group, nullptr);
    group->SetHighlighted(true);
    document.RepaintTree();
    Pump();
    QTreeWidgetItem* node = FindNode("Targets");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->font(0).bold());
    EXPECT_EQ(node->foreground(0).color(), QColor(0, 0, 200));
}

TEST_F(Desktop, TheViewRendersThePointsWhereTheProjectionPutsThem)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
    ASSERT_NE(gl, nullptr);
    ASSERT_TRUE(gl->isValid());
    view->ZoomToFit();
    view->ForceUpdate(ViewHint::Redraw);
    Pump(200);
    const QImage image = gl->grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    const QColor background = image.pixelColor(2, image.height() - 3);
    int differing = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            differing += image.pixelColor(x, y) != background;
    EXPECT_GT(differing, 0) << "the view drew nothing";
    const qreal ratio = gl->devicePixelRatioF();
    for (int i = 0; i < 3; ++i) {
        double at[2];
        view->WorldToScreenD(Vector(10.0 * i, 5.0 * i, 0), at);
        bool drawn = false;
        for (int dy = -3; dy <= 3 && !drawn; ++dy)
            for (int dx = -3; dx <= 3 && !drawn; ++dx) {
                const QPoint p(int(at[0] * ratio) + dx, int(at[1] * ratio) + dy);
                drawn = image.rect().contains(p) && image.pixelColor(p) != background;
            }
        EXPECT_TRUE(drawn) << "point " << i + 1 << " at " << at[0] << ", " << at[1];
    }
    if (const char* shot = std::getenv("VELTRANE_SCREENSHOT"))
        window->grab().save(shot);
}

// The X server of the tests has only Mesa's software rasteriser: its one format is a generic one, so
// the view, without the hardware option, takes it as a software format.
TEST_F(Desktop, WithoutTheHardwareOptionTheViewRendersWithASoftwareFormat)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
    ASSERT_NE(gl, nullptr);
    ASSERT_TRUE(gl->isValid());
    EXPECT_TRUE(gl->IsSoftwareRenderer());
    EXPECT_FALSE(view->IsHardwareAccelerated());
}

TEST_F(Desktop, AWheelZoomKeepsThePointUnderThePointerWhereItIs)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* gl = gui::TheRenderer().WidgetOf(view);
    ASSERT_NE(gl, nullptr);
    const Vector point(20, 10, 0); // P3
    double before[2];
    view->WorldToScreenD(point, before);
    const QPointF local(before[0], before[1]);
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent wheel(local, gl->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(gl, &wheel);
    }
    Pump();
    const double scale = view->GetScale();
    double after[2];
    view->WorldToScreenD(point, after);
    EXPECT_NEAR(after[0], before[0], 1.0);
    EXPECT_NEAR(after[1], before[1], 1.0);
    EXPECT_GT(scale, 0.0);

    // Autoscale from the View menu brings every point back into the window.
    for (int i = 0; i < 6; ++i)
        view->ZoomBy(2.0);
    QAction* autoscale = FindMenuAction(*window->menuBar(), ID_VIEW_AUTOSCALE);
    ASSERT_NE(autoscale, nullptr);
    autoscale->trigger();
    Pump();
    for (int i = 0; i < 3; ++i) {
        double at[2];
        view->WorldToScreenD(Vector(10.0 * i, 5.0 * i, 0), at);
        EXPECT_TRUE(gl->rect().contains(QPoint(int(at[0]), int(at[1])))) << "P" << i + 1;
    }
}

TEST_F(Desktop, TheMainWindowAndADialogShowTheProgramIcon)
{
    const QImage program = gui::ResourceIcon(IDR_MAINFRAME).pixmap(16, 16).toImage();
    ASSERT_FALSE(program.isNull());
    ASSERT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->windowIcon().pixmap(16, 16).toImage(), program);

    frame->GetActiveView()->SendMessage(WM_COMMAND, ID_SCRIPT_TARNHOLD_ANALYSIS, 0);
    Pump();
    DKelvorMainDialog* bay = document.m_pKelvorModule->GetMainDialog();
    ASSERT_NE(bay, nullptr);
    QWidget* shown = gui::TheRenderer().WidgetOf(bay);
    ASSERT_NE(shown, nullptr);
    ASSERT_FALSE(shown->windowIcon().isNull());
    EXPECT_EQ(shown->windowIcon().pixmap(16, 16).toImage(), program);
    bay->DestroyWindow();
    Pump();
}

TEST_F(Desktop, TheViewShowsTheBoxPointerWhileAZoomBoxIsDraggedAndTheArrowAfter)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    QWidget* gl = gui::TheRenderer().WidgetOf(view);
    ASSERT_NE(gl, nullptr);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(gl->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(gl, &event);
    };
    const QPoint start(40, 40);
    send(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(gl->cursor().shape(), Qt::ArrowCursor);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(45, 35), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(gl->cursor().shape(), Qt::BitmapCursor) << "the program's box pointer";
    EXPECT_FALSE(gl->cursor().pixmap().isNull());
    send(QEvent::MouseButtonRelease, start + QPoint(45, 35), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, start + QPoint(46, 35), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(gl->cursor().shape(), Qt::ArrowCursor);
    Pump();
}

TEST_F(Desktop, ATreeContextMenuOpensAtThePointer)
{
    QTreeWidgetItem* node = FindNode("B");
    ASSERT_NE(node, nullptr);
    QPoint shownAt(-1, -1);
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [&shownAt](QWidget& popup) {
                  shownAt = popup.pos();
                  static_cast<QMenu&>(popup).close();
              });
    const QPoint pressed = Tree()->visualItemRect(node).center() + QPoint(5, 0);
    Press(Tree()->viewport(), pressed, Qt::RightButton);
    Pump(300);
    const QPoint global = Tree()->viewport()->mapToGlobal(pressed);
    EXPECT_LE((shownAt - global).manhattanLength(), 4) << shownAt.x() << "," << shownAt.y() << " for " << global.x()
                                                       << "," << global.y();
}

} // namespace

// View > Set Viewpoint: the current view is stored through "Add Current" under a name, the view is
// turned and zoomed away, and a double click on the stored view brings every point back to its pixel.
TEST_F(Desktop, AStoredViewIsRestoredFromTheViewList)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->ZoomBy(0.5);
    view->PanBy(30, -10);
    Pump();
    double stored[3][2];
    for (int i = 0; i < 3; ++i)
        view->WorldToScreenD(Vector(10.0 * i, 5.0 * i, 0), stored[i]);
    const INT_PTR viewsBefore = document.m_presetViews.GetSize();
    QAction* setViewpoint = FindMenuAction(*window->menuBar(), ID_VIEWPOINTS);
    ASSERT_NE(setViewpoint, nullptr);

    QDialog* viewList = nullptr;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&viewList](QWidget& dialog) {
                  viewList = static_cast<QDialog*>(&dialog);
                  WhenShown(
                      [&viewList] {
                          auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                          return shown != viewList ? shown : nullptr;
                      },
                      [&viewList](QWidget& preset) {
                          auto* check = preset.findChild<QAbstractButton*>(QString::number(IDC_VIEW_RESTORE_ZOOM));
                          ASSERT_NE(check, nullptr);
                          EXPECT_TRUE(check->isChecked());
                          auto* name = preset.findChild<QLineEdit*>();
                          ASSERT_NE(name, nullptr);
                          name->setText("Inspection");
                          emit name->textEdited("Inspection");
                          preset.findChild<QPushButton*>(QString::number(IDOK))->click();
                          // The list is closed once it is the modal window again, however long
                          // the preset dialog takes to go.
                          WhenShown(
                              [&viewList]() -> QWidget* {
                                  return QApplication::activeModalWidget() == viewList ? viewList : nullptr;
                              },
                              [](QWidget& list) { list.findChild<QPushButton*>(QString::number(IDCANCEL))->click(); });
                      });
                  dialog.findChild<QPushButton*>(QString::number(IDC_VIEW_ADD_CURRENT))->click();
              });
    setViewpoint->trigger();
    Pump(300);
    ASSERT_EQ(document.m_presetViews.GetSize(), viewsBefore + 1);
    EXPECT_EQ(document.m_presetViews.GetAt(viewsBefore)->m_strName, "Inspection");
    EXPECT_TRUE(document.m_presetViews.GetAt(viewsBefore)->m_bRestoreZoom);

    // Turned, zoomed and moved away.
    view->SetRotationAngles(Vector(-90, 0, 0));
    view->ZoomBy(3.0);
    view->PanBy(-50, 40);
    Pump();

    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [](QWidget& dialog) {
                  auto* list = dialog.findChild<QListWidget*>();
                  ASSERT_NE(list, nullptr);
                  const auto found = list->findItems("Inspection", Qt::MatchExactly);
                  ASSERT_EQ(found.size(), 1);
                  list->setCurrentItem(found.front());
                  emit list->itemDoubleClicked(found.front());
              });
    setViewpoint->trigger();
    Pump(300);
    for (int i = 0; i < 3; ++i) {
        double at[2];
        view->WorldToScreenD(Vector(10.0 * i, 5.0 * i, 0), at);
        EXPECT_NEAR(at[0], stored[i][0], 0.5) << "P" << i + 1;
        EXPECT_NEAR(at[1], stored[i][1], 0.5) << "P" << i + 1;
    }
}

namespace {
// The top-level window whose title starts with the text, or null.
QWidget* TopLevelTitled(const QString& start)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle().startsWith(start))
            return widget;
    return nullptr;
}
} // namespace

TEST_F(Desktop, APlanIsBuiltInTheEditorOpenedFromTheScriptsMenu)
{
    QAction* create = FindMenuAction(*window->menuBar(), ID_MP_CREATE_EDIT);
    ASSERT_NE(create, nullptr);
    create->trigger();
    Pump(200);
    QWidget* editor = TopLevelTitled("MP: ");
    ASSERT_NE(editor, nullptr);
    editor->findChild<QPushButton*>(QString::number(IDC_MPE_ADD_STEP))->click();
    Pump(200);
    QWidget* functions = TopLevelTitled("MP Function Tree");
    ASSERT_NE(functions, nullptr);

    // Search for the command, pick it in the tree and add it.
    functions->findChild<QAbstractButton*>(QString::number(IDC_MPF_SEARCH))->click();
    auto* pattern = functions->findChild<QLineEdit*>(QString::number(IDC_MPF_PATTERN));
    ASSERT_NE(pattern, nullptr);
    pattern->setText("Make a Integer");
    emit pattern->textEdited("Make a Integer");
    Pump(200);
    auto* tree = functions->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    const auto found = tree->findItems("Make a Integer", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->scrollToItem(found.front());
    Press(tree->viewport(), tree->visualItemRect(found.front()).center(), Qt::LeftButton);
    functions->findChild<QPushButton*>(QString::number(IDC_MPF_ADD))->click();
    Pump(200);

    auto* steps = editor->findChild<QTreeWidget*>(QString::number(IDC_MPE_STEP_LIST));
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->topLevelItemCount(), 1);
    EXPECT_EQ(steps->topLevelItem(0)->text(0), "[0] Make a Integer");

    functions->findChild<QPushButton*>(QString::number(IDOK))->click();
    Pump(100);
    EXPECT_EQ(TopLevelTitled("MP Function Tree"), nullptr);
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }, [](QWidget& box) {
        for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
            if (button->text().contains("No"))
                return button->click();
    });
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(editor, &escape); // modified: asks to save first; No closes it
    Pump(300);
    EXPECT_EQ(TopLevelTitled("MP: "), nullptr);
}

namespace {

TEST_F(Desktop, F2InTheViewChoosesTheStepsObjectFromAList)
{
    auto* line = new Line;
    line->SetName("Axis");
    document.GetDatabase().GetAt(0)->GetBlobs().Add(line);
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
    ASSERT_NE(gl, nullptr);
    EnsureSelectionPrompts(); // as start-up builds them
    view->BeginSelection(SelectionMode::ConstructLinesProjectionLineOntoPlane, nullptr, TRUE);
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [this](QWidget& dialog) {
                  auto* tree = dialog.findChild<QTreeWidget*>();
                  ASSERT_NE(tree, nullptr);
                  const auto found = tree->findItems("Axis", Qt::MatchExactly | Qt::MatchRecursive);
                  ASSERT_FALSE(found.isEmpty());
                  tree->scrollToItem(found.front());
                  Press(tree->viewport(), tree->visualItemRect(found.front()).center(), Qt::LeftButton, true);
              });
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(gl, &f2);
    Pump(200);
    const SelectionWrapper& selection = *document.m_pSelection;
    EXPECT_EQ(selection.step, 1);
    ASSERT_EQ(selection.GetSelectedCount(), 1);
    EXPECT_EQ(document.GetDatabase().GetBlob(*selection.GetSelectedBlobRef(0)), line);
    document.EndSelectionMode();
}

TEST_F(Desktop, AHeldF2OpensNoListOnlyAFreshPressDoes)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
    ASSERT_NE(gl, nullptr);
    EnsureSelectionPrompts();
    view->BeginSelection(SelectionMode::ConstructLinesProjectionLineOntoPlane, nullptr, TRUE);
    int lists = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&lists] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++lists;
            dialog->reject();
        }
    });
    closer.start(20);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(gl, &repeat);
    Pump(200);
    EXPECT_EQ(lists, 0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(gl, &press);
    Pump(200);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(document.m_pSelection->step, 0);
    document.EndSelectionMode();
}

TEST_F(Desktop, AQuickPlanSlotIsBoundFromTheScriptsMenu)
{
    const auto modalTitled = [](const char* title) {
        return [title]() -> QWidget* {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return dialog && dialog->windowTitle() == title ? dialog : nullptr;
        };
    };
    const auto type = [](QWidget& dialog, UINT id, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
        emit edit->textEdited(text);
    };
    QStringList listed;
    WhenShown(modalTitled("QuickMP Assignments"), [&](QWidget& list) {
        WhenShown(modalTitled("Quick MP Assignment"), [&](QWidget& binding) {
            type(binding, IDC_QMP_ID, "2");
            binding.findChild<QAbstractButton*>(QString::number(IDC_QMP_EXTERNAL))->click();
            type(binding, IDC_QMP_FILE, "/plans/check.mp");
            binding.findChild<QPushButton*>(QString::number(IDOK))->click();
        });
        list.findChild<QPushButton*>(QString::number(IDC_QMP_ADD))->click();
        Pump();
        auto* lines = list.findChild<QListWidget*>(QString::number(IDC_QMP_LIST));
        ASSERT_NE(lines, nullptr);
        for (int i = 0; i < lines->count(); ++i)
            listed << lines->item(i)->text();
        list.findChild<QPushButton*>(QString::number(IDOK))->click();
    });
    QAction* configure = FindMenuAction(*window->menuBar(), ID_SCRIPT_QUICK_MP_CONFIGURE);
    ASSERT_NE(configure, nullptr);
    EXPECT_EQ(configure->text(), "Configure Quick MPs...");
    configure->trigger();
    Pump(300);
    EXPECT_EQ(listed, QStringList{"MP2 - /plans/check.mp"});
    QuickMP bound;
    ASSERT_TRUE(frame->GetQuickMPs().Get(2, bound));
    EXPECT_EQ(bound.m_nKind, QuickMP::file);
    EXPECT_EQ(bound.m_strFilePath, "/plans/check.mp");
}

TEST_F(Desktop, AReportSheetTakesTheViewsPlaceAndGivesItBack)
{
    frame->SendMessage(WM_COMMAND, ID_REPORT_SHEET_COORDINATES, 0);
    Pump();
    auto* sheet = dynamic_cast<gui::GridView*>(window->centralWidget());
    ASSERT_NE(sheet, nullptr) << "the sheet shows as a table";
    bool listed = false;
    for (int row = 0; row < sheet->rowCount() && !listed; ++row)
        for (int col = 0; col < sheet->columnCount() && !listed; ++col)
            listed = sheet->item(row, col) && sheet->item(row, col)->text() == "P2";
    EXPECT_TRUE(listed) << "the points of the job are in its cells";

    frame->SendMessage(WM_COMMAND, ID_REPORT_SHEET_RETURN_TO_GRAPHICS, 0);
    Pump();
    EXPECT_NE(dynamic_cast<gui::GLView*>(window->centralWidget()), nullptr);
}

} // namespace

// The tool bar's "Capture Graphics Picture": a new picture of the active collection holds the view
// as drawn, and the job tree lists it.
TEST_F(Desktop, TheCaptureButtonTakesTheViewIntoANewPicture)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->ZoomToFit();
    view->ForceUpdate(ViewHint::Redraw);
    Pump(200);
    QAction* capture = nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->toolTip() == "Capture Graphics Picture")
                capture = action;
    ASSERT_NE(capture, nullptr);
    ASSERT_TRUE(capture->isEnabled());
    capture->trigger();
    Pump(200);
    CollectionPictures& pictures = document.GetDatabase().GetActiveCollection()->GetPictures();
    ASSERT_EQ(pictures.GetSize(), 1u);
    const CDibSection& image = pictures.GetAt(PictureIndex(0))->GetDibSection();
    CRect client;
    view->GetClientRect(&client);
    ASSERT_EQ(image.GetWidth(), client.Width());
    ASSERT_EQ(image.GetHeight(), client.Height());
    const COLORREF background = image.GetPixel(client.Width() / 2, 3);
    for (int i = 0; i < 3; ++i) {
        int at[2];
        view->WorldToScreen(Vector(10.0 * i, 5.0 * i, 0), at);
        bool drawn = false;
        for (int dy = -3; dy <= 3 && !drawn; ++dy)
            for (int dx = -3; dx <= 3 && !drawn; ++dx)
                drawn = image.GetPixel(at[0] + dx, at[1] + dy) != background;
        EXPECT_TRUE(drawn) << "point " << i + 1;
    }
    ExpandAll();
    EXPECT_NE(FindNode("Photo"), nullptr);
}

// Edit > "Copy graphics to clipboard" puts the view's picture, at the view's size, on the desktop's
// clipboard; View > "Hover (nearest point)" opens the read-out, which names the point under the pointer.
TEST_F(Desktop, TheViewsPictureGoesToTheClipboardAndTheHoverNamesThePointUnderThePointer)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->ZoomToFit();
    view->ForceUpdate(ViewHint::Redraw);
    Pump(200);
    QAction* copy = FindMenuAction(*window->menuBar(), ID_EDIT_COPY_GRAPHICS);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "Copy graphics to clipboard");
    copy->trigger();
    Pump(200);
    const QImage image = QApplication::clipboard()->image();
    CRect client;
    view->GetClientRect(&client);
    ASSERT_EQ(image.width(), client.Width());
    ASSERT_EQ(image.height(), client.Height());
    int at[2];
    view->WorldToScreen(Vector(10, 5, 0), at); // P2
    const QRgb background = image.pixel(client.Width() / 2, 3);
    bool drawn = false;
    for (int dy = -3; dy <= 3 && !drawn; ++dy)
        for (int dx = -3; dx <= 3 && !drawn; ++dx)
            drawn = image.pixel(at[0] + dx, at[1] + dy) != background;
    EXPECT_TRUE(drawn);

    QAction* hover = FindMenuAction(*window->menuBar(), ID_VIEW_HOVER);
    ASSERT_NE(hover, nullptr);
    hover->trigger();
    Pump(200);
    auto* gl = gui::TheRenderer().WidgetOf(view);
    ASSERT_NE(gl, nullptr);
    const QPointF local(at[0], at[1] + 3);
    QMouseEvent move(QEvent::MouseMove, local, gl->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(gl, &move);
    Pump(200);
    QLabel* name = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == "Hover")
            name = top->findChild<QLabel*>(QString::number(IDC_HOVER_NAME));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "P2");
}

// Remote viewers of a window receive it as the desktop shows it; the menu offers monitoring another
// running program.
TEST_F(Desktop, RemoteViewersReceiveTheMainWindowAsShown)
{
    Pump(200);
    RemoteVXWndViewable viewable;
    viewable.SetWindowHandle(frame);
    const std::unique_ptr<CImagePacker> packed = viewable.GetImage();
    ASSERT_NE(packed, nullptr);
    CDibSection picture;
    ASSERT_TRUE(CImagePacker::Unpack(packed->GetPacked(), picture));
    const QImage shown = window->grab().toImage();
    ASSERT_EQ(picture.GetWidth(), shown.width());
    ASSERT_EQ(picture.GetHeight(), shown.height());
    const QPoint menu(2, window->menuBar()->height() / 2);
    const QRgb color = shown.pixel(menu);
    EXPECT_EQ(picture.GetPixel(menu.x(), menu.y()), RGB(qRed(color), qGreen(color), qBlue(color)));

    QAction* monitor = FindMenuAction(*window->menuBar(), ID_FILE_REMOTE_MONITOR);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->text(), "Remote Monitor another Veltrane");
}

// Screen captures read the virtual display: the view's pixels are where the desktop placed its
// widget, and the AVI recorder's graphics window is that rectangle.
TEST_F(Desktop, TheScreenCaptureShowsTheViewWhereTheDesktopPlacesIt)
{
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->ZoomToFit();
    view->ForceUpdate(ViewHint::Redraw);
    Pump(300);
    QWidget* gl = gui::TheRenderer().WidgetOf(view);
    ASSERT_NE(gl, nullptr);
    const QPoint origin = gl->mapToGlobal(QPoint(0, 0));

    ImageCaptureWrapper recorder;
    recorder.m_nSource = ImageCaptureWrapper::graphicsWindow;
    CRect rect;
    ASSERT_TRUE(recorder.GetCaptureRect(rect));
    EXPECT_EQ(rect.TopLeft(), CPoint(origin.x(), origin.y()));
    EXPECT_EQ(rect.Size(), CSize(gl->width(), gl->height()));

    CDibSection screen;
    ASSERT_TRUE(GrabScreenPicture(screen));
    EXPECT_EQ(screen.GetWidth(), QApplication::primaryScreen()->size().width());
    EXPECT_EQ(screen.GetHeight(), QApplication::primaryScreen()->size().height());
    int at[2];
    view->WorldToScreen(Vector(10, 5, 0), at); // P2
    const COLORREF background = screen.GetPixel(origin.x() + gl->width() / 2, origin.y() + 3);
    bool drawn = false;
    for (int dy = -3; dy <= 3 && !drawn; ++dy)
        for (int dx = -3; dx <= 3 && !drawn; ++dx)
            drawn = screen.GetPixel(origin.x() + at[0] + dx, origin.y() + at[1] + dy) != background;
    EXPECT_TRUE(drawn);
}

constexpr UINT IDD_DESKTOP_QUESTION = 9202;
const platform::DialogRegistration questionDialog([] {
    return platform::DialogTemplate(IDD_DESKTOP_QUESTION, "Floating Question").DefButton(IDOK, "OK");
});

TEST_F(Desktop, AFloatingBarStaysUsableUnderAModalDialogWhileTheRestOfTheWindowWaits)
{
    CExtControlBar& treeBar = frame->GetTreeBar();
    treeBar.FloatAt({200, 200});
    Pump();
    auto* dock = window->findChild<QDockWidget*>(QString::number(treeBar.GetDlgCtrlID()));
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(dock->isFloating());

    bool dockEnabled = false, viewEnabled = true, menusEnabled = true, shown = false;
    Qt::WindowModality modality = Qt::ApplicationModal;
    const auto find = []() -> QWidget* {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(widget) && widget->isVisible() && widget->windowTitle() == "Floating Question")
                return widget;
        return nullptr;
    };
    WhenShown(find, [&](QWidget& dialog) {
        Pump();
        shown = true;
        modality = dialog.windowModality();
        dockEnabled = dock->isEnabled() && !QApplication::activeModalWidget();
        viewEnabled = window->centralWidget()->isEnabled();
        menusEnabled = window->menuBar()->isEnabled();
        static_cast<QDialog&>(dialog).reject();
    });
    CDialog question(IDD_DESKTOP_QUESTION, frame);
    question.DoModal();
    Pump();
    ASSERT_TRUE(shown);
    EXPECT_EQ(modality, Qt::NonModal);
    EXPECT_TRUE(dockEnabled);
    EXPECT_FALSE(viewEnabled);
    EXPECT_FALSE(menusEnabled);
    EXPECT_TRUE(window->centralWidget()->isEnabled());
    EXPECT_TRUE(window->menuBar()->isEnabled());
}
