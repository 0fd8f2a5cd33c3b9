/*
 * Shows the report table of one database item as a tab page of the report bar, with a column of
 * picture buttons that act on the item or on the tabs. Open creates the window, and the caller
 * then adds it to the bar; from there the page owns itself and is deleted in PostNcDestroy.
 * Filling is deferred: OnInitDialog only sets m_bNeedsRefresh, and the first WM_REFILL runs
 * Refresh. The item is only pointed to, so the reference queries let others find the pages that
 * show a given item or collection.
 */
#include "reports/DQuickReportGrid.h"

#include "app/CMainFrame.h"
#include "controls/grid/GridCellControls.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionRef.h"
#include "document/database/DatabaseItem.h"
#include "document/database/items/CollectionPictures.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeatureCheckRef.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/PictureItem.h"
#include "objects/PictureRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/CDibSection.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/docking/CExtTabPageContainerWnd.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"
#include "reports/QuickReportControlBar.h"
#include "reports/QuickReportTabPageContainer.h"
#include "reports/VXReport.h"
#include "reports/grid/SimpleTableReportGridHandler.h"
#include "view/CTView.h"

#include <memory>

namespace
{
// Owner-drawn buttons are not painted by Windows, which leaves the drawing to the HoverButton
// members attached in DoDataExchange.
constexpr DWORD kPictureButton = BS_OWNERDRAW;

const platform::DialogRegistration quickReportPage([] {
    return platform::DialogTemplate(DQuickReportGrid::IDD, "", CRect(0, 0, 480, 196))
        .WithStyle(WS_CHILD)
        .Button(IDC_QR_CAPTURE_VIEW, "Cam", kPictureButton, CRect(15, 7, 33, 21))
        .Control(platform::ControlKind::GroupBox, IDC_QR_BUTTON_FRAME, "", 0, CRect(7, 20, 39, 67))
        .Button(IDC_QR_OPTIONS, "Opt", kPictureButton, CRect(15, 29, 33, 43))
        .Button(IDC_QR_COMPOSITE, "QC", kPictureButton, CRect(15, 45, 33, 59))
        .Button(IDC_QR_QUICK_REPORT, "QR", kPictureButton, CRect(6, 69, 24, 83))
        .Button(IDC_QR_ALL_TABS, "ALL", kPictureButton, CRect(24, 69, 42, 83))
        .Button(IDC_QR_NEW_TAB, "Tab", kPictureButton, CRect(6, 86, 24, 100))
        .Button(IDC_QR_CLOSE_OTHERS, "Cls", kPictureButton, CRect(24, 86, 42, 100))
        .Custom(IDC_QR_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(47, 7, 473, 189))
        .DefButton(IDC_QR_DEFAULT, "DEFAULT", 0, CRect(15, 166, 65, 180));
});

// The tool row's pictures: three frames side by side (normal, pressed, hot) of a small face with the
// button's label, on magenta that the buttons leave out. The greys are the 3-D greys, which take
// the system's colours when the buttons load them.
constexpr int kToolFrameWidth = 18;
// A frame is 18 by 14 pixels, the same numbers as the button sizes in the template above, and a
// whole picture is 54 by 14.
constexpr int kToolFrameHeight = 14;

// Paints the whole strip magenta first, then each face one pixel inside its frame, so a magenta
// rim remains around it. Frame 1, for example, covers x 18 to 36 and its face x 19 to 35.
void PaintToolFrames(CDC& dc, const char* label)
{
    dc.FillSolidRect(0, 0, 3 * kToolFrameWidth, kToolFrameHeight, RGB(255, 0, 255));
    LOGFONT small;
    // A negative height asks for the character height rather than the cell height, which includes
    // internal leading.
    small.lfHeight = -8;
    small.lfWeight = FW_BOLD;
    CFont font;
    font.CreateFontIndirect(&small);
    dc.SelectObject(&font);
    // Without this, the text would paint its own background box over the face.
    dc.SetBkMode(TRANSPARENT);
    for (int frame = 0; frame < 3; ++frame) {
        const CRect face(frame * kToolFrameWidth + 1, 1, (frame + 1) * kToolFrameWidth - 1, kToolFrameHeight - 1);
        dc.FillSolidRect(&face, frame == 2 ? RGB(204, 228, 247) : RGB(192, 192, 192));
        // Light above and dark below looks raised; the pressed frame swaps them to look sunken,
        // and the hot frame has a flat blue edge.
        if (frame == 0)
            dc.Draw3dRect(&face, RGB(223, 223, 223), RGB(128, 128, 128));
        else if (frame == 1)
            dc.Draw3dRect(&face, RGB(128, 128, 128), RGB(255, 255, 255));
        else
            dc.Draw3dRect(&face, RGB(0, 120, 215), RGB(0, 120, 215));
        CRect text = face;
        // Moves the label one pixel right and down, so that it seems to sink with the button.
        if (frame == 1)
            text.OffsetRect(1, 1);
        dc.SetTextColor(frame == 2 ? RGB(0, 60, 120) : RGB(0, 0, 0));
        dc.DrawText(label, &text, DT_CENTER | DT_SINGLELINE);
    }
}

// Ties a bitmap id to the function that paints it. The lambda keeps only the label's pointer, so
// the label must live as long as the registration; the string literals used below do.
struct ToolPicture {
    platform::BitmapRegistration registration;
    ToolPicture(UINT bitmap, const char* label)
        : registration(bitmap, 3 * kToolFrameWidth, kToolFrameHeight, [label](CDC& dc) { PaintToolFrames(dc, label); })
    {
    }
};

const ToolPicture toolPictures[] = {
    {IDB_QR_OPTIONS, "Opt"},     {IDB_QR_QUICK_REPORT, "QR"}, {IDB_QR_NEW_TAB, "Tab"},
    {IDB_QR_COMPOSITE, "QC"},    {IDB_QR_CLOSE_OTHERS, "Cls"}, {IDB_QR_ALL_TABS, "ALL"},
    {IDB_QR_CAPTURE_VIEW, "Cam"},
};

// Message the page ignores, answering its second parameter.
constexpr UINT kIgnoredMessage = 1046;

// The report bar and its tab container that hold the page, when it is one of their pages.
QuickReportControlBar* OwningBar(const CWnd& page, CExtTabPageContainerWnd*& container)
{
    // Set even when the result is null: a page may sit in a tab container that no report bar
    // holds, and DestroyWindow relies on getting that container. A page without a parent yields
    // null for both.
    container = dynamic_cast<CExtTabPageContainerWnd*>(page.GetParent());
    return container ? dynamic_cast<QuickReportControlBar*>(container->GetParent()) : nullptr;
}
} // namespace

