#include "reports/outputs/designer/CReportDesignerView.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/database/DatabaseItem.h"
#include "document/files/JobFileVersion.h"
#include "objects/Blob.h"
#include "objects/PictureItem.h"
#include "objects/PictureRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CDibSection.h"
#include "olmarek/ObArrayHelper.h"
#include "platform/core/Exceptions.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/paths/AppFolders.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StockFont.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "reports/GReportTable.h"
#include "reports/ReportImages.h"
#include "reports/ReportOptions.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"
#include "reports/outputs/designer/ReportDatabaseItem.h"
#include "reports/outputs/designer/ReportTextItem.h"
#include "res/resource.h"
#include "view/render/RenderContext2D.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CReportDesignerView, CScrollView)

namespace
{
using platform::MenuItem;
using platform::MenuPopup;

const platform::MenuRegistration designerMenu(
    IDR_REPORT_DESIGNER_MENU,
    {MenuPopup("Item", {MenuItem(ID_DESIGNER_REPORT_OPTIONS, "Report Options"),
                        MenuItem(ID_DESIGNER_REMOVE, "Remove from Report"),
                        MenuItem(ID_DESIGNER_CHANGE_FONT, "Change Font"),
                        MenuItem(ID_DESIGNER_PROPERTIES, "Properties")}),
     MenuPopup("Empty View Area", {MenuItem(ID_DESIGNER_PASTE, "Paste")})});

constexpr const char* kReferenceFormat = "DatabaseItemRef";
constexpr int kHandle = 15;
// Pixels the pointer may stray outside a picture being resized.
constexpr int kClipMargin = 15;
constexpr int kLineStep = 25;
constexpr int kPageStep = 200;
constexpr int kUnitsPerInch = 100;

bool Meets(const CRect& a, const CRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The job item's report table: its detail table, else its report table (which may hold no more
// than its title).
void FillTable(DatabaseItem& item, GReportTable& table)
{
    if (!item.GetDetailReportTable(table))
        item.GetReportTable(table);
}

// The layout's two default font objects, made for the device of the paint about to begin.
void RebuildFonts(CReportDesignerDocument& layout, const CDC& dc)
{
    layout.MakeFont(dc, layout.m_tabularFont, layout.m_nTabularPointSize, layout.m_tabularFontObject);
    layout.MakeFont(dc, layout.m_textFont, layout.m_nTextPointSize, layout.m_textFontObject);
}

bool IsPicture(const ReportLayoutItem* item)
{
    auto* database = dynamic_cast<const ReportDatabaseItem*>(item);
    return database && dynamic_cast<const PictureRef*>(database->GetReference());
}

// The image a picture item shows; null for other items and pictures no longer in the job.
const CDibSection* PictureImage(const ReportLayoutItem& item)
{
    auto* database = dynamic_cast<const ReportDatabaseItem*>(&item);
    auto* reference = database ? dynamic_cast<const PictureRef*>(database->GetReference()) : nullptr;
    CTDoc* job = GetCurrentDoc();
    if (!reference || !job)
        return nullptr;
    try {
        const PictureItem* picture = job->GetDatabase().GetPicture(*reference);
        return picture && !picture->GetDibSection().IsEmpty() ? &picture->GetDibSection() : nullptr;
    } catch (const CException&) {
        return nullptr;
    }
}

// Selects a font and colour for the scope and restores the previous ones after it.
class FontScope
{
public:
    FontScope(CDC& dc, const CFont& font, COLORREF color)
        : m_dc(dc), m_previous(dc.GetCurrentFont()), m_previousColor(dc.SetTextColor(color))
    {
        CFont selected = font;
        dc.SelectObject(&selected);
    }
    ~FontScope()
    {
        m_dc.SelectObject(&m_previous);
        m_dc.SetTextColor(m_previousColor);
    }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    CDC& m_dc;
    CFont m_previous;
    COLORREF m_previousColor;
};
} // namespace

CReportDesignerView::CReportDesignerView()
    : m_dragManager(std::make_unique<ReportDragDropMgr>()), m_tables(std::make_unique<CalloutTableGenerator>())
{
    m_dragManager->AddFormat(kReferenceFormat);
    m_dragManager->AddFormat(ReportDragDropMgr::kTextFormat);
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    MapCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

CReportDesignerView::~CReportDesignerView() = default;

CReportDesignerDocument* CReportDesignerView::GetDesignerDocument() const
{
    return dynamic_cast<CReportDesignerDocument*>(GetDocument());
}

int CReportDesignerView::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CScrollView::OnCreate(createStruct) == -1)
        return -1;
    if (CReportDesignerDocument* document = GetDesignerDocument())
        document->UpdatePageGeometry(true);
    OnInitialUpdate();
    m_cursor = Cursor::Arrow;
    return 0;
}

