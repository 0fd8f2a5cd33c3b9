/*
 * Fills a grid with the points of the active collection, group by group, and closes with a section
 * of group and point notes. BuildSheet counts the rows, sizes the grid and then writes it; the
 * counting and writing passes walk the same groups under the same conditions, so a change to one
 * needs the same change in the other. Point rows leave a TargetRef in m_rowTargets, which leads
 * from a clicked or selected row back to the point. A new coordinate system or an expanded group
 * rebuilds the whole sheet, while an uncertainty computation rewrites cells of one row.
 */
#include "reports/sheets/CRepViewC.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"
#include "uncertainty/UncertaintyStatistics.h"

#include <vector>

IMPLEMENT_DYNCREATE(CRepViewC, CRepView)

namespace
{
constexpr ROWCOL kCoordColumns = 10;
// Rows 1 and 2 are merged lines above the groups, the first with the basis of the uncertainties.
constexpr ROWCOL kCoordFirstGroupRow = 3;
// A COLORREF is 0x00BBGGRR, so 0xFF0000 is blue and 0x0000FF is red.
constexpr COLORREF kCoordBlue = 0xFF0000;
constexpr COLORREF kCoordRed = 0x0000FF;
constexpr COLORREF kCoordNominalGrey = 0x6E6E6E;
constexpr COLORREF kCoordAboveThreshold = 0x7D7DFF;


// Rows the note lines take: a last line that is empty takes none of its own.
int CoordNoteRows(const CStringArray& lines)
{
    // Has to give the number of rows writeLines in AddNotesSection advances: {"a", "b", ""} takes
    // 2, {"a", "", ""} also 2, and {""} takes 0.
    int rows = int(lines.GetSize());
    if (rows > 0 && lines[rows - 1].IsEmpty())
        --rows;
    return rows;
}

bool CoordHasPointNotes(const Container& group)
{
    // Looks at every point, with no regard to the display limit: notes of points hidden behind a
    // "-More-" row are listed too.
    const ContainerTargetArray& targets = group.GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        if (targets.GetTarget(TargetIndex(int(i)))->GetNoteLines().GetSize() > 0)
            return true;
    return false;
}
} // namespace

CRepViewC::CRepViewC()
{
    // Set here because the base's initial update already applies the format this index selects.
    m_formatIndex = CoordinatesFormat;
    m_sheetName = Translated("Coordinates");
    MapCommand(ID_SHEET_COMPUTE_SELECTED_UNCERTAINTIES, &CRepViewC::OnComputeSelectedUncertainties);
    MapCommand(ID_SHEET_COMPUTE_ALL_UNCERTAINTIES, &CRepViewC::OnComputeAllUncertainties);
    MapCommand(ID_WATCH_CARTESIAN, &CRepViewC::OnCartesian);
    MapCommand(ID_WATCH_CYLINDRIC, &CRepViewC::OnCylindrical);
    MapCommand(ID_WATCH_POLAR, &CRepViewC::OnPolar);
}

void CRepViewC::OnInitialUpdate()
{
    // The base goes first: it sets the decimals and the format that the cells written by
    // BuildSheet depend on.
    CRepView::OnInitialUpdate();
    BuildSheet();
}

Collection* CRepViewC::ActiveCollection() const
{
    CTDoc* doc = GetDocument();
    return doc ? doc->GetDatabase().GetActiveCollection() : nullptr;
}

