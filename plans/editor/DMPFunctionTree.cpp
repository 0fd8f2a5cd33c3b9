#include "plans/editor/DMPFunctionTree.h"

#include "plans/MPWrapper.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "plans/editor/DMPEditor.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"

#include <algorithm>
#include <vector>

namespace
{

const platform::DialogRegistration
    functionTreeDialog(platform::DialogTemplate(IDD_MP_FUNCTION_TREE, "Add Step", CRect(0, 0, 260, 360))
                           .Group("Function Listing Display: (Wildcard pattern matching supported: *  ?)")
                           .Radio(IDC_MPF_ALL, "All")
                           .Radio(IDC_MPF_SEARCH, "Search:")
                           .Edit(IDC_MPF_PATTERN)
                           .EndGroup()
                           .Static(-1, "Function Library")
                           .Tree(IDC_MPF_TREE)
                           .Button(IDC_MPF_ADD, "Add")
                           .Button(ID_MPF_INSERT_BEFORE, "Insert Before")
                           .Button(ID_MPF_INSERT_END, "Insert at the End")
                           .DefButton(IDOK, "Done"));

const char* const kSettings = "Settings";
const char* const kDisplayModeEntry = "MPFunctionTreeDisplayMode";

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
    MapNotify(NM_DBLCLK, IDC_MPF_TREE, &DMPFunctionTree::OnDoubleClick);
}

BOOL DMPFunctionTree::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWinApp* app = AfxGetApp())
        m_displayMode = int(app->GetProfileInt(kSettings, kDisplayModeEntry, 0)) == 1 ? 1 : 0;
    CheckRadioButton(IDC_MPF_ALL, IDC_MPF_SEARCH, m_displayMode == 1 ? IDC_MPF_SEARCH : IDC_MPF_ALL);
    Refill();
    return TRUE;
}

void DMPFunctionTree::OnDisplayMode()
{
    m_displayMode = IsDlgButtonChecked(IDC_MPF_SEARCH) ? 1 : 0;
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(kSettings, kDisplayModeEntry, m_displayMode);
    Refill();
}

void DMPFunctionTree::Refill()
{
    CString pattern;
    if (CWnd* field = GetDlgItem(int(IDC_MPF_PATTERN))) {
        field->EnableWindow(m_displayMode == 1);
        GetDlgItemText(int(IDC_MPF_PATTERN), pattern);
    }
    Fill(m_displayMode == 1 ? pattern : CString());
}

void DMPFunctionTree::Fill(const CString& pattern)
{
    if (auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(int(IDC_MPF_TREE))))
        m_editor.GetPlan().FillCommandTree(*tree, pattern);
}

bool DMPFunctionTree::SelectCatalogItem(int nodeIndex)
{
    auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(int(IDC_MPF_TREE)));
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
    auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(int(IDC_MPF_TREE)));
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

void DMPFunctionTree::OnDoubleClick(NMHDR*, LRESULT* result)
{
    OnInsertAfter();
    *result = 1; // handled: the item does not expand
}

void DMPFunctionTree::OnInsertBefore()
{
    const int selected = m_editor.GetSelectedStep();
    if (selected > m_editor.GetPlan().GetStepCount())
        return;
    InsertStepAt(std::max(selected, 0));
}

void DMPFunctionTree::OnInsertAtEnd()
{
    InsertStepAt(m_editor.GetPlan().GetStepCount());
}

void DMPFunctionTree::Close()
{
    m_editor.ForgetFunctionTree();
    DestroyWindow();
}

void DMPFunctionTree::PostNcDestroy()
{
    platform::EventLoop::Get().PostTask([self = this] { delete self; });
}
