/*
 * Lays out the point pairs as a detail table in one of three layouts and condenses their deltas
 * into a statistics table. The caller fills the entries, labels and options first; FillReportTable
 * then picks the layout and may reorder the entries, while FillSummaryTable works on the same list
 * independently. Most rows go through a small writer that tracks the next free column, so headings
 * and values line up as long as both step through the same options in the same order. Component
 * index 3 stands for the magnitude wherever four values are handled.
 */
#include "reports/ReportHelperPointCompare.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/GenVec.h"
#include "olmarek/StringHelper.h"
#include "reports/GReportTable.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(ReportHelperEntry, CObject, 0)
IMPLEMENT_SERIAL(ReportHelperPointCompare, CObject, 0)

namespace
{
constexpr int kLeft = 0, kCentre = 1, kRight = 2;
constexpr int kLineBelow = 2;

// Falls back to 4 decimals when no job is open.
int JobDecimals()
{
    const CTDoc* doc = GetCurrentDoc();
    return doc ? doc->m_nDecimalPlaces : 4;
}

// Any index other than 0 or 1 yields z, so callers must handle the magnitude's index 3 before
// coming here.
double Component(const Vector& v, int c)
{
    return c == 0 ? v.x : c == 1 ? v.y : v.z;
}

// Writes cells left to right along one row.
class RowWriter
{
public:
    RowWriter(GReportTable& table, UINT row, UINT column = 0) : m_table(table), m_row(row), m_column(column) {}
    // Moves on by the whole span, so the next cell starts right of a merged one.
    void Text(const CString& text, int span = 1)
    {
        m_table.AddTextCell(m_row, m_column, text, span);
        m_column += UINT(span);
    }
    void Number(double value, bool highlight = false)
    {
        m_table.AddDoubleCell(m_row, m_column++, value, 1, highlight);
    }
    void Empty() { m_table.AddEmptyCell(m_row, m_column++); }
    // Leaves a gap without adding a cell, unlike Empty, which adds a blank one; both keep the
    // later values under their headings.
    void Skip() { ++m_column; }
    void Status(const ReportHelperEntry& entry)
    {
        m_table.AddColoredTextCell(m_row, m_column, entry.m_statusText, entry.m_statusColor);
        m_table.SetCellAlignment(m_row, m_column++, kCentre);
    }
    // The next free column, which for a row begun at column 0 is also the number of columns used
    // so far.
    UINT Column() const { return m_column; }

private:
    GReportTable& m_table;
    UINT m_row;
    UINT m_column;
};
} // namespace

bool ReportHelperPointCompare::FillReportTable(GReportTable& table)
{
    if (m_options.m_nFormat == ReportOptionsABDelta::noFormat)
        return true;
    table.decimals = JobDecimals();
    // Sorting reorders m_entries itself, so a later summary or refill sees the new order. A table
    // already marked truncated is filled in the order the entries have now.
    if (!table.truncated && m_options.m_bSortByName)
        SortByName();
    if (m_options.m_nFormat == ReportOptionsABDelta::multiLineHorizontal)
        FillMultiLineAcross(table);
    else if (m_options.m_nFormat == ReportOptionsABDelta::multiLineVertical)
        FillMultiLineDown(table);
    else
        FillSingleLine(table);
    return true;
}

