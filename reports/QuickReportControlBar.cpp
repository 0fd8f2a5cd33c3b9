/*
 * Keeps a list of page windows apart from the tab container that shows them; closing takes a page
 * off the list before its window is destroyed. The closing methods differ only in the test they
 * hand to ClosePagesWhere, and the refreshing ones end in RefreshPage. The container is not stored
 * but found through the first listed page, so an empty list means no container.
 * CollectPageReferences and RestorePages form a pair that notes the open tabs and opens them
 * again.
 */
#include "reports/QuickReportControlBar.h"

#include "app/CMainFrame.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionRef.h"
#include "document/database/DatabaseItem.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/docking/CExtTabPageContainerWnd.h"
#include "reports/DQuickReportGrid.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(QuickReportControlBar, CVXControlBar)

std::vector<DQuickReportGrid*> QuickReportControlBar::GetPages() const
{
    std::vector<DQuickReportGrid*> pages;
    for (CWnd* window : m_pages)
        if (auto* grid = dynamic_cast<DQuickReportGrid*>(window))
            pages.push_back(grid);
    return pages;
}

// A null page and a page already listed are ignored, so a window stands in the list at most once.
void QuickReportControlBar::AddPage(CWnd* page)
{
    if (page && std::ranges::find(m_pages, page) == m_pages.end())
        m_pages.push_back(page);
}

bool QuickReportControlBar::RemovePage(const CWnd* page)
{
    return std::erase(m_pages, page) > 0;
}

void QuickReportControlBar::OnTimer(UINT_PTR id)
{
    if (id != kEmptyTimer) {
        CVXControlBar::OnTimer(id);
        return;
    }
    KillTimer(kEmptyTimer);
    // The grid pages are closed while the list is still filled, because FindContainer needs its
    // first entry; after a clear it would find no container.
    if (CExtTabPageContainerWnd* container = FindContainer())
        ClosePagesWhere(*container, [](DQuickReportGrid&) { return true; });
    m_pages.clear();
}

bool QuickReportControlBar::RemovePageByWindow(HWND window)
{
    for (CWnd* page : m_pages)
        if (page->m_hWnd == window)
            return RemovePage(page);
    return false;
}

bool QuickReportControlBar::KeepOnlyPage(DQuickReportGrid* page)
{
    // A copy, because RemovePage shrinks m_pages while the loop runs.
    const std::vector<CWnd*> pages = m_pages;
    if (std::ranges::find(pages, page) == pages.end())
        return false;
    for (CWnd* other : pages)
        if (other != page)
            RemovePage(other);
    return true;
}

void QuickReportControlBar::DestroyAllPages()
{
    // The swap empties the list before the first window goes, so code that runs during destruction
    // sees no listed page and cannot disturb this loop.
    std::vector<CWnd*> pages;
    pages.swap(m_pages);
    for (CWnd* page : pages)
        if (IsWindow(page->m_hWnd))
            page->DestroyWindow();
}

bool QuickReportControlBar::ClosePagesWhere(CExtTabPageContainerWnd& container,
                                            const std::function<bool(DQuickReportGrid&)>& closes)
{
    bool closed = false;
    // GetPages returns a vector of its own, so RemovePage may change m_pages inside the loop.
    for (DQuickReportGrid* page : GetPages()) {
        if (!closes(*page))
            continue;
        RemovePage(page);
        // A page found among the tabs goes through the container, so that its tab disappears too;
        // a negative index leaves only the window to destroy.
        const int tab = container.PageFind(page);
        if (tab >= 0)
            container.PageRemove(tab, true);
        else if (IsWindow(page->m_hWnd))
            page->DestroyWindow();
        closed = true;
    }
    return closed;
}

bool QuickReportControlBar::ClosePagesOfItem(const DatabaseItem* item, CExtTabPageContainerWnd& container)
{
    return ClosePagesWhere(container, [item](DQuickReportGrid& page) { return page.ShowsItem(item); });
}

bool QuickReportControlBar::ClosePagesOfReference(const CollectionRef& reference, CExtTabPageContainerWnd& container)
{
    return ClosePagesWhere(container, [&reference](DQuickReportGrid& page) { return page.RefersTo(reference); });
}