LRESULT CReportDesignerView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETCURSOR && LOWORD(DWORD(lParam)) == HTCLIENT)
        return OnSetCursor();
    if (message == WM_GETDLGCODE)
        return OnGetDlgCode();
    return CScrollView::WindowProc(message, wParam, lParam);
}

BOOL CReportDesignerView::OnSetCursor()
{
    platform::SetPointer(m_cursor);
    return TRUE;
}

void CReportDesignerView::OnInitialUpdate()
{
    const CReportDesignerDocument* document = GetDesignerDocument();
    const CSize canvas = document ? CSize(document->m_nCanvasWidth, document->m_nCanvasHeight) : CSize(0, 0);
    SetScrollSizes(MM_LOENGLISH, canvas, CSize(kPageStep, kPageStep), CSize(kLineStep, kLineStep));
    CScrollView::OnInitialUpdate();
}

void CReportDesignerView::OnUpdate(CView*, LPARAM, CObject*)
{
    Redraw();
}

void CReportDesignerView::OnScrolled()
{
    CScrollView::OnScrolled();
    Redraw();
}

CPoint CReportDesignerView::ToLogical(CPoint device) const
{
    const CPoint scroll = GetScrollPosition();
    return CPoint(device.x + scroll.x, -(device.y + scroll.y));
}

CPoint CReportDesignerView::ToDevice(CPoint logical) const
{
    const CPoint scroll = GetScrollPosition();
    return CPoint(logical.x - scroll.x, -logical.y - scroll.y);
}

int CReportDesignerView::GetPageCount() const
{
    const CReportDesignerDocument* document = GetDesignerDocument();
    return document ? document->GetPageCount() : 1;
}

void CReportDesignerView::GetMargins(CRect& margins) const
{
    margins = CRect(0, 0, 0, 0);
    if (const CReportDesignerDocument* document = GetDesignerDocument())
        document->GetMargins(margins);
}

void CReportDesignerView::FitRect(const CRect& source, int width, int height, int inset, CRect& result)
{
    const int a = width - 2 * inset, b = height - 2 * inset;
    const double sw = std::max<LONG>(std::abs(source.Width()), 1), sh = std::max<LONG>(std::abs(source.Height()), 1);
    int w, h;
    if (sw < sh) {
        h = b;
        w = int(std::floor(b / (sh / sw)));
        if (w > a) {
            w = a;
            h = int(std::floor((sh / sw) * a));
        }
    } else {
        w = a;
        h = int(std::floor(a / (sw / sh)));
        if (h > b) {
            h = b;
            w = int(std::floor(b * (sw / sh)));
        }
    }
    const int left = (a - w) / 2 + inset, top = (b - h) / 2 + inset;
    result = CRect(left, top, left + w, top + h);
}

void CReportDesignerView::PageSetup()
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return;
    CPageSetupDialog setup(CPageSetupDialog::PSD_MARGINS | CPageSetupDialog::PSD_INTHOUSANDTHSOFINCHES |
                               CPageSetupDialog::PSD_RETURNDEFAULT,
                           this);
    setup.DoModal();
    setup.m_psd.Flags &= ~CPageSetupDialog::PSD_RETURNDEFAULT;
    setup.m_psd.rtMargin = document->m_margins;
    CPrinterNames names;
    CPrinterMode mode;
    if (!GetPrinterDeviceDefaults(names, mode))
        return;
    setup.m_psd.devNames = names;
    setup.m_psd.devMode = mode;
    setup.m_psd.hasDevice = true;
    if (setup.DoModal() != IDOK)
        return;
    SelectPrinter(setup.m_psd.devNames, setup.m_psd.devMode);
    document->m_margins = setup.GetMargins();
    document->UpdatePageGeometry(false);
    OnInitialUpdate();
    document->UpdateAllViews(nullptr);
}

// Painting

void CReportDesignerView::Redraw()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    if (client.Width() < 1 || client.Height() < 1) {
        m_picture.reset();
        return;
    }
    auto picture = std::make_unique<CImageDC>(client.Width(), client.Height());
    picture->SetMapMode(MM_LOENGLISH);
    picture->SetViewportOrg(-GetScrollPosition().x, -GetScrollPosition().y);
    const CPoint topLeft = ToLogical(CPoint(0, 0));
    const CPoint bottomRight = ToLogical(CPoint(client.Width(), client.Height()));
    const CRect clip(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    if (CReportDesignerDocument* document = GetDesignerDocument())
        RebuildFonts(*document, *picture);
    DrawItems(*picture, clip, false);
    DrawPageLayout(*picture, clip);
    DrawCaret(*picture);
    m_picture = std::move(picture);
    Invalidate(FALSE);
}

