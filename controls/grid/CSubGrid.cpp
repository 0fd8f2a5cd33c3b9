/*
 * Supplies the grid window behind BuildPointGrid and links it to its owning dialog. A maker
 * registered at start-up lets other code create it through the base class. Looks are applied as
 * cell styles, exports go to GridControlExporter, and mouse events pass through the base class
 * before the owner hears of them.
 */
#include "controls/grid/CSubGrid.h"

#include "controls/grid/GridControlExporter.h"
#include "instruments/dialogs/DBuild.h"
#include "res/resource.h"

namespace
{
// The constant exists only so that its initialiser runs and registers the maker during static
// initialisation.
const bool g_registered = [] {
    BuildPointGrid::RegisterMaker([]() -> std::unique_ptr<BuildPointGrid> { return std::make_unique<CSubGrid>(); });
    return true;
}();
} // namespace

void CSubGrid::SetStandardStyle()
{
    ChangeStandardStyle(CGXStyle()
                            .SetControl(CGXStyle::ControlStatic)
                            .SetHorizontalAlignment(CGXStyle::AlignRight)
                            .SetAutoSize(false)
                            .SetWrapText(false)
                            .SetFontSize(8)
                            .SetBold(true),
                        2);
    // Comes after the style change, so that the new font size and weight are already in place.
    UpdateFontMetrics();
}

void CSubGrid::SetCellBackgroundColor(ROWCOL row, ROWCOL col, COLORREF color)
{
    SetStyleRange(CGXRange(row, col), CGXStyle().SetInterior(color));
}

void CSubGrid::SetRowBackgroundColor(ROWCOL row, COLORREF color)
{
    SetStyleRange(CGXRange().SetRows(row, row), CGXStyle().SetInterior(color));
}

void CSubGrid::SetCellTextColor(ROWCOL row, ROWCOL col, COLORREF color)
{
    SetStyleRange(CGXRange(row, col), CGXStyle().SetTextColor(color));
}

void CSubGrid::SetRowPicture(ROWCOL row, UINT bitmap)
{
    CString value;
    // The picture is named in the cell's value: a bitmap with id 120 gives "#BMP(120)". It
    // replaces whatever value column 2 held, so the last status set is the one that shows.
    value.Format("#BMP(%d)", int(bitmap));
    SetStyleRange(CGXRange(row, 2), CGXStyle()
                                        .SetControl(CGXStyle::ControlStatic)
                                        .SetValue(value)
                                        .SetHorizontalAlignment(CGXStyle::AlignCenter)
                                        .SetVerticalAlignment(CGXStyle::AlignVCenter));
}

void CSubGrid::SetRowPicturePlain(ROWCOL row) { SetRowPicture(row, IDB_BUILD_PLAIN); }
void CSubGrid::SetRowPictureAnchor(ROWCOL row) { SetRowPicture(row, IDB_BUILD_ANCHOR); }
void CSubGrid::SetRowPictureIgnored(ROWCOL row) { SetRowPicture(row, IDB_BUILD_IGNORED); }
void CSubGrid::SetRowPictureMeasured(ROWCOL row) { SetRowPicture(row, IDB_BUILD_MEASURED); }

bool CSubGrid::ExportWorkbook(const CString& path, const CGXRange& range, CString* error)
{
    // The exporter is a temporary made for this one call, and error is passed on as given, null
    // included.
    return GridControlExporter(*this).Export(path, range, error);
}

bool CSubGrid::ExportText(const CString& path, const CGXRange& range, CString* error)
{
    return GridControlExporter(*this).WriteTextFile(path, range, error);
}

void CSubGrid::OnLButtonDown(UINT flags, CPoint point)
{
    BuildPointGrid::OnLButtonDown(flags, point);
    ROWCOL row = 0, col = 0;
    // Row 0 and column 0 are not reported. With the current cell at row 5, column 2, the owner
    // gets row 5.
    if (!m_bBusy && m_pOwner && CGXGridWnd::GetCurrentCell(row, col) && row != 0 && col != 0)
        m_pOwner->SetCurrentRow(int(row), true);
}

void CSubGrid::OnRButtonUp(UINT flags, CPoint point)
{
    BuildPointGrid::OnRButtonUp(flags, point);
    // Unlike a left press, this does not depend on the current cell; the owner gets the point
    // itself.
    if (!m_bBusy && m_pOwner)
        m_pOwner->ShowRowMenu(flags, point);
}

void CSubGrid::OnLButtonDblClk(UINT flags, CPoint point)
{
    BuildPointGrid::OnLButtonDblClk(flags, point);
    // m_bBusy is not tested here, so a double click reaches the owner during a busy period too.
    if (m_pOwner)
        m_pOwner->RefreshRowLooks();
}
