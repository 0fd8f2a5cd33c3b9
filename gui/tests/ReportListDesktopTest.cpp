// The report list of the measurement dialogs on the desktop: a right click on a row selects nothing
// and tells the dialog nothing, while a left click selects as in any list.
#include "gui/tests/QtDriving.h"
#include "olmarek/ui/BKWList.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using qtdriving::Pump;
using qtdriving::WhenShown;

constexpr UINT kTemplate = 64301;
constexpr int kList = 1001;
const platform::DialogRegistration listDialog([] {
    return platform::DialogTemplate(kTemplate, "Points", CRect(0, 0, 240, 160))
        .ListView(kList, LVS_REPORT, CRect(7, 7, 230, 130))
        .DefButton(IDOK, "OK");
});

class PointsDialog : public CDialog
{
public:
    PointsDialog() : CDialog(kTemplate)
    {
        MapNotify(NM_RCLICK, kList, [this](NMHDR*, LRESULT*) { ++rightClicks; });
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        list.m_pParent = this;
        list.AddColumn(0, "Point", LVCFMT_CENTER, 75, 0);
        for (int i = 0; i < 3; ++i) {
            CString name;
            name.Format("P%d", i + 1);
            list.SetCellText(i, 0, name);
        }
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, kList, list);
    }
    int Selected() const
    {
        CWordArray rows;
        list.GetSelectedRows(rows);
        return rows.GetSize() == 1 ? rows[0] : -int(rows.GetSize()) - 1;
    }

    BKWList list;
    int rightClicks = 0;
};

void Press(QTreeWidget& view, int row, Qt::MouseButton button)
{
    const QPoint at = view.visualItemRect(view.topLevelItem(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    Pump();
}

TEST(DesktopReportList, ARightClickSelectsNothingWhereALeftClickSelects)
{
    PointsDialog dialog;
    int afterRight = 0, afterLeft = -1;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  Pump();
                  if (auto* view = shown.findChild<QTreeWidget*>(QString::number(kList));
                      view && view->topLevelItemCount() == 3) {
                      Press(*view, 1, Qt::RightButton);
                      afterRight = dialog.Selected();
                      Press(*view, 2, Qt::LeftButton);
                      afterLeft = dialog.Selected();
                  }
                  dialog.EndDialog(IDOK);
              });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(afterRight, -1); // no row
    EXPECT_EQ(dialog.rightClicks, 0);
    EXPECT_EQ(afterLeft, 2);
}

} // namespace