IMPLEMENT_DYNAMIC(DQuickReportGrid, CGXPrintSupportDialog)

DQuickReportGrid::DQuickReportGrid(DatabaseItem* item, CollectionReportTemplates* reportList)
    : CGXPrintSupportDialog(IDD), m_item(item), m_reportList(reportList)
{
    MapCommand(IDC_QR_OPTIONS, &DQuickReportGrid::OnReportOptions);
    MapCommand(IDC_QR_QUICK_REPORT, &DQuickReportGrid::OnQuickReport);
    MapCommand(IDC_QR_COMPOSITE, &DQuickReportGrid::OnToggleComposite);
    MapCommand(IDC_QR_NEW_TAB, &DQuickReportGrid::OnNewTab);
    MapCommand(IDC_QR_CLOSE_OTHERS, &DQuickReportGrid::OnCloseOtherTabs);
    MapCommand(IDC_QR_ALL_TABS, &DQuickReportGrid::OnReportAllTabs);
    MapCommand(IDC_QR_CAPTURE_VIEW, &DQuickReportGrid::OnCaptureView);
    MapMessage(WM_REFILL, &DQuickReportGrid::OnRefill);
    MapMessage(kIgnoredMessage, std::function<LRESULT(WPARAM, LPARAM)>([](WPARAM, LPARAM second) {
                   return LRESULT(second);
               }));
    m_composite.SetToggled(m_item && m_item->IsInCompositeReport());
}

DQuickReportGrid* DQuickReportGrid::Open(DatabaseItem* item, CollectionReportTemplates* reportList)
{
    // Holds the page until its window exists, so a failed creation returns null without handing
    // out a page. Without a main frame the window is created with no parent.
    auto page = std::make_unique<DQuickReportGrid>(item, reportList);
    CMainFrame* frame = GetMainFrame();
    CWnd* parent = frame ? static_cast<CWnd*>(&frame->GetReportTabs()) : nullptr;
    if (!DlgFontCode::PreModelessWithFont(page.get(), IDD, parent))
        return nullptr;
    page->ShowWindow(SW_SHOW);
    // The window owns the page from here: it deletes itself when destroyed.
    return page.release();
}

