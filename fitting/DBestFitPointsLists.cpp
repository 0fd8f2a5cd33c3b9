// The point list and the results list of the best-fit points dialog: their columns and rows, cell colours,
// tool tips, sorting and the editing of selected pairs.
#include "document/CTDoc.h"
#include "fitting/DBestFitPoints.h"
#include "fitting/DBestFitPointsItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"

#include <array>
#include <cmath>

namespace
{
// Indexed by column code, so the order is fixed by the codes: 1 to 12 are four x, y, z triples in
// the order ColumnValue uses, with the name before them and the magnitude after.
constexpr const char* kPointHeadings[14] = {"Name",  "Nom X", "Nom Y", "Nom Z", "Act X", "Act Y", "Act Z",
                                            "Wt X",  "Wt Y",  "Wt Z",  "dX",    "dY",    "dZ",    "dMag"};

// Rows of the results list.
enum ResultRow {
    // The values are row positions, so they must follow the order in which FillResultsList adds
    // its rows; GetResultsCellColors finds its rows by them.
    RowCount,
    RowMax,
    RowRms,
    RowStdDev,
    RowMaxAll,
    RowRmsAll,
    // Detailed view.
    RowTransformationHeader,
    // Position 7 in the detailed view. RowSimpleScale is 5 + 2 = 7 as well, so a row number has a
    // meaning only together with m_simpleView.
    RowTranslation,
    RowFixedRotation,
    RowEulerRotation,
    RowAngleAxis,
    RowScale,
    // Simple view, after an empty row.
    RowSimpleScale = RowRmsAll + 2,
};

CString Formatted(double value, int digits)
{
    CString text;
    text.Format("%.*f", digits, AdjustDoubleForRounding(value));
    return text;
}

// Any axis other than 0 and 1 gives z, also the -1 of AxisOf, so callers have to rule that out
// first.
double Component(const Vector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The axis (0, 1, 2) of a code 1 to 12; -1 otherwise.
int AxisOf(int code) { return code >= 1 && code <= 12 ? (code - 1) % 3 : -1; }

bool AllWeightsZero(const DBestFitPoints::BestFitItem& pair)
{
    return pair.m_weights.x == 0.0 && pair.m_weights.y == 0.0 && pair.m_weights.z == 0.0;
}
} // namespace

// Each entry packs the code into the high 16 bits and the column position into the low 16. Code 13
// in column 4 is stored as 13 * 65536 + 4 = 851972. The lookup is needed because the position of a
// quantity shifts with the columns that are shown.
int DBestFitPoints::GetColumnCode(int column) const
{
    for (INT_PTR i = 0; i < m_columnCodes.GetSize(); ++i)
        if (int(m_columnCodes[i] & 0xFFFF) == column)
            return int(m_columnCodes[i] >> 16);
    return ColumnNone;
}

// Takes the magnitude code or 1 to 12; the name and ColumnNone have no number, and callers filter
// them out. Code 8 gives (8 - 1) / 3 = 2, the weights, and axis 7 % 3 = 1, so it returns the y
// weight.
double DBestFitPoints::ColumnValue(const BestFitItem& pair, int code) const
{
    if (code == ColumnMagnitude)
        return pair.m_magnitude;
    const Vector* quantities[4] = {&pair.m_nominal, &pair.m_current, &pair.m_weights, &pair.m_delta};
    return Component(*quantities[(code - 1) / 3], AxisOf(code));
}

// Rebuilds columns and rows from m_pairs, then leaves texts, check marks and the return of
// redrawing to RefreshPointRows. While m_updating is set, OnPairCheckChange ignores changes, so
// filling the list does not count as an edit by the operator.
void DBestFitPoints::BuildPointList()
{
    m_updating = 1;
    m_pointList.SetRedraw(FALSE);
    m_pointList.DeleteAllItems();
    while (m_pointList.GetColumnCount() > 0)
        m_pointList.DeleteColumn(0);
    m_columnCodes.RemoveAll();
    // Appends the column and its code entry together; GetColumnCode depends on the two staying in
    // step.
    auto addColumn = [this](int code) {
        const int column = m_pointList.GetColumnCount();
        m_pointList.InsertColumn(column, BKWLang.Get(kPointHeadings[code]), code == ColumnName ? LVCFMT_LEFT : LVCFMT_RIGHT);
        m_columnCodes.Add(DWORD(code) << 16 | DWORD(column));
    };
    addColumn(ColumnName);
    if (!m_simpleView) {
        const int shown[3][2] = {{m_showNominals, ColumnNominalX}, {m_showActuals, ColumnActualX},
                                 {m_showWeights, ColumnWeightX}};
        for (const auto& [show, first] : shown)
            if (show)
                for (int axis = 0; axis < 3; ++axis)
                    addColumn(first + axis);
        for (int axis = 0; axis < 3; ++axis)
            addColumn(ColumnDeltaX + axis);
    }
    addColumn(ColumnMagnitude);
    for (unsigned long i = 0; i < m_pairs.GetSize(); ++i) {
        const int row = m_pointList.InsertItem(int(i), m_pairs[i].m_name);
        // The row remembers its pair's index, because sorting can move rows away from the order of
        // m_pairs.
        m_pointList.SetItemData(row, DWORD_PTR(i));
    }
    m_updating = 0;
    // Redrawing is still off here and is turned on at the end of this call, so it must not be
    // skipped. The widths are fitted afterwards, when the cells hold their texts.
    RefreshPointRows();
    for (int column = 0; column < m_pointList.GetColumnCount(); ++column)
        m_pointList.SetColumnWidth(column, LVSCW_AUTOSIZE);
}

void DBestFitPoints::RefreshPointRows()
{
    m_updating = 1;
    m_pointList.SetRedraw(FALSE);
    for (int row = 0; row < m_pointList.GetItemCount(); ++row) {
        const BestFitItem& pair = m_pairs[m_pointList.GetItemData(row)];
        for (int column = 0; column < m_pointList.GetColumnCount(); ++column) {
            const int code = GetColumnCode(column);
            if (code == ColumnName)
                m_pointList.SetItemText(row, column, pair.m_name);
            else if (code != ColumnNone)
                m_pointList.SetItemText(row, column, Formatted(ColumnValue(pair, code), PrintableDecimals(m_decimalDigits)));
        }
        // Setting the check from code must not reach m_use or ask for a re-fit; the raised
        // m_updating prevents that.
        m_pointList.SetCheck(row, pair.m_use != 0);
        // Clears the selection of the row. EditSelectedPairs puts it back after its refresh.
        m_pointList.SetItemState(row, 0, LVIS_SELECTED);
    }
    m_pointList.SetRedraw(TRUE);
    m_updating = 0;
}

// text and background come in with the caller's colours and are changed only where a rule applies.
// A pair that is off or has three zero weights is grey in every column and gets no zone colour.
void DBestFitPoints::GetPointCellColors(int pair, int column, COLORREF& text, COLORREF& background) const
{
    const BestFitItem& item = m_pairs[pair];
    if (!item.m_use || AllWeightsZero(item)) {
        text = m_grey;
        return;
    }
    const int code = GetColumnCode(column);
    const int axis = AxisOf(code);
    int zone = 0;
    COLORREF zoneColour = 0;
    // Nominal, actual, weight and delta cells of one axis share the same rule: the weight of that
    // axis sets the text and its delta sets the zone. With an x weight of 0.5, "Nom X" is blue and
    // takes the zone colour of dX; with 0 it is grey without one.
    if (axis >= 0) {
        const double weight = Component(item.m_weights, axis);
        if (weight == 0.0)
            text = m_grey;
        else if (weight != 1.0)
            text = m_blue;
        if (weight != 0.0 && m_zones.GetZone(Component(item.m_delta, axis), zone, zoneColour))
            background = zoneColour;
    } else if (code == ColumnMagnitude) {
        if (item.m_weights.x != 1.0 || item.m_weights.y != 1.0 || item.m_weights.z != 1.0)
            text = m_blue;
        if (m_zones.GetZone(item.m_magnitude, zone, zoneColour))
            background = zoneColour;
    }
}

// Builds a tip from the quantities the cell itself does not show: a nominal cell gets actual and
// weight, a weight cell gets delta, a delta cell gets actual, nominal and weight. Returns 0 and
// leaves tip untouched for an unknown column.
int DBestFitPoints::GetPointToolTip(int pair, int column, CString& tip) const
{
    const int code = GetColumnCode(column);
    if (code == ColumnNone)
        return 0;
    const BestFitItem& item = m_pairs[pair];
    const int d = PrintableDecimals(m_decimalDigits);
    const int axis = AxisOf(code);
    auto labelled = [d](const char* label, double value, const char* after) {
        CString text;
        text.Format("%s=%.*f%s", BKWLang.Get(label).GetString(), d, value, after);
        return text;
    };
    tip.Empty();
    if (!item.m_use)
        tip += BKWLang.Get("Ignored, ");
    if (code >= ColumnWeightX && code < ColumnDeltaX)
        tip += labelled("Delta", Component(item.m_delta, axis), " ");
    // The magnitude column also passes the first test, but it has no axis, so the inner check
    // keeps it out.
    if ((code >= ColumnNominalX && code < ColumnActualX) || code >= ColumnDeltaX)
        if (axis >= 0)
            tip += labelled("Actual", Component(item.m_current, axis), " ");
    if ((code >= ColumnActualX && code < ColumnWeightX) || (code >= ColumnDeltaX && code < ColumnMagnitude))
        tip += labelled("Nominal", Component(item.m_nominal, axis), " ");
    if ((code >= ColumnNominalX && code < ColumnWeightX) || (code >= ColumnDeltaX && code < ColumnMagnitude))
        tip += labelled("Weight", Component(item.m_weights, axis), "");
    if (code == ColumnMagnitude) {
        CString weights;
        weights.Format("%s=%.*f,%.*f,%.*f", BKWLang.Get("Weight").GetString(), d, item.m_weights.x, d,
                       item.m_weights.y, d, item.m_weights.z);
        tip += weights;
    }
    if (code == ColumnName) {
        CString actuals;
        actuals.Format("%s: %.*f, %.*f, %.*f", BKWLang.Get("Actuals").GetString(), d, item.m_current.x, d,
                       item.m_current.y, d, item.m_current.z);
        tip += actuals;
    }
    // The name column has no deviation of its own and counts as 0, while nominal, actual and
    // weight cells are judged by the delta of their axis.
    const double deviation = code == ColumnMagnitude ? item.m_magnitude : axis >= 0 ? Component(item.m_delta, axis) : 0.0;
    if (std::fabs(deviation) > m_tolerance)
        tip += BKWLang.Get(" [Exceeds Tolerance]");
    return 1;
}

// Takes pair indices, not row numbers, and compares the stored values rather than the rounded
// texts. Ties and unknown columns give 0; descending only flips the sign.
int DBestFitPoints::ComparePairs(int column, int pair1, int pair2, BOOL descending) const
{
    const int code = GetColumnCode(column);
    int order = 0;
    if (code == ColumnName) {
        order = StringHelper::NumberedNameCompare(m_pairs[pair1].m_name, m_pairs[pair2].m_name);
    } else if (code != ColumnNone) {
        const double a = ColumnValue(m_pairs[pair1], code);
        const double b = ColumnValue(m_pairs[pair2], code);
        order = a < b ? -1 : a > b ? 1 : 0;
    }
    return descending ? -order : order;
}

void DBestFitPoints::OnPairCheckChange(int pair, BOOL checked)
{
    if (m_updating)
        return;
    m_pairs[pair].m_use = checked ? 1 : 0;
    // The pair index has to be turned back into a row, as the list may be sorted. The redraw is
    // needed because m_use decides the colours of the whole row.
    const int row = m_pointList.GetItemFromRow(DWORD_PTR(pair));
    m_pointList.RedrawItems(row, row);
    SetRefitNeeded(true);
}

// The item dialog writes into m_pairs itself, and only on OK, so after a cancel there is nothing
// to refresh.
void DBestFitPoints::EditSelectedPairs()
{
    CDWordArray selected;
    m_pointList.GetSelectedRows(selected);
    if (selected.GetSize() == 0)
        return;
    DBestFitPointsItem dialog(*this, selected);
    if (dialog.DoModal() != IDOK)
        return;
    SetRefitNeeded(true);
    // Comes before the row refresh, which prints the stored deltas and magnitudes.
    UpdateDeviations();
    RefreshPointRows();
    for (INT_PTR i = 0; i < selected.GetSize(); ++i)
        m_pointList.SetItemState(m_pointList.GetItemFromRow(selected[i]), LVIS_SELECTED, LVIS_SELECTED);
}

// Refills the results from the current statistics and motion. BuildReportLines also calls it, as
// the report text is read back from this list, so a change to labels or rows here changes the
// report too.
void DBestFitPoints::FillResultsList()
{
    m_resultsList.SetRedraw(FALSE);
    m_resultsList.DeleteAllItems();
    // Column 0 stays across refills; the value columns are rebuilt, since their number depends on
    // the view.
    while (m_resultsList.GetColumnCount() > 1)
        m_resultsList.DeleteColumn(1);
    if (m_resultsList.GetColumnCount() == 0)
        m_resultsList.InsertColumn(0, BKWLang.Get("Results"), LVCFMT_LEFT);
    if (!m_simpleView)
        for (const char* heading : {"X", "Y", "Z"})
            m_resultsList.InsertColumn(m_resultsList.GetColumnCount(), BKWLang.Get(heading), LVCFMT_RIGHT);
    m_resultsList.InsertColumn(m_resultsList.GetColumnCount(), BKWLang.Get("Mag."), LVCFMT_RIGHT);
    // Must run before the rows are added, which read m_statistics.
    ComputeStatistics();

    const int d = PrintableDecimals(m_decimalDigits);
    const int magnitudeColumn = m_simpleView ? 1 : 4;
    auto addRow = [this](const CString& label) {
        const int row = m_resultsList.InsertItem(m_resultsList.GetItemCount(), label);
        m_resultsList.SetItemData(row, DWORD_PTR(row));
        return row;
    };
    // A row of three components and a magnitude; the simple view shows the magnitude only.
    using Values = std::array<CString, 4>;
    auto add = [&](const char* label, const Values& values) {
        const int row = addRow(BKWLang.Get(label));
        if (!m_simpleView)
            for (int c = 0; c < 3; ++c)
                m_resultsList.SetItemText(row, 1 + c, values[std::size_t(c)]);
        m_resultsList.SetItemText(row, magnitudeColumn, values[3]);
    };
    auto count = [](int n) {
        CString text;
        text.Format("%d", n);
        return text;
    };
    auto numbers = [d](const Vector& v, double magnitude) {
        return Values{Formatted(v.x, d), Formatted(v.y, d), Formatted(v.z, d), Formatted(magnitude, d)};
    };
    const Statistics& s = m_statistics;
    // These six rows are positions 0 to 5 of ResultRow; a row added or moved here needs the same
    // change there.
    add("Count", {count(s.countX), count(s.countY), count(s.countZ), count(s.countMagnitude)});
    add("Max Error", numbers(s.maxUsed, s.maxUsedMagnitude));
    add("RMS Error", numbers(s.rmsUsed, s.rmsUsedMagnitude));
    add("StdDev Error", numbers(s.stdDevUsed, s.stdDevUsedMagnitude));
    add("Max Error (all)", numbers(s.maxAll, s.maxAllMagnitude));
    add("RMS Error (all)", numbers(s.rmsAll, s.rmsAllMagnitude));

    Transform motion;
    double scale = 1.0;
    GetTransformAndScale(motion, scale);
    // The scale gets two more decimals than the lengths: with d = 3, a scale of 1.00012 still
    // shows as 1.00012 and not as 1.000.
    const CString scaleText = Formatted(scale, d + 2);
    if (m_simpleView) {
        addRow("");
        CString label;
        label.Format("%s ( %s )", BKWLang.Get("Scale Factor").GetString(),
                     BKWLang.Get(m_allowScale ? "FREE" : "FIXED").GetString());
        m_resultsList.SetItemText(addRow(label), magnitudeColumn, scaleText);
        const bool reduced = !(m_allow[0] && m_allow[1] && m_allow[2] && m_allow[3] && m_allow[4] && m_allow[5]);
        // The row is added empty when all six freedoms are allowed, so the simple view has the
        // same number of rows either way.
        addRow(reduced ? BKWLang.Get("Reduced DOF") : CString());
    } else {
        addRow(BKWLang.Get("  Transformation"));
        Vector translation, fixedAngles, eulerAngles, axis;
        double angle = 0.0;
        motion.GetTranslationRotation(translation, fixedAngles);
        motion.GetXYZEulerRotation(eulerAngles);
        motion.GetRotation(axis, angle);
        add("Translation", numbers(translation, translation.Length()));
        // The 0.0 is a placeholder: three angles have no magnitude here, and the fourth text is
        // replaced by an empty one.
        auto angles = numbers(fixedAngles, 0.0);
        add("Rotation (Fixed XYZ)", {angles[0], angles[1], angles[2], ""});
        angles = numbers(eulerAngles, 0.0);
        add("Rotation (Euler xyz)", {angles[0], angles[1], angles[2], ""});
        // For this row the magnitude column holds the angle and the other three the axis.
        add("Rotation (Angle axis)", numbers(axis, angle));
        add("Scale Factor", {"", "", "", scaleText});
        addRow("");
        for (int r = 0; r < 4; ++r) {
            const int row = addRow(r == 0 ? BKWLang.Get("  Matrix") : CString());
            // Prints m_motion itself, while the rows above show the motion and scale taken apart.
            for (int c = 0; c < 4; ++c)
                m_resultsList.SetItemText(row, 1 + c, Formatted(m_motion.Get(r, c), d));
        }
    }
    for (int column = 0; column < m_resultsList.GetColumnCount(); ++column)
        m_resultsList.SetColumnWidth(column, LVSCW_AUTOSIZE);
    m_resultsList.SetRedraw(TRUE);
}

void DBestFitPoints::GetResultsCellColors(int row, int column, COLORREF& text, COLORREF& background) const
{
    if (row == RowMaxAll || row == RowRmsAll)
        text = RGB(0, 128, 0);
    if (!m_simpleView && column >= 1 && column <= 3) {
        // Columns 1 to 3 map to m_allow 0 to 2 for the translation and 3 to 5 for the rotation:
        // column 2 of the rotation row reads m_allow[4]. A component the fit may not change is
        // grey.
        if ((row == RowTranslation && !m_allow[column - 1]) || (row == RowFixedRotation && !m_allow[column + 2]))
            text = m_grey;
    }
    const int scaleRow = m_simpleView ? RowSimpleScale : RowScale;
    if (row == scaleRow && column == (m_simpleView ? 1 : 4) && !m_allowScale)
        text = m_grey;
    // Marks the shown results as out of date until a re-fit.
    if (m_refitPending)
        background = m_resultsBackground;
}
