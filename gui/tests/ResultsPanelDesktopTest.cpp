// The report bar's page of a point group, as the operator reads it at the bottom of the window: shown
// when the group's node is clicked, its grid filling the page, and still shown with its rows on the
// screen after another object is deleted from the job tree and after an undo to a restore point; a
// deleted item's own pages close and the others stay.
#include "document/database/CollectionBlobs.h"
#include "gui/GridView.h"
#include "gui/tests/OperatorDesk.h"
#include "gui/tests/ScreenPixels.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "reports/DQuickReportGrid.h"
#include "reports/QuickReportControlBar.h"
#include "platform/ui/CTreeCtrl.h"
#include "reports/QuickReportTabPageContainer.h"
#include "res/resource.h"

#include <QDockWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include <cstdlib>

namespace results_panel_desktop_test
{
namespace
{

class ResultsPanel : public operatordesk::OperatorDesk
{
protected:
    void AddGroup(const char* name, double z)
    {
        auto* group = new Container;
        group->SetName(name);
        group->AddTarget(Vector(0, 0, z), "A", 0.0);
        group->AddTarget(Vector(10, 0, z), "B", 0.0);
        GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        GetCurrentDoc()->UpdateTreeAndView();
        Settle();
    }
    // Every message box is read into `messages` and answered "Yes" (the delete's question) or accepted.
    void AnswerYes()
    {
        QObject::connect(&boxTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            messages << box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Yes")
                    return button->click();
            box->accept();
        });
        boxTimer.start(20);
    }
    QTreeWidgetItem* Node(const char* name) { return FindNode(name, Qt::MatchStartsWith); }
    // "Undo to Restore Point" with the first restore point chosen in its dialog.
    void UndoToTheFirstRestorePoint()
    {
        WhenShown([] { return ModalTitled("Backup Selection"); },
                  [](QWidget& dialog) {
                      auto* tree = dialog.findChild<QTreeWidget*>();
                      if (tree && tree->topLevelItemCount() > 0)
                          MouseOn(*tree, tree->topLevelItem(0), false);
                      if (!Press(dialog, "OK"))
                          static_cast<QDialog&>(dialog).reject();
                  });
        Choose(ID_EDIT_UNDO_TO_RESTORE_POINT);
    }

    // The report bar's shown page with rows, as the grid widget inside the main window shows it.
    gui::GridView* ShownPage()
    {
        gui::GridView* shown = nullptr;
        SettleUntil([&] {
            shown = nullptr;
            for (DQuickReportGrid* page : frame->GetReportBar().GetPages()) {
                QWidget* widget = gui::TheRenderer().WidgetOf(page);
                if (!widget || !widget->isVisible())
                    continue;
                for (auto* grid : widget->findChildren<gui::GridView*>())
                    if (grid->isVisible() && grid->rowCount() > 0 && grid->window() == window)
                        shown = grid;
            }
            return shown != nullptr;
        });
        return shown;
    }
    // A left click at the point of the widget.
    void Click(QWidget& widget, QPointF at)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&widget, &event);
        }
        Settle();
    }
    // The page's rows are on the screen as the page paints them.
    bool OnTheScreen(gui::GridView& grid)
    {
        return SettleUntil([&] { return screenpixels::ScreenDifference(grid) < 0.02; }, 20000);
    }
};

TEST_F(ResultsPanel, TheGroupsPageStaysShownAfterADeleteAndAnUndo)
{
    Start(false);
    AnswerYes();
    window->show();
    AddGroup("Kept", 0);
    AddGroup("Doomed", 5);
    Choose(ID_EDIT_CREATE_RESTORE_POINT);
    MouseOn(*Tree(), Node("Kept"), false);
    gui::GridView* page = ShownPage();
    ASSERT_NE(page, nullptr) << "the group's page on the report bar";
    EXPECT_TRUE(OnTheScreen(*page));
    // The grid fills its page but for the margins above and below it, whatever the bar's height.
    // The layout settles once the bar has its size.
    EXPECT_TRUE(SettleUntil([&] { return std::abs(page->height() - (page->parentWidget()->height() - 20)) <= 2; }, 20000))
        << "the report's rows have the bar's room: " << page->height() << " of " << page->parentWidget()->height();

    ChooseFromNodeMenu(Node("Doomed"), ID_DELETE);
    ASSERT_EQ(Node("Doomed"), nullptr) << messages.join("|").toStdString();
    page = ShownPage();
    ASSERT_NE(page, nullptr) << "the page after the delete";
    EXPECT_TRUE(OnTheScreen(*page)) << "the page is painted after the delete";

    UndoToTheFirstRestorePoint();
    ASSERT_TRUE(SettleUntil([&] { return Node("Doomed") != nullptr; })) << "the restore point brought the group back";
    MouseOn(*Tree(), Node("Kept"), false);
    page = ShownPage();
    ASSERT_NE(page, nullptr) << "the page after the undo";
    EXPECT_TRUE(OnTheScreen(*page)) << "the page is painted after the undo";
}

