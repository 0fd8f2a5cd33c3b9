#pragma once
// The report bar: the docking bar that shows quick reports as tab pages. It lists its pages in the
// order they were added (the tab order may differ once tabs are moved); the list does not own them.
#include "controls/CVXControlBar.h"

#include <functional>
#include <vector>

class CExtTabPageContainerWnd;
class CollectionArray;
class CollectionRef;
class DatabaseItem;
class DQuickReportGrid;
template <class T> class BKWObArray;

class QuickReportControlBar : public CVXControlBar {
    DECLARE_DYNAMIC(QuickReportControlBar)
public:
    // A page window: a quick report grid or another report window.
    void AddPage(CWnd* page);
    // Takes the first listed page of that window off the list; false when none.
    bool RemovePageByWindow(HWND window);
    // With the page listed, every other page leaves the list (the caller removes their tabs);
    // otherwise nothing changes and the answer is false.
    bool KeepOnlyPage(DQuickReportGrid* page);
    void DestroyAllPages();
    // The pages that show the item, resp. whose item the reference addresses, leave the list and
    // the container and are destroyed; true when any did.
    bool ClosePagesOfItem(const DatabaseItem* item, CExtTabPageContainerWnd& container);
    bool ClosePagesOfReference(const CollectionRef& reference, CExtTabPageContainerWnd& container);
    // The same for the pages that show an item of the reference's collection.
    bool CloseReportsOfCollection(const CollectionRef& collection, CExtTabPageContainerWnd& container);
    // The same for the pages of the items of a collection just removed from the database.
    bool ClosePagesOfRemovedCollection(const CollectionRef& removed, const CollectionArray& database,
                                       CExtTabPageContainerWnd& container);
    // Marks stale and refreshes the pages that show the item; true when any page was stale.
    bool RefreshPagesOfItem(const DatabaseItem* item);
    // With force every page is marked stale; then every page refreshes. True when any was stale.
    bool RefreshAllPages(bool force);
    // A stale page that is selected in its container is posted its refill and its tab takes the
    // page's title; a stale page elsewhere refills when it is selected. Whether it was stale.
    bool RefreshPage(DQuickReportGrid* page);
    // The items of the pages in tab order, as typed references (items that make none are left
    // out), and the selected page index (-1 without pages).
    void CollectPageReferences(BKWObArray<CollectionRef>& list, int& selected) const;
    // Opens a page for each item of the list through the main frame, then selects the tab of that
    // index when it is not -1 and within the tabs.
    void RestorePages(const BKWObArray<CollectionRef>& list, int selected);
    // The items of all pages in tab order; the list does not own them.
    void CollectPageItems(BKWObArray<DatabaseItem>& items) const;

    // The pages that are quick report grids.
    std::vector<DQuickReportGrid*> GetPages() const;

    // The bar's timer kEmptyTimer: stopped; every page leaves the tab container, destroyed, and the
    // list empties. Nothing of the program starts that timer.
    static constexpr UINT_PTR kEmptyTimer = 10;
    void OnTimer(UINT_PTR id) override;

private:
    // True when the page was listed; it is not destroyed.
    bool RemovePage(const CWnd* page);
    // The tab container the pages live in, found through the first page.
    CExtTabPageContainerWnd* FindContainer() const;
    bool ClosePagesWhere(CExtTabPageContainerWnd& container, const std::function<bool(DQuickReportGrid&)>& closes);

    // The page windows in the order they were added; the pages delete themselves.
    std::vector<CWnd*> m_pages;
};
