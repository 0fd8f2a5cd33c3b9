/*
 * Puts quick-report pages into the frame's report bar and takes them out again. Each page added
 * here is registered twice, as a page of m_pReportBar and as a tab of m_pReportTabs, so adding and
 * closing must touch both. Opening runs from ShowQuickReport, which makes the grid and picks a
 * title, to AddReportBarPage, which registers it. Closing by item or collection is passed to the
 * bar together with the tabs. The last handlers show, hide and update the report bar and the GDT
 * bar.
 */
#include "app/CMainFrame.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionRef.h"
#include "document/database/DatabaseItem.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTAnnotationControlBar.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CTreeCtrl.h"
#include "reports/DQuickReportGrid.h"
#include "reports/QuickReportControlBar.h"
#include "reports/QuickReportTabPageContainer.h"

void CMainFrame::ClearReportBar(bool hide)
{
    // Tab 0 is removed again and again because the remaining tabs move down. The tabs go first, so
    // none is left pointing at a window that DestroyAllPages has destroyed.
    while (m_pReportTabs->PageGetCount() > 0)
        m_pReportTabs->PageRemove(0);
    m_pReportBar->DestroyAllPages();
    if (hide)
        m_pReportBar->ShowWindow(SW_HIDE);
}

bool CMainFrame::ShowQuickReport(DatabaseItem& item, bool replaceSelected, bool select)
{
    return ShowQuickReport(&item, nullptr, replaceSelected, select);
}

bool CMainFrame::ShowQuickReport(DatabaseItem* item, CTDoc* job, bool replaceSelected, bool select)
{
    // An item without a report table gets no page; the result is false and the bar stays as it
    // was.
    if (!item || !item->HasReportTable())
        return false;
    // A null job means the frame's own job document. With no document or no active collection the
    // grid is opened without report templates.
    CTDoc* document = job ? job : GetJobDocument();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    DQuickReportGrid* page = DQuickReportGrid::Open(item, active ? &active->GetReportTemplates() : nullptr);
    if (!page)
        return false;
    // The title is the item's label in the tree if it has one, otherwise the name of a Blob,
    // otherwise the translated general text.
    CString title;
    CTreeCtrl* tree = DatabaseItem::GetTreeCtrl();
    if (item->GetTreeItem() && tree)
        title = tree->GetItemText(item->GetTreeItem());
    else if (auto* object = dynamic_cast<Blob*>(item))
        title = object->GetName();
    else
        title = BKWLang.Get("Quick Report");
    return AddReportBarPage(page, title, replaceSelected, select);
}

bool CMainFrame::AddReportBarPage(CWnd* page, const CString& title, bool replaceSelected, bool select)
{
    // A new tab is selected only while the bar is shown, even if the caller asks for selection.
    const bool selectIt = select && IsReportBarShown();
    m_pReportBar->AddPage(page);
    if (page->GetParent() != m_pReportTabs.get())
        page->SetParent(m_pReportTabs.get());
    // Stays -1 unless a tab is replaced. With tabs 0, 1, 2 and tab 1 selected, tab 1 is removed
    // and the new page goes in at 1.
    int position = -1;
    const int selected = m_pReportTabs->PageSelectionGet();
    if (replaceSelected && m_pReportTabs->PageGetCount() > 0 && selected >= 0) {
        // The old window must be read from its tab before PageRemove takes that tab away.
        if (CWnd* old = m_pReportTabs->PageHwndGet(selected))
            m_pReportBar->RemovePageByWindow(old->m_hWnd);
        m_pReportTabs->PageRemove(selected, true);
        position = selected;
    }
    m_pReportTabs->PageInsert(page, title, 0, position, selectIt);
    return true;
}

bool CMainFrame::CloseReportBarPage(int index)
{
    // The tab goes only if the bar has given up the page, which keeps the two in step.
    CWnd* page = m_pReportTabs->PageHwndGet(index);
    const bool closed = page && m_pReportBar->RemovePageByWindow(page->m_hWnd);
    if (closed)
        m_pReportTabs->PageRemove(index, true);
    // Tested even when nothing was closed: a bar without tabs is hidden in either case.
    if (m_pReportTabs->PageGetCount() == 0)
        m_pReportBar->ShowWindow(SW_HIDE);
    return closed;
}

bool CMainFrame::CloseQuickReportsOfItem(DatabaseItem& item)
{
    return m_pReportBar->ClosePagesOfItem(&item, *m_pReportTabs);
}

bool CMainFrame::CloseQuickReportsOfRemovedCollection(const CollectionRef& removed, const CollectionArray& database)
{
    return m_pReportBar->ClosePagesOfRemovedCollection(removed, database, *m_pReportTabs);
}

bool CMainFrame::CloseQuickReportsOfCollection(const CollectionRef& reference)
{
    return m_pReportBar->CloseReportsOfCollection(reference, *m_pReportTabs);
}

void CMainFrame::RefreshQuickReportsOfItem(DatabaseItem& item) { m_pReportBar->RefreshPagesOfItem(&item); }

bool CMainFrame::RefreshAllQuickReports(bool reread) { return m_pReportBar->RefreshAllPages(reread); }

bool CMainFrame::CollectQuickReportPages(BKWObArray<CollectionRef>& items, int& selected)
{
    m_pReportBar->CollectPageReferences(items, selected);
    return true;
}

void CMainFrame::RestoreQuickReportPages(const BKWObArray<CollectionRef>& items, int selected)
{
    m_pReportBar->RestorePages(items, selected);
}

void CMainFrame::OnItemReleased(DatabaseItem* item)
{
    // The item's pages are closed on its release, since they report on it.
    if (item)
        CloseQuickReportsOfItem(*item);
}

void CMainFrame::OnToggleReportBar() { m_pReportBar->ShowWindow(IsReportBarShown() ? SW_HIDE : SW_SHOW); }

void CMainFrame::OnUpdateToggleReportBar(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(IsReportBarShown());
}

void CMainFrame::OnToggleGDTBar() { m_pGDTBar->ShowWindow(IsGDTBarShown() ? SW_HIDE : SW_SHOW); }

void CMainFrame::OnUpdateToggleGDTBar(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(IsGDTBarShown());
}

bool CMainFrame::IsGDTBarShown() const { return m_pGDTBar->IsShownOrAutoHidden(); }

void CMainFrame::OnPresetViewsChanged() { m_pGDTTools->UpdateViewList(); }
