#include "reports/sheets/CRepViewM.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/GridOptions.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/TheoShot.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CRepViewM, CRepView)

namespace
{
constexpr ROWCOL kObsColumns = 9;
constexpr ROWCOL kObsFirstGroupRow = 3;
constexpr COLORREF kObsRed = 0x0000FF;
constexpr COLORREF kObsCartesianBlue = 0xFF9F9F;
constexpr COLORREF kObsAboveThreshold = 0x6464FF;

} // namespace

CRepViewM::CRepViewM()
{
    m_formatIndex = ObservationsFormat;
    m_sheetName = Translated("Observations");
    MapCommand(ID_SHEET_DECIMAL_DEGREES, [this] { SetAngleFormat(0); });
    MapCommand(ID_SHEET_DEG_MIN_SEC, [this] { SetAngleFormat(1); });
    MapCommand(ID_SHEET_GONS, [this] { SetAngleFormat(2); });
}

void CRepViewM::OnInitialUpdate()
{
    CRepView::OnInitialUpdate();
    SetColCount(kObsColumns);
    const int widths[kObsColumns] = {100, 30, 85, 85, 85, 100, 80, 50, 80};
    for (ROWCOL col = 1; col <= kObsColumns; ++col)
        SetColWidth(col, widths[col - 1]);
    BuildSheet();
}

Collection* CRepViewM::ActiveCollection() const
{
    CTDoc* doc = GetDocument();
    return doc ? doc->GetDatabase().GetActiveCollection() : nullptr;
}

int CRepViewM::GetAngleFormat() const
{
    const GridOptions* format = GetSheetFormat();
    return format ? format->m_nAngleDisplay : 0;
}

void CRepViewM::SetAngleFormat(int angleFormat)
{
    if (GridOptions* format = GetSheetFormat())
        format->m_nAngleDisplay = angleFormat;
    RefreshSheet();
}

void CRepViewM::BuildSheet()
{
    LockUpdate(true);
    SetReadOnly(false);
    SetupPageHeaderFooter();
    SetRowCount(0);
    if (GetColCount() < kObsColumns)
        SetColCount(kObsColumns);
    m_totalRows = CountObservationRows();
    SetRowCount(ROWCOL(m_totalRows) + 4);
    SetStyleRange(CGXRange().SetCols(1, 1), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
    SetStyleRange(CGXRange().SetCols(2, 2), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter));
    SetStyleRange(CGXRange().SetCols(6, 8), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter));
    SetCurrentCell(1, 1);
    FillObservations();
    LockUpdate(false);
    RedrawCells();
    SetReadOnly(true);
}

int CRepViewM::CountObservationRows()
{
    int rows = int(kObsFirstGroupRow);
    Collection* collection = ActiveCollection();
    CTDoc* doc = GetDocument();
    if (!collection || !doc)
        return rows;
    const unsigned long limit = doc->m_nPointDisplayLimit;
    CollectionBlobs& blobs = collection->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
        auto* group = DYNAMIC_DOWNCAST(Container, &blobs[b]);
        if (!group)
            continue;
        const ContainerTargetArray& targets = group->GetTargets();
        unsigned long index = 0;
        for (; index < targets.GetSize(); ++index) {
            if (index > limit && !group->IsShowAll()) {
                ++rows;
                break;
            }
            const unsigned long shots = targets.GetTarget(TargetIndex(int(index)))->GetMeasurementList().GetSize();
            rows += shots > 0 ? int(shots) : 1;
        }
        if (index > limit && group->IsShowAll())
            ++rows;
        ++rows;
    }
    return rows;
}

void CRepViewM::SetRowTarget(ROWCOL row, const TargetRef& point)
{
    while (m_rowTargets.GetSize() <= row)
        m_rowTargets.Add(static_cast<TargetRef*>(nullptr));
    delete m_rowTargets.GetAt(row);
    m_rowTargets.SetAt(row, new TargetRef(point));
}

const TargetRef* CRepViewM::GetRowTarget(ROWCOL row) const
{
    return row < m_rowTargets.GetSize() ? m_rowTargets.GetAt(row) : nullptr;
}

