#include "plans/editor/DMPFunctionTree.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/BoldFont.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/MPWrapper.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "plans/editor/DMPEditor.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

const platform::DialogRegistration functionTreeDialog([] {
    return platform::DialogTemplate(IDD_MP_FUNCTION_TREE, "MP Function Tree", CRect(0, 0, 310, 400))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Group("Function Listing Display: (Wildcard pattern matching supported: *  ?)", int(IDC_MPF_DISPLAY_GROUP),
               CRect(7, 7, 303, 62))
        .Radio(IDC_MPF_ALL, "All", 0, CRect(15, 22, 75, 38))
        .Radio(IDC_MPF_SEARCH, "Search:", 0, CRect(15, 40, 80, 56))
        .Edit(IDC_MPF_PATTERN, 0, CRect(85, 38, 295, 56))
        .EndGroup()
        .Static(int(IDC_MPF_LIBRARY_LABEL), "Function Library", 0, CRect(7, 70, 150, 86))
        .Button(int(IDC_MPF_EXPAND), "+", 0, CRect(255, 68, 277, 86))
        .Button(int(IDC_MPF_COLLAPSE), "-", 0, CRect(281, 68, 303, 86))
        .Tree(IDC_MPF_TREE, 0x7, CRect(7, 90, 303, 355))
        .Button(IDC_MPF_ADD, "Add", 0, CRect(7, 365, 82, 389))
        .Button(IDOK, "Done", 0, CRect(88, 365, 163, 389))
        .DefButton(int(IDC_MPF_DEF), "Def", 0, CRect(170, 365, 245, 389));
});

// The smallest size the operator can give the window.
constexpr LONG kFunctionTreeMinWidth = 300;
constexpr LONG kFunctionTreeMinHeight = 350;

const char* const kSettings = "Settings";
const char* const kDisplayModeEntry = "MPFunctionTreeDisplayMode";
const char* const kFunctionTreePlacement = "DMPFunctionTree1";

// The node under the last message position, made the selected one; null beside the nodes.
HTREEITEM SelectNodeAtCursor(CTreeCtrl& tree)
{
    const DWORD position = GetMessagePos();
    CPoint point(short(LOWORD(position)), short(HIWORD(position)));
    tree.ScreenToClient(&point);
    HTREEITEM item = tree.HitTest(point);
    if (item)
        tree.SelectItem(item);
    return item;
}

// How each control follows the window's size: its left and right edges, or its top and bottom,
// keep their distances to the far edge.
struct FunctionTreeAnchor {
    UINT id;
    bool left, right, top, bottom;
};
constexpr FunctionTreeAnchor kFunctionTreeAnchors[] = {
    {IDC_MPF_DISPLAY_GROUP, false, true, false, false},
    {IDC_MPF_PATTERN, false, true, false, false},
    {IDC_MPF_EXPAND, true, true, false, false},
    {IDC_MPF_COLLAPSE, true, true, false, false},
    {IDC_MPF_TREE, false, true, false, true},
    {IDC_MPF_ADD, false, false, true, true},
    {UINT(IDOK), false, false, true, true},
};

} // namespace

DMPFunctionTree::DMPFunctionTree(DMPEditor& editor) : CDialog(IDD_MP_FUNCTION_TREE), m_editor(editor)
{
    MapCommand(IDC_MPF_ADD, &DMPFunctionTree::OnInsertAfter);
    MapCommand(ID_MPF_INSERT_AFTER, &DMPFunctionTree::OnInsertAfter);
    MapCommand(ID_MPF_INSERT_BEFORE, &DMPFunctionTree::OnInsertBefore);
    MapCommand(ID_MPF_INSERT_END, &DMPFunctionTree::OnInsertAtEnd);
    MapCommand(IDC_MPF_ALL, &DMPFunctionTree::OnDisplayMode);
    MapCommand(IDC_MPF_SEARCH, &DMPFunctionTree::OnDisplayMode);
    MapControl(EN_CHANGE, IDC_MPF_PATTERN, &DMPFunctionTree::Refill);
    MapNotify(NM_DBLCLK, IDC_MPF_TREE, &DMPFunctionTree::OnTreeDoubleClick);
    MapNotify(NM_RCLICK, IDC_MPF_TREE, &DMPFunctionTree::OnTreeRightClick);
    MapCommand(IDC_MPF_EXPAND, [this] { ExpandAll(TVE_EXPAND); });
    MapCommand(IDC_MPF_COLLAPSE, [this] { ExpandAll(TVE_COLLAPSE); });
    MapMessage(WM_GETMINMAXINFO, [](WPARAM, LPARAM info) {
        if (auto* sizes = reinterpret_cast<MINMAXINFO*>(info))
            sizes->ptMinTrackSize = POINT{kFunctionTreeMinWidth, kFunctionTreeMinHeight};
        return LRESULT(0);
    });
}

