// The points-to-objects check's report tables: the details of each object, and the results of the
// whole check (messages, points per object, datum alignment).
#include "gdt/BKWCheckPointsToObjects.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/CheckReportCells.h"
#include "gdt/DatumList.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"

namespace
{

// The statistic rows of an object's block: label and tolerance index, in report order.
struct PointsToObjectsRow {
    const char* label;
    // Index into m_tolerances and also the argument of GetStatistic, so both must keep the same
    // layout.
    int statistic;
};
// The index is component + 7 * block, with blocks Max 0, Avg 1 and RMS 2: "Pos X RMS" is 1 + 7 * 2
// = 15. The rows run component by component, while the tolerances are stored block by block, hence
// the explicit indices.
constexpr PointsToObjectsRow kPointsToObjectsRows[] = {
    {"Pos Mag Max", 0},    {"Pos Mag Avg", 7},    {"Pos Mag RMS", 14},   {"Pos X Max", 1},
    {"Pos X Avg", 8},      {"Pos X RMS", 15},     {"Pos Y Max", 2},      {"Pos Y Avg", 9},
    {"Pos Y RMS", 16},     {"Pos Z Max", 3},      {"Pos Z Avg", 10},     {"Pos Z RMS", 17},
    {"Pos R Max", 4},      {"Pos R Avg", 11},     {"Pos R RMS", 18},     {"Pos Theta Max", 5},
    {"Pos Theta Avg", 12}, {"Pos Theta RMS", 19}, {"Pos Phi Max", 6},    {"Pos Phi Avg", 13},
    {"Pos Phi RMS", 20}};
} // namespace

// Writes label, value and excess, and moves row on only when a row was written. The flag
// inTolerance is only ever cleared here, so the caller sets it to true before the first row of
// each object.
void BKWCheckPointsToObjects::AddToleranceRow(GReportTable& table, int& row, const Tolerance& tolerance,
                                              const CString& label, const BlobResult& result, int statistic,
                                              bool& inTolerance)
{
    // A statistic without a tolerance gets no row and cannot fail the object.
    if (!tolerance.HasValue())
        return;
    const double value = result.GetStatistic(statistic);
    double excess = 0.0;
    tolerance.Check(value, &excess);
    table.AddTextCell(UINT(row), 0, label);
    table.AddDoubleCell(UINT(row), 1, value);
    table.AddDoubleCell(UINT(row), 2, excess);
    // The excess starts at zero, so any other value after Check means that the statistic lies
    // outside its limits.
    if (excess != 0.0) {
        inTolerance = false;
        for (int column = 0; column < 3; ++column)
            ReportCells::Paint(table, row, column, ReportCells::kFailColour);
    }
    ++row;
}

bool BKWCheckPointsToObjects::GetReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, BKWLang.Get("BKW Points to Objects Details") + " - " + m_name);
    table.SetHeaderRowCount(1);
    CTDoc* document = GetDocument();
    int row = 0;
    for (unsigned long i = 0; i < m_results.GetSize(); ++i) {
        const BlobResult& result = m_results[i];
        // Stays null without a document or when there are more results than objects; the block is
        // then still written, with empty names and without the object's own table.
        Blob* object = document && i < m_objects.GetSize() ? document->GetDatabase().GetBlob(m_objects[i]) : nullptr;
        const CString name = object ? object->GetName() : CString();
        const CString type = object ? object->GetTypeNameTranslated() : CString();
        // Remembered because the verdict is known only after the statistic rows, when row has long
        // moved on.
        const int titleRow = row;
        // A name that equals its type apart from case is shown once instead of as "type - name".
        // Two empty texts also compare equal, which avoids a lone dash.
        ReportCells::AddCentredText(table, row, 0, type.CompareNoCase(name) == 0 ? name : type + " - " + name, 5,
                                    ReportCells::kLineAbove | ReportCells::kLineBelow);
        ReportCells::Paint(table, row++, 0, ReportCells::kTitleColour);
        for (INT_PTR m = 0; m < result.Messages.GetSize(); ++m) {
            table.AddTextCell(UINT(row), 0, result.Messages[m], 5);
            ReportCells::Paint(table, row++, 0, ReportCells::kMessageColour);
        }
        if (object) {
            GReportTable own;
            object->GetReportTable(own);
            table.AppendTable(own);
            // The appended table brings its own number of rows, so the next free row is read back
            // from the dimensions instead of being counted.
            UINT rows = 0, columns = 0;
            table.GetDimensions(rows, columns);
            row = int(rows);
        }
        ReportCells::AddCentredText(table, row++, 0, name + " " + BKWLang.Get("Results"), 5,
                                    ReportCells::kLineAbove | ReportCells::kLineBelow);
        bool inTolerance = true;
        for (const PointsToObjectsRow& line : kPointsToObjectsRows)
            AddToleranceRow(table, row, m_tolerances[size_t(line.statistic)], BKWLang.Get(line.label), result,
                            line.statistic, inTolerance);
        // One failing statistic is enough to repaint the title, replacing the colour it was given
        // above.
        if (!inTolerance)
            ReportCells::Paint(table, titleRow, 0, ReportCells::kFailColour);
    }
    return true;
}

bool BKWCheckPointsToObjects::GetDetailReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, BKWLang.Get("BKW Points to Objects Results") + " - " + m_name);
    table.SetHeaderRowCount(1);
    int row = 0;
    ReportCells::AddMessagesAndDistributionTitle(table, row, m_messages);
    CTDoc* document = GetDocument();
    // Stops at the shorter of the two arrays, since entry j of one is paired with entry j of the
    // other. The row moves on with the object, so it ends on the first free row.
    for (unsigned long j = 0; j < m_objects.GetSize() && j < m_results.GetSize(); ++j, ++row) {
        const Blob* object = document ? document->GetDatabase().GetBlob(m_objects[j]) : nullptr;
        const int count = int(m_results[j].Points.GetSize());
        table.AddTextCell(UINT(row), 0, object ? object->GetName() : CString());
        table.AddIntCell(UINT(row), 1, count);
        // An object that received no points is marked in both cells, even though its count is a
        // valid number.
        if (count == 0) {
            ReportCells::Paint(table, row, 0, ReportCells::kFailColour);
            ReportCells::Paint(table, row, 1, ReportCells::kFailColour);
        }
    }
    table.AddTextCell(UINT(row), 0, BKWLang.Get("unassigned"));
    table.AddIntCell(UINT(row), 1, int(m_gatheredPoints.GetSize()));
    ++row;
    // Without a valid alignment the table ends here and still counts as a complete report.
    if (!m_alignmentValid)
        return true;

    AddDatumAlignmentRows(table, row, m_alignmentTransform);
    return true;
}
