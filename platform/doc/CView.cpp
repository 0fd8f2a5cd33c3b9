#include "platform/doc/CView.h"

#include "platform/doc/CDocument.h"
#include "platform/gdi/CWindowDC.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/print/DirectPrint.h"
#include "platform/print/PrintFile.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnPaint()
{
    CWindowDC dc(this);
    OnDraw(&dc);
}

void CView::OnDraw(CDC*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    CPrintDialog& dialog = *info->m_pPD;
    if ((info->m_bDirect || info->m_bPreview) && dialog.GetPrinterDC())
        return TRUE;
    dialog.SetPrinter(ApplicationPrinter());
    if ((info->m_bDirect || info->m_bPreview) && dialog.CreatePrinterDC())
        return TRUE;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    dialog.SelectAsApplicationPrinter();
    return TRUE;
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

void CView::OnBeginPrinting(CPrintDC*, CPrintInfo*) {}

void CView::OnPrint(CPrintDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CPrintDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CPrintDC*, CPrintInfo*) {}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (platform::PrepareDirectPrint(info))
        RunPrint(info);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = true;
    RunPrint(info);
}

void CView::RunPrint(CPrintInfo& info)
{
    if (!OnPreparePrinting(&info))
        return;
    CPrintDialog& dialog = *info.m_pPD;
    // A view that prepared without the print dialog prints on the dialog's printer as it stands.
    if (!dialog.GetPrinterDC() && !dialog.CreatePrinterDC()) {
        platform::ReportPrintFailure(dialog.GetPrinterDCError());
        return;
    }
    platform::PrintOutput output;
    // A preview is a file to look at, whatever the printer.
    if (!output.Choose(this, dialog.GetPrinter(), dialog.PrintToFile() || info.m_bPreview))
        return;
    const CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
    CPdfDocument document;
    document.SetPageSize(dialog.GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALWIDTH),
                         dialog.GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALHEIGHT));
    CString error;
    CPrintDC dc;
    if (!document.BeginDoc(output.GetPath(), &error, title) || !document.AttachDC(dc)) {
        platform::ReportPrintFailure(error);
        return;
    }
    dc.SetPrinting(true);
    OnBeginPrinting(&dc, &info);
    const UINT last = info.GetMaxPage() == CPrintInfo::kUnknownMaxPage ? info.GetMinPage() : info.GetMaxPage();
    const auto within = [&](UINT page) {
        return std::clamp(page, info.GetMinPage(), std::max(info.GetMinPage(), last));
    };
    const UINT from = info.m_bPreview ? info.GetMinPage() : within(info.GetFromPage());
    const UINT to = info.m_bPreview ? last : within(info.GetToPage());
    for (info.m_nCurPage = from; info.m_nCurPage <= to && info.m_bContinuePrinting; ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(CPrintDC::HORZRES), dc.GetDeviceCaps(CPrintDC::VERTRES));
        OnPrint(&dc, &info);
        document.ShowPage(dc);
    }
    OnEndPrinting(&dc, &info);
    document.ReleaseDC(dc);
    if (!document.EndDoc(&error) || !output.Deliver(title, dialog.GetPrinterMode(), &error))
        platform::ReportPrintFailure(error);
}