void CReportDesignerView::DrawItems(CDC& dc, const CRect& clip, bool printing)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (!document || document->m_items.GetSize() == 0)
        return;
    const CFont previous = dc.GetCurrentFont();
    CFont selected = document->m_tabularFontObject;
    dc.SelectObject(&selected);
    m_tables->m_rowLines = document->m_bHorizontalLines;
    CRect margins;
    GetMargins(margins);
    for (unsigned long i = 0; i < document->m_items.GetSize(); ++i) {
        ReportLayoutItem& item = document->m_items[i];
        try {
            if (auto* textItem = dynamic_cast<ReportTextItem*>(&item)) {
                FontScope scope(dc, document->m_textFontObject, document->m_textColor);
                textItem->Draw(&dc);
            } else {
                DrawDatabaseItem(dc, item, clip, printing, margins);
            }
        } catch (const CException&) {
            // An item whose job item is gone is skipped.
        }
    }
    CFont restore = previous;
    dc.SelectObject(&restore);
}

void CReportDesignerView::DrawDatabaseItem(CDC& dc, ReportLayoutItem& item, const CRect& clip, bool printing,
                                           const CRect& margins)
{
    auto& database = static_cast<ReportDatabaseItem&>(item);
    CTDoc* job = GetCurrentDoc();
    if (!job)
        return;
    CollectionArray& collections = job->GetDatabase();
    DatabaseItem* source = nullptr;
    if (auto* blob = dynamic_cast<BlobRef*>(database.GetReference()))
        source = collections.GetBlob(*blob);
    else if (auto* relationship = dynamic_cast<RelationshipRef*>(database.GetReference()))
        source = collections.GetRelationship(*relationship);
    if (!source) {
        if (IsPicture(&item))
            DrawPicture(dc, item, clip, printing, margins);
        return; // other kinds of reference draw nothing
    }
    GReportTable table;
    FillTable(*source, table);
    std::unique_ptr<FontScope> ownFont;
    LOGFONT description;
    int pointSize = 0;
    COLORREF color = 0;
    if (item.GetFont(description, pointSize, color)) {
        CFont font;
        font.CreateFontIndirect(&description);
        ownFont = std::make_unique<FontScope>(dc, font, color);
    }
    CRect extent;
    CRect client;
    GetClientRect(&client);
    m_tables->ComputeRect(extent, &dc, table, Vector2D(item.GetAnchor().x, item.GetAnchor().y),
                          RenderContext2D(1, client.Width(), client.Height(), 1.0));
    if (!printing) {
        item.SetExtent(extent);
        CRect visible(clip.left, clip.bottom, clip.right, clip.top);
        CRect box(extent.left, extent.bottom, extent.right, extent.top);
        if (!Meets(box, visible))
            return;
    }
    const CReportDesignerDocument* document = GetDesignerDocument();
    m_tables->DrawInFrames(&dc, table, item, margins, document->m_nPageHeight, m_nHeaderHeight, m_nFooterHeight);
}

void CReportDesignerView::DrawPicture(CDC& dc, ReportLayoutItem& item, const CRect& clip, bool printing,
                                      const CRect& margins)
{
    const CDibSection* image = PictureImage(item);
    const CReportDesignerDocument* document = GetDesignerDocument();
    if (!image || !document)
        return;
    const int w = image->GetWidth(), h = image->GetHeight();
    const CRect& e = item.GetExtent();
    const bool unsized = e.left == 0 && e.top == 0 && e.right == 0 && e.bottom == 0;
    const int boxWidth = unsized ? std::min(w, int(document->m_nPageWidth) - margins.left - margins.right - 10)
                                 : int(e.Width());
    const int boxHeight = unsized ? std::min(h, 800) : int(std::abs(e.Height()));
    CRect fitted;
    FitRect(CRect(0, 0, w, h), boxWidth, boxHeight, 0, fitted);
    const CPoint anchor = item.GetAnchor();
    item.SetExtent(CRect(anchor.x, anchor.y, anchor.x + fitted.Width(), anchor.y - fitted.Height()));
    const CRect& extent = item.GetExtent();
    if (!printing && !Meets(CRect(extent.left, extent.bottom, extent.right, extent.top),
                            CRect(clip.left, clip.bottom, clip.right, clip.top)))
        return;
    dc.StretchPixels(image->GetBits(), w, h, extent);
}