void CRepViewC::BuildSheet()
{
    // The grid is writable only between this call and the last one, so a return added in between
    // would have to restore both the read-only state and the update lock.
    SetReadOnly(false);
    SetupPageHeaderFooter();
    LockUpdate(true);
    SetRowCount(0);
    m_totalRows = CountPointRows() + CountNoteRows();
    // The counted rows start at row 3 and end at m_totalRows + 2, which leaves two spare rows at
    // the bottom.
    SetRowCount(ROWCOL(m_totalRows) + 4);
    SetColCount(kCoordColumns);
    // The default widths come before FillPointGroups, whose RestoreColumnWidths replaces them by
    // stored widths or, with none stored, keeps these as the stored ones.
    SetColWidth(1, 120);
    SetColWidth(2, 15);
    for (ROWCOL col = 3; col <= kCoordColumns; ++col)
        SetColWidth(col, 60);
    SetStyleRange(CGXRange().SetCols(1, 1), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
    AddNotesSection(FillPointGroups());
    SetCurrentCell(kCoordFirstGroupRow, 1);
    LockUpdate(false);
    RedrawCells();
    SetReadOnly(true);
}

// ---- Counting ----

int CRepViewC::CountPointRows()
{
    BKWProgress progress(Translated("Preparing Coordinate Sheet"), 0, 0);
    Collection* collection = ActiveCollection();
    CTDoc* doc = GetDocument();
    if (!collection || !doc)
        return 0;
    const unsigned long limit = doc->m_nPointDisplayLimit;
    CollectionBlobs& blobs = collection->GetBlobs();
    int rows = 0;
    for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
        auto* group = DYNAMIC_DOWNCAST(Container, &blobs[b]);
        if (!group)
            continue;
        // A group takes a title row, its point rows, perhaps a "-More-" or "-Truncate-" row, and
        // an empty row.
        ++rows;
        const unsigned long count = group->GetTargets().GetSize();
        unsigned long index = 0;
        for (; index < count; ++index) {
            // The test is "greater than", so limit + 1 points are shown. With a limit of 10 and 15
            // points, indices 0 to 10 get rows and index 11 becomes "-More-": 1 + 11 + 1 + 1 = 14
            // rows. With show-all set it is 1 + 15 + 1 + 1 = 18.
            if (index > limit && !group->IsShowAll()) {
                ++rows;
                break;
            }
            ++rows;
        }
        // With show-all set the loop has run to the end, so index equals count here. A stop at
        // "-More-" also leaves index above the limit, which is why the flag is tested again.
        if (index > limit && group->IsShowAll())
            ++rows;
        ++rows;
        progress.Update(long(b + 1), long(blobs.GetSize()));
    }
    return rows;
}

int CRepViewC::CountNoteRows()
{
    Collection* collection = ActiveCollection();
    // Starts at 1 for the section's title row, which is written even without a collection.
    int rows = 1;
    if (!collection)
        return rows;
    CollectionBlobs& blobs = collection->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
        auto* group = DYNAMIC_DOWNCAST(Container, &blobs[b]);
        if (!group)
            continue;
        const CStringArray& groupNotes = group->GetNoteLines();
        if (groupNotes.GetSize() == 0 && !CoordHasPointNotes(*group))
            continue;
        // The title needs a row of its own only when the group has no notes; otherwise the first
        // note line stands beside it.
        if (groupNotes.GetSize() == 0)
            ++rows;
        rows += CoordNoteRows(groupNotes);
        const ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i)
            rows += CoordNoteRows(targets.GetTarget(TargetIndex(int(i)))->GetNoteLines());
        ++rows;
    }
    return rows;
}

// ---- Filling ----

void CRepViewC::SetRowTarget(ROWCOL row, TargetRef* point)
{
    // Pads with null so that the array index equals the row number: setting row 4 in an empty
    // array adds entries 0 to 4. The array owns its entries, so point must be a new heap object
    // that nobody else deletes.
    while (m_rowTargets.GetSize() <= row)
        m_rowTargets.Add(static_cast<TargetRef*>(nullptr));
    delete m_rowTargets.GetAt(row);
    m_rowTargets.SetAt(row, point);
}

const TargetRef* CRepViewC::GetRowTarget(ROWCOL row) const
{
    // Null for titles, empty rows, "-More-", "-Truncate-" and notes, as well as for rows past the
    // last point; callers take null as "no point here".
    return row < m_rowTargets.GetSize() ? m_rowTargets.GetAt(row) : nullptr;
}

