// The geometric feature comparison dialog on the desktop: its fifteen characteristic buttons and
// Cancel, each characteristic with its caption as tip; one with a query closes the dialog.
#include "gdt/DGDT.h"
#include "gui/tests/QtDriving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace gdt_comparison_desktop_test {

using qtdriving::Pump;
using qtdriving::WhenShown;

// The characteristics in the dialog's order.
const UINT kRows[3][5] = {
    {IDC_GDTC_PERPENDICULARITY, IDC_GDTC_ANGULARITY, IDC_GDTC_PARALLELISM, IDC_GDTC_FLATNESS, IDC_GDTC_STRAIGHTNESS},
    {IDC_GDTC_CIRCULARITY, IDC_GDTC_CYLINDRICITY, IDC_GDTC_LINE_PROFILE, IDC_GDTC_SURFACE_PROFILE, IDC_GDTC_POSITION},
    {IDC_GDTC_CONCENTRICITY, IDC_GDTC_SYMMETRY, IDC_GDTC_CIRCULAR_RUNOUT, IDC_GDTC_TOTAL_RUNOUT, IDC_GDTC_POSITIONS},
};

// DoModal() blocks until the dialog closes, so the work inside it is handed to WhenShown
// beforehand. Its first function returns null until a QDialog is the active modal widget, and its
// second gathers what it finds into the locals, which are compared once DoModal() has returned.
TEST(DesktopGDTComparison, EveryCharacteristicIsShownAndAQueryCloses)
{
    DGDT dialog;
    // A set of the ids found: a button that is absent leaves the count short, and no id can count
    // twice.
    std::set<UINT> shownButtons;
    std::map<UINT, QString> tips;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  Pump();
                  for (const auto& row : kRows)
                      for (UINT id : row)
                          if (shown.findChild<QAbstractButton*>(QString::number(id)))
                              shownButtons.insert(id);
                  if (shown.findChild<QAbstractButton*>(QString::number(IDCANCEL)))
                      shownButtons.insert(IDCANCEL);
                  // The tips are read before the click below, because that click closes the
                  // dialog. A button that isn't found gets no entry, and tips[id] then yields an
                  // empty string that fails the comparison.
                  for (UINT id : {IDC_GDTC_SYMMETRY, IDC_GDTC_PERPENDICULARITY})
                      if (auto* button = shown.findChild<QAbstractButton*>(QString::number(id)))
                          tips[id] = button->toolTip();
                  if (auto* button = shown.findChild<QAbstractButton*>(QString::number(IDC_GDTC_PERPENDICULARITY)))
                      button->click();
                  Pump();
              });
    EXPECT_EQ(dialog.DoModal(), IDOK) << "Perpendicularity starts its query and closes the dialog";
    // Three rows of five characteristics and Cancel: 3 * 5 + 1 = 16.
    EXPECT_EQ(shownButtons.size(), 16u);
    EXPECT_EQ(tips[IDC_GDTC_PERPENDICULARITY], "Perpendicularity (Squareness)");
    EXPECT_EQ(tips[IDC_GDTC_SYMMETRY], "Symmetry");
}

} // namespace gdt_comparison_desktop_test