void CReportDesignerView::DrawPageLayout(CDC& dc, const CRect& clip)
{
    const CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return;
    CFont headerFont;
    document->MakeFont(dc, document->m_tabularFont, 8, headerFont);
    CPen pagePen(PS_DASHDOTDOT, 2, RGB(0, 0, 255));
    CPen marginPen(PS_DASH, 1, RGB(192, 192, 192));
    const CPen previousPen = dc.GetCurrentPen();
    dc.SelectObject(&marginPen);
    CRect m;
    GetMargins(m);
    const int W = document->m_nPageWidth, H = document->m_nPageHeight;
    auto within = [&](long long y) { return clip.bottom <= y && y <= clip.top; };
    if (m.left != 0 && clip.left <= m.left) {
        dc.MoveTo(m.left, clip.top);
        dc.LineTo(m.left, clip.bottom - 1);
    }
    if (m.right != 0 && clip.right >= W - m.right) {
        dc.MoveTo(W - m.right, clip.top);
        dc.LineTo(W - m.right, clip.bottom - 1);
    }
    for (int i = 0; i < 32; ++i) {
        const int t = -i * H;
        const int lineRight = std::min<int>(clip.right, W);
        if (m.top != 0 && within(t - m.top)) {
            dc.MoveTo(clip.left, t - m.top);
            dc.LineTo(lineRight, t - m.top);
        }
        if (m.bottom != 0 && within(t + m.bottom)) {
            dc.MoveTo(clip.left, t + m.bottom);
            dc.LineTo(lineRight, t + m.bottom);
        }
        if (within(t) || within(t - m_nHeaderHeight)) {
            FontScope scope(dc, headerFont, dc.GetTextColor());
            m_nHeaderHeight = DrawHeader(dc, CRect(0, t, W, t), m);
        }
        if (within(t) || within(t + m_nFooterHeight)) {
            FontScope scope(dc, headerFont, dc.GetTextColor());
            m_nFooterHeight = DrawFooter(dc, CRect(0, t + m_nFooterHeight, W, t), m, i, 0);
        }
        if (t != 0 && within(t)) {
            dc.SelectObject(&pagePen);
            dc.MoveTo(clip.left, t);
            dc.LineTo(lineRight, t);
            dc.SelectObject(&marginPen);
            break;
        }
        if (t < clip.bottom)
            break;
    }
    if (clip.left <= W && W <= clip.right) {
        dc.SelectObject(&pagePen);
        dc.MoveTo(W, clip.top);
        dc.LineTo(W, clip.bottom);
    }
    CPen restore = previousPen;
    dc.SelectObject(&restore);
}

void CReportDesignerView::DrawCaret(CDC& dc)
{
    if (ReportTextItem* typing = GetTypingItem())
        typing->DrawCaret(&dc);
}

int CReportDesignerView::DrawHeader(CDC& dc, const CRect& page, const CRect& m)
{
    const UINT previousAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    int h = 0;
    ProgramServices* services = ProgramServices::Get();
    const ReportOptions* options = services ? &services->GetReportOptions() : nullptr;
    CDibSection logo;
    CRect logoBox;
    const bool hasLogo = options && LoadImageFile(platform::LocalPath(options->GetLogoFilename()), logo);
    if (hasLogo) {
        FitRect(CRect(0, 0, logo.GetWidth(), logo.GetHeight()), 100, 65, 0, logoBox);
        h = logoBox.Height() + 5;
    }
    const CString byline = options ? options->GetCompanyByline() : CString();
    CString trimmed = byline;
    trimmed.Trim();
    if (!trimmed.IsEmpty()) {
        if (hasLogo)
            h += 6;
        dc.TextOut(page.left + m.left, page.top - h, byline);
        h += dc.GetTextExtent(byline).cy;
    }
    if (hasLogo) {
        const int x = page.left + m.left, y = page.top - 5;
        dc.StretchPixels(logo.GetBits(), logo.GetWidth(), logo.GetHeight(),
                         CRect(x, y, x + logoBox.Width(), y - logoBox.Height()));
    }
    CDibSection mark;
    int markHeight = 0;
    if (LoadBitmapResource(IDB_PROGRAM_LOGO, mark)) {
        CRect markBox;
        FitRect(CRect(0, 0, mark.GetWidth(), mark.GetHeight()), 32, 32, 0, markBox);
        const int x = page.right - m.right - 36, y = page.top - 5;
        dc.StretchPixels(mark.GetBits(), mark.GetWidth(), mark.GetHeight(),
                         CRect(x, y, x + markBox.Width(), y - markBox.Height()));
        markHeight = markBox.Height();
    }
    h = std::max(h, markHeight) + 5;
    CPen rule(PS_SOLID, 1, RGB(128, 128, 128));
    const CPen previous = dc.GetCurrentPen();
    dc.SelectObject(&rule);
    dc.MoveTo(page.left + m.left, page.top - h);
    dc.LineTo(page.right - m.right, page.top - h);
    CPen restore = previous;
    dc.SelectObject(&restore);
    dc.SetTextAlign(previousAlign);
    return h;
}

