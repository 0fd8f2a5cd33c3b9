// The report tables of a GD&T check: per feature its summary, its own rows and its points; for the
// check its measured value, the datum alignment, the tolerance with the datum reference frame and
// the datum fit residuals; each for the upper tier and, where the check has one, the lower tier.
#include "gdt/GDTCheckBase.h"

#include "document/CTDoc.h"
#include "gdt/CheckReportCells.h"
#include "gdt/DatumList.h"
#include "gdt/GDTCheckSurfaceProfile.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTEvaluationCounter.h"
#include "gdt/GDTFeatureSurface.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptions.h"

#include <algorithm>

namespace
{
// A COLORREF holds red in its lowest byte, then green, then blue. So 255 is pure red, 6618980
// (0x64FF64) is a light green and 65535 (0x00FFFF) is yellow.
constexpr COLORREF kFailColour = 255;
constexpr COLORREF kPassColour = 6618980;
constexpr COLORREF kMessageColour = 65535;

// Colours a cell that is already in the table and does nothing when the lookup finds none. Callers
// must therefore add the cell first, and may colour an optional column without checking that it
// was filled.
void Colour(GReportTable& table, int row, int column, COLORREF colour)
{
    GReportTableCell* cell = nullptr;
    if (table.FindCell(UINT(row), UINT(column), cell) && cell)
        cell->SetBackgroundColor(colour);
}

// Falls back to 1000 when no report options exist.
int MaxTableRows()
{
    const ReportOptions* options = ReportOptions::Get();
    return options ? options->GetMaxTableRows() : 1000;
}
} // namespace

CString GDTCheckBase::GetTypeNameText() const
{
    CString type;
    GetTypeName(type);
    return type;
}

bool GDTCheckBase::GetReportTable(GReportTable& table)
{
    CString title;
    // Format takes variable arguments, so each string is passed as a raw pointer through
    // GetString. The temporaries live until the end of the statement, which is long enough for the
    // call.
    title.Format("%s %s %s - %s", BKWLang.Get("GD&T").GetString(), GetTypeNameText().GetString(),
                 BKWLang.Get("Check Feature Results").GetString(), m_name.GetString());
    ReportCells::StartTable(table, title);
    AddFeatureTables(table, false);
    return true;
}

// The lower tier counterpart of GetReportTable: the same feature tables, but built from each
// feature's lower tier results.
bool GDTCheckBase::AddFeatureResultsToReport(GReportTable& table)
{
    CString title;
    title.Format("%s %s %s - %s - %s", BKWLang.Get("GD&T").GetString(), GetTypeNameText().GetString(),
                 BKWLang.Get("Check Feature Results").GetString(), m_name.GetString(),
                 BKWLang.Get("Lower Tier").GetString());
    ReportCells::StartTable(table, title);
    AddFeatureTables(table, true);
    return true;
}

bool GDTCheckBase::GetDetailReportTable(GReportTable& table)
{
    CString title;
    // Here the translated text is itself the format string, so a translation must keep both %s in
    // this order: type name first, then check name.
    title.Format(BKWLang.Get("GD&T %s Check - %s"), GetTypeNameText().GetString(), m_name.GetString());
    if (GDTFeatureBase::IsDebugging()) {
        CString iteration;
        iteration.Format(" (iter %d)", GDTEvaluationCounter);
        title += iteration;
    }
    ReportCells::StartTable(table, title);
    AddCheckTables(table, false);
    return true;
}

bool GDTCheckBase::AddCheckResultsToReport(GReportTable& table)
{
    CString title;
    title.Format("%s %s %s - %s - %s", BKWLang.Get("GD&T").GetString(), GetTypeNameText().GetString(),
                 BKWLang.Get("Check").GetString(), m_name.GetString(), BKWLang.Get("Lower Tier").GetString());
    if (GDTFeatureBase::IsDebugging()) {
        CString iteration;
        iteration.Format(" (iter %d)", GDTEvaluationCounter);
        title += iteration;
    }
    ReportCells::StartTable(table, title);
    AddCheckTables(table, true);
    return true;
}

