// Container: the report table of its points and its entry in text reports.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"
#include "quillon/ReportTable.h"
#include "quillon/ReportWord.h"
#include "reports/GReportTable.h"
#include "uncertainty/UncertaintyStatistics.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int kGroupAlignLeft = 0;
constexpr int kGroupAlignCentre = 1;
constexpr int kGroupAlignRight = 2;
// A border bit, not an alignment, although it has the same value as kGroupAlignRight.
// GroupBordersBelow combines it with the borders a cell already has.
constexpr int kGroupLineBelow = 2;
// COLORREF keeps blue in the highest of its three bytes: this is red 235, green 235, blue 240, and
// the next constant is yellow.
constexpr COLORREF kGroupMeasurementBackground = 0xF0EBEB;
constexpr COLORREF kGroupTruncatedBackground = 0x00FFFF;

// The three arrays share one index, so shown[1] decides over labels[1], uncertaintyLabels[1] and
// the y value in the rows.
struct GroupComponents {
    bool shown[3];
    const char* labels[3];
    const char* uncertaintyLabels[3];
    bool AllShown() const { return shown[0] && shown[1] && shown[2]; }
};

// Cartesian labels are the default and are replaced only for cylindrical or polar, so any other
// system value still gets usable headings.
GroupComponents GroupComponentsOf(const ReportOptionsXYZUncert& options)
{
    GroupComponents c{{options.m_bComponent1 != 0, options.m_bComponent2 != 0, options.m_bComponent3 != 0},
                 {"X", "Y", "Z"},
                 {"Ux", "Uy", "Uz"}};
    if (options.m_nCoordinateSystem == ReportOptionsXYZUncert::cylindrical) {
        c.labels[0] = "R", c.labels[1] = "Theta", c.labels[2] = "Z";
        c.uncertaintyLabels[0] = "Ur", c.uncertaintyLabels[1] = "Ut", c.uncertaintyLabels[2] = "Uz";
    } else if (options.m_nCoordinateSystem == ReportOptionsXYZUncert::polar) {
        c.labels[0] = "R", c.labels[1] = "Theta", c.labels[2] = "Phi";
        c.uncertaintyLabels[0] = "Ur", c.uncertaintyLabels[1] = "Ut", c.uncertaintyLabels[2] = "Up";
    }
    return c;
}

Vector GroupWorkingPosition(const CTDoc* doc, const Target& target)
{
    // The stored position is the starting value, so without a document the point is reported
    // untransformed.
    Vector working = *target.GetPosition();
    if (doc)
        doc->ToWorking(*target.GetPosition(), working);
    return working;
}

// The position in the report's coordinate system, the angle unwrapped.
Vector GroupReportedPosition(const Vector& working, int system)
{
    // A Cartesian report returns this copy unchanged. Otherwise x, y and z hold R, Theta and Z, or
    // R, Theta and Phi, in the order of the labels from GroupComponentsOf.
    Vector converted = working;
    if (system == ReportOptionsXYZUncert::cylindrical) {
        working.XYZtoRTZ(converted);
        converted.y = UnwrapAngle(converted.y);
    } else if (system == ReportOptionsXYZUncert::polar) {
        working.XYZtoRTP(converted);
        converted.y = UnwrapAngle(converted.y);
    }
    return converted;
}

// Cylindrical and polar statistics also need the working position, because the radial and angular
// directions depend on where the point lies. Without a document the field's own statistics are
// used, whatever the system. On false the caller leaves the cells blank and does not read the
// statistics.
bool GroupUncertaintyOf(const CTDoc* doc, const Target& target, const Vector& working, int system,
                   UncertaintyStatistics& statistics)
{
    if (!doc)
        return target.GetUncertaintyField().ComputeStatistics(statistics);
    if (system == ReportOptionsXYZUncert::cylindrical || system == ReportOptionsXYZUncert::polar)
        return doc->GetUncertaintyStatisticsPolar(working, target.GetUncertaintyField(), statistics, system);
    return doc->GetUncertaintyStatistics(target.GetUncertaintyField(), statistics);
}

