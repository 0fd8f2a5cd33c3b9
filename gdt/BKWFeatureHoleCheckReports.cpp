// The feature hole check's report tables: a details table with its title only, and the summary of
// the hole against its tolerance with the point counts and, before an evaluation, its messages.
#include "gdt/BKWFeatureHoleCheck.h"

#include "document/CTDoc.h"
#include "gdt/CheckReportCells.h"
#include "gdt/HoleTolerance.h"
#include "gdt/PointBucketArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptionsHoleCheck.h"

namespace
{
constexpr COLORREF kHoleReportWarningColour = RGB(255, 255, 0);

void PaintHoleReportCell(GReportTable& table, int row, int column)
{
    GReportTableCell* cell = nullptr;
    // Only a cell that has already been added can be found, so the painting must follow the Add
    // call for that cell.
    if (table.FindCell(UINT(row), UINT(column), cell))
        cell->SetBackgroundColor(kHoleReportWarningColour);
}

CString HoleReportTitle(const char* heading, const CString& name)
{
    CString title;
    title.Format("%s - %s", BKWLang.Get(heading).GetString(), name.GetString());
    return title;
}

// One row of the summary: the values shown and the tolerance they are held against.
struct HoleReportRow {
    const char* label;
    bool hasNominal; // false: empty text for "Nominal" and "Actual"
    double nominal, actual, delta;
    const Tolerance* tolerance;
    double limitScale; // the Radius row halves the diameter's limits and excess
    // Zero means within tolerance or not evaluated yet; either way the "Out of Tol." column stays
    // empty.
    int result;
    double excess;
};

// Nominal values and limits are written in any case, so the table is useful before an evaluation;
// columns 2 and 3 get cells only afterwards.
void AddHoleReportRow(GReportTable& table, int row, const HoleReportRow& values, bool evaluated)
{
    table.AddTextCell(UINT(row), 0, BKWLang.Get(values.label));
    if (values.hasNominal)
        table.AddDoubleCell(UINT(row), 1, values.nominal);
    else
        table.AddTextCell(UINT(row), 1, "");
    if (evaluated) {
        if (values.hasNominal)
            table.AddDoubleCell(UINT(row), 2, values.actual);
        else
            table.AddTextCell(UINT(row), 2, "");
        table.AddDoubleCell(UINT(row), 3, values.delta);
    }
    // A limit that is switched off gets no cell at all, so it can't be mistaken for a limit of 0.
    if (values.tolerance->m_bLowOn)
        table.AddDoubleCell(UINT(row), 4, values.tolerance->m_dLow * values.limitScale);
    if (values.tolerance->m_bHighOn)
        table.AddDoubleCell(UINT(row), 5, values.tolerance->m_dHigh * values.limitScale);
    if (values.result != 0)
        table.AddDoubleCell(UINT(row), 6, values.excess * values.limitScale);
    else
        table.AddEmptyCell(UINT(row), 6);
}
} // namespace

bool BKWFeatureHoleCheck::GetReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, HoleReportTitle("Hole Check Details", m_name));
    return true;
}