int CReportDesignerView::DrawFooter(CDC& dc, const CRect& page, const CRect& m, int pageNumber, int pageCount)
{
    auto centreX = [&](const CString& text) { return (page.right - page.left) / 2 - dc.GetTextExtent(text).cx / 2; };
    CString pageText;
    if (pageCount > 0)
        pageText.Format("Page %d / %d", pageNumber, pageCount);
    else
        pageText.Format("Page %d", pageNumber);
    const CSize pageSize = dc.GetTextExtent(pageText);
    dc.TextOut(page.right - pageSize.cx - m.right - 1, page.bottom + 2 * pageSize.cy, pageText);

    CString program;
    program.Format("%s %s", BKWLang.Get("Veltrane").GetString(),
                   GetTheApp() ? GetTheApp()->GetVersion().GetString() : ProgramVersionText().GetString());
    dc.TextOut(page.left + m.left, page.bottom + 2 * pageSize.cy, program);

    CTDoc* job = GetCurrentDoc();
    const CString unitText = CString("UNITS: ") + (job ? CTDoc::m_strUnitNames[job->m_nUnits < 5 ? job->m_nUnits : 4] : "");
    dc.TextOut(centreX(unitText), page.bottom + dc.GetTextExtent(unitText).cy, unitText);

    Blob* frame = job ? job->GetWorkingFrameObject() : nullptr;
    const CString frameText = "WORKING FRAME: " + (frame ? frame->GetFullName() : CString());
    dc.TextOut(centreX(frameText), page.bottom + 2 * dc.GetTextExtent(frameText).cy, frameText);
    return 2 * pageSize.cy;
}

BOOL CReportDesignerView::OnPreparePrinting(CPrintInfo* info)
{
    info->SetMaxPage(UINT(GetPageCount()));
    return DoPreparePrinting(info);
}

void CReportDesignerView::OnPrepareDC(CPrintDC* dc, CPrintInfo*)
{
    // Low-English on the device: 0.01 inch a unit, y upward.
    const int dpi = dc->GetDeviceCaps(CPrintDC::LOGPIXELSY);
    dc->SetMapMode(CPrintDC::MM_ANISOTROPIC);
    dc->SetWindowExt(kUnitsPerInch, kUnitsPerInch);
    dc->SetViewportExt(dpi, -dpi);
}

void CReportDesignerView::OnPrint(CPrintDC* printer, CPrintInfo* info)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return;
    const CSize window = printer->GetWindowExt(), viewport = printer->GetViewportExt();
    CDC dc(printer->GetCairo());
    dc.SetPixelsPerInch(printer->GetDeviceCaps(CPrintDC::LOGPIXELSY));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(window.cx, window.cy);
    dc.SetViewportExt(viewport.cx, viewport.cy);
    // The sheet's printable area starts at the printer's offsets.
    const CPoint origin(document->m_printableOffset.x * viewport.cx / window.cx,
                        document->m_printableOffset.y * std::abs(viewport.cy) / window.cy);
    dc.SetViewportOrg(origin.x, origin.y);
    // The drawing rectangle in designer units, within the printable page.
    const CRect device = info->m_rectDraw;
    const int W = document->m_nPageWidth, H = document->m_nPageHeight;
    const auto logicalX = [&](LONG x) { return std::clamp(int((x - origin.x) * window.cx / viewport.cx), 0, W); };
    const auto logicalY = [&](LONG y) { return std::clamp(int((y - origin.y) * window.cy / viewport.cy), -H, 0); };
    const CRect draw(logicalX(device.left), logicalY(device.top), logicalX(device.right), logicalY(device.bottom));
    CRect m;
    GetMargins(m);
    const int page = int(info->m_nCurPage);
    {
        CFont headerFont;
        document->MakeFont(dc, document->m_tabularFont, 8, headerFont);
        FontScope scope(dc, headerFont, dc.GetTextColor());
        m_nHeaderHeight = DrawHeader(dc, draw, m);
        m_nFooterHeight = std::max(DrawFooter(dc, draw, m, page, int(info->GetMaxPage())), 0);
    }
    const int top = -(page - 1) * H;
    dc.SetWindowOrg(draw.left, top);
    RebuildFonts(*document, dc);
    DrawItems(dc, CRect(0, top, W, top - H), true);
}

