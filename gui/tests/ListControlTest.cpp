// List controls on the desktop: the datum alignment's manual choice shows its two lists with their
// headings, check boxes and rows, no heading or entry cut by its column; only the datum list, whose tool tips are switched on, has tips,
// and a click on a row selects it in the model.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DDAManual.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumBucket.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTFormChecks.h"
#include "gui/tests/QtDriving.h"
#include "platform/ui/CListCtrl.h"
#include "res/resource.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using qtdriving::Pump;
using qtdriving::WhenShown;

// Presses the left button in the middle of a top-level row. visualItemRect() gives viewport
// coordinates, so the event is sent to the viewport and not to the list itself. The row must
// exist, which the caller makes sure of by checking the row count first.
void PressRow(QTreeWidget& list, int row)
{
    const QPoint at = list.visualItemRect(list.topLevelItem(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(list.viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    Pump();
}

// The dialog is modal, so the lists are read and clicked from the WhenShown function while
// DoModal() runs. What it finds goes into locals that are compared after the dialog has closed.
TEST(DesktopList, TheDatumListShowsItsRowsWithTipsAndTakesClicks)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // The document is a local, so it is made current before the dialog is built and taken back
    // before it goes out of scope.
    SetCurrentDoc(&doc);
    Collection* collection = doc.GetDatabase().GetActiveCollection();
    // The second name is long, so a column that isn't fitted to its entries would cut it.
    for (const char* name : {"A", "Datum B on the far side of the part"}) {
        auto* datum = new DatumBase;
        datum->SetName(name);
        collection->GetDatums().Add(datum);
    }
    // A check naming datum A, so that the check list has a row.
    auto* check = new GDTCheckFlatness;
    check->SetName("Flat");
    check->GetDatums().GetPrimary().GetPairs().Add(
        new DatumMaterialPair(collection->GetDatums().BKWObArray<DatumBase>::GetAt(0)->GetDatumRef(), MCM(0)));
    collection->GetFeatureChecks().Add(check);
    DatumBucket bucket;
    DDAManual dialog(bucket, nullptr);

    // The check list is expected to have no tip, so checkTip starts as "unset": an empty string
    // can then come just from a row that was really read.
    QString heading, secondRow, datumTip, checkTip = "unset";
    bool checkable = false;
    int rows = -1, selected = -1;
    // Headings of columns narrower than their heading or their widest entry. The width check casts
    // to QAbstractItemView because sizeHintForColumn() is public there but protected in QTreeView.
    QStringList cut;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  Pump();
                  auto* datums = shown.findChild<QTreeWidget*>(QString::number(IDC_DA_DATUM_LIST));
                  auto* checks = shown.findChild<QTreeWidget*>(QString::number(IDC_DA_CHECK_LIST));
                  if (datums && checks) {
                      rows = datums->topLevelItemCount();
                      heading = datums->headerItem()->text(0);
                      if (rows == 2) {
                          secondRow = datums->topLevelItem(1)->text(0);
                          datumTip = datums->topLevelItem(1)->toolTip(0);
                          checkable = datums->topLevelItem(1)->flags() & Qt::ItemIsUserCheckable;
                          PressRow(*datums, 1);
                      }
                      if (checks->topLevelItemCount() == 1)
                          checkTip = checks->topLevelItem(0)->toolTip(0);
                      // The check list's "Secondary" and "Tertiary" columns are 66 pixels in the model.
                      for (QTreeWidget* list : {datums, checks})
                          for (int c = 0; c < list->columnCount(); ++c)
                              if (list->columnWidth(c) < list->header()->sectionSizeHint(c) ||
                                  list->columnWidth(c) < static_cast<QAbstractItemView*>(list)->sizeHintForColumn(c))
                                  cut << list->headerItem()->text(c);
                  }
                  // The selection is read from the model's control and not from the widget, which
                  // shows that the press on the row got through to it. A null position means that
                  // nothing is selected and gives -1.
                  auto* model = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(IDC_DA_DATUM_LIST));
                  if (model) {
                      POSITION position = model->GetFirstSelectedItemPosition();
                      selected = position ? model->GetNextSelectedItem(position) : -1;
                  }
                  // Ends DoModal(), so it comes after everything that needs the open dialog.
                  static_cast<QDialog&>(shown).reject();
              });
    dialog.DoModal();
    SetCurrentDoc(nullptr);

    // Rows stays -1 when either list is missing. Stopping here keeps an empty cut from passing
    // when no column was measured.
    ASSERT_EQ(rows, 2);
    EXPECT_EQ(heading, "Datum Name");
    EXPECT_EQ(secondRow, "Datum B on the far side of the part");
    EXPECT_EQ(datumTip, secondRow);
    EXPECT_TRUE(checkable);
    EXPECT_EQ(checkTip, "");
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
}

} // namespace
