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
    return platform::DialogTemplate(CPrintDialog::IDD, "Print", CRect(0, 0, 250, 130))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU)
        .Static(-1, "Printer:", 0, CRect(7, 9, 50, 19))
        .Combo(CPrintDialog::IDC_PRINTER, CBS_DROPDOWNLIST, {}, CRect(55, 7, 243, 60))
        .Check(CPrintDialog::IDC_PRINT_TO_FILE, "Print to file", WS_DISABLED, CRect(55, 25, 150, 35))
        .Group("Print range", -1, CRect(7, 42, 243, 100))
        .Radio(CPrintDialog::IDC_ALL, "All", WS_GROUP, CRect(15, 52, 80, 62))
        .Radio(CPrintDialog::IDC_SELECTION, "Selection", 0, CRect(15, 67, 80, 77))
        .Radio(CPrintDialog::IDC_PAGES, "Pages", 0, CRect(15, 82, 60, 92))
        .Static(-1, "from:", 0, CRect(65, 83, 85, 93))
        .Edit(CPrintDialog::IDC_FROM_PAGE, 0, CRect(90, 81, 130, 93))
        .Static(-1, "to:", 0, CRect(140, 83, 155, 93))
        .Edit(CPrintDialog::IDC_TO_PAGE, 0, CRect(160, 81, 200, 93))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(138, 108, 188, 122))
        .Button(IDCANCEL, "Cancel", 0, CRect(193, 108, 243, 122));
});
} // namespace

const std::vector<CPrinterNames>& AvailablePrinters()
{
    static const std::vector<CPrinterNames> printers{{"cairo", "PDF file", "FILE:"}};
    return printers;
}

CPrinterNames& ApplicationPrinter()
{
    static CPrinterNames printer = AvailablePrinters().front();
    return printer;
}

CPrintDialog::CPrintDialog() : CDialog(IDD), m_printer(ApplicationPrinter())
{
}

CPrintDialog::~CPrintDialog()
{
    if (m_printerDC)
        CPdfDocument::ReleaseDC(*m_printerDC);
}

bool CPrintDialog::CreatePrinterDC()
{
    const std::vector<CPrinterNames>& printers = AvailablePrinters();
    if (std::find(printers.begin(), printers.end(), m_printer) == printers.end())
        return false;
    constexpr LONG kThousandths = 1000;
    const CSize paper = ApplicationPrinterMode().GetPaperSize();
    auto dc = std::make_unique<CPrintDC>();
    if (!CPdfDocument::AttachSheet(*dc, int(paper.cx * CPdfDocument::kDotsPerInch / kThousandths),
                                   int(paper.cy * CPdfDocument::kDotsPerInch / kThousandths)))
        return false;
    if (m_printerDC)
        CPdfDocument::ReleaseDC(*m_printerDC);
    m_printerDC = std::move(dc);
    return true;
}

BOOL CPrintDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* printer = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PRINTER))) {
        for (const CPrinterNames& names : AvailablePrinters())
            printer->AddString(names.device);
        printer->SelectString(-1, m_printer.device);
    }
    if (CWnd* selection = GetDlgItem(IDC_SELECTION))
        selection->EnableWindow(!(m_flags & kNoSelection));
    for (int id : {IDC_PAGES, IDC_FROM_PAGE, IDC_TO_PAGE})
        if (CWnd* pages = GetDlgItem(id))
            pages->EnableWindow(!(m_flags & kNoPageNums));
    if (CWnd* toFile = GetDlgItem(IDC_PRINT_TO_FILE))
        toFile->ShowWindow(m_flags & kHidePrintToFile ? SW_HIDE : SW_SHOW);
    return TRUE;
}

void CPrintDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_PRINT_TO_FILE, m_bPrintToFile);
    DDX_Radio(dx, IDC_ALL, m_nRange);
    DDX_Text(dx, IDC_FROM_PAGE, m_nFromPage);
    DDX_Text(dx, IDC_TO_PAGE, m_nToPage);
}

void CPrintDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The only printer writes files.
    m_bPrintToFile = 1;
    if (auto* printer = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PRINTER))) {
        const int chosen = printer->GetCurSel();
        if (chosen >= 0 && chosen < int(AvailablePrinters().size()))
            m_printer = AvailablePrinters()[size_t(chosen)];
    }
    if (m_nRange != 2) {
        m_nFromPage = m_nMinPage;
        m_nToPage = m_nMaxPage;
    }
    CreatePrinterDC();
    EndDialog(IDOK);
}