void DMPFunctionTree::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, int(IDC_MPF_TREE), m_tree);
}

BOOL DMPFunctionTree::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ApplyBoldFont(*this, m_labelFont, {IDC_MPF_LIBRARY_LABEL});
    // The whole catalogue, its nodes closed; a refill (a mode or pattern change) opens them all.
    Fill(CString());
    CWnd* field = GetDlgItem(int(IDC_MPF_PATTERN));
    if (field)
        field->EnableWindow(FALSE);
    MeasureLayout();
    if (CWnd* def = GetDlgItem(int(IDC_MPF_DEF)))
        def->ShowWindow(SW_HIDE);
    if (CWinApp* app = AfxGetApp())
        m_displayMode = int(app->GetProfileInt(kSettings, kDisplayModeEntry, 0)) == 1 ? 1 : 0;
    CheckRadioButton(IDC_MPF_ALL, IDC_MPF_SEARCH, m_displayMode == 1 ? IDC_MPF_SEARCH : IDC_MPF_ALL);
    if (m_displayMode == 1 && field) {
        field->EnableWindow(TRUE);
        field->SetFocus();
        return FALSE; // the focus stays in the pattern
    }
    return TRUE;
}

void DMPFunctionTree::MeasureLayout()
{
    CRect client;
    GetClientRect(&client);
    m_layoutSize = client.Size();
    m_layoutRects.clear();
    for (const FunctionTreeAnchor& anchor : kFunctionTreeAnchors) {
        CRect place;
        if (CWnd* control = GetDlgItem(int(anchor.id))) {
            control->GetWindowRect(&place);
            ScreenToClient(&place);
        }
        m_layoutRects.push_back(place);
    }
}

void DMPFunctionTree::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (type == SIZE_MINIMIZED || m_layoutRects.size() != std::size(kFunctionTreeAnchors))
        return;
    const int dx = cx - m_layoutSize.cx;
    const int dy = cy - m_layoutSize.cy;
    for (std::size_t i = 0; i < std::size(kFunctionTreeAnchors); ++i) {
        const FunctionTreeAnchor& anchor = kFunctionTreeAnchors[i];
        CWnd* control = GetDlgItem(int(anchor.id));
        if (!control)
            continue;
        CRect place = m_layoutRects[i];
        place.left += anchor.left ? dx : 0;
        place.right += anchor.right ? dx : 0;
        place.top += anchor.top ? dy : 0;
        place.bottom += anchor.bottom ? dy : 0;
        control->MoveWindow(&place);
    }
    Invalidate();
}

void DMPFunctionTree::OnDisplayMode()
{
    m_displayMode = IsDlgButtonChecked(IDC_MPF_SEARCH) ? 1 : 0;
    Refill();
    if (CWnd* field = m_displayMode == 1 ? GetDlgItem(int(IDC_MPF_PATTERN)) : nullptr)
        field->SetFocus();
}

void DMPFunctionTree::Refill()
{
    CString pattern;
    if (CWnd* field = GetDlgItem(int(IDC_MPF_PATTERN))) {
        field->EnableWindow(m_displayMode == 1);
        GetDlgItemText(int(IDC_MPF_PATTERN), pattern);
    }
    m_editor.GetPlan().ClearCommandTreeHandles();
    Fill(m_displayMode == 1 ? pattern : CString());
    ExpandAll(TVE_EXPAND);
}

void DMPFunctionTree::ExpandAll(UINT code)
{
    if (m_tree.m_hWnd)
        m_tree.ExpandItems(m_tree.GetRootItem(), code);
}