BOOL DQuickReportGrid::OnInitDialog()
{
    CGXPrintSupportDialog::OnInitDialog();
    BKWLang.Translate(this);

    // The default button only takes Enter; it is never shown.
    if (CWnd* enter = GetDlgItem(IDC_QR_DEFAULT))
        enter->ShowWindow(SW_HIDE);

    // The grid has to be attached to its control before the calls below configure it.
    m_grid.SubclassDlgItem(IDC_QR_GRID, this);
    m_grid.Initialize();
    m_grid.m_toolTips = true;
    m_grid.EnableUndo(false);
    m_grid.m_pOwner = this;
    m_grid.SetRowCount(1);
    // Zero sizes hide the header column and the header row.
    m_grid.SetColWidth(0, 0);
    m_grid.SetRowHeight(0, 0);
    // Arial, or the language's font where Arial lacks its letters.
    const CString face =
        BKWLang.GetFontName() == CString("Lucida Sans Unicode") ? BKWLang.GetFontName() : CString("Arial");
    m_grid.StandardStyle().SetControl(CGXStyle::ControlStatic).SetFaceName(face).SetHorizontalAlignment(CGXStyle::AlignRight);
    m_grid.ShowGridLines(false);
    m_grid.OnInitialUpdate();
    m_grid.RegisterCellControls();
    // Makes the image cell type known to the grid before Refresh can fill it with a report that
    // uses pictures.
    m_grid.RegisterControl(CGridControl::kImageCell, new CGridImageCtrl(&m_grid));
    m_grid.GetProperties().SetColor(CGXProperties::kBackgroundColor, RGB(255, 255, 255));

    // The entries refer to the member buttons themselves, so the loop loads pictures and tips into
    // the real controls. A new button needs an entry here, a line in DoDataExchange, a template
    // entry, a picture and a mapped command.
    const struct {
        HoverButton& button;
        UINT id;
        UINT bitmap;
        const char* tip;
    } buttons[] = {
        {m_options, IDC_QR_OPTIONS, IDB_QR_OPTIONS, "Current Object Report Options"},
        {m_quickReport, IDC_QR_QUICK_REPORT, IDB_QR_QUICK_REPORT, "Quick Report"},
        {m_newTab, IDC_QR_NEW_TAB, IDB_QR_NEW_TAB, "New Report Tab"},
        {m_composite, IDC_QR_COMPOSITE, IDB_QR_COMPOSITE, "Include Current Object in Composite Report"},
        {m_closeOthers, IDC_QR_CLOSE_OTHERS, IDB_QR_CLOSE_OTHERS, "Close All Tabs Except Current"},
        {m_allTabs, IDC_QR_ALL_TABS, IDB_QR_ALL_TABS, "Generate Quick Report from Tab Order"},
        {m_captureView, IDC_QR_CAPTURE_VIEW, IDB_QR_CAPTURE_VIEW, "Capture Current View"},
    };
    for (const auto& each : buttons) {
        each.button.LoadBitmap(each.bitmap);
        each.button.SetToolTipText(BKWLang.Get(each.tip));
    }
    m_composite.SetToggleMode(true);
    // Shows the item's present state; a page without an item shows the button as off.
    m_composite.SetToggled(m_item && m_item->IsInCompositeReport());

    // The table is not built here: OnRefill does it when the page first gets WM_REFILL, which
    // keeps opening a page cheap.
    m_bNeedsRefresh = 1;
    // FALSE tells Windows not to move the focus to the first control, so opening a page does not
    // take it from where it is.
    return FALSE;
}

BOOL DQuickReportGrid::Create(UINT templateId, CWnd* parent)
{
    return CGXPrintSupportDialog::Create(templateId, parent);
}