CSize CReportDesignerView::GetPdfSheetSize() const
{
    const CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return CSize(CPdfDocument::kPageWidth, CPdfDocument::kPageHeight);
    const auto device = [](int page, LONG offset) {
        return LONG((page + 2 * offset) * CPdfDocument::kDotsPerInch / kUnitsPerInch);
    };
    return CSize(device(document->m_nPageWidth, document->m_printableOffset.x),
                 device(document->m_nPageHeight, document->m_printableOffset.y));
}

// Editing

void CReportDesignerView::EndTyping()
{
    if (m_bTyping && m_pTyping)
        m_pTyping->EndEdit();
    m_bTyping = false;
    m_pTyping = nullptr;
}

void CReportDesignerView::OnLButtonDown(UINT flags, CPoint point)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return;
    if (m_bTyping && m_pTyping)
        m_pTyping->EndEdit();
    m_bTyping = false;
    const CPoint p = ToLogical(point);
    unsigned long index = 0;
    ReportLayoutItem* hit = nullptr;
    document->HitTest(p, index, hit);
    m_pPressed = hit;
    if (!hit) {
        auto* item = new ReportTextItem;
        item->SetAnchor(p);
        document->m_items.Add(item);
        m_pTyping = item;
        m_bTyping = true;
        item->BeginEdit(p);
        {
            CImageDC dc(1, 1);
            dc.SetMapMode(MM_LOENGLISH);
            CFont text;
            document->MakeFont(dc, document->m_textFont, document->m_nTextPointSize, text);
            FontScope scope(dc, text, document->m_textColor);
            item->RecreateCaret(&dc);
        }
        SetFocus();
        m_pPressed = nullptr;
    }
    m_last = p;
    document->SetModifiedFlag();
    Redraw();
    CScrollView::OnLButtonDown(flags, point);
}

void CReportDesignerView::OnLButtonUp(UINT flags, CPoint point)
{
    m_pPressed = nullptr;
    m_nHandle = 0;
    platform::ClipPointer(nullptr);
    CScrollView::OnLButtonUp(flags, point);
}

void CReportDesignerView::OnMouseMove(UINT flags, CPoint point)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return;
    CPoint p = ToLogical(point);
    if (flags & MK_LBUTTON) {
        if (!m_pPressed)
            return;
        const int dx = p.x - m_last.x, dy = p.y - m_last.y;
        ReportLayoutItem& item = *m_pPressed;
        if (flags & MK_CONTROL) {
            if (IsPicture(&item)) {
                CRect e = item.GetExtent();
                item.SetExtent(CRect(e.left - dx, e.top - dy, e.right + dx, e.bottom + dy));
                document->UpdateAllViews(nullptr, 0, &item);
            }
        } else if (IsPicture(&item) && m_nHandle != 0) {
            const CDibSection* image = PictureImage(item);
            if (m_nHandle == 2 && image) {
                const CRect e = item.GetExtent();
                CRect box(e.left, e.top, p.x, p.y);
                CRect fitted;
                FitRect(CRect(0, 0, image->GetWidth(), image->GetHeight()), std::abs(box.Width()),
                        std::abs(box.Height()), 0, fitted);
                item.SetExtent(CRect(e.left, e.top, e.left + fitted.Width(), e.top - fitted.Height()));
                p = CPoint(e.left + fitted.Width(), e.top - fitted.Height());
                ConfinePointerTo(item.GetExtent());
            }
            document->UpdateAllViews(nullptr, 0, &item);
        } else {
            item.SetAnchor(item.GetAnchor() + CPoint(dx, dy));
            document->UpdateAllViews(nullptr, 0, &item);
        }
        m_last = p;
        return;
    }
    unsigned long index = 0;
    ReportLayoutItem* hit = nullptr;
    if (!document->HitTest(p, index, hit)) {
        m_cursor = Cursor::Arrow;
        return;
    }
    m_cursor = Cursor::Move;
    if (IsPicture(hit) && HitTestPictureHandle(p, hit->GetExtent()) && m_nHandle == 2)
        m_cursor = Cursor::SizeNWSE;
}