// The row counter starts at 0 and is passed by reference through the helpers. Each one leaves it
// on the next free row, so the sections stack without knowing each other's height.
void GDTCheckBase::AddFeatureTables(GReportTable& table, bool lowerTier)
{
    int row = 0;
    for (unsigned long f = 0; f < m_features.GetSize(); ++f) {
        GDTFeatureBase& feature = m_features[f];
        // There can be fewer point sets than features; the DatumAlignment mode, for one, makes a
        // single set. A feature beyond the last set still gets its own rows, but no summary and no
        // points.
        const bool hasBucket = f < m_featurePointSets.GetSize();
        BKWObArray<GDTResult>& results = lowerTier ? feature.GetLowerTierResults() : feature.GetResults();
        // The summary speaks for the feature as a whole, so it is written only when there is
        // exactly one result. A list with several results, such as one per point, gets none.
        if (hasBucket && m_pointsAssociated && results.GetSize() == 1)
            AddFeatureSummary(table, row, results[0]);
        feature.AddReportRows(table, row, true);
        if (hasBucket && m_featurePointSets[f].m_points.GetSize() > 0)
            AddPointRows(table, row, feature, m_featurePointSets[f], results, lowerTier);
    }
}

void GDTCheckBase::AddFeatureSummary(GReportTable& table, int& row, const GDTResult& result) const
{
    ReportCells::AddCentredText(table, row++, 0, "", 6, ReportCells::kLineAbove);
    ReportCells::AddCentredText(table, row++, 0, BKWLang.Get("Feature Summary"), 5, ReportCells::kLineAbove);
    table.AddTextCell(UINT(row), 0, BKWLang.Get("ASME Y14.5 Measured Deviation for Feature"));
    table.AddDoubleCell(UINT(row), 1, result.m_value);
    if (result.m_status == failed)
        Colour(table, row, 1, kFailColour);
    if (result.m_hasOutOfTolerance) {
        table.AddTextCell(UINT(row), 2, BKWLang.Get("Distance Out of Tolerance"));
        // A negative excess means the feature is within tolerance and is shown as zero: -0.02
        // prints as 0 uncoloured, while 0.03 prints as 0.03 in red.
        table.AddDoubleCell(UINT(row), 3, std::max(0.0, result.m_outOfTolerance));
        if (result.m_outOfTolerance > 0)
            Colour(table, row, 3, kFailColour);
    }
    for (UINT column = 0; column <= 4; ++column)
        table.SetCellBorders(UINT(row), column, ReportCells::kLineAbove);
    ++row;
}

// Writes a heading row and then one row per point. Columns 0 to 4 hold the name, position and
// offset; a surface profile adds columns 5 and 6 for the point's own result.
void GDTCheckBase::AddPointRows(GReportTable& table, int& row, const GDTFeatureBase& feature,
                                const PointWithOffsetBucket& bucket, const BKWObArray<GDTResult>& results,
                                bool lowerTier) const
{
    // A surface profile shows each point's own result beside it.
    const bool profile = dynamic_cast<const GDTCheckSurfaceProfile*>(this) != nullptr;
    if (!profile)
        ReportCells::AddCentredText(table, row++, 0, BKWLang.Get("Actual Data"), 5, ReportCells::kLineAbove);
    static const char* const headings[] = {"",       "X", "Y", "Z", "Offset", "ASME Y14.5 Measured Deviation",
                                           "Distance From Nominal"};
    for (UINT column = 0; column < (profile ? 7u : 5u); ++column) {
        // The first heading is blank and bypasses the translation lookup.
        table.AddTextCell(UINT(row), column, column ? BKWLang.Get(headings[column]) : CString());
        table.SetCellBorders(UINT(row), column, ReportCells::kLineAbove);
    }
    ++row;
    const unsigned long count = bucket.m_points.GetSize();
    // Results are matched to points by index. The lower tier shows them only if there is one for
    // each point; the upper tier shows as many as it has.
    const bool withResults = profile && m_pointsAssociated && (!lowerTier || results.GetSize() == count);
    // An edge point was judged all the same: its result is passed over, so that every later point
    // keeps its own.
    const auto* surface = lowerTier ? nullptr : dynamic_cast<const GDTFeatureSurface*>(&feature);
    unsigned long shown = 0;
    const CTDoc* doc = GetCurrentDoc();
    // The limit is clamped before the cast, since a negative value turned unsigned would become
    // huge and remove the cap.
    const auto last = static_cast<unsigned long>(std::max(0, MaxTableRows()));
    for (unsigned long p = 0; p < count && p <= last; ++p) {
        const PointBucketPoint& point = bucket.m_points[p];
        // Without a current document the point is shown in its stored coordinates.
        Vector working = point.m_position;
        if (doc)
            doc->ToWorking(point.m_position, working);
        table.AddTextCell(UINT(row), 0, point.m_name);
        table.AddDoubleCell(UINT(row), 1, working.x);
        table.AddDoubleCell(UINT(row), 2, working.y);
        table.AddDoubleCell(UINT(row), 3, working.z);
        table.AddDoubleCell(UINT(row), 4, point.m_offset1);
        // The upper tier's counter advances for edge points too. If point 1 is an edge point,
        // results[1] is skipped and point 2 still reads results[2].
        const unsigned long next = lowerTier ? p : shown++;
        // The surface pointer is null for the lower tier, so edge points are marked in the upper
        // tier's table only.
        if (withResults && surface && surface->IsEdgePoint(p)) {
            table.AddTextCell(UINT(row), 5, BKWLang.Get("EDGE"));
            Colour(table, row, 5, kFailColour);
        } else if (withResults && next < results.GetSize()) {
            const GDTResult& result = results[next];
            table.AddDoubleCell(UINT(row), 5, result.m_value);
            // The nominal distance is optional. When it is absent column 6 has no cell, and
            // colouring it below has no effect.
            if (result.m_hasDeviation)
                table.AddDoubleCell(UINT(row), 6, result.m_distanceFromNominal);
            if (result.m_status == failed) {
                Colour(table, row, 5, kFailColour);
                Colour(table, row, 6, kFailColour);
            }
        }
        ++row;
    }
}

