// The HTML report dialog on the desktop: its category list shows every category selected, and a
// control-click takes one out while the others stay in the report.
#include "document/CTDoc.h"
#include "gui/tests/QtDriving.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "platform/ui/CListBox.h"
#include "reports/DWebReport.h"
#include "res/resource.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

using qtdriving::Pump;
using qtdriving::WhenShown;

TEST(DesktopWebReport, TheCategoryListKeepsEverySelectedCategoryAndAControlClickTakesOneOut)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // The document is a local of this test, so it is the current one only while the dialog needs
    // it and is taken back before the scope ends.
    SetCurrentDoc(&doc);
    DWebReport dialog(&doc);

    // The starting values fail the checks below by themselves: if the callback never runs, or
    // finds no list, shown stays -1 and ASSERT_GT(shown, 1) stops the test.
    int shown = -1, shownSelected = -1, lines = -1;
    std::vector<QString> selectedAfter;
    bool planesSelected = false, linesSelected = true;
    // Set up before DoModal, which does not return until the dialog is closed; the reject at the
    // end of the callback is what lets the test go on.
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& window) {
                  Pump();
                  auto* list = window.findChild<QListWidget*>(QString::number(IDC_WEB_CLASSES));
                  if (list) {
                      shown = list->count();
                      shownSelected = int(list->selectedItems().size());
                      for (int i = 0; i < list->count(); ++i)
                          if (list->item(i)->text() == "Lines")
                              lines = i;
                  }
                  if (list && lines >= 0) {
                      // An item view takes its mouse input on the viewport, and visualItemRect
                      // answers in the viewport's coordinates, so the click is both placed and
                      // sent there.
                      const QPoint at = list->visualItemRect(list->item(lines)).center();
                      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                          QMouseEvent click(type, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)),
                                            Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                            Qt::ControlModifier);
                          QApplication::sendEvent(list->viewport(), &click);
                      }
                      Pump();
                      // The texts are copied out because the items belong to the list, which
                      // cannot be counted on once the dialog has closed.
                      for (QListWidgetItem* item : list->selectedItems())
                          selectedAfter.push_back(item->text());
                  }
                  // Brings the state of the controls into the dialog object, which IsClassSelected
                  // is asked about next; it has to happen while the window is still open.
                  dialog.UpdateData(TRUE);
                  planesSelected = dialog.IsClassSelected(RUNTIME_CLASS(Plane));
                  linesSelected = dialog.IsClassSelected(RUNTIME_CLASS(Line));
                  static_cast<QDialog&>(window).reject();
              });
    dialog.DoModal();
    SetCurrentDoc(nullptr);

    ASSERT_GT(shown, 1);
    EXPECT_EQ(shownSelected, shown) << "every category starts selected";
    ASSERT_GE(lines, 0);
    // With 12 categories 11 must remain; a click without Control would leave a single one
    // selected.
    EXPECT_EQ(int(selectedAfter.size()), shown - 1);
    EXPECT_TRUE(std::find(selectedAfter.begin(), selectedAfter.end(), QString("Lines")) == selectedAfter.end());
    EXPECT_TRUE(planesSelected) << "the other categories stay in the report";
    EXPECT_FALSE(linesSelected);
}

} // namespace
