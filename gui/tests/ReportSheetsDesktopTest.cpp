// Reports > Report Sheets on the desktop, chosen from the menu bar with the mouse and the keyboard as
// the operator chooses it: each sheet takes the 3-D view's room in the main window, the docked bars
// keep theirs, and "[Return To Graphics]" gives the room back to a 3-D view.
#include "gui/GLView.h"
#include "gui/GridView.h"
#include "gui/tests/OperatorDesk.h"

#include <QDockWidget>

namespace
{

class ReportSheetsDesktop : public operatordesk::OperatorDesk
{
protected:
    // The menu bar's title that holds the entry clicked, then the entry chosen in its popups.
    void ChooseFromTheMenuBar(const QString& title, UINT id)
    {
        QMenuBar* bar = window->menuBar();
        QAction* top = nullptr;
        for (QAction* action : bar->actions())
            if (action->text().remove('&') == title)
                top = action;
        ASSERT_NE(top, nullptr) << title.toStdString();
        bool chosen = false;
        WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [id, &chosen](QWidget& popup) { ChooseInPopup(static_cast<QMenu&>(popup), id, chosen); });
        const QPoint at = bar->actionGeometry(top).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, bar->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &event);
        }
        ASSERT_TRUE(SettleUntil([&] { return chosen; })) << "entry " << id;
        Settle();
    }
    QDockWidget* TreeDock() const
    {
        return qobject_cast<QDockWidget*>(gui::TheRenderer().WidgetOf(&frame->GetTreeBar()));
    }
};

TEST_F(ReportSheetsDesktop, ASheetTakesTheViewsRoomAndTheDockedBarsKeepTheirs)
{
    Start();
    ASSERT_NE(dynamic_cast<gui::GLView*>(window->centralWidget()), nullptr);
    ASSERT_NE(TreeDock(), nullptr);
    const QRect room = window->centralWidget()->geometry();
    const int treeWidth = TreeDock()->width();
    ASSERT_GT(room.width(), 300);

    for (const UINT sheet : {ID_REPORT_SHEET_COORDINATES, ID_REPORT_SHEET_OBSERVATIONS, ID_REPORT_SHEET_INSTRUMENTS,
                             ID_REPORT_SHEET_GEOMETRIES}) {
        SCOPED_TRACE(sheet);
        ChooseFromTheMenuBar("Reports", sheet);
        ASSERT_NE(dynamic_cast<gui::GridView*>(window->centralWidget()), nullptr) << "the sheet shows";
        EXPECT_EQ(window->centralWidget()->geometry(), room);
        EXPECT_EQ(TreeDock()->width(), treeWidth);
    }
    ChooseFromTheMenuBar("Reports", ID_REPORT_SHEET_RETURN_TO_GRAPHICS);
    ASSERT_NE(dynamic_cast<gui::GLView*>(window->centralWidget()), nullptr);
    EXPECT_EQ(window->centralWidget()->geometry(), room);
    EXPECT_EQ(TreeDock()->width(), treeWidth);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

} // namespace