// Once points are associated the table opens with the measured values; until then the check's
// messages take their place. The tolerance rows follow in both cases, and a check with a datum
// frame ends with its fit residuals.
void GDTCheckBase::AddCheckTables(GReportTable& table, bool lowerTier)
{
    table.SetHeaderRowCount(1);
    int row = 0;
    if (m_pointsAssociated) {
        const double measured = lowerTier ? m_lowerTierMeasuredValue : m_measuredValue;
        const bool hasExcess = lowerTier ? m_lowerTierHasOutOfTolerance != 0 : m_hasOutOfTolerance != 0;
        const double excess = lowerTier ? m_lowerTierOutOfTolerance : m_outOfTolerance;
        // Status 3: the upper tier passed, the lower tier failed.
        const bool fail = m_status == failed || (lowerTier && m_status == failedOther);
        // With status failedOther the upper tier's table is green and the lower tier's is red.
        // With passed or failed both tables agree, and with another status neither flag is set and
        // the cells stay uncoloured.
        const bool pass = m_status == passed || (!lowerTier && m_status == failedOther);
        table.AddTextCell(UINT(row), 0, BKWLang.Get("ASME Y14.5 Measured Deviation for Check"));
        table.AddDoubleCell(UINT(row), 1, measured);
        if (hasExcess) {
            table.AddTextCell(UINT(row), 2, BKWLang.Get("Distance Out of Tolerance"));
            table.AddDoubleCell(UINT(row), 3, std::max(0.0, excess));
        }
        if (fail || pass) {
            Colour(table, row, 1, fail ? kFailColour : kPassColour);
            if (hasExcess)
                Colour(table, row, 3, fail ? kFailColour : kPassColour);
        }
        ++row;
        if (m_datumFrameFlag)
            AddDatumAlignmentRows(table, row);
    } else {
        for (INT_PTR m = 0; m < m_messages.GetSize(); ++m) {
            ReportCells::AddCentredText(table, row, 0, m_messages[m], 7, 0);
            Colour(table, row++, 0, kMessageColour);
        }
    }
    AddToleranceRows(table, row, lowerTier);
    if (m_datumFrameFlag)
        AddFitResidualRows(table, row, lowerTier);
}

void GDTCheckBase::AddDatumAlignmentRows(GReportTable& table, int& row) const
{
    ReportCells::AddCentredText(table, row++, 0, BKWLang.Get("Datum Alignment Results"), 7, ReportCells::kLineBelow);
    static const char* const headings[] = {"", "Tx", "Ty", "Tz", "Rx", "Ry", "Rz"};
    for (UINT column = 0; column < 7; ++column)
        table.AddTextCell(UINT(row), column, column ? BKWLang.Get(headings[column]) : CString());
    ++row;
    // Both vectors start at zero, so without a current document the row shows six zeros.
    Vector translation(0, 0, 0);
    Vector rotation(0, 0, 0);
    if (const CTDoc* doc = GetCurrentDoc())
        doc->GetMotionInWorkingFrame(m_pointTransform, translation, rotation);
    table.AddTextCell(UINT(row), 0, BKWLang.Get("Fit Transform"));
    const double values[] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
    for (UINT column = 1; column <= 6; ++column)
        table.AddDoubleCell(UINT(row), column, values[column - 1]);
    ++row;
}