// Two heading rows, then one row per entry. With X and Y shown and A, B, delta and magnitude on, n
// is 2: the name takes column 0, A columns 1-2, B 3-4 and the delta heading 5-7, its third column
// being the magnitude. The second heading row and the entry rows must test the same options in the
// same order to match these spans.
void ReportHelperPointCompare::FillSingleLine(GReportTable& table)
{
    const ReportOptionsABDelta& o = m_options;
    const bool shown[3] = {o.m_bX != 0, o.m_bY != 0, o.m_bZ != 0};
    const int n = int(std::count(shown, shown + 3, true));
    RowWriter top(table, 0);
    top.Text(BKWLang.Get("Name"));
    // Without a shown axis the group has no columns, so its heading is left out too.
    if (o.m_bPointA && n > 0)
        top.Text(m_labelA, n);
    if (o.m_bPointB && n > 0)
        top.Text(m_labelB, n);
    if (o.m_bDelta)
        top.Text(BKWLang.Get("Delta"), n + (o.m_bMagnitude ? 1 : 0));
    // Starts at column 1 because column 0 belongs to the name heading above.
    RowWriter second(table, 1, 1);
    static const char* const labels[3][3] = {{"X1", "Y1", "Z1"}, {"X2", "Y2", "Z2"}, {"dX", "dY", "dZ"}};
    const BOOL groups[3] = {o.m_bPointA, o.m_bPointB, o.m_bDelta};
    for (int g = 0; g < 3; ++g)
        for (int c = 0; groups[g] && c < 3; ++c)
            if (shown[c])
                second.Text(BKWLang.Get(labels[g][c]));
    if (o.m_bMagnitude)
        second.Text(BKWLang.Get("Magnitude"));
    table.SetHeaderRowCount(2);
    UINT row = 2, lastCells = 0;
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i, ++row) {
        const ReportHelperEntry& e = m_entries[i];
        RowWriter line(table, row);
        line.Text(e.m_name);
        for (int c = 0; o.m_bPointA && c < 3; ++c)
            if (shown[c])
                line.Number(Component(e.m_pointA, c));
        for (int c = 0; o.m_bPointB && c < 3; ++c)
            if (shown[c])
                line.Number(Component(e.m_pointB, c));
        for (int c = 0; o.m_bDelta && c < 3; ++c)
            if (shown[c])
                line.Number(Component(e.m_delta, c), e.m_outOfTolerance[c] != 0);
        if (o.m_bMagnitude)
            line.Number(e.m_magnitude, e.m_outOfTolerance[3] != 0);
        if (e.m_statusShown)
            line.Status(e);
        // The last entry decides how many columns are right-aligned below, its status cell
        // included. With no entries the value stays 0 and the loop is not entered.
        lastCells = line.Column();
    }
    table.SetColumnAlignment(0, kLeft);
    for (UINT column = 1; column < lastCells; ++column)
        table.SetColumnAlignment(column, kRight);
    table.SetRowAlignment(0, kCentre);
    table.SetRowAlignment(1, kCentre);
}

