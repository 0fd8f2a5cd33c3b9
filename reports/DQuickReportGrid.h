#pragma once
// A quick report page of the report bar: the report of one job item as a grid, with a column of
// picture buttons for the item's report options, its own quick report, its inclusion in composite
// reports, a copy of the page, closing the other pages, one report of all pages and a picture of
// the 3-D view. The page refills lazily: it is marked stale when its item changes and rebuilds its
// grid when the bar posts it the refill message while it is the visible page.
#include "controls/HoverButton.h"
#include "controls/grid/CGridControl.h"
#include "reports/print/CGXPrintSupportDialog.h"
#include "res/resource.h"

class CollectionArray;
class CollectionIndex;
class CollectionRef;
class CollectionReportTemplates;
class CTDoc;
class DatabaseItem;

class DQuickReportGrid : public CGXPrintSupportDialog
{
    DECLARE_DYNAMIC(DQuickReportGrid)
public:
    static constexpr UINT IDD = IDD_QUICK_REPORT_GRID;
    // Posted to a stale page that is (or becomes) the visible one: it refills.
    static constexpr UINT WM_REFILL = 1850;

    // The item is not owned; the report list owns the page's temporary reports.
    DQuickReportGrid(DatabaseItem* item, CollectionReportTemplates* reportList);

    // A new page for the item, its window made and shown; null when the window could not be made.
    static DQuickReportGrid* Open(DatabaseItem* item, CollectionReportTemplates* reportList);

    bool ShowsItem(const DatabaseItem* item) const { return item && item == m_item; }
    // Whether the reference designates this page's item.
    bool RefersTo(const CollectionRef& reference) const;
    // Whether the page's item is an item of the collection.
    bool ShowsItemOfCollection(const CollectionIndex& collection) const;
    // Whether the item lay in the collection just removed from the database: its own reference still
    // names that collection's index but no longer leads to it.
    bool ShowsItemOfRemovedCollection(const CollectionRef& removed, const CollectionArray& database) const;
    void MarkForRefresh() { m_bNeedsRefresh = 1; }
    bool NeedsRefresh() const { return m_bNeedsRefresh != 0; }
    // The tab text: the item's job tree text, else the object's name, else "Quick Report".
    CString GetCaption() const;
    DatabaseItem* GetItem() const { return m_item; }
    CollectionReportTemplates* GetReportList() const { return m_reportList; }
    // Rebuilds the grid from a temporary report of the item; false when there is nothing to show.
    bool Refresh();
    CGridControl& GetGrid() { return m_grid; }
    HoverButton& GetCompositeButton() { return m_composite; }

    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    // Leaves the report bar's list and tab container before the window goes.
    BOOL DestroyWindow() override;

    void OnPrint(CPrintDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info) override;

protected:
    BOOL OnInitDialog() override;
    // Binds the group box and the seven buttons.
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override { DestroyWindow(); }
    void PostNcDestroy() override;
    // The grid fills the page beside the column of buttons (OnSize).
    bool PlacesItsControls() const override { return true; }
    void OnSize(UINT type, int cx, int cy) override;
    // The page stays hidden until the report bar has placed it.
    void OnWindowPosChanging(WINDOWPOS* pos) override;

private:
    LRESULT OnRefill(WPARAM, LPARAM);
    void OnReportOptions();
    void OnQuickReport();
    void OnToggleComposite();
    void OnNewTab();
    void OnCloseOtherTabs();
    void OnReportAllTabs();
    void OnCaptureView();
    CTDoc* GetDocument() const;

    CButton m_buttonFrame;
    CGridControl m_grid;
    HoverButton m_options;
    HoverButton m_quickReport;
    HoverButton m_allTabs;
    HoverButton m_newTab;
    HoverButton m_closeOthers;
    HoverButton m_captureView;
    HoverButton m_composite;
    DatabaseItem* m_item;
    CollectionReportTemplates* m_reportList;
    BYTE m_bNeedsRefresh = 0;
    BYTE m_bFirstPlacement = 1;
};
