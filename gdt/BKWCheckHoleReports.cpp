// The hole position check's report tables: the details of each hole (its features and its errors
// against the tolerances in use), and the results of the whole check (messages, points per hole,
// datum alignment).
#include "gdt/BKWCheckHole.h"

#include "gdt/CheckReportCells.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"

namespace
{
constexpr COLORREF kHoleTitleColour = RGB(200, 200, 200);
constexpr COLORREF kHoleMessageColour = RGB(255, 255, 0);
constexpr COLORREF kHoleFailColour = RGB(255, 0, 0);

void PaintHoleCell(GReportTable& table, int row, int column, COLORREF colour)
{
    GReportTableCell* cell = nullptr;
    if (table.FindCell(UINT(row), UINT(column), cell))
        cell->SetBackgroundColor(colour);
}

// The error labels in characteristic order.
const char* const kHoleErrorLabels[BKWCheckHole::CharacteristicCount] = {
    "Pos Mag", "Pos X", "Pos Y", "Pos Z", "Pos R", "Pos Theta", "Pos Phi", "Diameter", "Normal Angle"};
} // namespace

bool BKWCheckHole::GetReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, BKWLang.Get("BKW Hole Check Details") + " - " + m_name);
    table.SetHeaderRowCount(1);
    int row = 0;
    for (unsigned long i = 0; i < m_results.GetSize(); ++i) {
        HoleResult& result = m_results[i];
        const int firstRow = row;
        result.NominalCylinder.AddReportRows(table, row, true);
        if (!result.ActualComputed)
            continue;
        result.ActualCylinder.AddReportRows(table, row, false);
        CString planeName;
        planeName.Format(BKWLang.Get("%s %s").GetString(), result.NominalCylinder.GetName().GetString(),
                         BKWLang.Get("Surface").GetString());
        result.NominalPlane.SetName(planeName);
        if (result.HasNominalPlane)
            result.NominalPlane.AddReportRows(table, row, true);
        if (result.ActualPlaneFitted)
            result.ActualPlane.AddReportRows(table, row, !result.HasNominalPlane);

        ReportCells::AddCentredText(table, row, 0, result.NominalCylinder.GetName() + " " + BKWLang.Get("Results"), 5,
                                    ReportCells::kLineAbove);
        PaintHoleCell(table, row++, 0, kHoleTitleColour);
        table.AddTextCell(UINT(row), 1, BKWLang.Get("Error"));
        table.AddTextCell(UINT(row), 2, BKWLang.Get("Distance OOT"));
        ++row;
        bool outside = false;
        for (int c = 0; c < CharacteristicCount; ++c) {
            const Tolerance& tolerance = m_tolerances[size_t(c)];
            if (!tolerance.IsUsed())
                continue;
            const double error = result.GetError(c);
            double excess = 0.0;
            tolerance.Check(error, &excess);
            table.AddTextCell(UINT(row), 0, BKWLang.Get(kHoleErrorLabels[c]));
            table.AddDoubleCell(UINT(row), 1, error);
            table.AddDoubleCell(UINT(row), 2, excess);
            if (excess != 0.0) {
                outside = true;
                for (int column = 0; column < 3; ++column)
                    PaintHoleCell(table, row, column, kHoleFailColour);
            }
            ++row;
        }
        if (outside)
            PaintHoleCell(table, firstRow, 0, kHoleFailColour);
    }
    return true;
}

bool BKWCheckHole::GetDetailReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, BKWLang.Get("BKW Hole Check Results") + " - " + m_name);
    table.SetHeaderRowCount(1);
    int row = 0;
    for (INT_PTR m = 0; m < m_messages.GetSize(); ++m) {
        ReportCells::AddCentredText(table, row, 0, m_messages[m], 7, 0);
        PaintHoleCell(table, row++, 0, kHoleMessageColour);
    }
    ReportCells::AddCentredText(table, row, 0, BKWLang.Get("Measurement Distribution"), 7, ReportCells::kLineBelow);
    PaintHoleCell(table, row++, 0, kHoleTitleColour);
    for (unsigned long i = 0; i < m_results.GetSize(); ++i, ++row) {
        const HoleResult& result = m_results[i];
        table.AddTextCell(UINT(row), 0, result.NominalCylinder.GetName());
        table.AddTextCell(UINT(row), 1, BKWLang.Get("Hole"));
        table.AddIntCell(UINT(row), 2, int(result.HolePoints.GetSize()));
        table.AddTextCell(UINT(row), 3, BKWLang.Get("Surface"));
        table.AddIntCell(UINT(row), 4, int(result.SurfacePoints.GetSize()));
        if (result.HolePoints.GetSize() == 0)
            for (int column = 0; column < 5; ++column)
                PaintHoleCell(table, row, column, kHoleFailColour);
    }
    table.AddTextCell(UINT(row), 0, BKWLang.Get("unassigned"));
    table.AddIntCell(UINT(row), 1, int(m_unassignedPoints->GetSize()));
    ++row;
    if (m_alignmentValid)
        AddDatumAlignmentRows(table, row, m_alignmentTransform);
    return true;
}
