/*
 * Lays out the print dialog and carries it from asking the print service for its queues to a
 * device context for the chosen printer. OnInitDialog puts the question and fills the list,
 * OnTimer fills it again after a late answer, and OnOK turns the fields into printer, mode, page
 * range and context. m_printers keeps the order of the combo box, so an index in one is an index
 * in the other; ListPrinters replaces both together.
 */
#include "platform/print/CPrintDialog.h"

#include "platform/print/CPageSetupDialog.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>

namespace
{
const platform::DialogRegistration printDialogTemplate([] {
    return platform::DialogTemplate(CPrintDialog::IDD, "Print", CRect(0, 0, 250, 145))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU)
        .Static(-1, "Printer:", 0, CRect(7, 9, 50, 19))
        .Combo(CPrintDialog::IDC_PRINTER, CBS_DROPDOWNLIST, {}, CRect(55, 7, 243, 60))
        .Static(CPrintDialog::IDC_PRINTER_STATUS, "", 0, CRect(55, 24, 243, 34))
        .Check(CPrintDialog::IDC_PRINT_TO_FILE, "Print to file", 0, CRect(55, 38, 150, 48))
        .Group("Print range", -1, CRect(7, 55, 243, 113))
        .Radio(CPrintDialog::IDC_ALL, "All", WS_GROUP, CRect(15, 65, 80, 75))
        .Radio(CPrintDialog::IDC_SELECTION, "Selection", 0, CRect(15, 80, 80, 90))
        .Radio(CPrintDialog::IDC_PAGES, "Pages", 0, CRect(15, 95, 60, 105))
        .Static(-1, "from:", 0, CRect(65, 96, 85, 106))
        .Edit(CPrintDialog::IDC_FROM_PAGE, 0, CRect(90, 94, 130, 106))
        .Static(-1, "to:", 0, CRect(140, 96, 155, 106))
        .Edit(CPrintDialog::IDC_TO_PAGE, 0, CRect(160, 94, 200, 106))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(138, 123, 188, 137))
        .Button(IDCANCEL, "Cancel", 0, CRect(193, 123, 243, 137));
});
} // namespace

CPrintDialog::CPrintDialog() : CDialog(IDD)
{
    // A dialog that is never shown, as in a direct print run, has a printer and a mode from here.
    SetPrinter(ApplicationPrinter());
}

void CPrintDialog::SetPrinter(const CPrinterNames& printer)
{
    m_printer = printer;
    m_mode = printer == ApplicationPrinter() ? ApplicationPrinterMode() : PrinterDefaultMode(printer);
}

void CPrintDialog::SelectAsApplicationPrinter() const
{
    SelectPrinter(m_printer, m_mode);
}

CPrintDialog::~CPrintDialog()
{
    if (m_printerDC)
        CPdfDocument::ReleaseDC(*m_printerDC);
}

bool CPrintDialog::CreatePrinterDC()
{
    m_printerDCError.Empty();
    // A printer from an answered list needs no further look; while the answer is out, or when the
    // dialog was not shown, IsAvailablePrinter decides.
    const bool listed = m_asked && m_asked->IsAnswered() &&
                        std::find(m_printers.begin(), m_printers.end(), m_printer) != m_printers.end();
    bool answered = true;
    if (!listed && !IsAvailablePrinter(m_printer, &answered)) {
        if (!answered)
            m_printerDCError = kNoAnswerText;
        else
            m_printerDCError.Format("There is no printer \"%s\".", m_printer.device.GetString());
        return false;
    }
    constexpr LONG kThousandths = 1000;
    const CSize paper = m_mode.GetPaperSize();
    auto dc = std::make_unique<CPrintDC>();
    // Paper sizes are thousandths of an inch, multiplied before the division to keep fractions: at
    // 300 dots per inch, 8500 gives 2550, while 8500 / 1000 taken first would give 2400.
    if (!CPdfDocument::AttachSheet(*dc, int(paper.cx * CPdfDocument::kDotsPerInch / kThousandths),
                                   int(paper.cy * CPdfDocument::kDotsPerInch / kThousandths)))
        return false;
    // The earlier context goes only after the new one is attached, so a failed call leaves it in
    // place.
    if (m_printerDC)
        CPdfDocument::ReleaseDC(*m_printerDC);
    m_printerDC = std::move(dc);
    return true;
}