double GroupComponent(const Vector& v, int i)
{
    // Any index other than 0 and 1 gives z, so callers keep i within 0 to 2.
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

CString GroupFormatValue(int decimals, double value)
{
    CString text;
    // Pads on the left to at least ten characters: 1.5 with 3 decimals becomes five spaces and
    // "1.500". Longer numbers are not cut.
    text.Format("%10.*f", decimals, value);
    return text;
}

void GroupColouredEmpty(GReportTable& table, UINT row, UINT column, int span = 1)
{
    table.AddColoredTextCell(row, column, "", kGroupMeasurementBackground, span);
}

void GroupBordersBelow(GReportTable& table, UINT row, UINT first, UINT last)
{
    // Both ends are included. The line is added to the borders already set, and a position where
    // no cell is found is skipped.
    for (UINT column = first; column <= last; ++column) {
        GReportTableCell* cell = nullptr;
        if (table.FindCell(row, column, cell))
            cell->SetBorders(cell->GetBorders() | kGroupLineBelow);
    }
}
} // namespace

// A first pass over the points finds which optional columns have data; then come the heading rows,
// and each point row with its measurement rows beneath. Heading and point rows both advance column
// through the optional blocks in the same order, so a change to a block's place or width has to be
// made in both and in the sum for last.
bool Container::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    const ReportOptionsXYZUncert& options = m_reportOptions;
    if (doc)
        table.decimals = doc->m_nDecimalPlaces;
    table.widthPercent = 60;
    table.title.Format("%s - %s", BKWLang.Get("Point Group").GetString(), GetFullName().GetString());

    // Row limit: the first targets by index only.
    int n = int(m_targets.GetSize());
    // A maxRows of 0 means no limit. With 100 points and a limit of 20, n becomes 20 and truncated
    // is set, which also switches off sorting further down.
    if (table.maxRows > 0 && int(table.maxRows) < n) {
        n = int(table.maxRows);
        table.truncated = true;
    }
    auto target = [&](int i) -> const Target& { return *m_targets.GetAt(static_cast<unsigned long>(i)); };

    CollectionArray* database = GetDatabase();
    // Gives null when there is no database or the reference is not valid in it; both users of this
    // lambda then pass over the shot.
    auto measurementOf = [&](const MeasurementRef& ref) -> Measurement* {
        return database && database->IsValidMeasurementRef(ref) ? database->GetMeasurement(ref) : nullptr;
    };

    bool notesPresent = false, uncertaintyPresent = false, measurementsPresent = false, detailsPresent = false,
         angularPresent = false;
    // Only the n reported points are examined, so a note on a point beyond the row limit does not
    // open a notes column.
    for (int i = 0; i < n; ++i) {
        const Target& t = target(i);
        notesPresent = notesPresent || t.GetNoteLines().GetSize() != 0;
        uncertaintyPresent = uncertaintyPresent || t.GetUncertaintyField().HasSamples();
        if (options.m_bMeasurements && t.HasMeasurements()) {
            measurementsPresent = true;
            // Detail lines are built just to learn whether there are any, so the search stops at
            // the first measurement that has some.
            if (options.m_bMeasurementDetails && !detailsPresent) {
                const TargetShotList& shots = t.GetMeasurementList();
                for (unsigned long m = 0; m < shots.GetSize() && !detailsPresent; ++m) {
                    if (const Measurement* measurement = measurementOf(*shots.GetAt(m))) {
                        CStringArray lines;
                        measurement->GetDetailLines(lines);
                        detailsPresent = lines.GetSize() != 0;
                    }
                }
            }
        }
        angularPresent = angularPresent || (options.m_bPointingError && t.HasIntersectionResult());
    }
    const bool uncertaintyColumns = options.m_bUncertainty && uncertaintyPresent;
    const bool notesColumn = options.m_bNotes && notesPresent;

    // The highest column index, not a count: the name spans 0 and 1 and three components take 2 to
    // 4. Offsets, notes and uncertainty together bring it to 4 + 2 + 2 + 4 = 12.
    UINT last = 4;
    if (options.m_bOffsets)
        last += 2;
    if (notesColumn)
        last += 2;
    if (uncertaintyColumns)
        last += 4;
    if (angularPresent)
        last += 2;
    // Measurement rows reach column 9, or 11 with details, whatever the point rows need. With
    // offsets as the only optional block, last is 6 and is raised to 9 here.
    if (measurementsPresent)
        last = std::max(last, 9u);
    if (detailsPresent)
        last = std::max(last, 11u);

    const GroupComponents components = GroupComponentsOf(options);

    // Heading row 0.
    UINT column = 0;
    table.AddTextCell(0, column, BKWLang.Get("Point Name"), 2);
    column = 2;
    // A hidden component leaves no gap: with Y off, X stands in column 2 and Z in column 3.
    for (int c = 0; c < 3; ++c)
        if (components.shown[c])
            table.AddTextCell(0, column++, components.labels[c]);
    if (options.m_bOffsets) {
        table.AddTextCell(0, column++, BKWLang.Get("Offset1"));
        table.AddTextCell(0, column++, BKWLang.Get("Offset2"));
    }
    if (uncertaintyColumns) {
        for (int c = 0; c < 3; ++c)
            if (components.shown[c])
                table.AddTextCell(0, column++, components.uncertaintyLabels[c]);
        // The magnitude combines all three components, so it is offered only when none of them is
        // hidden.
        if (components.AllShown())
            table.AddTextCell(0, column++, BKWLang.Get("Mag"));
    }
    if (angularPresent) {
        table.AddTextCell(0, column++, BKWLang.Get("Pt Err RMS (deg)"));
        table.AddTextCell(0, column++, BKWLang.Get("Apex Ang. (deg)"));
    }
    if (notesColumn)
        table.AddTextCell(0, column, BKWLang.Get("Notes"), 2);
    table.SetRowAlignment(0, kGroupAlignCentre);

    UINT row = 1;
    if (options.m_bMeasurements) {
        GroupColouredEmpty(table, 1, 0, 2);
        table.AddColoredTextCell(1, 2, "Instrument", kGroupMeasurementBackground);
        table.AddColoredTextCell(1, 3, BKWLang.Get("Date & Time"), kGroupMeasurementBackground, 2);
        table.AddColoredTextCell(1, 5, "Ob 1", kGroupMeasurementBackground);
        table.AddColoredTextCell(1, 6, "Ob 2", kGroupMeasurementBackground);
        table.AddColoredTextCell(1, 7, "Ob 3", kGroupMeasurementBackground);
        table.AddColoredTextCell(1, 8, "Pt Err (deg)", kGroupMeasurementBackground);
        table.AddColoredTextCell(1, 9, BKWLang.Get("Active"), kGroupMeasurementBackground);
        if (detailsPresent) {
            GroupColouredEmpty(table, 1, 10);
            GroupColouredEmpty(table, 1, 11);
        }
        row = 2;
    }
    // Here row is both the number of heading rows, 1 or 2, and the index of the first data row.
    table.SetHeaderRowCount(int(row));

    // Row order.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[std::size_t(i)] = i;
    // Sorting moves the indices in order and leaves m_targets alone. A truncated table stays in
    // index order, because sorting the part that was kept would mislead: points C, B, A with a
    // limit of 2 would list B, C and not show A.
    if (!table.truncated && options.m_bSortByName && n > 1) {
        // The comparator has to be a plain function pointer and so cannot capture; the target
        // array reaches it through the context argument. The argument order is that of the GNU
        // qsort_r. Points whose names compare equal come out in no guaranteed order.
        qsort_r(order.data(), order.size(), sizeof(int),
                [](const void* a, const void* b, void* context) {
                    const auto& group = *static_cast<const ContainerTargetArray*>(context);
                    const Target& first = *group.GetAt(static_cast<unsigned long>(*static_cast<const int*>(a)));
                    const Target& second =
                        *group.GetAt(static_cast<unsigned long>(*static_cast<const int*>(b)));
                    return StringHelper::NumberedNameCompare(first.GetName(), second.GetName());
                },
                &m_targets);
    }

    const int decimals = table.decimals;
    for (int i : order) {
        const Target& t = target(i);
        // Remembered because row has already moved on when the line under this point is drawn.
        const UINT pointRow = row;
        table.AddTextCell(row, 0, t.GetName(), 2);
        table.SetCellAlignment(row, 0, kGroupAlignLeft);
        column = 2;
        // Both forms are needed: the cells show the reported one, while the uncertainty
        // calculation takes the Cartesian working position.
        const Vector working = GroupWorkingPosition(doc, t);
        const Vector reported = GroupReportedPosition(working, options.m_nCoordinateSystem);
        for (int c = 0; c < 3; ++c)
            if (components.shown[c]) {
                table.AddDoubleCell(row, column, GroupComponent(reported, c));
                table.SetCellAlignment(row, column++, kGroupAlignRight);
            }
        if (options.m_bOffsets) {
            table.AddDoubleCell(row, column++, t.GetOffset1());
            table.AddDoubleCell(row, column++, t.GetOffset2());
        }
        if (uncertaintyColumns) {
            UncertaintyStatistics statistics;
            // A point without samples, or whose statistics fail, shows blanks, since zeros would
            // read as a perfect result.
            if (t.GetUncertaintyField().HasSamples() &&
                GroupUncertaintyOf(doc, t, working, options.m_nCoordinateSystem, statistics)) {
                for (int c = 0; c < 3; ++c)
                    if (components.shown[c])
                        table.AddDoubleCell(row, column++, GroupComponent(statistics.rms, c));
                if (components.AllShown())
                    table.AddDoubleCell(row, column++, statistics.rmsMagnitude);
            } else {
                for (int k = 0; k < 4; ++k)
                    table.AddEmptyCell(row, column++);
            }
        }
        if (angularPresent) {
            if (t.HasIntersectionResult()) {
                table.AddDoubleCell(row, column++, t.GetPointingErrorRms());
                table.AddDoubleCell(row, column++, t.GetApexAngle());
            } else {
                table.AddEmptyCell(row, column++);
                table.AddEmptyCell(row, column++);
            }
        }
        if (notesColumn) {
            CString notes;
            StringHelper::ArrayToSingleString(t.GetNoteLines(), notes);
            table.AddTextCell(row, column, notes, 2);
            column += 2;
        }
        // GroupBordersBelow can only mark cells that exist, so the point row is filled up to last
        // for its line to run the full width.
        if (measurementsPresent)
            for (; column <= last; ++column)
                table.AddEmptyCell(row, column);
        ++row;

        // Points without measurements end here, so the separating lines below are drawn only
        // around points that have them.
        if (!options.m_bMeasurements || !t.HasMeasurements())
            continue;
        // Starting at column 2 leaves the name cell open towards its measurement rows; the line at
        // the end of the loop starts at 0 and closes the whole block.
        GroupBordersBelow(table, pointRow, 2, last);
        const TargetShotList& shots = t.GetMeasurementList();
        for (unsigned long m = 0; m < shots.GetSize(); ++m) {
            const Measurement* measurement = measurementOf(*shots.GetAt(m));
            if (!measurement)
                continue;
            // Keeps the measurement's own row, since row is advanced before it is known whether a
            // details row follows and needs a line above it.
            const UINT measurementRow = row;
            double values[3];
            CString time, user, active;
            int xyz = 0;
            measurement->GetReportFields(values, time, user, active, xyz);
            GroupColouredEmpty(table, row, 0, 2);
            const Instrument* instrument = measurement->GetInstrument();
            table.AddColoredTextCell(row, 2, instrument ? instrument->GetShortName() : CString(),
                                     kGroupMeasurementBackground);
            table.AddColoredTextCell(row, 3, measurement->GetTimeText(), kGroupMeasurementBackground, 2);
            // The values stand under the heading row's "Ob 1" .. "Active".
            for (int v = 0; v < 3; ++v) {
                // Only the third value can be blank, and only for a measurement without the xyz
                // flag: -1 is left out when xyz is 0 but printed when it is 1.
                const bool empty = v == 2 && !xyz && values[2] < 0.0;
                table.AddColoredTextCell(row, UINT(5 + v), empty ? CString() : GroupFormatValue(decimals, values[v]),
                                         kGroupMeasurementBackground);
            }
            double angular = 0.0, linear = 0.0;
            // The errors are asked for only when the angular columns are in use, and a call that
            // returns false leaves the cell empty. The linear error is received but not shown.
            table.AddColoredTextCell(row, 8,
                                     angularPresent && measurement->GetPointingErrors(angular, linear)
                                         ? GroupFormatValue(decimals, angular)
                                         : CString(),
                                     kGroupMeasurementBackground);
            table.AddColoredTextCell(row, 9, active, kGroupMeasurementBackground);
            if (detailsPresent) {
                GroupColouredEmpty(table, row, 10);
                GroupColouredEmpty(table, row, 11);
            }
            ++row;
            CStringArray lines;
            // With the option off the array stays empty, and the test below then adds no details
            // row.
            if (options.m_bMeasurementDetails)
                measurement->GetDetailLines(lines);
            if (lines.GetSize() != 0) {
                GroupBordersBelow(table, measurementRow, 2, last);
                CString details;
                StringHelper::ArrayToSingleString(lines, details);
                GroupColouredEmpty(table, row, 0, 2);
                // The span runs from column 2 to last, which is last - 1 columns: with last at 11,
                // a span of 10 covers 2 to 11.
                GReportTableCell* cell =
                    table.AddColoredTextCell(row, 2, details, kGroupMeasurementBackground, int(last) - 1);
                cell->SetAlignment(kGroupAlignLeft);
                cell->SetBorders(kGroupLineBelow);
                ++row;
            }
        }
        // At this point row is one past the block, so row - 1 is its bottom line: a details row, a
        // measurement row, or the point row itself when no shot gave a measurement.
        GroupBordersBelow(table, row - 1, 0, last);
    }

    // Tells the reader that the requested name order was not applied. With a single row there is
    // nothing to sort, so the notice is left out.
    if (table.truncated && options.m_bSortByName && n > 1) {
        UINT rows = 0, columns = 0;
        table.GetDimensions(rows, columns);
        GReportTableCell* cell = table.AddColoredTextCell(row, 0, BKWLang.Get("...SORTING DEACTIVATED..."),
                                                          kGroupTruncatedBackground, int(columns) + 1);
        cell->SetAlignment(kGroupAlignCentre);
    }
    return true;
}