void DQuickReportGrid::DoDataExchange(CDataExchange* dx)
{
    CGXPrintSupportDialog::DoDataExchange(dx);
    // The frame is attached too, although it does nothing itself: OnSize measures it to place the
    // grid.
    DDX_Control(dx, IDC_QR_BUTTON_FRAME, m_buttonFrame);
    DDX_Control(dx, IDC_QR_OPTIONS, m_options);
    DDX_Control(dx, IDC_QR_QUICK_REPORT, m_quickReport);
    DDX_Control(dx, IDC_QR_ALL_TABS, m_allTabs);
    DDX_Control(dx, IDC_QR_NEW_TAB, m_newTab);
    DDX_Control(dx, IDC_QR_CLOSE_OTHERS, m_closeOthers);
    DDX_Control(dx, IDC_QR_CAPTURE_VIEW, m_captureView);
    DDX_Control(dx, IDC_QR_COMPOSITE, m_composite);
}

void DQuickReportGrid::OnSize(UINT type, int cx, int cy)
{
    CGXPrintSupportDialog::OnSize(type, cx, cy);
    // Sizes can arrive while the dialog is still being created, before these two controls are
    // attached.
    if (!m_grid.GetSafeHwnd() || !m_buttonFrame.GetSafeHwnd())
        return;
    CRect box;
    // The rectangle comes in screen coordinates and must be converted before it can position a
    // child. With the frame ending at x = 60 and a client area of 700 by 300, the grid starts at
    // 68, is 627 wide and 280 high, and leaves 5 pixels on the right and 10 below.
    m_buttonFrame.GetWindowRect(&box);
    ScreenToClient(&box);
    const int left = box.right + 8;
    m_grid.MoveWindow(left, 10, cx - left - 5, cy - 20);
    m_grid.Invalidate();
}

void DQuickReportGrid::OnWindowPosChanging(WINDOWPOS* pos)
{
    // Removes the show request from the first placement only, so that move cannot make the page
    // visible; later ones pass unchanged. The flag has to be cleared before the base class handles
    // the position.
    if (m_bFirstPlacement) {
        pos->flags &= ~SWP_SHOWWINDOW;
        m_bFirstPlacement = 0;
    }
    CGXPrintSupportDialog::OnWindowPosChanging(pos);
}

BOOL DQuickReportGrid::DestroyWindow()
{
    // Bar and container must drop the page while its window still exists, because the parent chain
    // and m_hWnd are needed to find it.
    CExtTabPageContainerWnd* container = nullptr;
    if (QuickReportControlBar* bar = OwningBar(*this, container))
        bar->RemovePageByWindow(m_hWnd);
    if (container)
        if (const int tab = container->PageFind(this); tab >= 0)
            container->PageRemove(tab, false);
    return CGXPrintSupportDialog::DestroyWindow();
}

// Runs as the last step of the window's destruction. The page must therefore have been created
// with new, as Open does, and nothing may touch its members after the delete.
void DQuickReportGrid::PostNcDestroy()
{
    CGXPrintSupportDialog::PostNcDestroy();
    delete this;
}

namespace
{
// Whether the item is of the kind and its own reference of that kind equals the reference.
template <class Item, class Ref>
bool HasReference(const DatabaseItem& item, const CollectionRef& reference, Ref (Item::*own)() const)
{
    // Both the item and the reference must be of this kind before they are compared. A mismatch
    // simply gives false, so RefersTo can try one kind after another.
    const auto* typed = dynamic_cast<const Item*>(&item);
    const auto* ref = dynamic_cast<const Ref*>(&reference);
    return typed && ref && (typed->*own)() == *ref;
}

// Whether the item is of the kind and its own reference of that kind is in the removed collection's
// place without leading back to the item.
template <class Item, class Ref>
bool WasIn(const DatabaseItem& item, const CollectionRef& removed, const CollectionArray& database,
           Ref (Item::*own)() const)
{
    const auto* typed = dynamic_cast<const Item*>(&item);
    if (!typed)
        return false;
    const Ref ref = (typed->*own)();
    // A matching index alone is not enough, since the place may now belong to another collection.
    // If the item's reference says collection 2 and the database still finds this very item there,
    // the item is alive and the answer is false; if it finds another item or none, the answer is
    // true.
    return ref.GetCollectionIndex() == removed.GetCollectionIndex() && database.GetItem(&ref) != &item;
}

// Whether the item is of the kind and its own reference of that kind names the collection.
template <class Item, class Ref>
bool IsIn(const DatabaseItem& item, const CollectionIndex& collection, Ref (Item::*own)() const)
{
    const auto* typed = dynamic_cast<const Item*>(&item);
    // Compares the index alone, without looking the item up in the database.
    return typed && (typed->*own)().GetCollectionIndex() == collection;
}
} // namespace

