// The notifying cells of the program's grids: edit, edit-with-button, drop-down and push-button
// cells, the controls that report what the operator does in them, and the nested-grid and
// text-fitting cells.
#include "controls/grid/CGridControl.h"

#include "controls/grid/GridCellControls.h"
#include "platform/ui/WinStyles.h"

void CGridControl::RegisterCellControls()
{
    RegisterControl(kForceFitCell, new GridForceFitStatic(this), 0, 1);
    RegisterControl(kPushButtonCell, new GridPushButton(this), 0, 1);
    RegisterControl(kEditCell, new GridEditBox(this), 0, 1);
    RegisterControl(kHotSpotCell, new GridHotSpot(this), 0, 1);
    auto* combo = new GridComboBox(this);
    combo->m_bDisplayChoice = true;
    RegisterControl(kComboCell, combo, 0, 1);
    auto* nested = new CGridControl;
    nested->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 1, 1), this,
                   kNestedGridCell);
    nested->Initialize();
    nested->m_pOwner = m_pOwner;
    nested->SetRowCount(1);
    nested->SetColCount(5);
    RegisterControl(kNestedGridCell, new GridWndCtrlWrapper(this, nested, TRUE, TRUE, FALSE), 0, 1);
}

CGridControl* CGridControl::NestedGrid()
{
    auto* wrapper = dynamic_cast<GridWndCtrlWrapper*>(GetRegisteredControl(kNestedGridCell));
    return wrapper ? wrapper->NestedGrid() : nullptr;
}

void CGridControl::SetPushButtonCell(ROWCOL row, ROWCOL col, const CString& caption, bool enabled)
{
    StyleCell(row, col,
              CGXStyle().SetControl(kPushButtonCell).SetValue(caption).SetChoiceList(caption).SetReadOnly(!enabled));
}

CStringArray CGridControl::ChoicesOf(const CGXStyle& style)
{
    CStringArray choices;
    const CString list = style.choiceList.value_or(CString());
    int start = 0;
    while (!list.IsEmpty() && start <= list.GetLength()) {
        const int end = list.Find('\n', start);
        choices.Add(list.Mid(start, (end < 0 ? list.GetLength() : end) - start));
        if (end < 0)
            break;
        start = end + 1;
    }
    return choices;
}

ROWCOL CGridControl::ChoiceColumn(LPARAM combo)
{
    // A message posted by a drop-down that has gone since names no column.
    const GridComboBox* box = GridComboBox::Live(combo);
    return box ? box->GetCol() : 0;
}

bool CGridControl::EditCellByOperator(ROWCOL row, ROWCOL col, const CString& text)
{
    if (!InGrid(row, col))
        return false;
    const CGXStyle style = GetStyleRowCol(row, col);
    CGXControl* control = GetControl(row, col);
    auto* edit = dynamic_cast<GridEditBox*>(control);
    auto* hotSpot = dynamic_cast<GridHotSpot*>(control);
    if ((!edit && !hotSpot) || style.readOnly.value_or(false))
        return false;
    SetCurrentCell(row, col);
    control->Init(row, col);
    static_cast<CGXEditControl*>(control)->SetModify(GetValueRowCol(row, col) != text);
    StoreValueRowCol(row, col, text);
    OnCellsChanged();
    control->OnEndEditing();
    return (edit ? edit->GetOwnerAnswer() : hotSpot->GetOwnerAnswer()) != 0;
}

bool CGridControl::ChooseCellByOperator(ROWCOL row, ROWCOL col, const CString& text)
{
    if (!InGrid(row, col))
        return false;
    const CGXStyle style = GetStyleRowCol(row, col);
    auto* combo = dynamic_cast<GridComboBox*>(GetControl(row, col));
    if (!combo || style.readOnly.value_or(false))
        return false;
    const CStringArray choices = ChoicesOf(style);
    bool listed = false;
    for (INT_PTR i = 0; i < choices.GetSize() && !listed; ++i)
        listed = choices[i] == text;
    if (!listed)
        return false;
    SetCurrentCell(row, col);
    combo->Init(row, col);
    StoreValueRowCol(row, col, text);
    OnCellsChanged();
    // The pick is a selection change of the open list, sent by the list window.
    combo->SetDroppedState(TRUE);
    combo->OnCommand(MAKEWPARAM(WORD(GridComboBox::kListId), 1), LPARAM(0));
    combo->SetDroppedState(FALSE);
    return true;
}

bool CGridControl::TypeInComboByOperator(ROWCOL row, ROWCOL col)
{
    auto* combo = dynamic_cast<GridComboBox*>(GetControl(row, col));
    if (!combo)
        return false;
    combo->Init(row, col);
    combo->OnCommand(MAKEWPARAM(WORD(GridComboBox::kEditId), 1), combo->GetEditWindow());
    return true;
}

bool CGridControl::PressCellByOperator(ROWCOL row, ROWCOL col)
{
    if (!InGrid(row, col))
        return false;
    const CGXStyle style = GetStyleRowCol(row, col);
    CGXControl* control = GetControl(row, col);
    CGXChild* button = nullptr;
    if (auto* hotSpot = dynamic_cast<GridHotSpot*>(control))
        button = hotSpot->GetButton();
    else if (auto* push = dynamic_cast<GridPushButton*>(control))
        button = push->GetButton();
    if (!button || style.readOnly.value_or(false))
        return false;
    SetCurrentCell(row, col);
    control->Init(row, col);
    control->OnClickedButton(button);
    return true;
}

BOOL CGridControl::ScrollCellInView(ROWCOL row, ROWCOL col, UINT flags, BOOL floatCell)
{
    if (InGrid(row, col) && dynamic_cast<GridWndCtrlWrapper*>(GetControl(row, col)))
        return FALSE;
    return CGXGridWnd::ScrollCellInView(row, col, flags, floatCell);
}
