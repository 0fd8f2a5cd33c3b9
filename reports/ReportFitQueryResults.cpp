/*
 * Copies the lines of the job's fit report items into new tables, one text row per line. Archiving
 * carries a single placeholder number, since the content is read from the current job at call
 * time.
 */
#include "reports/ReportFitQueryResults.h"

#include "document/CTDoc.h"
#include "fitting/FitReportItem.h"
#include "olmarek/BKWObArray.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"

IMPLEMENT_SERIAL(ReportFitQueryResults, CObject, 0)

void ReportFitQueryResults::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(0);
    } else {
        LONG unused;
        // Takes the placeholder back out of the archive, so that the next reader starts at its own
        // data.
        ar >> unused;
    }
}

bool ReportFitQueryResults::GetTables(BKWObArray<GReportTable>& out) const
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return true;
    for (unsigned long i = 0; i < doc->m_fitReportItems.GetSize(); ++i) {
        const FitReportItem* result = doc->m_fitReportItems.GetAt(i);
        auto* table = new GReportTable;
        table->decimals = doc->m_nDecimalPlaces;
        table->widthPercent = 90;
        table->title = result->m_strName;
        for (INT_PTR line = 0; line < result->m_lines.GetSize(); ++line) {
            // The line index is the row; the one cell spans ten columns.
            table->AddTextCell(UINT(line), 0, result->m_lines[line], 10);
            table->SetCellAlignment(UINT(line), 0, 0);
        }
        out.Add(table);
    }
    return true;
}
