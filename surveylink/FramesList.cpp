/*
 * Shows the frame set as rows and writes check box changes back to it. Row and set index are taken
 * as equal, so Fill must run again after frames are added or removed.
 */
#include "surveylink/FramesList.h"

void FramesList::Fill()
{
    // Drawing is off while the rows are rebuilt, so the half-filled list is not painted.
    SetRedraw(FALSE);
    DeleteAllItems();
    for (unsigned long i = 0; i < m_set.GetSize(); ++i) {
        const DiraziFrame& frame = m_set[i];
        int row = InsertItem(int(i), frame.name);
        SetItemData(row, DWORD_PTR(i));
        CString error;
        error.Format("%f", frame.error);
        SetItemText(row, 1, error);
        SetCheck(row, frame.checked);
    }
    SetRedraw(TRUE);
}

DiraziFrame* FramesList::GetSelectedFrame() const
{
    int item = GetSingleSelection();
    // The set may have shrunk since the last Fill, so the row is checked against its present size.
    if (item < 0 || static_cast<unsigned long>(item) >= m_set.GetSize())
        return nullptr;
    return &m_set[static_cast<unsigned long>(item)];
}

int FramesList::GetItemCustomDrawSpecs(int item, int, COLORREF& text, COLORREF& background, CFont*&)
{
    text = RGB(0, 0, 0);
    // Read from the set at each draw, so a changed listening flag needs a repaint but no Fill.
    bool listening = item >= 0 && static_cast<unsigned long>(item) < m_set.GetSize() && m_set[static_cast<unsigned long>(item)].listening;
    background = listening ? RGB(255, 255, 0) : RGB(255, 255, 255);
    return 1;
}

void FramesList::OnCheckChange(int item, BOOL checked)
{
    if (item >= 0 && static_cast<unsigned long>(item) < m_set.GetSize())
        m_set[static_cast<unsigned long>(item)].checked = checked != FALSE;
}