// Writes the inherited entry first, then a four-column table of the points. The result tells
// whether the table reached the report; the inherited part's outcome does not enter into it.
bool Container::WriteTextReport(ReportWord& report)
{
    Blob::WriteTextReport(report);
    CTDoc* doc = GetDoc();
    const int count = int(m_targets.GetSize());
    // One row per point in index order, under the header list.
    ReportTable table;
    // Each step runs only if those before it succeeded: when Create fails, the headings, the rows
    // and AddTable are all skipped and the operator sees a single message.
    bool written = table.Create(count, 4) &&
                   table.SetHeaderList({BKWLang.Get("Name"), BKWLang.Get("X"), BKWLang.Get("Y"), BKWLang.Get("Z")});
    for (int i = 0; written && i < count; ++i) {
        const Target& t = *m_targets.GetAt(static_cast<unsigned long>(i));
        // These columns stay Cartesian whatever system m_reportOptions selects, because the values
        // do not pass through GroupReportedPosition.
        const Vector working = GroupWorkingPosition(doc, t);
        table.SetCell(i, 0, t.GetName());
        for (int c = 0; c < 3; ++c) {
            CString value;
            // Without a document there is no decimals setting, and six places are used.
            value.Format("%.*f", doc ? doc->m_nDecimalPlaces : 6, GroupComponent(working, c));
            table.SetCell(i, c + 1, value);
        }
    }
    written = written && report.AddTable(table);
    if (!written)
        AfxMessageBox(BKWLang.Get("Problem creating Point Group report."));
    return written;
}