void CRepViewM::FillObservations()
{
    m_rowTargets.DeleteAll();
    BKWProgress progress(Translated("Generating Measurements Sheet"), 0, 0);
    SetRowHeight(0, 50);
    SetTextCell(0, 1, Translated("Target"), NoUnits);
    SetTextCell(0, 2, Translated("Inst"), NoUnits);
    SetTextCell(0, 3, Translated("Azimuth"), AngularUnits);
    SetTextCell(0, 4, Translated("Elevation"), AngularUnits);
    SetTextCell(0, 5, Translated("Distance"), LinearUnits);
    SetTextCell(0, 6, Translated("Date&Time"), NoUnits);
    SetTextCell(0, 7, Translated("User"), NoUnits);
    SetTextCell(0, 8, Translated("Active"), NoUnits);
    SetTextCell(0, 9, Translated("Pt. Error"), AngularUnits);
    SetRowHeight(1, 40);
    const char* cartesian[] = {"X", "Y", "Z"};
    for (ROWCOL col = 3; col <= 5; ++col) {
        SetTextCell(1, col, Translated(cartesian[col - 3]), LinearUnits);
        SetStyleRange(CGXRange(1, col),
                      CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter).SetInterior(kObsCartesianBlue));
    }

    ROWCOL row = kObsFirstGroupRow;
    CTDoc* doc = GetDocument();
    Collection* collection = ActiveCollection();
    if (!doc || !collection) {
        RestoreColumnWidths();
        return;
    }
    CollectionArray& database = doc->GetDatabase();
    const unsigned long limit = doc->m_nPointDisplayLimit;
    CollectionBlobs& blobs = collection->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
        auto* group = DYNAMIC_DOWNCAST(Container, &blobs[b]);
        if (!group)
            continue;
        const ContainerTargetArray& targets = group->GetTargets();
        unsigned long index = 0;
        for (; index < targets.GetSize(); ++index) {
            if (index > limit && !group->IsShowAll()) {
                SetTextCell(row, 1, Translated("-More-"), NoUnits);
                SetCellTextColor(row, 1, kObsRed);
                ++row;
                break;
            }
            const TargetRef reference(group->GetRef(), TargetIndex(int(index)));
            const Target& point = *targets.GetTarget(reference.GetTargetIndex());
            CString name;
            doc->FormatTargetName(reference, name);
            SetTextCell(row, 1, name, NoUnits);
            SetRowTarget(row, reference);
            const TargetShotList& shots = point.GetMeasurementList();
            if (shots.GetSize() == 0) {
                ++row;
                continue;
            }
            for (unsigned long s = 0; s < shots.GetSize(); ++s, ++row) {
                SetRowTarget(row, reference);
                const Instrument* instrument = nullptr;
                const Measurement* record = nullptr;
                try {
                    instrument = database.GetInstrument(shots[s]);
                    record = database.GetMeasurement(shots[s]);
                } catch (CInvalidArgException&) {
                    // A reference to a record that no longer exists: the row stays empty.
                }
                if (!instrument || !record)
                    continue;
                double values[3] = {0.0, 0.0, 0.0};
                CString time;
                CString user;
                CString active;
                int xyz = 0;
                record->GetReportFields(values, time, user, active, xyz);
                CString inst;
                inst.Format("%d", instrument->GetIndex().GetIndex());
                SetTextCell(row, 2, inst, NoUnits);
                if (xyz) {
                    for (ROWCOL col = 3; col <= 5; ++col) {
                        SetNumberCell(row, col, values[col - 3], m_linearDecimals);
                        SetCellBackground(row, col, kObsCartesianBlue);
                    }
                } else {
                    SetAngleCell(row, 3, values[0], m_angularDecimals);
                    SetAngleCell(row, 4, values[1], m_angularDecimals);
                    if (values[2] < 0.0)
                        SetTextCell(row, 5, "", NoUnits);
                    else
                        SetNumberCell(row, 5, values[2], m_linearDecimals);
                    if (const auto* shot = DYNAMIC_DOWNCAST(TheoShot, record)) {
                        const double error = shot->GetAngularError();
                        if (error < 0.0)
                            SetTextCell(row, 9, "N/A", NoUnits);
                        else
                            SetNumberCell(row, 9, error, m_angularDecimals + 1);
                        if (doc->m_dAngularPointingTolerance < error)
                            SetCellBackground(row, 9, kObsAboveThreshold);
                    }
                }
                SetTextCell(row, 6, time, NoUnits);
                SetTextCell(row, 7, user, NoUnits);
                SetTextCell(row, 8, active, NoUnits);
                if (m_totalRows > 0)
                    progress.Update(long(row) * 100 / m_totalRows, 100);
            }
        }
        if (index > limit && group->IsShowAll()) {
            SetTextCell(row, 1, Translated("-Truncate-"), NoUnits);
            SetCellTextColor(row, 1, kObsRed);
            ++row;
        }
        ++row;
    }
    RestoreColumnWidths();
}

BOOL CRepViewM::OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point)
{
    if (!GetDocument())
        return CRepView::OnRButtonClickedRowCol(row, col, flags, point);
    CMenu menu;
    if (menu.LoadMenu(IDR_REPORT_GRID_MENU)) {
        CMenu* popup = menu.GetSubMenu(kMenuPopup);
        BKWLang.TranslateMenu(popup);
        popup->CheckMenuRadioItem(0, 2, UINT(GetAngleFormat()), MF_BYPOSITION);
        CPoint screen = point;
        ClientToScreen(&screen);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    }
    return TRUE;
}

void CRepViewM::OnLButtonUp(UINT flags, CPoint point)
{
    const ROWCOL row = GetCurrentRow();
    const CString value = GetValueRowCol(row, GetCurrentCol());
    const bool more = value == Translated("-More-");
    const bool truncate = value == Translated("-Truncate-");
    if (!more && !truncate) {
        CRepView::OnLButtonUp(flags, point);
        return;
    }
    const TargetRef* above = row > 0 ? GetRowTarget(row - 1) : nullptr;
    if (Container* group = above ? FindGroup(*above) : nullptr)
        group->SetShowAll(more);
    CRepView::OnLButtonUp(flags, point);
    RefreshSheet();
}
