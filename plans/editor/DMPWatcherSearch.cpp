#include "plans/editor/DMPWatcherSearch.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/MPWrapper.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "plans/editor/DMPStepDebugger.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"

#include <vector>

namespace watcher_search
{
namespace
{

const platform::DialogRegistration watcherSearchDialog([] {
    return platform::DialogTemplate(DMPWatcherSearch::IDD, "MP Watcher Search", CRect(0, 0, 300, 330))
        .Group("Specify Search Type: (Wildcard pattern matching supported: *  ?)")
        .Check(int(IDC_WATCH_TITLE_ON), "Step Title Text:")
        .Edit(int(IDC_WATCH_TITLE))
        .Check(int(IDC_WATCH_COMMENT_ON), "Step Comment:")
        .Edit(int(IDC_WATCH_COMMENT))
        .Check(int(IDC_WATCH_VALUE_ON), "Step Value:")
        .Edit(int(IDC_WATCH_VALUE))
        .Check(int(IDC_WATCH_TYPE_ON), "Step Type:")
        .Edit(int(IDC_WATCH_TYPE), ES_READONLY)
        .EndGroup()
        .Group("Select Step Type: (Wildcard pattern matching supported: *  ?)", 5433)
        .Static(-1, "Search:")
        .Edit(int(IDC_WATCH_FILTER))
        .Button(int(IDC_WATCH_EXPAND), "+")
        .Button(int(IDC_WATCH_COLLAPSE), "-")
        .Tree(int(IDC_WATCH_TREE))
        .EndGroup()
        .Button(int(IDC_WATCH_FIND_NEXT), "Find Next")
        .DefButton(IDOK, "Done")
        .Button(int(IDC_WATCH_DEF), "Def", WS_DISABLED);
});

const char* const watcherSearchPlacement = "DMPWatcherSearch";

} // namespace
} // namespace watcher_search

using namespace watcher_search;

DMPWatcherSearch::DMPWatcherSearch(ModelessDialogTracker* tracker)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_catalogue(std::make_unique<MPWrapper>())
{
    MapCommand(IDC_WATCH_FIND_NEXT, &DMPWatcherSearch::OnFindNext);
    MapCommand(IDC_WATCH_EXPAND, [this] { ExpandAll(true); });
    MapCommand(IDC_WATCH_COLLAPSE, [this] { ExpandAll(false); });
    MapCommand(IDC_WATCH_TYPE_ON, &DMPWatcherSearch::OnTypeCheck);
    MapControl(EN_CHANGE, IDC_WATCH_FILTER, &DMPWatcherSearch::OnFilterChanged);
    MapNotify(NM_DBLCLK, IDC_WATCH_TREE, &DMPWatcherSearch::OnTreeDblClk);
}

DMPWatcherSearch::~DMPWatcherSearch() = default;

void DMPWatcherSearch::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, int(IDC_WATCH_TITLE_ON), m_titleOn);
    DDX_Text(dx, int(IDC_WATCH_TITLE), m_titlePattern);
    DDX_Check(dx, int(IDC_WATCH_COMMENT_ON), m_commentOn);
    DDX_Text(dx, int(IDC_WATCH_COMMENT), m_commentPattern);
    DDX_Check(dx, int(IDC_WATCH_VALUE_ON), m_valueOn);
    DDX_Text(dx, int(IDC_WATCH_VALUE), m_valuePattern);
    DDX_Check(dx, int(IDC_WATCH_TYPE_ON), m_typeOn);
    DDX_Text(dx, int(IDC_WATCH_TYPE), m_typeName);
    DDX_Text(dx, int(IDC_WATCH_FILTER), m_treeFilter);
}

CTreeCtrl* DMPWatcherSearch::Tree() const
{
    return static_cast<CTreeCtrl*>(GetDlgItem(int(IDC_WATCH_TREE)));
}

BOOL DMPWatcherSearch::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CWnd* def = GetDlgItem(int(IDC_WATCH_DEF)))
        def->ShowWindow(SW_HIDE);
    FillTree();
    OnTypeCheck();
    return TRUE;
}

void DMPWatcherSearch::FillTree()
{
    CTreeCtrl* tree = Tree();
    if (!tree)
        return;
    m_catalogue->ClearCommandTreeHandles();
    tree->SetRedraw(FALSE);
    m_catalogue->FillCatalogTree(*tree, m_treeFilter);
    tree->SetRedraw(TRUE);
}

void DMPWatcherSearch::ExpandAll(bool expand)
{
    CTreeCtrl* tree = Tree();
    if (!tree)
        return;
    std::vector<HTREEITEM> pending{tree->GetRootItem()};
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        for (; item; item = tree->GetNextSiblingItem(item)) {
            if (HTREEITEM child = tree->GetChildItem(item)) {
                tree->Expand(item, expand ? TVE_EXPAND : TVE_COLLAPSE);
                pending.push_back(child);
            }
        }
    }
}

// The tree is drawn again only once every item is expanded.
void DMPWatcherSearch::OnFilterChanged()
{
    UpdateData(TRUE);
    CTreeCtrl* tree = Tree();
    if (!tree)
        return;
    m_catalogue->ClearCommandTreeHandles();
    tree->SetRedraw(FALSE);
    m_catalogue->FillCatalogTree(*tree, m_treeFilter);
    ExpandAll(true);
    tree->SetRedraw(TRUE);
}

void DMPWatcherSearch::OnTypeCheck()
{
    UpdateData(TRUE);
    for (UINT id : {IDC_WATCH_TREE, IDC_WATCH_FILTER, IDC_WATCH_EXPAND, IDC_WATCH_COLLAPSE})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(m_typeOn);
}

void DMPWatcherSearch::OnTreeDblClk(NMHDR*, LRESULT* result)
{
    *result = 0;
    CTreeCtrl* tree = Tree();
    if (!tree)
        return;
    const DWORD position = GetMessagePos();
    CPoint point(short(LOWORD(position)), short(HIWORD(position)));
    tree->ScreenToClient(&point);
    HTREEITEM item = tree->HitTest(point);
    if (!item)
        return;
    tree->SelectItem(item);
    const int node = int(tree->GetItemData(item));
    if (node < 0 || node >= m_catalogue->GetCatalogSize() || !m_catalogue->GetCatalogNode(node).IsCommand())
        return;
    UpdateData(TRUE);
    m_typeName = m_catalogue->GetCatalogNode(node).m_name;
    m_chosenCommand = m_catalogue->GetCatalogNode(node).m_id;
    UpdateData(FALSE);
}

void DMPWatcherSearch::OnFindNext()
{
    if (!m_watcher)
        return;
    UpdateData(TRUE);
    m_watcher->FindNext(m_titleOn != FALSE, m_titlePattern, m_commentOn != FALSE, m_commentPattern, m_valueOn != FALSE,
                        m_valuePattern, m_typeOn != FALSE, m_chosenCommand, m_blockCursor, m_rowCursor);
}

BOOL DMPWatcherSearch::DestroyWindow()
{
    m_catalogue->ClearCommandTreeHandles();
    return CDialog::DestroyWindow();
}

void DMPWatcherSearch::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", watcherSearchPlacement, this, 9);
}

void DMPWatcherSearch::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", watcherSearchPlacement, this, 9);
    CDialog::OnDestroy();
}

void DMPWatcherSearch::PostNcDestroy()
{
    platform::EventLoop::Get().PostTask([self = this] { delete self; });
}