// Tries the kinds in turn and stops at the first match. A page without an item answers false.
bool DQuickReportGrid::ShowsItemOfRemovedCollection(const CollectionRef& removed,
                                                    const CollectionArray& database) const
{
    return m_item && (WasIn(*m_item, removed, database, &Blob::GetRef) ||
                      WasIn(*m_item, removed, database, &DatumBase::GetDatumRef) ||
                      WasIn(*m_item, removed, database, &FeatureCheckBase::GetFeatureCheckRef) ||
                      WasIn(*m_item, removed, database, &PictureItem::GetRef) ||
                      WasIn(*m_item, removed, database, &Relationship::GetRef) ||
                      WasIn(*m_item, removed, database, &Instrument::GetRef));
}

// An item of a kind not listed here gives false, so a new kind of reportable item needs its own
// line, here and in RefersTo.
bool DQuickReportGrid::ShowsItemOfCollection(const CollectionIndex& collection) const
{
    return m_item && (IsIn(*m_item, collection, &Blob::GetRef) || IsIn(*m_item, collection, &DatumBase::GetDatumRef) ||
                      IsIn(*m_item, collection, &FeatureCheckBase::GetFeatureCheckRef) ||
                      IsIn(*m_item, collection, &CalloutPageView::MakeRef) ||
                      IsIn(*m_item, collection, &PictureItem::GetRef) ||
                      IsIn(*m_item, collection, &Relationship::GetRef) ||
                      IsIn(*m_item, collection, &Instrument::GetRef));
}

bool DQuickReportGrid::RefersTo(const CollectionRef& reference) const
{
    return m_item && (HasReference(*m_item, reference, &Blob::GetRef) ||
                      HasReference(*m_item, reference, &DatumBase::GetDatumRef) ||
                      HasReference(*m_item, reference, &FeatureCheckBase::GetFeatureCheckRef) ||
                      HasReference(*m_item, reference, &CalloutPageView::MakeRef) ||
                      HasReference(*m_item, reference, &PictureItem::GetRef) ||
                      HasReference(*m_item, reference, &Relationship::GetRef) ||
                      HasReference(*m_item, reference, &Instrument::GetRef));
}

// Prefers the text in the tree, so the tab reads like the tree entry. An object without a tree
// entry gives its own name, and anything else, including a page without an item, the general
// caption.
CString DQuickReportGrid::GetCaption() const
{
    CTreeCtrl* tree = DatabaseItem::GetTreeCtrl();
    if (m_item && m_item->GetTreeItem() && tree)
        return tree->GetItemText(m_item->GetTreeItem());
    if (const auto* object = dynamic_cast<const Blob*>(m_item))
        return object->GetName();
    return BKWLang.Get("Quick Report");
}

// Climbs from the report list through its collection to the document that holds it. If a link is
// missing on the way, the current document is used instead.
CTDoc* DQuickReportGrid::GetDocument() const
{
    Collection* collection = m_reportList ? m_reportList->GetCollection() : nullptr;
    CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : GetCurrentDoc();
}

bool DQuickReportGrid::Refresh()
{
    // Cleared before the checks, so a page whose item has no table ends up empty rather than
    // showing old rows.
    m_grid.ClearGrid();
    m_grid.SetRowCount(0);
    if (!m_item || !m_item->HasReportTable())
        return false;
    VXReport report;
    report.SetOwnerList(m_reportList);
    if (!report.AddItem(m_item))
        return false;
    // The handler works from the report, a local object, so the grid must be filled before this
    // method returns.
    SimpleTableReportGridHandler handler(&report);
    handler.FillGrid(&m_grid);
    return true;
}

LRESULT DQuickReportGrid::OnRefill(WPARAM, LPARAM)
{
    // Later refill messages skip the costly rebuild until the flag is set again. It is cleared
    // even if Refresh found nothing to show.
    if (m_bNeedsRefresh) {
        CWaitCursor wait;
        Refresh();
        m_bNeedsRefresh = 0;
    }
    // Read again at every refill, because OnNewTab can open a second page on the same item and its
    // button may have changed the state meanwhile.
    m_composite.SetToggled(m_item && m_item->IsInCompositeReport());
    UpdateData(FALSE);
    return 0;
}

void DQuickReportGrid::OnReportOptions()
{
    if (!m_item)
        return;
    m_item->ShowReportOptions();
    // Rebuilds the table at once, whatever m_bNeedsRefresh says, so that changed options show
    // immediately.
    Refresh();
}

