#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

#include "platform/ui/propertygrid/CExtPropertyItem.h"
#include "platform/ui/propertygrid/ExtGridCells.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CExtPropertyGridWnd, CWnd)
IMPLEMENT_DYNAMIC(CExtPropertyGridCtrl, CWnd)

void CExtPropertyGridWnd::ShowStore(CExtPropertyStore* store)
{
    m_rows.clear();
    if (store)
        AddRows(*store);
    m_focusedRow = -1;
    m_scroll = CPoint(0, 0);
    if (m_hWnd)
        Invalidate(TRUE);
}

void CExtPropertyGridWnd::AddRows(CExtPropertyItem& parent)
{
    for (int i = 0; i < parent.ItemGetCount(); ++i) {
        CExtPropertyItem* item = parent.ItemGetAt(i);
        m_rows.push_back(item);
        AddRows(*item);
    }
}

CExtPropertyItem* CExtPropertyGridWnd::ItemGetByRow(LONG row) const
{
    return row >= 0 && row < RowCountGet() ? m_rows[size_t(row)] : nullptr;
}

LONG CExtPropertyGridWnd::RowGetByItem(const CExtPropertyItem* item) const
{
    const auto found = std::find(m_rows.begin(), m_rows.end(), item);
    return item && found != m_rows.end() ? LONG(found - m_rows.begin()) : -1;
}

void CExtPropertyGridWnd::RowFocusSet(LONG row, bool ensureVisible)
{
    if (row < 0 || row >= RowCountGet())
        return;
    m_focusedRow = row;
    if (!ensureVisible)
        return;
    CRect client;
    m_control.GetClientRect(&client);
    const LONG visible = std::max<LONG>(1, LONG(client.Height() / RowHeight));
    const LONG first = m_scroll.y / RowHeight;
    if (row < first)
        m_scroll.y = row * RowHeight;
    else if (row >= first + visible)
        m_scroll.y = (row - visible + 1) * RowHeight;
}

void CExtPropertyGridWnd::ScrollPosSet(CPoint position)
{
    const LONG last = std::max(0, RowCountGet() - 1);
    m_scroll.x = std::max<LONG>(0, LONG(position.x));
    m_scroll.y = std::clamp<LONG>(LONG(position.y) / RowHeight, 0, last) * RowHeight;
}

bool CExtPropertyGridWnd::CellRectGet(LONG column, LONG row, CRect& rect) const
{
    CRect client;
    m_control.GetClientRect(&client);
    if (column < 0 || column > 1 || row < 0 || row >= RowCountGet())
        return false;
    const LONG top = row * RowHeight - m_scroll.y;
    if (top < 0 || top + RowHeight > client.Height())
        return false;
    const LONG split = LONG(client.Width() * m_nameShare);
    const LONG left = column == 0 ? 0 : split, right = column == 0 ? split : client.Width();
    rect = CRect(left - m_scroll.x, top, right - m_scroll.x, top + RowHeight);
    return true;
}

bool CExtPropertyGridWnd::EditRowByOperator(LONG row, const CString& text)
{
    auto* value = dynamic_cast<CExtPropertyValue*>(ItemGetByRow(row));
    CExtGridCell* cell = value ? value->ValueActiveGet() : nullptr;
    if (!cell || cell->IsReadOnly())
        return false;
    if (auto* box = dynamic_cast<CExtGridCellCheckBox*>(cell))
        box->SetCheck(text == "1");
    else if (auto* combo = dynamic_cast<CExtGridCellComboBox*>(cell)) {
        int choice = combo->GetCount() - 1;
        while (choice >= 0 && combo->GetString(choice) != text)
            --choice;
        if (choice < 0)
            return false;
        combo->SetCurSel(choice);
    } else
        cell->TextSet(text);
    value->Apply(cell);
    m_control.OnPgcInputComplete(*this, value);
    return true;
}

bool CExtPropertyGridWnd::PressButtonByOperator(LONG row)
{
    auto* value = dynamic_cast<CExtPropertyValue*>(ItemGetByRow(row));
    auto* cell = value ? dynamic_cast<CExtGridCellFile*>(value->ValueActiveGet()) : nullptr;
    if (!cell)
        return false;
    cell->OnButtonPressed(*this);
    return true;
}

CExtPropertyGridCtrl::CExtPropertyGridCtrl() : m_grid(*this) {}

CExtPropertyGridCtrl::~CExtPropertyGridCtrl() = default;

bool CExtPropertyGridCtrl::PropertyStoreSet(CExtPropertyStore* store)
{
    m_store = store;
    m_grid.ShowStore(store);
    return true;
}

CExtPropertyGridWnd* CExtPropertyGridCtrl::GetActiveGrid() const
{
    return m_hWnd && m_grid.m_hWnd ? const_cast<CExtPropertyGridWnd*>(&m_grid) : nullptr;
}

void CExtPropertyGridCtrl::OnPgcInputComplete(CExtPropertyGridWnd& grid, CExtPropertyItem*)
{
    grid.Invalidate(TRUE);
}

void CExtPropertyGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    CreateGrid();
}

int CExtPropertyGridCtrl::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    CreateGrid();
    return 0;
}

void CExtPropertyGridCtrl::CreateGrid()
{
    if (m_grid.m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, this, 1);
}
