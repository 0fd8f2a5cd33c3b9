// The hole position check's report tables: the details of each hole (its features and its errors
// against the tolerances in use), and the results of the whole check (messages, points per hole,
// datum alignment).
#include "gdt/BKWCheckHole.h"

#include "gdt/CheckReportCells.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"

namespace
{

// The error labels in characteristic order.
const char* const kHoleErrorLabels[BKWCheckHole::CharacteristicCount] = {
    "Pos Mag", "Pos X", "Pos Y", "Pos Z", "Pos R", "Pos Theta", "Pos Phi", "Diameter", "Normal Angle"};
} // namespace

// The row counter is handed by reference through the feature blocks, so each block starts where
// the last one ended. Holes therefore take different numbers of rows, depending on which planes
// exist and which tolerances are in use.
bool BKWCheckHole::GetReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, BKWLang.Get("BKW Hole Check Details") + " - " + m_name);
    table.SetHeaderRowCount(1);
    int row = 0;
    for (unsigned long i = 0; i < m_results.GetSize(); ++i) {
        HoleResult& result = m_results[i];
        // Kept because the verdict on the hole is known only after its tolerances have been
        // checked, when row has long moved on.
        const int firstRow = row;
        result.NominalCylinder.AddReportRows(table, row, true);
        // Without an actual cylinder the hole shows its nominal rows only, with no planes and no
        // error block.
        if (!result.ActualComputed)
            continue;
        result.ActualCylinder.AddReportRows(table, row, false);
        CString planeName;
        planeName.Format(BKWLang.Get("%s %s").GetString(), result.NominalCylinder.GetName().GetString(),
                         BKWLang.Get("Surface").GetString());
        result.NominalPlane.SetName(planeName);
        if (result.HasNominalPlane)
            result.NominalPlane.AddReportRows(table, row, true);
        // The last argument is true for the first block of a pair, as with the two cylinders. The
        // actual plane takes that place when no nominal plane was written.
        if (result.ActualPlaneFitted)
            result.ActualPlane.AddReportRows(table, row, !result.HasNominalPlane);

        ReportCells::AddCentredText(table, row, 0, result.NominalCylinder.GetName() + " " + BKWLang.Get("Results"), 5,
                                    ReportCells::kLineAbove);
        ReportCells::Paint(table, row++, 0, ReportCells::kTitleColour);
        table.AddTextCell(UINT(row), 1, BKWLang.Get("Error"));
        table.AddTextCell(UINT(row), 2, BKWLang.Get("Distance OOT"));
        ++row;
        bool outside = false;
        for (int c = 0; c < CharacteristicCount; ++c) {
            const Tolerance& tolerance = m_tolerances[size_t(c)];
            // A tolerance that is not in use leaves no row, and its error cannot mark the hole as
            // failed.
            if (!tolerance.HasValue())
                continue;
            const double error = result.GetError(c);
            double excess = 0.0;
            // Check writes how far the error lies outside the limits into excess. Exactly 0.0
            // counts as within tolerance, and a non-zero value paints the three cells of this row.
            tolerance.Check(error, &excess);
            table.AddTextCell(UINT(row), 0, BKWLang.Get(kHoleErrorLabels[c]));
            table.AddDoubleCell(UINT(row), 1, error);
            table.AddDoubleCell(UINT(row), 2, excess);
            if (excess != 0.0) {
                outside = true;
                for (int column = 0; column < 3; ++column)
                    ReportCells::Paint(table, row, column, ReportCells::kFailColour);
            }
            ++row;
        }
        // One failed characteristic is enough to colour the hole's first row, so a failure shows
        // at the top of its block.
        if (outside)
            ReportCells::Paint(table, firstRow, 0, ReportCells::kFailColour);
    }
    return true;
}

bool BKWCheckHole::GetDetailReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, BKWLang.Get("BKW Hole Check Results") + " - " + m_name);
    table.SetHeaderRowCount(1);
    int row = 0;
    ReportCells::AddMessagesAndDistributionTitle(table, row, m_messages);
    // The counter i selects the hole and row its table line. They differ because the messages and
    // the title come first, and both must advance together.
    for (unsigned long i = 0; i < m_results.GetSize(); ++i, ++row) {
        const HoleResult& result = m_results[i];
        table.AddTextCell(UINT(row), 0, result.NominalCylinder.GetName());
        table.AddTextCell(UINT(row), 1, BKWLang.Get("Hole"));
        table.AddIntCell(UINT(row), 2, int(result.HolePoints.GetSize()));
        table.AddTextCell(UINT(row), 3, BKWLang.Get("Surface"));
        table.AddIntCell(UINT(row), 4, int(result.SurfacePoints.GetSize()));
        // Only missing wall points colour the line; a hole without surface points stays unmarked.
        if (result.HolePoints.GetSize() == 0)
            for (int column = 0; column < 5; ++column)
                ReportCells::Paint(table, row, column, ReportCells::kFailColour);
    }
    // The loop leaves row on the first free line, which takes the points that were given to no
    // hole.
    table.AddTextCell(UINT(row), 0, BKWLang.Get("unassigned"));
    table.AddIntCell(UINT(row), 1, int(m_unassignedPoints->GetSize()));
    ++row;
    if (m_alignmentValid)
        AddDatumAlignmentRows(table, row, m_alignmentTransform);
    return true;
}