void CReportDesignerView::ConfinePointerTo(const CRect& extent)
{
    CPoint topLeft = ToDevice(extent.TopLeft());
    CPoint bottomRight = ToDevice(extent.BottomRight());
    ClientToScreen(&topLeft);
    ClientToScreen(&bottomRight);
    CRect screen(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    screen.NormalizeRect();
    screen.InflateRect(kClipMargin, kClipMargin);
    platform::ClipPointer(&screen);
}

bool CReportDesignerView::HitTestPictureHandle(CPoint p, const CRect& e)
{
    const CRect squares[] = {
        CRect(e.left, e.top - kHandle, e.left + kHandle, e.top),
        CRect(e.right - kHandle, e.bottom, e.right, e.bottom + kHandle),
        CRect(e.right - kHandle, e.top - kHandle, e.right, e.top),
        CRect(e.left, e.bottom, e.left + kHandle, e.bottom + kHandle),
    };
    const int codes[] = {8, 2, 4, 1};
    for (int i = 0; i < 4; ++i) {
        CRect square = squares[i];
        square.NormalizeRect();
        if (square.left <= p.x && p.x < square.right && square.top <= p.y && p.y < square.bottom) {
            m_nHandle = codes[i];
            return true;
        }
    }
    m_nHandle = 0;
    return false;
}

void CReportDesignerView::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (document && m_bTyping && m_pTyping) {
        CImageDC dc(1, 1);
        dc.SetMapMode(MM_LOENGLISH);
        dc.SetViewportOrg(-GetScrollPosition().x, -GetScrollPosition().y);
        CFont text;
        document->MakeFont(dc, document->m_textFont, document->m_nTextPointSize, text);
        FontScope scope(dc, text, document->m_textColor);
        m_pTyping->OnChar(this, &dc, ch);
        CRect extent;
        m_pTyping->Measure(&dc, extent);
        m_pTyping->SetExtent(extent);
        document->SetModifiedFlag();
        Redraw();
    }
    CScrollView::OnChar(ch, repeatCount, flags);
}

void CReportDesignerView::OnKillFocus(CWnd* newWnd)
{
    CScrollView::OnKillFocus(newWnd);
    const bool typing = m_bTyping;
    EndTyping();
    if (typing)
        Redraw(); // the caret goes
}

void CReportDesignerView::OnRButtonDown(UINT flags, CPoint point)
{
    ShowItemMenu(point);
    CScrollView::OnRButtonDown(flags, point);
}

void CReportDesignerView::ShowItemMenu(CPoint device)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return;
    const CPoint p = ToLogical(device);
    CPoint screen = device;
    ClientToScreen(&screen);
    unsigned long index = 0;
    ReportLayoutItem* hit = nullptr;
    document->HitTest(p, index, hit);
    CMenu menu;
    if (!menu.LoadMenu(IDR_REPORT_DESIGNER_MENU))
        return;
    auto track = [&](CMenu* popup) {
        BKWLang.TranslateMenu(popup);
        return UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
    };
    if (auto* database = dynamic_cast<ReportDatabaseItem*>(hit)) {
        CTDoc* job = GetCurrentDoc();
        DatabaseItem* source = nullptr;
        try {
            source = job ? job->GetDatabase().GetItem(database->GetReference()) : nullptr;
        } catch (const CException&) {
            source = nullptr;
        }
        CMenu* popup = menu.GetSubMenu(0);
        if (dynamic_cast<PictureRef*>(database->GetReference()))
            popup->DeleteMenu(ID_DESIGNER_CHANGE_FONT, MF_BYCOMMAND);
        switch (track(popup)) {
        case ID_DESIGNER_REPORT_OPTIONS:
            if (source)
                source->ShowReportOptions();
            break;
        case ID_DESIGNER_REMOVE: document->RemoveItem(index); break;
        case ID_DESIGNER_PROPERTIES:
            if (source)
                source->ShowContextMenu(&screen, DatabaseItem::GetTreeCtrl());
            break;
        case ID_DESIGNER_CHANGE_FONT: ChangeItemFont(*database); break;
        default: break;
        }
        Redraw();
        return;
    }
    if (auto* text = dynamic_cast<ReportTextItem*>(hit)) {
        CMenu* popup = menu.GetSubMenu(0);
        popup->DeleteMenu(ID_DESIGNER_REPORT_OPTIONS, MF_BYCOMMAND);
        switch (track(popup)) {
        case ID_DESIGNER_REMOVE:
            text->HideCaret();
            if (text == m_pTyping)
                EndTyping();
            document->RemoveItem(index);
            break;
        case ID_DESIGNER_PROPERTIES:
            text->EditText();
            MeasureText(*text);
            break;
        case ID_DESIGNER_CHANGE_FONT: ChangeItemFont(*text); break;
        default: break;
        }
        Redraw();
        return;
    }
    if (m_dragManager->GetAvailableFormat(nullptr) == ReportDragDropMgr::kTextFormat &&
        track(menu.GetSubMenu(1)) == ID_DESIGNER_PASTE)
        PasteText(device);
}

