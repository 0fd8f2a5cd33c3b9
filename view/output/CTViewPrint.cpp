// "Capture Graphics > To Printer": the view drawn offscreen at a resolution the operator chooses and
// stretched onto one printed page.
#include "document/ProgramRights.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CDibSection.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/print/CPrintInfo.h"
#include "platform/print/DirectPrint.h"
#include "platform/print/PrintFile.h"
#include "platform/print/PrintService.h"
#include "platform/ui/CWinApp.h"
#include "olmarek/ui/DlgFontCode.h"
#include "reports/print/DChoosePrintSize.h"
#include "view/CTView.h"
#include "view/output/OnePagePrint.h"
#include "view/render/GLSurface.h"
#include "view/render/RenderContext2D.h"

#include <algorithm>
#include <cerrno>
#include <optional>

namespace
{
const char* OffscreenFailureText(int failure)
{
    switch (failure) {
    case 1:
        return "Printing Error:  Unable to prepare offscreen (in-memory) drawing surface.";
    case 2:
        return "Printing Error:  Unable to obtain a suitable pixel format.";
    case 3:
        return "Printing Error:  Unable to initialize the offscreen drawing surface with the desired pixel format.";
    case 4:
        return "Printing Error:  Unable to create the OpenGL rendering context.";
    default:
        return "Printing Error:  Unable to select the OpenGL rendering context.";
    }
}
// The print size dialog's first resolution, which the direct print takes.
constexpr int kDirectPrintPercent = 50;
constexpr const char* kNoPrintFileText = "The job was not printed: no file was named for its pages.";
constexpr const char* kSilentServiceText =
    "The job was not printed: the print service does not answer, and no file was named for its pages.";
} // namespace

void CTView::ShowPrintError(const CString& text)
{
    const int error = errno;
    CString message;
    message.Format("%s\n\nError %d", BKWLang.Get(text).GetString(), error);
    AfxMessageBox(message, MB_OK);
}

BOOL CTView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

void CTView::OnBeginPrinting(CPrintDC*, CPrintInfo*) {}

void CTView::OnEndPrinting(CPrintDC*, CPrintInfo*) {}

void CTView::PrintView()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    OnePagePrint print;
    const OnePagePrint::Choice choice = print.Choose(this);
    if (choice != OnePagePrint::Choice::chosen) {
        if (choice == OnePagePrint::Choice::noPrinter)
            ShowPrintError("Printing Error:  Unable to get printer device context.");
        RecordLastCommand(TRUE);
        return;
    }
    PrintViewPage(print, std::nullopt);
    RecordLastCommand(TRUE);
}

void CTView::PrintViewDirect()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    CPrintInfo info;
    if (!platform::PrepareDirectPrint(info))
        return; // told
    CPrintDialog& dialog = *info.m_pPD;
    if (!dialog.GetPrinterDC()) {
        dialog.SetPrinter(ApplicationPrinter());
        if (!dialog.CreatePrinterDC()) {
            platform::ReportPrintFailure(dialog.GetPrinterDCError());
            return;
        }
    }
    OnePagePrint print;
    if (!print.Take(this, dialog)) {
        // The PDF writer may stand in for a service that does not answer.
        const bool silent = IsPdfFilePrinter(dialog.GetPrinter()) &&
                            !platform::print_service::AskQueues()->Wait(platform::print_service::kAnswerBound);
        platform::ReportPrintFailure(silent ? kSilentServiceText : kNoPrintFileText);
        return;
    }
    PrintViewPage(print, kDirectPrintPercent);
}

void CTView::PrintViewPage(OnePagePrint& print, std::optional<int> percent)
{
    errno = 0;
    if (!print.StartDoc(BKWLang.Get("Veltrane"))) {
        ShowPrintError("Printing Error:  Unable to start print job.");
        return;
    }
    bool aborted = false;
    if (!print.StartPage()) {
        aborted = true;
        ShowPrintError("Printing Error:  Unable to start print page.");
    } else {
        CSize client = GetClientSize();
        if ((client.cx <= 0 || client.cy <= 0) && m_surface)
            client = m_surface->GetSize();
        const CSize page = OnePagePrint::FitPicture(client, print.PrintableSize());
        if (!percent) {
            DChoosePrintSize size;
            size.m_nFullWidth = page.cx;
            size.m_nFullHeight = page.cy;
            size.m_nPercent = kDirectPrintPercent;
            DlgFontCode::PreModalWithFont(&size, DChoosePrintSize::IDD);
            if (size.DoModal() == IDOK)
                percent = size.m_nPercent;
        }
        if (!percent) {
            aborted = true;
            AfxMessageBox(BKWLang.Get("Print Cancelled."), MB_OK);
        } else {
            std::optional<CString> failure;
            {
                CWaitCursor wait;
                const CSize render(int(page.cx * *percent / 100.0), int(page.cy * *percent / 100.0));
                const RenderContext2D context(2, render.cx, render.cy,
                                              double(std::min(render.cx, render.cy)) / std::min(client.cx, client.cy));
                const CRect viewport(0, 0, render.cx, render.cy);
                const double scale = m_scale;
                m_scale *= double(render.cx) / client.cx;
                m_prompter.SetFreshPrompt(true);
                CDibSection picture;
                const OffscreenFailure drawn = DrawOffscreen(render, &viewport, context, 0, "printer", picture);
                m_scale = scale;
                if (drawn != OffscreenFailure::none)
                    failure = OffscreenFailureText(int(drawn));
                else if (!print.DrawPicture(picture, page.cx, page.cy))
                    failure = "Printing Error:  Unable to blit the offscreen image onto the printer device context.";
            }
            if (failure)
                ShowPrintError(*failure);
        }
        print.EndPage();
    }
    if (aborted) {
        print.AbortDoc();
    } else {
        CString error;
        if (!print.EndDoc(&error))
            AfxMessageBox(error, MB_OK);
    }
}
