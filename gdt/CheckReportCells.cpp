#include "gdt/CheckReportCells.h"

#include "document/CTDoc.h"
#include "gdt/DatumList.h"
#include "reports/GReportTable.h"

namespace ReportCells
{

void StartTable(GReportTable& table, const CString& title)
{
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
        if (i > 0)
            text += ",";
        text += pairs[i].GetDatumName() + pairs[i].GetModifier().GetText();
    }
    return text;
}

} // namespace ReportCells
