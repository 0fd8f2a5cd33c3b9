/*
 * Creates the grid through a registered maker and treats the front range of the selection as the
 * current cell; RegisterMaker has to run before Make can return a window.
 */
#include "instruments/dialogs/BuildPointGrid.h"

namespace
{
BuildPointGrid::Maker g_maker = nullptr;
} // namespace

void BuildPointGrid::RegisterMaker(Maker maker)
{
    g_maker = maker;
}

std::unique_ptr<BuildPointGrid> BuildPointGrid::Make()
{
    return g_maker ? g_maker() : nullptr;
}

void BuildPointGrid::SetCurrentCell(ROWCOL row, ROWCOL col)
{
    ClearSelection();
    SelectRange(CGXRange(row, col));
    OnCellsChanged();
}

bool BuildPointGrid::GetCurrentCell(ROWCOL& row, ROWCOL& col) const
{
    if (GetSelection().empty())
        return false;
    // Only the range's top left counts: rows 3 to 5, columns 2 to 4 give row 3, column 2.
    row = GetSelection().front().top;
    col = GetSelection().front().left;
    return true;
}

BOOL BuildPointGrid::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    return m_mouseWheel ? CGXGridWnd::OnMouseWheel(flags, delta, point) : FALSE;
}