bool QuickReportControlBar::CloseReportsOfCollection(const CollectionRef& collection,
                                                      CExtTabPageContainerWnd& container)
{
    return ClosePagesWhere(container, [&collection](DQuickReportGrid& page) {
        return page.ShowsItemOfCollection(collection.GetCollectionIndex());
    });
}

bool QuickReportControlBar::ClosePagesOfRemovedCollection(const CollectionRef& removed,
                                                         const CollectionArray& database,
                                                         CExtTabPageContainerWnd& container)
{
    return ClosePagesWhere(container, [&](DQuickReportGrid& page) {
        return page.ShowsItemOfRemovedCollection(removed, database);
    });
}

bool QuickReportControlBar::RefreshPagesOfItem(const DatabaseItem* item)
{
    bool stale = false;
    for (DQuickReportGrid* page : GetPages())
        if (page->ShowsItem(item)) {
            page->MarkForRefresh();
            // RefreshPage stands left of the ||: the other way round, the first stale page would
            // keep the later ones from being refreshed.
            stale = RefreshPage(page) || stale;
        }
    return stale;
}

bool QuickReportControlBar::RefreshAllPages(bool force)
{
    bool stale = false;
    for (DQuickReportGrid* page : GetPages()) {
        if (force)
            page->MarkForRefresh();
        stale = RefreshPage(page) || stale;
    }
    return stale;
}

// The answer tells that the page was stale, not that it was refilled: without a container or
// behind another tab it is still true.
bool QuickReportControlBar::RefreshPage(DQuickReportGrid* page)
{
    if (!page->NeedsRefresh())
        return false;
    auto* container = dynamic_cast<CExtTabPageContainerWnd*>(page->GetParent());
    if (!container)
        return true;
    const int tab = container->PageFind(page);
    if (tab >= 0 && tab == container->PageSelectionGet()) {
        page->PostMessage(DQuickReportGrid::WM_REFILL);
        container->PageTextSet(tab, page->GetCaption());
    }
    return true;
}

CExtTabPageContainerWnd* QuickReportControlBar::FindContainer() const
{
    return m_pages.empty() ? nullptr : dynamic_cast<CExtTabPageContainerWnd*>(m_pages.front()->GetParent());
}

void QuickReportControlBar::CollectPageReferences(BKWObArray<CollectionRef>& list, int& selected) const
{
    list.DeleteAll();
    selected = -1;
    CExtTabPageContainerWnd* container = FindContainer();
    if (!container)
        return;
    selected = container->PageSelectionGet();
    const std::vector<DQuickReportGrid*> pages = GetPages();
    // Walking the tabs rather than m_pages gives the order on screen; a tab whose window is no
    // listed grid is passed over.
    for (int tab = 0; tab < container->PageGetCount(); ++tab) {
        auto page = std::ranges::find(pages, container->PageHwndGet(tab));
        CollectionRef* reference = nullptr;
        if (page != pages.end() && (*page)->GetItem() && (*page)->GetItem()->NewRef(reference) && reference)
            list.Add(reference);
    }
}

void QuickReportControlBar::RestorePages(const BKWObArray<CollectionRef>& list, int selected)
{
    CMainFrame* frame = GetMainFrame();
    CTDoc* document = frame ? frame->GetJobDocument() : nullptr;
    if (!document)
        return;
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        if (DatabaseItem* item = document->GetDatabase().GetItem(list.GetAt(i)))
            frame->ShowQuickReport(item, document, false, false);
    // Looked up only now, since the bar may have had no page, and so no container, before the
    // loop. With 3 tabs an index of 2 selects the last one and 3 is ignored.
    CExtTabPageContainerWnd* container = FindContainer();
    if (selected != -1 && container && selected < container->PageGetCount())
        container->PageSelectionSet(selected);
}

void QuickReportControlBar::CollectPageItems(BKWObArray<DatabaseItem>& items) const
{
    // RemoveAll, where CollectPageReferences uses DeleteAll: these items are not the list's own
    // and must outlive it.
    items.RemoveAll();
    CExtTabPageContainerWnd* container = FindContainer();
    if (!container)
        return;
    const std::vector<DQuickReportGrid*> pages = GetPages();
    for (int tab = 0; tab < container->PageGetCount(); ++tab) {
        auto page = std::ranges::find(pages, container->PageHwndGet(tab));
        if (page != pages.end() && (*page)->GetItem())
            items.Add((*page)->GetItem());
    }
}