// Gives each entry a block of rows: A, B, delta, then three tolerance rows, each present by
// option. With all of them on, a block is six rows, so the first entry fills rows 1 to 6 and the
// second starts at 7. Columns 0 and 1 hold the texts; the shown axes and the magnitude follow.
void ReportHelperPointCompare::FillMultiLineAcross(GReportTable& table)
{
    const ReportOptionsABDelta& o = m_options;
    const bool shown[3] = {o.m_bX != 0, o.m_bY != 0, o.m_bZ != 0};
    // With the magnitude alone switched on no row would fill the axis columns, so they are dropped
    // and the magnitude moves up to column 2.
    const bool anyRow = o.m_bPointA || o.m_bPointB || o.m_bDelta || o.m_bToleranceFields;
    RowWriter heading(table, 0);
    heading.Text(BKWLang.Get(""));
    heading.Text(BKWLang.Get(""));
    const char* axes[3] = {"X", "Y", "Z"};
    for (int c = 0; anyRow && c < 3; ++c)
        if (shown[c])
            heading.Text(axes[c]);
    if (o.m_bMagnitude)
        heading.Text("Magnitude");
    table.SetHeaderRowCount(1);
    const UINT headingCells = heading.Column();
    // Whether a component column exists under the heading.
    const bool column[3] = {anyRow && shown[0], anyRow && shown[1], anyRow && shown[2]};

    UINT row = 1;
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i) {
        const ReportHelperEntry& e = m_entries[i];
        int written = 0;
        UINT lastRowCells = 0;
        // Writes one point row, then advances the shared row counter and records where the row
        // ended, which the status cell needs later.
        auto pointRow = [&](const CString& label, const CString& name, const Vector& point) {
            RowWriter line(table, row);
            line.Text(label);
            line.Text(name);
            for (int c = 0; c < 3; ++c)
                if (shown[c])
                    line.Number(Component(point, c));
            lastRowCells = line.Column();
            ++row, ++written;
        };
        if (o.m_bPointA)
            pointRow(m_labelA, e.m_name, e.m_pointA);
        if (o.m_bPointB)
            pointRow(m_labelB, e.m_secondName, e.m_pointB);
        // The magnitude has no row of its own, so this row is also written when the delta
        // components are off.
        if (o.m_bDelta || o.m_bMagnitude) {
            RowWriter line(table, row);
            // The name appears here just when no point row above has shown it.
            line.Text((o.m_bPointA || o.m_bPointB) ? BKWLang.Get("") : e.m_name);
            line.Text("Delta");
            for (int c = 0; c < 3; ++c) {
                // Hidden delta components still use up their columns. With A, X, Z and the
                // magnitude on but delta off, two skips move the writer from column 2 to 4, where
                // the magnitude heading stands.
                if (o.m_bDelta && shown[c])
                    line.Number(Component(e.m_delta, c), e.m_outOfTolerance[c] != 0);
                else if (column[c])
                    line.Skip();
            }
            if (o.m_bMagnitude)
                line.Number(e.m_magnitude, e.m_outOfTolerance[3] != 0);
            lastRowCells = line.Column();
            ++row, ++written;
        }
        // The counter already points past the block, so row - 1 is the last row written, and the
        // status goes behind its last cell. Without the check on written, an entry with no rows
        // would put its status into the heading or the previous entry's block.
        if (written > 0 && e.m_statusShown)
            RowWriter(table, row - 1, lastRowCells).Status(e);
        if (o.m_bToleranceFields) {
            // Draws a line between the values and their tolerances, then clears it from the two
            // text cells so that it starts at the number columns.
            if (written > 0) {
                table.SetRowBorders(row - 1, kLineBelow);
                table.SetCellBorders(row - 1, 0, 0);
                table.SetCellBorders(row - 1, 1, 0);
            }
            const char* labels[3] = {"Tol -", "Tol +", "Out of Tol."};
            for (int kind = 0; kind < 3; ++kind, ++row, ++written) {
                RowWriter line(table, row);
                line.Text(BKWLang.Get(""));
                line.Text(labels[kind]);
                // Index 3 is the magnitude; it depends on its own option instead of an axis
                // option.
                for (int c = 0; c < 4; ++c) {
                    if (c < 3 ? !shown[c] : !o.m_bMagnitude)
                        continue;
                    const Tolerance& t = e.m_tolerance.m_tolerance[c];
                    const double excess = c < 3 ? Component(e.m_excess, c) : e.m_magnitudeExcess;
                    // Each branch moves exactly one column on, whether or not a value is written;
                    // dropping one would shift the remaining values under the wrong headings.
                    if (kind == 0 && t.m_bLowOn)
                        line.Number(t.m_dLow);
                    else if (kind == 1 && t.m_bHighOn)
                        line.Number(t.m_dHigh);
                    else if (kind == 2 && e.m_outOfTolerance[c])
                        line.Number(excess);
                    else if (kind == 2 && c < 3)
                        line.Empty();
                    else
                        line.Skip();
                }
            }
        }
        // Closes the entry's block with a line; an entry of a single row gets none.
        if (written > 1)
            table.SetRowBorders(row - 1, kLineBelow);
    }
    table.SetColumnAlignment(0, kLeft);
    for (UINT c = 1; c < headingCells; ++c)
        table.SetColumnAlignment(c, kRight);
    table.SetRowAlignment(0, kCentre);
}

