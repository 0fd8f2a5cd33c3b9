#include "reports/print/CGXPrintSupportDialog.h"

#include "platform/grid/CGXPrintDevice.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/print/DirectPrint.h"
#include "platform/print/PrintFile.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/PrintStatusTemplate.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "reports/print/CGXPrintingDialog.h"

#include <algorithm>

namespace
{
constexpr int kMaxDocumentName = 31;


void EnableApplicationWindow(bool enable)
{
    if (CWnd* main = AfxGetMainWnd())
        main->EnableWindow(enable ? TRUE : FALSE);
}

// The text of the window's parent frame (an ownerless window's is the main window), cut to the
// length a print job takes.
CString PrintDocumentName(const CWnd& window)
{
    const CWnd* frame = nullptr;
    for (const CWnd* parent = window.GetParent(); parent && !frame; parent = parent->GetParent())
        frame = dynamic_cast<const CFrameWnd*>(parent);
    if (!frame)
        frame = dynamic_cast<const CFrameWnd*>(AfxGetMainWnd());
    CString name;
    (frame ? frame : &window)->GetWindowText(name);
    if (name.GetLength() > kMaxDocumentName)
        name = name.Left(kMaxDocumentName);
    return name;
}

UINT ClampPage(UINT page, const CPrintInfo& info)
{
    return std::clamp(page, info.GetMinPage(), std::max(info.GetMinPage(), info.GetMaxPage()));
}
} // namespace

IMPLEMENT_DYNAMIC(CGXPrintSupportDialog, CDialog)

CGXPrintSupportDialog::~CGXPrintSupportDialog()
{
    if (m_ownsPrintDevice)
        delete m_printDevice;
}

void CGXPrintSupportDialog::SetPrintDevice(CGXPrintDevice* device, bool owns)
{
    if (m_ownsPrintDevice && m_printDevice != device)
        delete m_printDevice;
    m_printDevice = device;
    m_ownsPrintDevice = owns;
}

void CGXPrintSupportDialog::ApplyPrintDevice(CGXPrintDevice* device)
{
    if (device)
        device->CopyDeviceHandles(ApplicationPrinter());
}

void CGXPrintSupportDialog::OnPrint(CPrintDC*, CPrintInfo*)
{
}

void CGXPrintSupportDialog::OnPrepareDC(CPrintDC*, CPrintInfo* info)
{
    if (info)
        info->m_bContinuePrinting = info->GetMaxPage() != CPrintInfo::kUnknownMaxPage || info->m_nCurPage == 1;
}

BOOL CGXPrintSupportDialog::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

void CGXPrintSupportDialog::OnBeginPrinting(CPrintDC*, CPrintInfo*)
{
}

void CGXPrintSupportDialog::OnEndPrinting(CPrintDC*, CPrintInfo*)
{
}

BOOL CGXPrintSupportDialog::DoPreparePrinting(CPrintInfo* info)
{
    CWaitCursor wait;
    if (m_printDevice) {
        m_printDevice->NeedDeviceHandles();
        ApplyPrintDevice(m_printDevice);
    }
    CPrintDialog& dialog = *info->m_pPD;
    if (!dialog.GetPrinterDC())
        dialog.SetPrinter(ApplicationPrinter());
    if (info->m_bDirect || info->m_bPreview) {
        // Direct printing goes to the printer given, else the application's; the dialog only asks
        // when there is none.
        if (!dialog.GetPrinterDC()) {
            CPrinterNames names;
            CPrinterMode mode;
            if (!GetPrinterDeviceDefaults(names, mode)) {
                if (dialog.DoModal() != IDOK)
                    return FALSE;
                dialog.SelectAsApplicationPrinter();
            }
            if (!dialog.GetPrinterDC() && !dialog.CreatePrinterDC())
                return FALSE;
        }
        dialog.m_nFromPage = info->GetMinPage();
        dialog.m_nToPage = info->GetMaxPage();
    } else {
        dialog.m_nFromPage = info->GetMinPage();
        dialog.m_nToPage = info->GetMaxPage();
        if (dialog.DoModal() != IDOK)
            return FALSE;
        dialog.SelectAsApplicationPrinter();
    }

    if (const CWinApp* app = AfxGetApp())
        info->m_nNumPreviewPages = app->m_nNumPreviewPages;
    info->m_strPageDesc = platform::kPreviewPageDescription;
    if (m_printDevice && !m_printDevice->CompareDeviceHandles(dialog.GetPrinter())) {
        m_printDevice->CreateDeviceHandles(dialog.GetPrinter());
        OnPrinterChanged();
    }
    return TRUE;
}

void CGXPrintSupportDialog::OnFilePrint()
{
    CPrintInfo info;
    if (!platform::PrepareDirectPrint(info))
        return;
    if (!OnPreparePrinting(&info))
        return;
    CPrintDialog& dialog = *info.m_pPD;
    // A dialog that prepared without the print dialog gets its printer's device context here.
    if (!dialog.GetPrinterDC() && !dialog.CreatePrinterDC()) {
        platform::ReportPrintFailure(CString());
        return;
    }
    platform::PrintOutput output;
    if (!output.Choose(this, dialog.GetPrinter(), dialog.PrintToFile()))
        return;
    const CString documentName = PrintDocumentName(*this);
    const CString port = output.GetPortText();

    CPrintDC& dc = *dialog.GetPrinterDC();
    dc.SetPrinting(true);
    OnBeginPrinting(&dc, &info);
    EnableApplicationWindow(false);
    CGXPrintingDialog status;
    status.Open(this, documentName, dialog.GetDeviceName(), port);

    CPdfDocument document;
    document.SetPageSize(dc.GetDeviceCaps(CPrintDC::PHYSICALWIDTH), dc.GetDeviceCaps(CPrintDC::PHYSICALHEIGHT));
    CString error;
    if (!document.BeginDoc(output.GetPath(), &error, documentName) || !document.AttachDC(dc)) {
        EnableApplicationWindow(true);
        OnEndPrinting(&dc, &info);
        status.DestroyWindow();
        CPdfDocument::ReleaseDC(dc);
        platform::ReportPrintFailure(error);
        return;
    }

    const UINT last = ClampPage(dialog.m_nToPage, info);
    const UINT first = ClampPage(dialog.m_nFromPage, info);
    const int step = last < first ? -1 : 1;
    UINT end = last;
    if (end != CPrintInfo::kUnknownMaxPage)
        end = UINT(int(end) + step);
    bool failed = false;
    for (info.m_nCurPage = first; info.m_nCurPage != end; info.m_nCurPage = UINT(int(info.m_nCurPage) + step)) {
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        status.ShowPage(info.m_nCurPage);
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(CPrintDC::HORZRES), dc.GetDeviceCaps(CPrintDC::VERTRES));
        if (!document.BeginPage(dc)) {
            failed = true;
            break;
        }
        // A started page has its mapping reset: it is prepared again.
        OnPrepareDC(&dc, &info);
        OnPrint(&dc, &info);
        if (!document.ShowPage(dc)) {
            failed = true;
            break;
        }
    }

    // A page that failed aborts the document without a message; a document that cannot be
    // written says why.
    bool written = true;
    if (failed)
        document.AbortDoc();
    else
        written = document.EndDoc(&error);
    EnableApplicationWindow(true);
    OnEndPrinting(&dc, &info);
    status.DestroyWindow();
    CPdfDocument::ReleaseDC(dc);
    // The complete document goes to its queue last: nothing of this window is touched after.
    if (!written || (!failed && !output.Deliver(documentName, dialog.GetPrinterMode(), &error)))
        platform::ReportPrintFailure(error);
}
