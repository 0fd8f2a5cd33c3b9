/*
 * Builds the cells that the checks' report tables have in common. Cells are addressed by row and
 * column, and text, alignment, borders and colour are set in separate calls, so a cell has to be
 * added before it is painted.
 */
#include "gdt/CheckReportCells.h"

#include "document/CTDoc.h"
#include "gdt/DatumList.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Arrays.h"
#include "reports/GReportTable.h"

namespace ReportCells
{

void Paint(GReportTable& table, int row, int column, COLORREF colour)
{
    GReportTableCell* cell = nullptr;
    if (table.FindCell(UINT(row), UINT(column), cell))
        cell->SetBackgroundColor(colour);
}

void AddMessagesAndDistributionTitle(GReportTable& table, int& row, const CStringArray& messages)
{
    // The caller's row moves on with each line written: two messages from row 4 fill rows 4 and 5,
    // the title takes row 6, and row comes back as 7.
    for (INT_PTR m = 0; m < messages.GetSize(); ++m) {
        AddCentredText(table, row, 0, messages[m], 7, 0);
        Paint(table, row++, 0, kMessageColour);
    }
    AddCentredText(table, row, 0, BKWLang.Get("Measurement Distribution"), 7, kLineBelow);
    Paint(table, row++, 0, kTitleColour);
}

void StartTable(GReportTable& table, const CString& title)
{
    // Without a current document the table keeps the decimals it already has.
    if (const CTDoc* doc = GetCurrentDoc())
        table.decimals = doc->m_nDecimalPlaces;
    table.widthPercent = 60;
    table.title = title;
}

void AddCentredText(GReportTable& table, int row, int column, const CString& text, int span, int borders)
{
    table.AddTextCell(UINT(row), UINT(column), text, span);
    table.SetCellAlignment(UINT(row), UINT(column), kCentre);
    table.SetCellBorders(UINT(row), UINT(column), borders);
}

void AddBorderedText(GReportTable& table, int row, int column, const CString& text, int span)
{
    table.AddTextCell(UINT(row), UINT(column), text, span);
    table.SetCellBorders(UINT(row), UINT(column), kLineAbove);
}

CString TierText(const DatumList& list)
{
    CString text;
    const BKWObArray<DatumMaterialPair>& pairs = list.GetPairs();
    for (unsigned long i = 0; i < pairs.GetSize(); ++i) {
        // The comma goes before every pair but the first, so an empty list gives an empty text.
        if (i > 0)
            text += ",";
        text += pairs[i].GetDatumName() + pairs[i].GetModifier().GetText();
    }
    return text;
}

} // namespace ReportCells