void DQuickReportGrid::OnQuickReport()
{
    if (m_item)
        m_item->QuickReport();
}

void DQuickReportGrid::OnToggleComposite()
{
    // The item takes over the button's state, so the button must already have toggled when this
    // runs.
    if (m_item)
        m_item->SetInCompositeReport(m_composite.IsToggled());
}

void DQuickReportGrid::OnNewTab()
{
    CMainFrame* frame = GetMainFrame();
    // The new page shares this page's item and report list; neither is copied.
    DQuickReportGrid* page = frame ? Open(m_item, m_reportList) : nullptr;
    if (!page)
        return;
    CTreeCtrl* tree = DatabaseItem::GetTreeCtrl();
    const CString caption = m_item && m_item->GetTreeItem() && tree ? tree->GetItemText(m_item->GetTreeItem())
                                                                    : BKWLang.Get("Quick Report");
    // Open only creates the window; this call makes it a tab.
    frame->AddReportBarPage(page, caption, false, true);
}

void DQuickReportGrid::OnCloseOtherTabs()
{
    CExtTabPageContainerWnd* container = nullptr;
    QuickReportControlBar* bar = OwningBar(*this, container);
    // The bar goes first, and if it refuses, no tab is touched.
    if (!bar || !container || !bar->KeepOnlyPage(this))
        return;
    // Counts down because removing a tab shifts the ones after it. With four tabs and this page at
    // index 1, tabs 3, 2 and 0 are removed.
    for (int tab = container->PageGetCount() - 1; tab >= 0; --tab)
        if (container->PageHwndGet(tab) != this)
            container->PageRemove(tab, true);
}

void DQuickReportGrid::OnReportAllTabs()
{
    CExtTabPageContainerWnd* container = nullptr;
    QuickReportControlBar* bar = OwningBar(*this, container);
    CTDoc* document = GetDocument();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!bar || !active)
        return;
    BKWObArray<DatabaseItem> items;
    // Gathers the items of the bar's pages, this one included, into one report, which uses the
    // templates of the active collection rather than this page's own list.
    bar->CollectPageItems(items);
    VXReport report;
    report.SetOwnerList(&active->GetReportTemplates());
    // When no item can be added, no report is generated.
    if (report.AddItems(items)) {
        report.SetName(document->GetPathName());
        report.GetOutput().m_strItem = BKWLang.Get("Report Bar");
        report.Generate(0, 1);
    }
    // The pages keep their items.
    items.RemoveAll();
}

void DQuickReportGrid::OnCaptureView()
{
    CTDoc* document = GetDocument();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return;
    CollectionPictures& pictures = active->GetPictures();
    auto* picture = new PictureItem;
    // Named before it is added, so the name is made unique against the pictures already there.
    picture->SetName(pictures.MakeUniqueName(BKWLang.Get("Photo")));
    pictures.Add(picture);
    CTView* view = GetCurrentView();
    // Renders straight into the picture's own bitmap, so the page opened below finds the image in
    // place.
    if (!view || !view->RenderToDibSection(picture->GetDibSection(), 0))
        return;
    CMainFrame* frame = GetMainFrame();
    if (DQuickReportGrid* page = frame ? Open(picture, m_reportList) : nullptr)
        frame->AddReportBarPage(page, picture->GetName(), false, true);
    // Runs even when no page could be opened, since the collection has a new picture either way.
    document->UpdateTree();
}

void DQuickReportGrid::OnPrint(CPrintDC* dc, CPrintInfo* info) { m_grid.OnPrint(dc, info); }

void DQuickReportGrid::OnPrepareDC(CPrintDC* dc, CPrintInfo* info) { m_grid.OnPrepareDC(dc, info); }

BOOL DQuickReportGrid::OnPreparePrinting(CPrintInfo* info)
{
    // The number of pages is not known at this point. This and the flag below must be set before
    // DoPreparePrinting uses the info.
    info->SetMaxPage(CPrintInfo::kUnknownMaxPage);
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    return DoPreparePrinting(info);
}

void DQuickReportGrid::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) { m_grid.OnBeginPrinting(dc, info); }

void DQuickReportGrid::OnEndPrinting(CPrintDC* dc, CPrintInfo* info) { m_grid.OnEndPrinting(dc, info); }