// Deleting an item closes its pages and no other: a plane's page goes and the group's tab stays with its
// page's buttons; deleting the group of the last page from the view leaves the bar shown and empty, the
// tree's selection moved to the next node by the control; the operator's click on that node shows its
// page.
TEST_F(ResultsPanel, DeletingAnItemClosesItsPagesAndAClickShowsTheNextOnesPage)
{
    Start(false);
    AnswerYes();
    window->show();
    AddGroup("Kept", 0);
    auto* plane = new Plane;
    plane->SetName("Fit");
    GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs().Add(plane);
    auto* doomed = new Container;
    doomed->SetName("Doomed");
    doomed->AddTarget(Vector(40, 30, 0), "A", 0.0);
    GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs().Add(doomed);
    GetCurrentDoc()->UpdateTreeAndView();
    Settle();
    auto* tabs = qobject_cast<QTabWidget*>(gui::TheRenderer().WidgetOf(&frame->GetReportTabs()));
    ASSERT_NE(tabs, nullptr);
    const auto buttonsShown = [this] {
        const std::vector<DQuickReportGrid*>& pages = frame->GetReportBar().GetPages();
        QWidget* button = pages.empty() ? nullptr : gui::TheRenderer().WidgetOf(pages.front()->GetDlgItem(IDC_QR_NEW_TAB));
        return button && button->isVisible();
    };

    // Two tabs: the group's, then the plane's in the place of a second one of the group.
    MouseOn(*Tree(), Node("Kept"), false);
    ASSERT_NE(ShownPage(), nullptr);
    QWidget* newTab = gui::TheRenderer().WidgetOf(frame->GetReportBar().GetPages().front()->GetDlgItem(IDC_QR_NEW_TAB));
    ASSERT_NE(newTab, nullptr);
    Click(*newTab, newTab->rect().center());
    MouseOn(*Tree(), Node("Fit"), false);
    ASSERT_EQ(tabs->count(), 2);
    ChooseFromNodeMenu(Node("Fit"), ID_DELETE);
    ASSERT_EQ(Node("Fit"), nullptr) << messages.join("|").toStdString();
    ASSERT_EQ(tabs->count(), 1) << "the plane's page closed, the group's stays";
    EXPECT_EQ(tabs->tabText(0), "Kept");
    ASSERT_NE(ShownPage(), nullptr);
    EXPECT_TRUE(buttonsShown());

    // The last page's group deleted from the view: no page left, the bar still shown.
    MouseOn(*Tree(), Node("Doomed"), false);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Doomed");
    Choose(ID_VIEW_AUTOSCALE);
    Choose(ID_EDIT_DELETE_OBJECTS);
    PickInTheView({Vector(40, 30, 0)});
    EnterInTheView();
    ASSERT_EQ(Node("Doomed"), nullptr) << messages.join("|").toStdString();
    EXPECT_EQ(messages.back(), "Are you sure you want to DELETE\n 1 objects?") << "the question in its two lines";
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_TRUE(frame->IsReportBarShown());
    CTreeCtrl& tree = *frame->GetTreeBar().GetActiveTree().GetTreeCtrl();
    ASSERT_NE(tree.GetSelectedItem(), nullptr);
    const QString moved = QString::fromUtf8(tree.GetItemText(tree.GetSelectedItem()).GetString());
    ASSERT_TRUE(moved.startsWith("Kept")) << moved.toStdString();

    MouseOn(*Tree(), Node("Kept"), false);
    gui::GridView* page = ShownPage();
    ASSERT_NE(page, nullptr) << "the clicked group's page";
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Kept");
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(OnTheScreen(*page));
}

