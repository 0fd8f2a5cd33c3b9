/*
 * Lets the operator edit a point group's rows in a modal dialog, reached through a
 * ContainerEditGrid maker that is registered during static initialisation. Rows, title and
 * decimals are given before Run; OnInitDialog then has the grid turn its stored records into rows.
 * A change of coordinate system sets the grid's mode and refills it. OnOK ends any open edit and
 * counts the rows, after which the caller reads them with GetRow from the dialog object, which
 * outlives its window.
 */
#include "controls/grid/GEGDlg.h"

#include "objects/ContainerEditGrid.h"
#include "objects/GEData.h"
#include "objects/GEGData.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinSystem.h"

IMPLEMENT_DYNAMIC(GEGDlg, CDialog)

namespace
{
const platform::DialogRegistration groupEditDialog([] {
    return platform::DialogTemplate(GEGDlg::IDD, "Group Edit", CRect(0, 0, 520, 340))
        .Custom(IDC_GROUP_EDIT_GRID, CGridCtrl::kWindowClass, WS_TABSTOP, CRect(7, 7, 513, 300))
        .DefButton(IDOK, "Apply Changes")
        .Button(IDCANCEL, "Cancel")
        .Button(IDC_GROUP_EDIT_COORDINATES, "Coordinate System");
});

// The point group's edit command fills, runs and reads the dialog through this.
class GroupEditGrid : public ContainerEditGrid
{
public:
    void AddRow(const CString& name, const Vector& position, const CString& notes, int index) override
    {
        m_dialog.AddRow(name, position, notes, index);
    }
    void SetTitle(const CString& title) override { m_dialog.SetTitle(title); }
    void SetDecimals(int decimals) override { m_dialog.SetDecimals(decimals); }
    INT_PTR Run() override
    {
        // DoModal returns after the dialog has closed, so the font has to be arranged before it.
        DlgFontCode::PreModalWithFont(&m_dialog, GEGDlg::IDD);
        return m_dialog.DoModal();
    }
    int GetRowsHandedBack() const override { return m_dialog.GetRowsHandedBack(); }
    bool GetRow(int index, GEData& row) override { return m_dialog.GetRow(index, row); }

private:
    GEGDlg m_dialog;
};

// The constant exists for the side effect of its initialiser. Each call of the registered maker
// gives a new GroupEditGrid with its own dialog.
const bool g_groupEditGridRegistered = [] {
    ContainerEditGrid::RegisterMaker([]() -> std::unique_ptr<ContainerEditGrid> {
        return std::make_unique<GroupEditGrid>();
    });
    return true;
}();

// The headings of columns 1 to 3 in each coordinate system.
const char* const kHeadings[3][3] = {{"X", "Y", "Z"}, {"R", "Theta", "Z"}, {"R", "Theta", "Phi"}};
} // namespace

GEGDlg::GEGDlg(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_GROUP_EDIT_COORDINATES, &GEGDlg::OnCoordinateSystemButton);
    // The numbers are one-based: ChooseCoordinateSystem uses system - 1 as the row of kHeadings,
    // so they have to stay within 1 to 3.
    MapCommand(ID_COORDINATES_CARTESIAN, [this] { ChooseCoordinateSystem(1); });
    MapCommand(ID_COORDINATES_CYLINDRIC, [this] { ChooseCoordinateSystem(2); });
    MapCommand(ID_COORDINATES_POLAR, [this] { ChooseCoordinateSystem(3); });
    MapCommand(platform::commands::EditCopy, [this] { m_grid.OnEditCopy(); });
    MapCommand(platform::commands::EditCut, [this] { m_grid.OnEditCut(); });
    MapCommand(platform::commands::EditPaste, [this] { m_grid.OnEditPaste(); });
    MapUpdate(platform::commands::EditCopy, &GEGDlg::OnUpdateCopy);
    MapUpdate(platform::commands::EditCut, &GEGDlg::OnUpdateCopy);
    MapUpdate(platform::commands::EditPaste, &GEGDlg::OnUpdatePaste);
}

GEGDlg::~GEGDlg() = default;

void GEGDlg::AddRow(const CString& name, const Vector& position, const CString& notes, int index)
{
    // The record's ownership passes to the grid. PopulatePointRows makes the visible rows later.
    m_grid.AddPointData(std::make_unique<GEGData>(name, position, notes, index));
}

void GEGDlg::SetTitle(const CString& title)
{
    // Kept because the title may be given before the window exists; OnInitDialog applies it then.
    m_title = title;
    if (m_hWnd)
        SetWindowText(title);
}

bool GEGDlg::GetRow(int index, GEData& row)
{
    // Everything is read into locals first, so row stays untouched when false is returned.
    int id = -1;
    CString name, notes;
    Vector position;
    BOOL nameModified = FALSE, positionModified = FALSE, notesModified = FALSE, nameEmpty = FALSE;
    if (!m_grid.GetPointRow(index, id, name, position, notes, nameModified, positionModified, notesModified, nameEmpty))
        return false;
    row.m_index = id;
    row.m_name = name;
    row.m_position = position;
    row.m_note = notes;
    row.m_nameChanged = nameModified;
    row.m_positionChanged = positionModified;
    row.m_noteChanged = notesModified;
    // A row whose name is empty goes back marked as deleted.
    row.m_deleted = nameEmpty;
    return true;
}