void DMPFunctionTree::Fill(const CString& pattern)
{
    if (CTreeCtrl* tree = m_tree.m_hWnd ? &m_tree : nullptr) {
        tree->SetRedraw(FALSE);
        m_editor.GetPlan().FillCommandTree(*tree, pattern);
        tree->SetRedraw(TRUE);
    }
}

bool DMPFunctionTree::SelectCatalogItem(int nodeIndex)
{
    CTreeCtrl* tree = m_tree.m_hWnd ? &m_tree : nullptr;
    if (!tree)
        return false;
    std::vector<HTREEITEM> pending{tree->GetRootItem()};
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        for (; item; item = tree->GetNextSiblingItem(item)) {
            if (int(tree->GetItemData(item)) == nodeIndex)
                return tree->SelectItem(item) != FALSE;
            if (HTREEITEM child = tree->GetChildItem(item))
                pending.push_back(child);
        }
    }
    return false;
}

bool DMPFunctionTree::InsertStepAt(int index)
{
    CTreeCtrl* tree = m_tree.m_hWnd ? &m_tree : nullptr;
    HTREEITEM selected = tree ? tree->GetSelectedItem() : nullptr;
    if (!selected)
        return false;
    const int node = int(tree->GetItemData(selected));
    if (!m_editor.GetPlan().GetCatalogNode(node).IsCommand())
        return false;
    return m_editor.InsertCatalogStep(index, node);
}

void DMPFunctionTree::OnInsertAfter()
{
    const int count = m_editor.GetPlan().GetStepCount();
    const int selected = m_editor.GetSelectedStep();
    InsertStepAt(selected < 0 ? count : std::clamp(selected + 1, 0, count));
}

bool DMPFunctionTree::IsCommandNode(HTREEITEM item) const
{
    return item && m_tree.m_hWnd && m_editor.GetPlan().GetCatalogNode(int(m_tree.GetItemData(item))).IsCommand();
}

void DMPFunctionTree::OnTreeDoubleClick(NMHDR*, LRESULT* result)
{
    CTreeCtrl* tree = m_tree.m_hWnd ? &m_tree : nullptr;
    *result = 0; // a category expands or collapses
    if (!tree || !IsCommandNode(SelectNodeAtCursor(*tree)))
        return;
    OnInsertAfter();
    *result = 1;
}

void DMPFunctionTree::OnTreeRightClick(NMHDR*, LRESULT* result)
{
    *result = 1;
    CTreeCtrl* tree = m_tree.m_hWnd ? &m_tree : nullptr;
    CMenu menu;
    if (!tree || !IsCommandNode(SelectNodeAtCursor(*tree)) || !menu.LoadMenu(IDR_MP_EDITOR_STEP_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    BKWLang.TranslateMenu(popup);
    const DWORD position = GetMessagePos();
    if (const UINT chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                                  short(LOWORD(position)), short(HIWORD(position)), this))
        SendMessage(WM_COMMAND, chosen);
}

// Without a selected step the count of steps stands for it: the new step goes at the end.
void DMPFunctionTree::OnInsertBefore()
{
    const int count = m_editor.GetPlan().GetStepCount();
    const int selected = m_editor.GetSelectedStep() < 0 ? count : m_editor.GetSelectedStep();
    if (selected > count)
        return;
    InsertStepAt(selected);
}

void DMPFunctionTree::OnInsertAtEnd()
{
    InsertStepAt(m_editor.GetPlan().GetStepCount());
}

BOOL DMPFunctionTree::DestroyWindow()
{
    if (!GetSafeHwnd())
        return FALSE;
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(kSettings, kDisplayModeEntry, m_displayMode);
    m_editor.ForgetFunctionTree();
    m_editor.GetPlan().ClearCommandTreeHandles();
    return CDialog::DestroyWindow();
}

void DMPFunctionTree::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kFunctionTreePlacement, this, 11);
}

void DMPFunctionTree::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kFunctionTreePlacement, this, 11);
    CDialog::OnDestroy();
}

void DMPFunctionTree::PostNcDestroy()
{
    platform::EventLoop::Get().PostTask([self = this] { delete self; });
}