namespace
{
constexpr UINT_PTR kAnswerTimer = 1;
constexpr UINT kAnswerLookMs = 100;
} // namespace

BOOL CPrintDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_asked = platform::print_service::AskQueues();
    // After this bounded wait the timer takes over; ListPrinters runs in both cases and, without
    // an answer, works from an empty set of queues.
    if (!m_asked->Wait(platform::print_service::kAnswerBound))
        SetTimer(kAnswerTimer, kAnswerLookMs);
    ListPrinters();
    if (CWnd* selection = GetDlgItem(IDC_SELECTION))
        selection->EnableWindow(!(m_flags & kNoSelection));
    for (int id : {IDC_PAGES, IDC_FROM_PAGE, IDC_TO_PAGE})
        if (CWnd* pages = GetDlgItem(id))
            pages->EnableWindow(!(m_flags & kNoPageNums));
    if (CWnd* toFile = GetDlgItem(IDC_PRINT_TO_FILE))
        toFile->ShowWindow(m_flags & kHidePrintToFile ? SW_HIDE : SW_SHOW);
    return TRUE;
}

void CPrintDialog::ListPrinters()
{
    const bool answered = m_asked->IsAnswered();
    std::vector<CString> queues;
    if (answered)
        for (const platform::print_service::Queue& queue : m_asked->Answer())
            queues.push_back(queue.name);
    auto* printer = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PRINTER));
    // What the operator picked while the service was silent stays picked.
    CPrinterNames chosen = m_printer;
    // The index counts in the old m_printers, so it is resolved before the list is replaced.
    if (printer && printer->GetCurSel() >= 0 && printer->GetCurSel() < int(m_printers.size()))
        chosen = m_printers[size_t(printer->GetCurSel())];
    m_printers = PrintersOfQueues(queues);
    if (printer) {
        printer->ResetContent();
        for (const CPrinterNames& names : m_printers)
            printer->AddString(names.device);
        // A printer that is gone stays chosen, with none of the list shown.
        const auto at = std::find(m_printers.begin(), m_printers.end(), chosen);
        if (at != m_printers.end())
            printer->SetCurSel(int(at - m_printers.begin()));
    }
    // One entry is the PDF writer alone, hence no queue. Silence is tested first, since the list
    // is as short then.
    SetDlgItemText(IDC_PRINTER_STATUS, !answered ? kNoAnswerText : m_printers.size() == 1 ? kNoPrinterText : "");
}

void CPrintDialog::OnTimer(UINT_PTR id)
{
    if (id != kAnswerTimer) {
        CDialog::OnTimer(id);
        return;
    }
    if (!m_asked->IsAnswered())
        return;
    KillTimer(kAnswerTimer);
    ListPrinters();
}

void CPrintDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_PRINT_TO_FILE, m_bPrintToFile);
    // The buttons count from 0 in template order: All 0, Selection 1, Pages 2, as OnOK and
    // PrintAll expect.
    DDX_Radio(dx, IDC_ALL, m_nRange);
    DDX_Text(dx, IDC_FROM_PAGE, m_nFromPage);
    DDX_Text(dx, IDC_TO_PAGE, m_nToPage);
}

void CPrintDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (auto* printer = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PRINTER))) {
        const int chosen = printer->GetCurSel();
        // With nothing selected, as when the chosen printer is gone from the list, m_printer and
        // its mode stay.
        if (chosen >= 0 && chosen < int(m_printers.size()))
            SetPrinter(m_printers[size_t(chosen)]);
    }
    // Typed bounds count only with Pages: 3 to 5 left in the fields under All becomes 1 to 65535
    // with the default limits.
    if (m_nRange != 2) {
        m_nFromPage = m_nMinPage;
        m_nToPage = m_nMaxPage;
    }
    CreatePrinterDC();
    EndDialog(IDOK);
}