ROWCOL CRepViewC::FillPointGroups()
{
    // References from the previous build go first, since the same row numbers may now belong to
    // other points or to none.
    m_rowTargets.DeleteAll();
    BKWProgress progress(Translated("Generating Coordinate Sheet"), 0, 0);
    CTDoc* doc = GetDocument();
    Collection* collection = ActiveCollection();

    // The heading rows.
    SetRowHeight(0, 50);
    SetTextCell(0, 1, Translated("Group::Name"), NoUnits);
    SetNoteIcon(0, 2, true);
    struct Heading {
        const char* text;
        int units;
    };
    const Heading systems[3][3] = {
        {{"X", LinearUnits}, {"Y", LinearUnits}, {"Z", LinearUnits}},
        {{"R", LinearUnits}, {"Theta(deg)", AngularUnits}, {"Z", NoUnits}},
        {{"Radius", LinearUnits}, {"Theta(deg)", AngularUnits}, {"Phi(deg)", AngularUnits}},
    };
    // Picks the row of the heading table by name, so the table does not depend on the enum's
    // values; any other value falls back to Cartesian.
    const int system = m_coordinateSystem == Cylindrical ? 1 : m_coordinateSystem == Polar ? 2 : 0;
    for (int i = 0; i < 3; ++i)
        SetTextCell(0, ROWCOL(3 + i), Translated(systems[system][i].text), systems[system][i].units);
    SetTextCell(0, 6, Translated("Status"), NoUnits);
    SetTextCell(0, 7, Translated("Ux"), LinearUnits);
    SetTextCell(0, 8, Translated("Uy"), LinearUnits);
    SetTextCell(0, 9, Translated("Uz"), LinearUnits);
    SetTextCell(0, 10, Translated("UMag"), LinearUnits);
    SetCoveredCellsRowCol(1, 1, 1, kCoordColumns);
    SetCoveredCellsRowCol(2, 1, 2, kCoordColumns);
    CString confidence;
    if (doc)
        doc->GetConfidenceFactor(&confidence);
    CString basis;
    basis.Format("%s %s", Translated("Uncertainty values based on a").GetString(), confidence.GetString());
    SetTextCell(1, 1, basis, NoUnits);

    ROWCOL row = kCoordFirstGroupRow;
    if (!doc || !collection) {
        // Even without a job the first group row is returned, so the notes title still lands
        // inside the counted rows.
        RestoreColumnWidths();
        return row;
    }
    const unsigned long limit = doc->m_nPointDisplayLimit;
    CollectionBlobs& blobs = collection->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
        auto* group = DYNAMIC_DOWNCAST(Container, &blobs[b]);
        if (!group)
            continue;
        if (group->GetNoteLines().GetSize() > 0)
            SetNoteIcon(row, 2, false);
        CString title;
        title.Format("%s %s", Translated("Group").GetString(), group->GetName().GetString());
        SetTextCell(row, 1, title, NoUnits);
        SetCellTextColor(row, 1, kCoordBlue);
        ++row;

        const ContainerTargetArray& targets = group->GetTargets();
        const unsigned long count = targets.GetSize();
        unsigned long index = 0;
        for (; index < count; ++index) {
            if (index > limit && !group->IsShowAll()) {
                SetTextCell(row, 1, Translated("-More-"), NoUnits);
                SetCellTextColor(row, 1, kCoordRed);
                ++row;
                break;
            }
            const Target& point = *targets.GetTarget(TargetIndex(int(index)));
            SetTextCell(row, 1, point.GetName(), NoUnits);
            if (point.GetNoteLines().GetSize() > 0)
                SetNoteIcon(row, 2, false);
            // A nominal point has a position without measurements, and a measured one only once it
            // is computed. A measured point not yet computed shows "N/A" but keeps its row
            // reference and its status text.
            if (!point.IsMeasured() || point.IsComputed()) {
                Vector position;
                // The position is brought to working coordinates before it is split into radius
                // and angles, so the angles refer to the working frame.
                doc->ToWorking(*point.GetPosition(), position);
                if (m_coordinateSystem == Cylindrical) {
                    Vector cylindrical;
                    position.XYZtoRTZ(cylindrical);
                    SetNumberCell(row, 3, cylindrical.x, m_linearDecimals);
                    SetNumberCell(row, 4, cylindrical.y, m_angularDecimals);
                    SetNumberCell(row, 5, cylindrical.z, m_linearDecimals);
                } else if (m_coordinateSystem == Polar) {
                    Vector spherical;
                    position.XYZtoRTP(spherical);
                    SetNumberCell(row, 3, spherical.x, m_linearDecimals);
                    SetNumberCell(row, 4, spherical.y, m_angularDecimals);
                    SetNumberCell(row, 5, spherical.z, m_angularDecimals);
                } else {
                    SetNumberCell(row, 3, position.x, m_linearDecimals);
                    SetNumberCell(row, 4, position.y, m_linearDecimals);
                    SetNumberCell(row, 5, position.z, m_linearDecimals);
                }
                WriteUncertainty(point, row);
                if (!point.IsMeasured()) {
                    SetCellTextColor(row, 1, kCoordNominalGrey);
                    for (ROWCOL col = 3; col <= 9; ++col)
                        SetCellTextColor(row, col, kCoordNominalGrey);
                }
            } else {
                for (ROWCOL col = 3; col <= 5; ++col)
                    SetTextCell(row, col, Translated("N/A"), NoUnits);
            }
            // Stores a reference instead of the Target's address, so a later FindPoint looks the
            // point up in the job as it is then and can answer null.
            SetRowTarget(row, new TargetRef(group->GetRef(), TargetIndex(int(index))));
            SetTextCell(row, 6, FormatMeasuredBy(point), NoUnits);
            // Uses the total BuildSheet counted beforehand, and the test keeps a zero total out of
            // the division. Row 53 of 200 gives 5300 / 200 = 26 percent.
            if (m_totalRows > 0)
                progress.Update(long(row) * 100 / m_totalRows, 100);
            ++row;
        }
        if (index > limit && group->IsShowAll()) {
            SetTextCell(row, 1, Translated("-Truncate-"), NoUnits);
            SetCellTextColor(row, 1, kCoordRed);
            ++row;
        }
        ++row;
    }
    RestoreColumnWidths();
    // The first row after the last group's empty row, where AddNotesSection starts.
    return row;
}