// Gives each entry a name row followed by one row per shown component, with the points, delta and
// tolerances as columns. With A, delta and tolerances on, colA is 1, colB stays 0, colDelta is 2
// and the tolerance columns are 3 to 5. Zero can mean "not shown" because column 0 is taken by the
// blank heading over the names.
void ReportHelperPointCompare::FillMultiLineDown(GReportTable& table)
{
    const ReportOptionsABDelta& o = m_options;
    RowWriter heading(table, 0);
    heading.Text(BKWLang.Get(""));
    // The column of each heading, 0 when it is not shown.
    UINT colA = 0, colB = 0, colDelta = 0, colLow = 0, colHigh = 0, colOut = 0;
    auto head = [&heading](UINT& column, const char* text) {
        // The column must be noted before Text moves the writer on.
        column = heading.Column();
        heading.Text(BKWLang.Get(text));
    };
    if (o.m_bPointA) {
        colA = heading.Column();
        heading.Text(m_labelA);
    }
    if (o.m_bPointB) {
        colB = heading.Column();
        heading.Text(m_labelB);
    }
    // The column is also created for the magnitude alone, so the magnitude row below can use
    // colDelta without testing it.
    if (o.m_bDelta || o.m_bMagnitude)
        head(colDelta, "Delta");
    if (o.m_bToleranceFields) {
        head(colLow, "Tol -");
        head(colHigh, "Tol +");
        head(colOut, "Out of Tol.");
    }
    table.SetHeaderRowCount(1);
    const bool shown[3] = {o.m_bX != 0, o.m_bY != 0, o.m_bZ != 0};
    const char* labels[4] = {"X", "Y", "Z", "Mag"};
    UINT row = 1;
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i) {
        const ReportHelperEntry& e = m_entries[i];
        table.AddTextCell(row, 0, e.m_name);
        table.SetCellAlignment(row, 0, kLeft);
        ++row;
        for (int c = 0; c < 4; ++c) {
            if (c < 3 ? !shown[c] : !o.m_bMagnitude)
                continue;
            table.AddTextCell(row, 0, BKWLang.Get(labels[c]));
            if (c < 3) {
                if (colA)
                    table.AddDoubleCell(row, colA, Component(e.m_pointA, c));
                if (colB)
                    table.AddDoubleCell(row, colB, Component(e.m_pointB, c));
                // A nonzero colDelta may be there just for the magnitude, hence the second test.
                if (colDelta && o.m_bDelta)
                    table.AddDoubleCell(row, colDelta, Component(e.m_delta, c), 1, e.m_outOfTolerance[c] != 0);
            } else {
                if (colA)
                    table.AddTextCell(row, colA, BKWLang.Get(""));
                if (colB)
                    table.AddTextCell(row, colB, BKWLang.Get(""));
                table.AddDoubleCell(row, colDelta, e.m_magnitude, 1, e.m_outOfTolerance[3] != 0);
            }
            if (o.m_bToleranceFields) {
                const Tolerance& t = e.m_tolerance.m_tolerance[c];
                if (t.m_bLowOn)
                    table.AddDoubleCell(row, colLow, t.m_dLow);
                if (t.m_bHighOn)
                    table.AddDoubleCell(row, colHigh, t.m_dHigh);
                if (e.m_outOfTolerance[c])
                    table.AddDoubleCell(row, colOut, c < 3 ? Component(e.m_excess, c) : e.m_magnitudeExcess);
            }
            ++row;
        }
        // Underlines the entry's last row, which is the name row itself when no component is
        // shown.
        table.SetRowBorders(row - 1, kLineBelow);
    }
    table.SetRowAlignment(0, kCentre);
}