// A second tab of the group's report, opened from its page's button: the page behind the chosen tab
// stays hidden, also once the chosen page's report is refreshed and its tab alone is brought up to date.
TEST_F(ResultsPanel, ThePageBehindTheChosenTabStaysHiddenWhenTheReportRefreshes)
{
    Start(false);
    window->show();
    AddGroup("Kept", 0);
    MouseOn(*Tree(), Node("Kept"), false);
    ASSERT_NE(ShownPage(), nullptr);
    DQuickReportGrid* first = frame->GetReportBar().GetPages().front();
    QWidget* newTab = gui::TheRenderer().WidgetOf(first->GetDlgItem(IDC_QR_NEW_TAB));
    ASSERT_NE(newTab, nullptr);
    Click(*newTab, newTab->rect().center());
    ASSERT_EQ(frame->GetReportBar().GetPages().size(), 2u) << "the button opens a second tab";

    auto* tabs = qobject_cast<QTabWidget*>(gui::TheRenderer().WidgetOf(&frame->GetReportTabs()));
    ASSERT_NE(tabs, nullptr);
    Click(*tabs->tabBar(), tabs->tabBar()->tabRect(frame->GetReportTabs().PageFind(first)).center());
    ASSERT_EQ(frame->GetReportTabs().PageSelectionGet(), frame->GetReportTabs().PageFind(first));

    first->GetItem()->UpdateQuickReports();
    Settle();
    for (DQuickReportGrid* page : frame->GetReportBar().GetPages())
        EXPECT_EQ(gui::TheRenderer().WidgetOf(page)->isVisible(), page == first)
            << (page == first ? "the chosen tab's page shows" : "the other tab's page stays hidden");
}

// Clicking another node shows its page in the place of the last; a job saved and opened again shows the
// page it was saved with, its rows painted, and so does a job brought back from a restore point.
TEST_F(ResultsPanel, ThePageFollowsTheTreesSelectionAndComesBackWithTheOpenedJob)
{
    Start(false);
    AnswerYes();
    window->show();
    AddGroup("First", 0);
    AddGroup("Second", 5);
    const auto shownItem = [&]() -> CString {
        gui::GridView* grid = ShownPage();
        for (DQuickReportGrid* page : frame->GetReportBar().GetPages())
            if (const auto* group = dynamic_cast<const Blob*>(page->GetItem());
                group && grid && grid->parentWidget() == gui::TheRenderer().WidgetOf(page))
                return group->GetName();
        return "";
    };
    MouseOn(*Tree(), Node("First"), false);
    EXPECT_EQ(shownItem(), "First");
    MouseOn(*Tree(), Node("Second"), false);
    EXPECT_EQ(shownItem(), "Second") << "the bar follows the tree's new selection";
    EXPECT_EQ(frame->GetReportBar().GetPages().size(), 1u) << "the selection's page takes the place of the last";

    const std::string saved = program / "Groups.dov", copy = program / "Copy.dov";
    operatordesk::ChooseInFileDialog(saved);
    Choose(ID_FILE_SAVE_AS);
    std::filesystem::copy_file(saved, copy);
    operatordesk::ChooseInFileDialog(copy);
    Choose(ID_FILE_OPEN);
    ASSERT_EQ(GetCurrentDoc()->GetPathName(), CString(copy.c_str()));
    EXPECT_EQ(shownItem(), "Second") << "the opened job shows the page it was saved with";
    gui::GridView* page = ShownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(OnTheScreen(*page)) << "the page is painted after the open";

    Choose(ID_EDIT_CREATE_RESTORE_POINT);
    ChooseFromNodeMenu(Node("First"), ID_DELETE);
    ASSERT_EQ(Node("First"), nullptr) << messages.join("|").toStdString();
    UndoToTheFirstRestorePoint();
    ASSERT_TRUE(SettleUntil([&] { return Node("First") != nullptr; })) << "the restore point brought the group back";
    EXPECT_EQ(shownItem(), "Second") << "the restored job shows its page without a click";
}

} // namespace
} // namespace results_panel_desktop_test