bool CRepViewC::WriteUncertainty(const Target& point, ROWCOL row)
{
    CTDoc* doc = GetDocument();
    UncertaintyStatistics statistics;
    // Without statistics the uncertainty cells stay as they are and the result is false.
    if (!doc || !doc->GetUncertaintyStatistics(point.GetUncertaintyField(), statistics))
        return false;
    const int decimals = m_linearDecimals + 1;
    SetNumberCell(row, 7, statistics.rms.x, decimals);
    SetNumberCell(row, 8, statistics.rms.y, decimals);
    SetNumberCell(row, 9, statistics.rms.z, decimals);
    SetNumberCell(row, 10, statistics.rmsMagnitude, decimals);
    const double threshold = doc->m_dUncertaintyTolerance;
    // A tolerance of 0 turns the marking off. The comparison is strict: with 0.005, a magnitude of
    // 0.0051 is marked and exactly 0.005 is not.
    if (threshold != 0.0 && threshold < statistics.rmsMagnitude)
        SetCellBackground(row, 10, kCoordAboveThreshold);
    return true;
}

CString CRepViewC::FormatMeasuredBy(const Target& point) const
{
    Collection* collection = ActiveCollection();
    CString text;
    if (!collection)
        return text;
    const TargetShotList& shots = point.GetMeasurementList();
    CollectionInstruments& instruments = collection->GetInstruments();
    // Each instrument of the active collection keeps its place in the text whether it measured the
    // point or not. With instruments 1, 2 and 3 and shots from 1 and 3 the result is "1,_,3";
    // several shots from one instrument count once.
    for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
        const InstrumentRef instrument = instruments[i].GetRef();
        bool measured = false;
        for (unsigned long s = 0; s < shots.GetSize() && !measured; ++s)
            measured = InstrumentRef(shots[s]) == instrument;
        if (i > 0)
            text += ",";
        if (measured) {
            CString index;
            index.Format("%d", instruments[i].GetIndex().GetIndex());
            text += index;
        } else {
            text += "_";
        }
    }
    return text;
}

