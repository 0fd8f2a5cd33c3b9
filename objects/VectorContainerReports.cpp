// A vector group's reports: its table in a text report, and the main and summary grid tables that
// compare each vector's start and end as a pair against the colour scale's tolerance.
#include "objects/VectorContainer.h"

#include "document/CTDoc.h"
#include "objects/GVector.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "quillon/ReportTable.h"
#include "quillon/ReportWord.h"
#include "reports/GReportTable.h"
#include "reports/ReportHelperPointCompare.h"
#include "reports/ReportOptionsABDelta.h"

#include <vector>

namespace
{
// COLORREF keeps red in the low byte, so 0x00FFFF is full red and full green with no blue.
constexpr COLORREF kYellow = 0x00FFFF;
constexpr int kCentred = 1;

struct WorkingVector {
    Vector start;
    Vector delta;
};

// The base goes through ToWorking as a point, the vector through ToWorkingRot as a direction,
// which the frame's origin must not shift. Without a document both stay in world coordinates.
WorkingVector InWorkingFrame(const CTDoc* doc, const GVector& vector)
{
    WorkingVector working{vector.m_base, vector.m_vector};
    if (doc) {
        doc->ToWorking(vector.m_base, working.start);
        doc->ToWorkingRot(vector.m_vector, working.delta);
    }
    return working;
}
} // namespace

bool VectorContainer::PassesToleranceFilter(const GVector& vector) const
{
    return !m_bOutOfToleranceOnly || IsOutOfTolerance(&vector);
}

bool VectorContainer::WriteTextReport(ReportWord& report)
{
    Blob::WriteTextReport(report);
    const CTDoc* doc = GetDoc();
    const VectorContainerGVectorArray& list = GetVectors();
    ReportTable table;
    // There is one row for each vector in the list, filtered or not, so a row's index is the
    // vector's position. The eight columns are the name and seven numbers.
    table.Create(list.GetCount(), 8);
    std::vector<CString> headings;
    for (const char* heading : {"Name", "X", "Y", "Z", "dx", "dy", "dz", "Mag."})
        headings.push_back(BKWLang.Get(heading));
    table.SetHeaderList(headings);
    for (int i = 0; i < list.GetCount(); ++i) {
        const GVector& vector = *list.GetAt(i);
        if (!PassesToleranceFilter(vector))
            continue;
        const WorkingVector working = InWorkingFrame(doc, vector);
        // Length() carries no sign, so m_direction decides it: a delta of (0, 3, 4) gives -5 when
        // m_direction is 0 and 5 for any other value.
        const double length = vector.m_direction == 0 ? -working.delta.Length() : working.delta.Length();
        const double values[] = {working.start.x, working.start.y, working.start.z,
                                 working.delta.x, working.delta.y, working.delta.z, length};
        table.SetCell(i, 0, vector.m_name);
        for (int k = 0; k < 7; ++k)
            table.SetCell(i, k + 1, values[k]);
    }
    if (!report.AddTable(table)) {
        AfxMessageBox(BKWLang.Get("Problem creating Vector Group report."));
        return false;
    }
    return true;
}

