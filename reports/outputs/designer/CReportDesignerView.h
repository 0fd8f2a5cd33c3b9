#pragma once
// The designer's page canvas: it paints the layout's items, page edges, margins, headers and
// footers into a picture of the window's size, prints pages, and edits the layout with the mouse,
// typed characters, the item popups, pastes and drops of job items from the job tree. Designer
// units are 0.01 inch with y up; the canvas runs from y = 0 downward.
#include "platform/doc/CScrollView.h"
#include "platform/ui/DropTarget.h"
#include "platform/ui/PictureWindow.h"
#include "platform/ui/Pointer.h"
#include "reports/ReportDragDropMgr.h"
#include "reports/callouts/CalloutTableGenerator.h"

#include <memory>

class CDC;
class CImageDC;
class CReportDesignerDocument;
class ReportLayoutItem;
class ReportTextItem;

class CReportDesignerView : public CScrollView, public PictureWindow, public platform::DropTarget
{
    DECLARE_DYNCREATE(CReportDesignerView)
public:
    CReportDesignerView();
    ~CReportDesignerView() override;

    CReportDesignerDocument* GetDesignerDocument() const;
    const CImageDC* GetPicture() const override { return m_picture.get(); }

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

    // The pages the items reach, 1 for an empty layout.
    int GetPageCount() const;
    void GetMargins(CRect& margins) const;
    // Fits the source's proportions into a box of the size less the inset on each side, centred.
    static void FitRect(const CRect& source, int width, int height, int inset, CRect& result);
    // "Page Setup": the printer's paper and the margins, from the page-setup dialog.
    void PageSetup();

    // The sheet a PDF page of this layout takes, in PDF device units: the printer's printable page
    // with its offsets on both sides (set on a PDF document before it begins).
    CSize GetPdfSheetSize() const;
    // The print cycle, also that of the PDF exporter: each page is mapped in designer units and
    // printed with its header and footer, its band of the canvas below them.
    void OnBeginPrinting(CPrintDC*, CPrintInfo*) override {}
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info) override;
    void OnPrint(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC*, CPrintInfo*) override {}

    // Mapping between the window's pixels and designer units, with the scroll position.
    CPoint ToLogical(CPoint device) const;
    CPoint ToDevice(CPoint logical) const;

    // Editing commands (also reached from the item popups and the drop target).
    bool PasteText(CPoint device);
    bool DropDatabaseItem(const platform::DataOffer& offer, CPoint device);
    void ChangeItemFont(ReportLayoutItem& item);
    // The corner square of the extent under the point: 8 top-left, 2 bottom-right, 4 top-right,
    // 1 bottom-left; false and 0 without one.
    bool HitTestPictureHandle(CPoint logical, const CRect& extent);
    int GetHandleCode() const { return m_nHandle; }
    // The pointer shape over the client area: the arrow over empty paper, the four-way move cursor
    // over an item, the north-west/south-east sizing cursor over a picture's bottom-right square.
    using Cursor = platform::Pointer;
    Cursor GetCursor() const { return m_cursor; }
    ReportTextItem* GetTypingItem() const { return m_bTyping ? m_pTyping : nullptr; }

    // Drop target.
    DWORD OnDragEnter(const platform::DataOffer& offer, DWORD keyState, CPoint point) override;
    DWORD OnDragOver(DWORD keyState, CPoint point) override;
    void OnDragLeave() override {}
    BOOL OnDrop(const platform::DataOffer& offer, DWORD effect, CPoint point) override;

protected:
    // Answers the cursor query over the client area and the dialog-code query (all keys).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnSetCursor();
    // The view wants all keys.
    static LRESULT OnGetDlgCode() { return 0x0004; }
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnScrolled() override;

    // The print dialog's last page is the page count.
    BOOL OnPreparePrinting(CPrintInfo* info) override;

private:
    void Redraw();
    void DrawItems(CDC& dc, const CRect& clip, bool printing);
    void DrawDatabaseItem(CDC& dc, ReportLayoutItem& item, const CRect& clip, bool printing, const CRect& margins);
    void DrawPicture(CDC& dc, ReportLayoutItem& item, const CRect& clip, bool printing, const CRect& margins);
    void DrawPageLayout(CDC& dc, const CRect& clip);
    // The typing item's caret: a bar of the text font's height after the last typed character.
    void DrawCaret(CDC& dc);
    int DrawHeader(CDC& dc, const CRect& page, const CRect& margins);
    int DrawFooter(CDC& dc, const CRect& page, const CRect& margins, int pageNumber, int pageCount);
    void EndTyping();
    // The text item's extent with its own font, else the layout's text font.
    void MeasureText(ReportTextItem& item);
    // Keeps the pointer within the extent, in screen pixels, grown by a margin on each side.
    void ConfinePointerTo(const CRect& extent);
    void ShowItemMenu(CPoint device);

    std::unique_ptr<ReportDragDropMgr> m_dragManager;
    std::unique_ptr<CalloutTableGenerator> m_tables;
    std::unique_ptr<CImageDC> m_picture;
    CPoint m_last{0, 0};
    ReportLayoutItem* m_pPressed = nullptr;
    ReportTextItem* m_pTyping = nullptr;
    bool m_bTyping = false;
    int m_nHandle = 0;
    Cursor m_cursor = Cursor::Arrow;
    int m_nHeaderHeight = 0;
    int m_nFooterHeight = 0;
};