bool BKWFeatureHoleCheck::GetDetailReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, HoleReportTitle("Hole Check Summary", m_name));
    table.SetHeaderRowCount(1);
    const CTDoc* document = GetDocument();
    // Holes are stored in world coordinates and reported in the working frame. Without a document
    // the world values are shown unchanged.
    const auto toWorking = [document](const Vector& world) {
        Vector working = world;
        if (document)
            document->ToWorking(world, working);
        return working;
    };
    // An axis is a direction, so it is only rotated; moving it by the frame's origin as well would
    // change where it points.
    const auto toWorkingRot = [document](const Vector& world) {
        Vector working = world;
        if (document)
            document->ToWorkingRot(world, working);
        return working;
    };

    const bool evaluated = IsEvaluated() != 0;
    const Vector nominalCentre = toWorking(m_nominalHole.position);
    const Vector nominalAxis = toWorkingRot(m_nominalHole.axis);
    const Vector measuredCentre = evaluated ? toWorking(m_measuredHole.position) : Vector();
    const Vector measuredAxis = evaluated ? toWorkingRot(m_measuredHole.axis) : Vector();
    // Measured in world coordinates, since a distance does not depend on the frame. It is computed
    // before an evaluation too, but the row writes its delta only once the check is evaluated.
    const double magnitude = m_measuredHole.position.Distance(m_nominalHole.position);
    const Vector deviation = evaluated ? measuredCentre - nominalCentre : Vector();
    const double angle = evaluated ? measuredAxis.AngleBetween(nominalAxis) : 0.0;
    // Holes keep a radius while the tolerance is on the diameter, so both are doubled: 5.01
    // against 5.00 gives a delta of 0.02.
    const double diameterDelta = evaluated ? 2 * m_measuredHole.radius - 2 * m_nominalHole.radius : 0.0;

    int diameterResult = 0, angleResult = 0;
    double diameterExcess = 0.0, angleExcess = 0.0;
    // The entries are X, Y, Z and magnitude, in the order of the center's tolerances. They stay 0
    // until the check is evaluated, which leaves the last column empty.
    int centreResults[4] = {0, 0, 0, 0};
    double centreExcesses[4] = {0.0, 0.0, 0.0, 0.0};
    if (evaluated) {
        diameterResult = m_tolerance->diameter.Check(diameterDelta, &diameterExcess);
        angleResult = m_tolerance->angle.Check(angle, &angleExcess);
        m_tolerance->center.Check(deviation, centreResults, centreExcesses);
    }

    static const char* const kHeadings[] = {"", "Nominal", "Actual", "Delta", "Tol -", "Tol +", "Out of Tol."};
    for (int column = 0; column < 7; ++column)
        table.AddTextCell(0, UINT(column), BKWLang.Get(kHeadings[column]));

    // The loop below indexes these rows directly by report option, so their order must follow the
    // enumerators from Diameter to Angle; a row put in the wrong place would be shown under
    // another row's switch. Radius reuses the diameter's tolerance and result at half scale: a
    // high limit of 0.1 appears as 0.05.
    const HoleReportRow rows[] = {
        {"Diameter", true, 2 * m_nominalHole.radius, 2 * m_measuredHole.radius, diameterDelta, &m_tolerance->diameter,
         1.0, diameterResult, diameterExcess},
        {"Radius", true, m_nominalHole.radius, m_measuredHole.radius, m_measuredHole.radius - m_nominalHole.radius,
         &m_tolerance->diameter, 0.5, diameterResult, diameterExcess},
        {"X", true, nominalCentre.x, measuredCentre.x, deviation.x, &m_tolerance->center.m_tolerance[0], 1.0,
         centreResults[0], centreExcesses[0]},
        {"Y", true, nominalCentre.y, measuredCentre.y, deviation.y, &m_tolerance->center.m_tolerance[1], 1.0,
         centreResults[1], centreExcesses[1]},
        {"Z", true, nominalCentre.z, measuredCentre.z, deviation.z, &m_tolerance->center.m_tolerance[2], 1.0,
         centreResults[2], centreExcesses[2]},
        {"Magnitude", false, 0.0, 0.0, magnitude, &m_tolerance->center.m_tolerance[3], 1.0, centreResults[3],
         centreExcesses[3]},
        {"Angle (deg.)", false, 0.0, 0.0, angle, &m_tolerance->angle, 1.0, angleResult, angleExcess},
    };
    int row = 1;
    // The table row advances only for options that are on, so hidden rows leave no gap. With
    // Diameter and Angle alone they land in rows 1 and 2.
    for (int s = ReportOptionsHoleCheck::Diameter; s <= ReportOptionsHoleCheck::Angle; ++s)
        if (m_reportOptions->m_show[s])
            AddHoleReportRow(table, row++, rows[s], evaluated);

    // The point counts and the messages after them both depend on this option; without it the
    // table ends with the tolerance rows.
    if (!m_reportOptions->m_show[ReportOptionsHoleCheck::Statistics])
        return true;
    const bool pinPuck = m_holeCheckType == PinPuckMeasurement;
    table.AddEmptyCell(UINT(row), 0);
    table.AddTextCell(UINT(row), 1, BKWLang.Get("Total"));
    // The face plays no part in a pin puck measurement, so its heading and its count are empty
    // cells, which keeps the other columns in place.
    if (pinPuck)
        table.AddEmptyCell(UINT(row), 2);
    else
        table.AddTextCell(UINT(row), 2, BKWLang.Get("On Face"));
    table.AddTextCell(UINT(row), 3, BKWLang.Get("Within Hole"));
    table.AddTextCell(UINT(row), 4, BKWLang.Get("Unassigned"));
    table.AddEmptyCell(UINT(row), 5);
    table.AddEmptyCell(UINT(row), 6);
    table.SetRowBorders(UINT(row), ReportCells::kLineAbove);
    ++row;

    const PointBucket* bucket = m_measuredPoints->GetBucket(0);
    // The total is read from the bucket, while the other counts come from the lists that the last
    // sorting filled through the cloud thinner, so they need not add up to it. A missing bucket
    // counts as 0.
    const int total = bucket ? int(bucket->GetPointCount()) : 0;
    const int face = int(m_facePoints->GetSize()), hole = int(m_holePoints->GetSize());
    table.AddTextCell(UINT(row), 0, BKWLang.Get("# Pts"));
    table.AddIntCell(UINT(row), 1, total);
    if (pinPuck)
        table.AddEmptyCell(UINT(row), 2);
    else
        table.AddIntCell(UINT(row), 2, face);
    table.AddIntCell(UINT(row), 3, hole);
    table.AddIntCell(UINT(row), 4, int(m_unassignedPoints->GetSize()));
    if (total == 0)
        PaintHoleReportCell(table, row, 1);
    if (face < 3)
        PaintHoleReportCell(table, row, 2);
    // Three is the same minimum that Evaluate demands, so the painted cell shows which count keeps
    // the check from being fitted.
    if (hole < 3)
        PaintHoleReportCell(table, row, 3);
    ++row;

    // Messages explain why no result exists, so they are left out once the check is evaluated.
    if (!evaluated)
        for (INT_PTR m = 0; m < m_messages.GetSize(); ++m, ++row) {
            table.AddTextCell(UINT(row), 0, m_messages[m], 5);
            PaintHoleReportCell(table, row, 0);
            table.SetCellAlignment(UINT(row), 0, ReportCells::kCentre);
            // Only the first message gets a line above it, which sets the whole group off from the
            // counts.
            if (m == 0)
                table.SetRowBorders(UINT(row), ReportCells::kLineAbove);
        }
    return true;
}