// Collects four value series (dX, dY, dZ, magnitude) in one pass, then writes one row per
// statistic. The option is tested before the count, so an empty list still gives true while the
// summary is off.
bool ReportHelperPointCompare::FillSummaryTable(GReportTable& table)
{
    if (!m_options.m_bSummaryTable)
        return true;
    table.decimals = JobDecimals();
    const int count = int(m_entries.GetSize());
    if (count == 0)
        return false;
    GenVec values[4] = {GenVec(count), GenVec(count), GenVec(count), GenVec(count)};
    double lowest[4] = {}, highest[4] = {};
    bool hasLow[4] = {}, hasHigh[4] = {};
    int limited[4] = {}, outside[4] = {};
    for (int i = 0; i < count; ++i) {
        const ReportHelperEntry& e = m_entries[static_cast<unsigned long>(i)];
        const double components[4] = {e.m_delta.x, e.m_delta.y, e.m_delta.z, e.m_magnitude};
        for (int c = 0; c < 4; ++c) {
            values[c][i] = components[c];
            const Tolerance& t = e.m_tolerance.m_tolerance[c];
            // Keeps the widest limits over the entries: lows of -0.1 and -0.3 give -0.3. The flag
            // lets the first limit in whatever its value; compared with the initial 0, a low limit
            // of 0.2 would be passed over.
            if (t.m_bLowOn && (!hasLow[c] || t.m_dLow < lowest[c]))
                lowest[c] = t.m_dLow, hasLow[c] = true;
            if (t.m_bHighOn && (!hasHigh[c] || t.m_dHigh > highest[c]))
                highest[c] = t.m_dHigh, hasHigh[c] = true;
            // Shares are taken over the entries with a tolerance on this component; an
            // out-of-tolerance flag on any other entry is not counted.
            if (t.IsSet()) {
                ++limited[c];
                if (e.m_outOfTolerance[c])
                    ++outside[c];
            }
        }
    }
    RowWriter heading(table, 0);
    heading.Text(BKWLang.Get("Statistic"));
    for (const char* label : {"dX", "dY", "dZ"})
        heading.Text(label);
    heading.Text(BKWLang.Get("Magnitude"));
    table.SetHeaderRowCount(1);
    UINT row = 1;
    // Writes one row and moves the row counter on, so the order of the calls below is the order of
    // the rows.
    auto numbers = [&](const char* label, auto statistic) {
        RowWriter line(table, row++);
        line.Text(BKWLang.Get(label));
        for (int c = 0; c < 4; ++c)
            line.Number(statistic(c));
    };
    numbers("Min", [&](int c) { return values[c].Min(); });
    numbers("Max", [&](int c) { return values[c].Max(); });
    numbers("Average", [&](int c) { return values[c].Average(); });
    // The three components use the mean-zero form regardless of m_aboutZero, which affects just
    // the magnitude at index 3.
    numbers("StdDev", [&](int c) {
        return (c < 3 || m_aboutZero) ? values[c].StandardDeviationMeanZero() : values[c].StandardDeviation();
    });
    numbers("RMS", [&](int c) { return values[c].RMS(); });
    if (m_options.m_bToleranceFields) {
        auto texts = [&](const CString& label, auto text) {
            RowWriter line(table, row++);
            line.Text(label);
            for (int c = 0; c < 4; ++c)
                line.Text(text(c));
        };
        texts(BKWLang.Get("Tol Range"), [&](int c) { return FormatLimit(hasLow[c], lowest[c]); });
        // The blank label makes the high limits read as a second line of the range above.
        texts("", [&](int c) { return FormatLimit(hasHigh[c], highest[c]); });
        // With 8 toleranced entries and 2 of them outside, this row shows "6 (75.0%)" and the next
        // "2 (25.0%)".
        texts(BKWLang.Get("In Tol"), [&](int c) { return FormatCountShare(limited[c] - outside[c], limited[c]); });
        texts(BKWLang.Get("Out Tol"), [&](int c) { return FormatCountShare(outside[c], limited[c]); });
    }
    // A blank row sets the count apart: row 10 with the tolerance rows, row 6 without them. The
    // count that follows covers all entries, toleranced or not.
    table.AddEmptyCell(row++, 0);
    table.AddTextCell(row, 0, BKWLang.Get("Count"));
    table.AddIntCell(row, 1, count);
    table.SetColumnAlignment(0, kLeft);
    for (UINT c = 1; c <= 4; ++c)
        table.SetColumnAlignment(c, kRight);
    table.SetRowAlignment(0, kCentre);
    return true;
}

void ReportHelperPointCompare::SortByName()
{
    if (m_entries.GetSize() < 2)
        return;
    // Sorts plain pointers, so no entry is copied. The array has to release the entries without
    // deleting them in RemoveAll, because the same objects are added back afterwards.
    std::vector<ReportHelperEntry*> order;
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i)
        order.push_back(m_entries.GetAt(i));
    // The stable sort leaves entries with equal names in their previous order.
    std::stable_sort(order.begin(), order.end(), [](const ReportHelperEntry* a, const ReportHelperEntry* b) {
        return StringHelper::NumberedNameCompare(a->m_name, b->m_name) < 0;
    });
    m_entries.RemoveAll();
    for (ReportHelperEntry* entry : order)
        m_entries.Add(entry);
}

CString ReportHelperPointCompare::FormatLimit(bool set, double value)
{
    if (!set)
        return BKWLang.Get("");
    CString text;
    // The asterisk takes the precision from the argument list: 0.25 with three decimals becomes
    // "0.250".
    text.Format("%.*f", JobDecimals(), value);
    return text;
}

CString ReportHelperPointCompare::FormatCountShare(int count, int total)
{
    // Also guards the division below.
    if (total == 0)
        return BKWLang.Get("");
    CString text;
    // The factor 100.0 forces floating-point division: 1 of 3 gives "1 (33.3%)".
    text.Format("%d (%.1f%%)", count, 100.0 * count / total);
    return text;
}