ROWCOL CRepViewC::AddNotesSection(ROWCOL row)
{
    SetNoteIcon(row, 1, false);
    SetCoveredCellsRowCol(row, 2, row, kCoordColumns);
    SetTextCell(row, 2, Translated("=== GROUP & TARGET NOTES ==="), NoUnits);
    SetStyleRange(CGXRange(row, 2), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft).SetTextColor(kCoordBlue));
    ++row;
    CTDoc* doc = GetDocument();
    Collection* collection = ActiveCollection();
    if (!doc || !collection)
        return row;

    // The lines in column 2 from the entry's own row on; a last empty line takes no row.
    const auto writeLines = [this](const CStringArray& lines, ROWCOL& at) {
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            SetCoveredCellsRowCol(at, 2, at, kCoordColumns);
            SetTextCell(at, 2, lines[i], NoUnits);
            SetStyleRange(CGXRange(at, 2), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
            if (i + 1 < lines.GetSize() || !lines[i].IsEmpty())
                ++at;
        }
    };
    CollectionBlobs& blobs = collection->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
        auto* group = DYNAMIC_DOWNCAST(Container, &blobs[b]);
        if (!group)
            continue;
        const CStringArray& groupNotes = group->GetNoteLines();
        if (groupNotes.GetSize() == 0 && !CoordHasPointNotes(*group))
            continue;
        CString title;
        title.Format("%s %s", Translated("Group").GetString(), group->GetName().GetString());
        SetTextCell(row, 1, title, NoUnits);
        SetCellTextColor(row, 1, kCoordBlue);
        if (groupNotes.GetSize() == 0)
            ++row;
        else
            writeLines(groupNotes, row);
        const ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i) {
            const Target& point = *targets.GetTarget(TargetIndex(int(i)));
            if (point.GetNoteLines().GetSize() == 0)
                continue;
            CString name;
            doc->FormatTargetName(TargetRef(group->GetRef(), TargetIndex(int(i))), name);
            SetTextCell(row, 1, name, NoUnits);
            writeLines(point.GetNoteLines(), row);
        }
        ++row;
    }
    return row;
}

// ---- Uncertainties ----

bool CRepViewC::ComputeRowUncertainty(ROWCOL row)
{
    // The result tells whether the row belongs to a point, not whether anything was computed: it
    // is also true for a nominal point or one no longer found.
    const TargetRef* reference = GetRowTarget(row);
    if (!reference)
        return false;
    const Target* point = FindPoint(*reference);
    if (point && point->IsMeasured() && point->IsComputed())
        UpdateRowUncertainty(*reference, row);
    return true;
}

void CRepViewC::UpdateRowUncertainty(const TargetRef& reference, ROWCOL row)
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    if (!FindPoint(reference))
        return;
    // Unlocked only after the early returns, so those leave the sheet read-only.
    SetReadOnly(false);
    doc->CreateUncertaintyField(reference);
    // Looked up again after the computation, so that no Target pointer is held across a call that
    // works on the job.
    if (const Target* point = FindPoint(reference))
        WriteUncertainty(*point, row);
    SetReadOnly(true);
}