int VectorContainer::FillPointCompare(ReportHelperPointCompare& compare, GReportTable& table) const
{
    const CTDoc* doc = GetDoc();
    const VectorContainerGVectorArray& list = GetVectors();
    const int limit = int(table.maxRows);
    // A maxRows of 0 means no limit.
    const bool truncate = limit != 0 && limit < list.GetCount();
    compare.m_aboutZero = true;
    const ColorObOpt& scale = m_colorScale->GetOptions();
    for (int i = 0; i < list.GetCount(); ++i) {
        const GVector& vector = *list.GetAt(i);
        if (PassesToleranceFilter(vector)) {
            const WorkingVector working = InWorkingFrame(doc, vector);
            auto* entry = new ReportHelperEntry;
            entry->m_name = vector.m_name;
            entry->m_pointA = working.start;
            // The end is computed from the converted start and delta, so both points are in the
            // same frame: start (1, 2, 3) with delta (0, 0, 5) ends at (1, 2, 8).
            entry->m_pointB = working.start + working.delta;
            entry->m_delta = working.delta;
            // Slot 3 takes the limits for the signed length; the result of checking it goes into
            // slot 3 of m_outOfTolerance below.
            entry->m_tolerance.m_tolerance[3].Set(scale.m_dLowTolerance, scale.m_dHighTolerance);
            const double value = vector.GetSignedLength();
            entry->m_magnitude = value;
            entry->m_statusShown = 1;
            if (m_colorScale->IsColorizing()) {
                const Vector colour = m_colorScale->GetColor(value);
                // Colour components from 0 to 1 are scaled to a byte and truncated, so 0.5 becomes
                // 127.
                entry->m_statusColor = RGB(BYTE(colour.x * 255.0), BYTE(colour.y * 255.0), BYTE(colour.z * 255.0));
            }
            // The excess keeps its sign, and a value on a limit is inside. With limits -0.1 and
            // 0.1, a length of 0.25 gives "+" and 0.15, a length of -0.3 gives "-" and -0.2, and
            // 0.1 gives neither.
            if (value > scale.m_dHighTolerance) {
                entry->m_statusText = "+";
                entry->m_outOfTolerance[3] = 1;
                entry->m_magnitudeExcess = value - scale.m_dHighTolerance;
            } else if (value < scale.m_dLowTolerance) {
                entry->m_statusText = "-";
                entry->m_outOfTolerance[3] = 1;
                entry->m_magnitudeExcess = value - scale.m_dLowTolerance;
            }
            compare.m_entries.Add(entry);
        }
        if (truncate && i >= limit) {
            table.truncated = true;
            break;
        }
    }
    compare.m_labelA = "Begin";
    compare.m_labelB = "End";
    return 1;
}

bool VectorContainer::GetReportTable(GReportTable& table)
{
    const ReportOptionsABDelta& options = *m_reportOptions;
    // With no format chosen the table is left as it came in, without even a title, and that still
    // counts as success.
    if (options.m_nFormat == ReportOptionsABDelta::noFormat)
        return true;
    CString title;
    title.Format("%s - %s", GetTypeNameTranslated().GetString(), GetFullName().GetString());
    table.title = (m_bOutOfToleranceOnly ? CString("Out of Tolerance ") : CString()) + title;
    ReportHelperPointCompare compare(options);
    FillPointCompare(compare, table);
    const bool result = compare.FillReportTable(table);
    // FillPointCompare sets truncated when it stops early. If sorting by name was asked for as
    // well, a notice that sorting is off is added; the dimensions are taken after the table is
    // filled so that it lands below the rows.
    if (table.truncated && options.m_bSortByName) {
        UINT rows = 0, columns = 0;
        table.GetDimensions(rows, columns);
        table.AddColoredTextCell(rows, 0, BKWLang.Get("...SORTING DEACTIVATED..."), kYellow, int(columns) + 1);
        table.SetCellAlignment(rows, 0, kCentred);
    }
    return result;
}

bool VectorContainer::GetDetailReportTable(GReportTable& table)
{
    const ReportOptionsABDelta& options = *m_reportOptions;
    if (!options.m_bSummaryTable)
        return true;
    table.title.Format("All Vectors Summary: %s - %s", GetTypeNameTranslated().GetString(),
                       GetFullName().GetString());
    // FillPointCompare reads the filter from the member, so the summary switches it off around
    // that call and puts it back straight after. A return added between the two would leave the
    // group unfiltered.
    const bool onlyOut = m_bOutOfToleranceOnly;
    m_bOutOfToleranceOnly = false;
    ReportHelperPointCompare compare(options);
    FillPointCompare(compare, table);
    m_bOutOfToleranceOnly = onlyOut;
    return compare.FillSummaryTable(table);
}
