// The thickness check's report tables: every pair and every unmatched primary point, and the
// results with the toleranced statistics and the datum alignment.
#include "gdt/BKWCheckThickness.h"

#include "document/CTDoc.h"
#include "gdt/CheckReportCells.h"
#include "gdt/DatumList.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"

namespace
{
constexpr COLORREF kThicknessWarningColour = RGB(255, 255, 0);

CString ThicknessReportTitle(const char* heading, const CString& name)
{
    CString title;
    title.Format("%s - %s", BKWLang.Get(heading).GetString(), name.GetString());
    return title;
}
} // namespace

// A single row counter runs through both loops below the header, so the unmatched points follow
// the results without a gap: 4 results and 2 unmatched points fill rows 1 to 4 and 5 to 6.
bool BKWCheckThickness::GetReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, ThicknessReportTitle("BKW Thickness Details", m_name));
    table.SetHeaderRowCount(1);
    table.AddTextCell(0, 0, BKWLang.Get("Primary Meas"), 2);
    table.AddTextCell(0, 2, BKWLang.Get("Secondary Meas"), 2);
    table.AddTextCell(0, 4, BKWLang.Get("Thickness"));
    table.AddTextCell(0, 5, BKWLang.Get("Thickness Error"));
    int row = 1;
    for (unsigned long i = 0; i < m_results.GetSize(); ++i, ++row) {
        const ThicknessResult& result = m_results[i];
        table.AddTextCell(UINT(row), 0, result.Primary.m_name, 2);
        table.AddTextCell(UINT(row), 2, result.Secondary.m_name, 2);
        table.AddDoubleCell(UINT(row), 4, result.Thickness);
        table.AddDoubleCell(UINT(row), 5, result.Error);
    }
    // An unmatched point has no thickness, so columns 4 and 5 get no cell in these rows; the two
    // painted cells mark the point instead.
    for (unsigned long i = 0; i < m_unmatched.GetSize(); ++i, ++row) {
        table.AddTextCell(UINT(row), 0, m_unmatched[i].m_name, 2);
        table.AddTextCell(UINT(row), 2, BKWLang.Get("NONE"), 2);
        ReportCells::Paint(table, row, 0, kThicknessWarningColour);
        ReportCells::Paint(table, row, 2, kThicknessWarningColour);
    }
    return true;
}

bool BKWCheckThickness::GetDetailReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, ThicknessReportTitle("BKW Thickness Results", m_name));
    table.SetHeaderRowCount(1);
    // Messages start at row 0, so the one header row is the first message or, when there are none,
    // the nominal thickness.
    int row = 0;
    for (INT_PTR m = 0; m < m_messages.GetSize(); ++m, ++row) {
        table.AddTextCell(UINT(row), 0, m_messages[m], 7);
        table.SetCellAlignment(UINT(row), 0, ReportCells::kCentre);
        ReportCells::Paint(table, row, 0, kThicknessWarningColour);
    }
    table.AddTextCell(UINT(row), 0, BKWLang.Get("Nominal Thickness"));
    table.AddDoubleCell(UINT(row), 1, m_pickedValue);
    ++row;

    if (m_results.GetSize() != 0) {
        static const char* const kErrorLabels[] = {"Error Min", "Errors Max", "Errors Avg", "Errors RMS"};
        static const char* const kThicknessLabels[] = {"Thickness Min", "Thickness Max", "Thickness Avg",
                                                       "Thickness RMS"};
        // Pass 0 writes the error statistics and pass 1 the thickness statistics. The index s
        // picks the label, the tolerance and the statistic together, so all of these must keep the
        // order min, max, average, RMS and m_tolerances must not outgrow the four labels.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t s = 0; s < m_tolerances.size(); ++s) {
                // A statistic without a tolerance is left out of both passes. With values at 0 and
                // 2 only, the rows are Error Min, Errors Avg, Thickness Min, Thickness Avg.
                if (!m_tolerances[s].HasValue())
                    continue;
                table.AddTextCell(UINT(row), 0, BKWLang.Get(pass ? kThicknessLabels[s] : kErrorLabels[s]));
                table.AddDoubleCell(UINT(row), 1, pass ? m_thicknessStatistics[s] : m_errorStatistics[s]);
                ++row;
            }
    }
    if (!m_aligned)
        return true;

    // The block continues at the current row and heads its residual columns with the datums' names
    // instead of the compartment labels.
    AddDatumAlignmentRows(table, row, m_alignmentTransform, true);
    return true;
}
