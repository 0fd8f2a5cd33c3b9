// The report sheets in the main window: the view switch from the 3-D view to a sheet, between
// sheets (the left sheet's column widths kept in the job) and back.
#include "app/tests/MainFrameFixture.h"
#include "document/display/GridOptions.h"
#include "reports/sheets/CRepViewC.h"
#include "reports/sheets/CRepViewG.h"
#include "reports/sheets/CRepViewI.h"
#include "reports/sheets/CRepViewM.h"

#include <gtest/gtest.h>

namespace
{

TEST_F(MainFrameCommands, ReportSheetsTakeTheViewsPlaceAndGiveItBack)
{
    struct Case {
        UINT command;
        const CRuntimeClass* sheet;
    };
    // The report sheets' menu ids: "Coordinates", "Observations", the Instruments sheet, "Geometries".
    const Case cases[] = {
        {33518, RUNTIME_CLASS(CRepViewC)},
        {33507, RUNTIME_CLASS(CRepViewM)},
        {ID_REPORT_SHEET_INSTRUMENTS, RUNTIME_CLASS(CRepViewI)},
        {33504, RUNTIME_CLASS(CRepViewG)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet->m_lpszClassName);
        frame->SendMessage(WM_COMMAND, c.command, 0);
        auto* sheet = dynamic_cast<CRepView*>(frame->GetActiveView());
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->IsKindOf(c.sheet));
        EXPECT_EQ(sheet->GetDocument(), &Job());
        EXPECT_GT(sheet->GetColCount(), 0u) << "filled by its first update";
        EXPECT_EQ(GetCurrentView(), nullptr) << "no 3-D view while a sheet shows";
    }

    // The sheet being left keeps its column widths in the job; the same sheet again is no switch.
    auto* geometries = dynamic_cast<CRepView*>(frame->GetActiveView());
    geometries->SetColWidth(2, 250);
    frame->SendMessage(WM_COMMAND, ID_REPORT_SHEET_GEOMETRIES, 0);
    EXPECT_EQ(frame->GetActiveView(), geometries);
    frame->SendMessage(WM_COMMAND, ID_REPORT_SHEET_INSTRUMENTS, 0);
    const GridOptions& format = Job().m_gridOptions[CRepView::GeometriesFormat];
    ASSERT_GT(format.m_columnWidths.GetSize(), 2);
    EXPECT_EQ(format.m_columnWidths[2], 250u);

    frame->SendMessage(WM_COMMAND, ID_REPORT_SHEET_GEOMETRIES, 0);
    EXPECT_EQ(dynamic_cast<CRepView*>(frame->GetActiveView())->GetColWidth(2), 250);

    frame->SendMessage(WM_COMMAND, 33510, 0); // "[Return To Graphics]"
    CTView* graphics = GetCurrentView();
    ASSERT_NE(graphics, nullptr);
    EXPECT_EQ(graphics->GetDocument(), &Job());
}

} // namespace