BOOL GEGDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CRect client;
    GetClientRect(&client);
    // These sizes are the base for OnSize, which leaves the grid alone while the width is still
    // -1.
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    SetWindowText(m_title);
    // The control has to be attached to m_grid before the calls that set it up and fill it.
    m_grid.SubclassDlgItem(IDC_GROUP_EDIT_GRID, this);
    m_grid.SetupPointGrid();
    m_grid.EnableDragAndDrop(TRUE);
    m_grid.PopulatePointRows(FALSE);
    return TRUE;
}

void GEGDlg::OnCoordinateSystemButton()
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_BUILD_EXPORT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(1);
    if (!popup)
        return;
    BKWLang.TranslateMenu(popup);
    const DWORD at = GetMessagePos();
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed. The id
    // is then sent as a command, so it reaches the handlers mapped in the constructor.
    if (const UINT chosen =
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, GET_X_LPARAM(LPARAM(at)),
                                  GET_Y_LPARAM(LPARAM(at)), this))
        SendMessage(WM_COMMAND, chosen, 0);
}

void GEGDlg::ChooseCoordinateSystem(int system)
{
    if (system == m_coordinateSystem)
        return;
    m_coordinateSystem = system;
    // The mode is set before the refill so that the rows are written in the new form. For system
    // 2, column 2 gets kHeadings[1][1], "Theta".
    m_grid.SetCoordinateMode(system);
    for (int c = 0; c < 3; ++c)
        m_grid.SetItemText(0, c + 1, BKWLang.Get(kHeadings[system - 1][c]), FALSE);
    m_grid.PopulatePointRows(TRUE);
}

void GEGDlg::OnUpdateCopy(CCmdUI* ui) { ui->Enable(m_grid.GetSelectedCount() > 0); }

void GEGDlg::OnUpdatePaste(CCmdUI* ui) { ui->Enable(!platform::UiHost::Get().GetClipboardText().IsEmpty()); }

BOOL GEGDlg::PreTranslateMessage(MSG* msg)
{
    // Enter and Escape go to the focused control (the cell editor) and do not close the dialog.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
        if (CWnd* target = CWnd::FromHandle(msg->hwnd); target && target != this) {
            // Returning TRUE below stops the normal translation, so WM_CHAR has to be sent by
            // hand; CInPlaceEdit ends on that message.
            target->SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
            // Handling WM_KEYDOWN may have destroyed the window, so the handle is checked before
            // the second send.
            if (IsWindow(msg->hwnd))
                target->SendMessage(WM_CHAR, msg->wParam, msg->lParam);
        }
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void GEGDlg::OnTimer(UINT_PTR id)
{
    if (id != kRefillTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // Stopped first, so that one start of the timer gives one refill.
    KillTimer(id);
    m_grid.PopulatePointRows(TRUE);
}

void GEGDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive before OnInitDialog has recorded the sizes and attached the grid.
    if (m_clientWidth < 0 || !m_grid.m_hWnd)
        return;
    // The grid follows the change since the last call: a client width going from 520 to 600 gives
    // dx = 80, and a grid 506 wide becomes 586.
    const int dx = cx - m_clientWidth, dy = cy - m_clientHeight;
    CRect rect;
    m_grid.GetWindowRect(&rect);
    // MoveWindow takes a child's position in its parent's client coordinates.
    ScreenToClient(&rect);
    // The grid grows and shrinks with the dialog; one that has become very small moves instead.
    int width = rect.Width() + dx, height = rect.Height() + dy;
    int left = rect.left, top = rect.top;
    if (width <= 20) {
        width = rect.Width();
        left += dx;
    }
    if (height <= 20) {
        height = rect.Height();
        top += dy;
    }
    m_grid.MoveWindow(left, top, width, height);
    m_clientWidth = cx;
    m_clientHeight = cy;
}

void GEGDlg::OnOK()
{
    // An open edit has to end first, as its text can decide whether the last row counts as empty.
    m_grid.EndEditing();
    // The empty last row kept for new points is not handed back; a point the operator named there
    // without a new empty row following it is.
    const int last = m_grid.GetRowCount() - 1;
    if (last >= m_grid.GetFixedRowCount() && m_grid.GetItemText(last, 0).IsEmpty())
        m_grid.DeleteRow(last);
    // With one fixed row, five points and the empty row the grid has 7 rows; after the deletion 6
    // - 1 = 5 are handed back.
    m_rowsHandedBack = m_grid.GetRowCount() - m_grid.GetFixedRowCount();
    EndDialog(IDOK);
}

void GEGDlg::OnCancel()
{
    m_grid.EndEditing();
    EndDialog(IDCANCEL);
}

void GEGDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // By now OnInitDialog has recorded the sizes, so OnSize can carry the grid along if the
    // restored rectangle differs.
    if (show)
        PersistentWnd::RestoreWndRect("windows", "GEGDlg", this, 15);
}

void GEGDlg::OnDestroy()
{
    // Saved while the window still exists, under the same names that OnShowWindow restores from.
    PersistentWnd::SaveWndRect("windows", "GEGDlg", this, 15);
    CDialog::OnDestroy();
}