// Writes the tolerance row and, below it, the lower tier's row if there is one. Both appear in
// either tier's table; lowerTier only decides whether the outer tolerances are shown.
void GDTCheckBase::AddToleranceRows(GReportTable& table, int& row, bool lowerTier)
{
    const DatumList* tiers[3] = {&m_datums.GetPrimary(), &m_datums.GetSecondary(), &m_datums.GetTertiary()};
    const bool hasDatums = m_datums.GetDatumCount() > 0;
    // An empty string doubles as a flag from here on: a text left empty means its cell, heading or
    // label is omitted.
    CString upper, lower;
    GetToleranceText(upper, lower);
    static const char* const tierNames[] = {"Primary", "Secondary", "Tertiary"};
    // A surface profile's outer tolerance stands after the datums, in the upper tier's table only.
    CString upperOuter, lowerOuter;
    if (const auto* profile = dynamic_cast<const GDTCheckSurfaceProfile*>(this); profile && !lowerTier)
        upperOuter = FormatValue(profile->GetOuterTolerance());
    if (const auto* composite = dynamic_cast<const GDTCheckSurfaceProfileComposite*>(this); composite && !lowerTier)
        lowerOuter = FormatValue(composite->GetLowerTierOuterTolerance());
    // The three datum tiers fill columns 2 to 4, which puts the outer tolerance in column 5;
    // without datums it moves up to column 2.
    const UINT outerColumn = hasDatums ? 5 : 2;

    if (hasDatums)
        ReportCells::AddCentredText(table, row++, 2, BKWLang.Get("Datums"), 3, ReportCells::kLineAbove);
    table.AddTextCell(UINT(row), 1, BKWLang.Get("Tolerance"));
    for (UINT t = 0; hasDatums && t < 3; ++t) {
        table.AddTextCell(UINT(row), 2 + t, BKWLang.Get(tierNames[t]));
        table.SetCellBorders(UINT(row), 2 + t, ReportCells::kLineAbove);
    }
    if (!upperOuter.IsEmpty())
        table.AddTextCell(UINT(row), outerColumn, BKWLang.Get("Outer Tolerance"));
    ++row;

    if (!lower.IsEmpty())
        table.AddTextCell(UINT(row), 0, BKWLang.Get("Upper Tier"));
    table.AddTextCell(UINT(row), 1, upper);
    for (UINT t = 0; hasDatums && t < 3; ++t) {
        table.AddTextCell(UINT(row), 2 + t, ReportCells::TierText(*tiers[t]));
        table.SetCellBorders(UINT(row), 2 + t, ReportCells::kLineAbove);
    }
    if (!upperOuter.IsEmpty())
        table.AddTextCell(UINT(row), outerColumn, upperOuter);
    ++row;

    // A composite check with datums gets its lower row even without a lower tolerance text,
    // because the row also shows which datums are repeated. On the early return the row counter
    // already stands past the upper row.
    if (lower.IsEmpty() && !(hasDatums && IsComposite()))
        return;
    table.AddTextCell(UINT(row), 0, BKWLang.Get("Lower Tier"));
    if (!lower.IsEmpty())
        table.AddTextCell(UINT(row), 1, lower);
    // The tiers the composite's lower tier repeats.
    const int* repeated = nullptr;
    if (const auto* position = dynamic_cast<const GDTCheckTruePositionComposite*>(this))
        repeated = position->m_datumFlags;
    else if (const auto* profile = dynamic_cast<const GDTCheckSurfaceProfileComposite*>(this))
        repeated = profile->m_datumFlags;
    // A tier that is not repeated leaves its column blank and the others do not shift: flags 1, 0,
    // 1 put the primary in column 2 and the tertiary in column 4.
    for (UINT t = 0; hasDatums && repeated && t < 3; ++t) {
        if (repeated[t])
            table.AddTextCell(UINT(row), 2 + t, ReportCells::TierText(*tiers[t]));
    }
    if (!lowerOuter.IsEmpty())
        table.AddTextCell(UINT(row), outerColumn, lowerOuter);
    ++row;
}

void GDTCheckBase::AddFitResidualRows(GReportTable& table, int& row, bool lowerTier)
{
    const char* const labels[] = {"Fit Residuals Max", "Fit Residuals Avg", "Fit Residuals StdDev"};
    // Indexed by statistic, then by datum tier: values[1][2] is the average residual of the
    // tertiary tier.
    const double* values[] = {m_datumResidualMax, m_datumResidualMean, m_datumResidualStdDev};
    for (int r = 0; r < 3; ++r, ++row) {
        table.AddTextCell(UINT(row), 0, BKWLang.Get(labels[r]));
        for (int tier = 0; tier < 3; ++tier) {
            // The upper tier's table leaves out tiers without datums, while the lower tier's
            // writes all three. Column 2 + tier lines each residual up with its datum in the
            // tolerance rows above.
            if (lowerTier || m_datums.GetTier(tier).GetCount() > 0)
                table.AddDoubleCell(UINT(row), UINT(2 + tier), values[r][tier]);
        }
    }
}
