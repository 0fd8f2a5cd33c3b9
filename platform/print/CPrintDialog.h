#pragma once
// The print dialog: the printer (the PDF writer or a queue of the print service), the page range
// and printing to a file. The PDF writer always prints to a file; a queue does when "Print to file"
// is checked. Without any queue the dialog says that the print service offers no printer. The
// dialog waits for the service's queues only a short while: a service that has not answered by
// then is said not to answer, and its queues are listed once it does.
#include "platform/print/PrintService.h"
#include "platform/print/Printers.h"
#include "platform/ui/CDialog.h"

#include <memory>
#include <vector>

class CPrintDC;

class CPrintDialog : public CDialog
{
public:
    static constexpr UINT IDD = 1538;
    enum {
        IDC_PRINTER = 1139,
        IDC_PRINTER_STATUS = 1093,
        IDC_PRINT_TO_FILE = 1040,
        IDC_ALL = 1056,
        IDC_SELECTION = 1057,
        IDC_PAGES = 1058,
        IDC_FROM_PAGE = 1152,
        IDC_TO_PAGE = 1153
    };
    // Flags of m_flags: the "Selection" range disabled; the "Pages" range and its bounds disabled;
    // the "Print to file" box hidden.
    static constexpr DWORD kNoSelection = 0x4;
    static constexpr DWORD kNoPageNums = 0x8;
    static constexpr DWORD kHidePrintToFile = 0x100000;

    CPrintDialog();
    ~CPrintDialog() override;

    // The text the dialog shows when the print service offers no printer.
    static constexpr const char* kNoPrinterText = "The print service offers no printer: pages go to a PDF file.";
    // The text it shows while the print service does not answer.
    static constexpr const char* kNoAnswerText = "The print service does not answer: pages go to a PDF file.";

    bool PrintAll() const { return m_nRange == 0; }
    bool PrintSelection() const { return m_nRange == 1; }
    // The pages go to a file: the PDF writer's always, a queue's when the box was checked.
    bool PrintToFile() const { return m_bPrintToFile != 0 || IsPdfFilePrinter(m_printer); }
    const CPrinterNames& GetPrinter() const { return m_printer; }
    // The printer and its mode: the application's mode for the application's printer, the
    // printer's default mode for another.
    void SetPrinter(const CPrinterNames& printer);
    const CPrinterMode& GetPrinterMode() const { return m_mode; }
    CString GetDeviceName() const { return m_printer.device; }
    // The chosen printer's device context, made when the dialog ends with OK; null before.
    CPrintDC* GetPrinterDC() const { return m_printerDC.get(); }
    // Makes the device context of the chosen printer, on the sheet of its mode's paper; false when
    // the printer is none of the available ones (GetPrinterDCError says why).
    bool CreatePrinterDC();
    const CString& GetPrinterDCError() const { return m_printerDCError; }
    // The chosen printer and its mode become the application's.
    void SelectAsApplicationPrinter() const;

    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 65535;
    UINT m_nFromPage = 1;
    UINT m_nToPage = 65535;
    DWORD m_flags = kNoSelection;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnTimer(UINT_PTR id) override;

private:
    // The PDF writer and the queues of the service's answer in the list (the PDF writer alone while
    // it has not answered), the operator's choice kept, and what the service offers said.
    void ListPrinters();

    std::shared_ptr<const platform::print_service::Question<std::vector<platform::print_service::Queue>>> m_asked;
    CString m_printerDCError;
    CPrinterNames m_printer;
    CPrinterMode m_mode;
    std::vector<CPrinterNames> m_printers; // as the dialog lists them
    std::unique_ptr<CPrintDC> m_printerDC;
    int m_nRange = 0; // 0 all pages, 1 the selection, 2 the pages from-to
    int m_bPrintToFile = 0;
};