void CReportDesignerView::MeasureText(ReportTextItem& item)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return;
    LOGFONT description;
    int pointSize = 0;
    COLORREF color = 0;
    if (!item.GetFont(description, pointSize, color)) {
        description = document->m_textFont;
        pointSize = document->m_nTextPointSize;
        color = document->m_textColor;
    }
    CImageDC dc(1, 1);
    dc.SetMapMode(MM_LOENGLISH);
    CFont font;
    document->MakeFont(dc, description, pointSize, font);
    FontScope scope(dc, font, color);
    CRect extent;
    item.Measure(&dc, extent);
    item.SetExtent(extent);
}

void CReportDesignerView::ChangeItemFont(ReportLayoutItem& item)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    if (!document)
        return;
    const bool isText = dynamic_cast<ReportTextItem*>(&item) != nullptr;
    LOGFONT description;
    int pointSize = 0;
    COLORREF color = 0;
    if (!item.GetFont(description, pointSize, color)) {
        description = isText ? document->m_textFont : document->m_tabularFont;
        pointSize = isText ? document->m_nTextPointSize : document->m_nTabularPointSize;
        color = isText ? document->m_textColor : document->m_tabularColor;
    }
    description.lfHeight = -LONG(MulDiv(pointSize, ScreenPixelsPerInchY(), 72));
    CFontDialog dialog(&description, CF_SCREENFONTS | CF_SCALABLEONLY | (isText ? CF_EFFECTS : 0), nullptr, this);
    if (isText)
        dialog.m_cf.rgbColors = color;
    if (dialog.DoModal() != IDOK)
        return;
    LOGFONT chosen;
    dialog.GetCurrentFont(&chosen);
    item.SetFont(chosen, dialog.GetSize() / 10, isText ? dialog.m_cf.rgbColors : color);
    Redraw();
}

bool CReportDesignerView::PasteText(CPoint device)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    CStringArray lines;
    if (!document || !m_dragManager->GetTextLines(&lines, nullptr))
        return false;
    auto* item = new ReportTextItem;
    item->SetAnchor(ToLogical(device));
    item->SetLines(lines);
    CImageDC dc(1, 1);
    dc.SetMapMode(MM_LOENGLISH);
    CFont text;
    document->MakeFont(dc, document->m_textFont, document->m_nTextPointSize, text);
    {
        FontScope scope(dc, text, document->m_textColor);
        CRect extent;
        item->Measure(&dc, extent);
        item->SetExtent(extent);
    }
    document->m_items.Add(item);
    document->SetModifiedFlag();
    Redraw();
    return true;
}

DWORD CReportDesignerView::OnDragEnter(const platform::DataOffer& offer, DWORD keyState, CPoint point)
{
    m_dragManager->OnDragEnter(&offer);
    return OnDragOver(keyState, point);
}

DWORD CReportDesignerView::OnDragOver(DWORD keyState, CPoint)
{
    return m_dragManager->OnDragOver(keyState);
}

BOOL CReportDesignerView::OnDrop(const platform::DataOffer& offer, DWORD, CPoint point)
{
    if (m_dragManager->GetAvailableFormat(&offer) != kReferenceFormat)
        return FALSE;
    return DropDatabaseItem(offer, point);
}

bool CReportDesignerView::DropDatabaseItem(const platform::DataOffer& offer, CPoint device)
{
    CReportDesignerDocument* document = GetDesignerDocument();
    BKWObHolder<CollectionRef> holder;
    if (!document || !m_dragManager->GetReference(holder, &offer, kReferenceFormat)) {
        AfxMessageBox("Drop failed", MB_OK);
        return false;
    }
    auto* item = new ReportDatabaseItem;
    item->SetAnchor(ToLogical(device));
    item->SetReference(holder.GetCopy());
    document->m_items.Add(item);
    document->SetModifiedFlag();
    Redraw();
    return true;
}