void CRepViewC::ComputeRows(const std::vector<ROWCOL>& rows)
{
    BKWProgress progress(Translated("Computing Coordinate Uncertainty"), 0, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ComputeRowUncertainty(rows[i]);
        // An empty list never reaches this division. Three rows report 33, 66 and 100 percent.
        progress.Update(long((i + 1) * 100 / rows.size()), 100);
    }
}

void CRepViewC::OnComputeSelectedUncertainties()
{
    std::vector<ROWCOL> rows;
    // Blocks may overlap: rows 4 to 6 and 5 to 8 give 4, 5, 6, 7, 8, each computed once. The
    // bottom is cut to the row count for blocks that reach beyond the grid.
    for (const CGXRange& block : GetSelection())
        for (ROWCOL row = block.top; row <= std::min(block.bottom, GetRowCount()); ++row)
            if (std::find(rows.begin(), rows.end(), row) == rows.end())
                rows.push_back(row);
    if (rows.empty())
        rows.push_back(GetCurrentRow());
    ComputeRows(rows);
}

void CRepViewC::OnComputeAllUncertainties()
{
    std::vector<ROWCOL> rows;
    // Rows without a point are passed over by ComputeRowUncertainty, so titles and notes need no
    // filter here. Points behind a "-More-" row have no row and are not reached.
    for (ROWCOL row = 0; row < GetRowCount(); ++row)
        rows.push_back(row);
    ComputeRows(rows);
}

// ---- Coordinate systems and mouse ----

void CRepViewC::OnCartesian()
{
    // Set before the refresh, because FillPointGroups reads it for both the headings and the
    // values.
    m_coordinateSystem = Cartesian;
    RefreshSheet();
}

void CRepViewC::OnCylindrical()
{
    m_coordinateSystem = Cylindrical;
    RefreshSheet();
}

void CRepViewC::OnPolar()
{
    m_coordinateSystem = Polar;
    RefreshSheet();
}

BOOL CRepViewC::OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point)
{
    if (!GetDocument())
        return CRepView::OnRButtonClickedRowCol(row, col, flags, point);
    CMenu menu;
    if (menu.LoadMenu(IDR_REPORT_GRID_MENU)) {
        // The popup belongs to menu, which therefore has to live until TrackPopupMenu returns.
        CMenu* popup = menu.GetSubMenu(kMenuPopup);
        BKWLang.TranslateMenu(popup);
        // The enum values serve as menu positions here, so the three entries must stand in the
        // popup in the enum's order, at exactly those positions.
        popup->CheckMenuRadioItem(Cartesian, Polar, UINT(m_coordinateSystem), MF_BYPOSITION);
        // The click arrives in client coordinates, while TrackPopupMenu expects screen
        // coordinates.
        CPoint screen = point;
        ClientToScreen(&screen);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    }
    return TRUE;
}

Container* CRepViewC::GroupAbove(ROWCOL row) const
{
    // "-More-" and "-Truncate-" rows hold no reference, but at least one point row precedes them,
    // so the row above names the group. The test for row 0 prevents an unsigned wrap.
    const TargetRef* above = row > 0 ? GetRowTarget(row - 1) : nullptr;
    return above ? FindGroup(*above) : nullptr;
}

void CRepViewC::OnLButtonUp(UINT flags, CPoint point)
{
    // Relies on the button press having made the clicked cell current.
    const ROWCOL row = GetCurrentRow();
    const CString value = GetValueRowCol(row, GetCurrentCol());
    // The rows are recognised by their text, so these strings must match the ones FillPointGroups
    // writes.
    const bool more = value == Translated("-More-");
    const bool truncate = value == Translated("-Truncate-");
    if (more || truncate) {
        if (Container* group = GroupAbove(row))
            group->SetShowAll(more);
        // The base finishes the click before the rebuild, which replaces the rows and moves the
        // current cell.
        CRepView::OnLButtonUp(flags, point);
        RefreshSheet();
        return;
    }
    // A plain click on the row of a measured and computed point recomputes its uncertainty.
    ComputeRowUncertainty(row);
    CRepView::OnLButtonUp(flags, point);
}
