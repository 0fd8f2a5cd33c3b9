#pragma once
// The print dialog: the printer, the page range and printing to a file. This desktop has one
// printer, the PDF writer, whose output always goes to a file.
#include "platform/ui/CDialog.h"

#include <memory>
#include <vector>

class CPrintDC;

// The driver, device and port names that choose a printer.
struct CPrinterNames {
    CString driver;
    CString device;
    CString port;

    bool IsEmpty() const { return device.IsEmpty(); }
    bool operator==(const CPrinterNames&) const = default;
};

// The printers of this desktop, the PDF writer first.
const std::vector<CPrinterNames>& AvailablePrinters();
// The application's current printer: the one the next print dialog starts with.
CPrinterNames& ApplicationPrinter();

class CPrintDialog : public CDialog
{
public:
    static constexpr UINT IDD = 1538;
    enum {
        IDC_PRINTER = 1139,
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

    bool PrintAll() const { return m_nRange == 0; }
    bool PrintSelection() const { return m_nRange == 1; }
    const CPrinterNames& GetPrinter() const { return m_printer; }
    void SetPrinter(const CPrinterNames& printer) { m_printer = printer; }
    CString GetDeviceName() const { return m_printer.device; }
    // The chosen printer's device context, made when the dialog ends with OK; null before.
    CPrintDC* GetPrinterDC() const { return m_printerDC.get(); }
    // Makes the device context of the chosen printer, on its sheet (the paper of the application's
    // printer mode); false when the printer is none of this desktop's.
    bool CreatePrinterDC();

    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 65535;
    UINT m_nFromPage = 1;
    UINT m_nToPage = 65535;
    DWORD m_flags = kNoSelection;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    CPrinterNames m_printer;
    std::unique_ptr<CPrintDC> m_printerDC;
    int m_nRange = 0; // 0 all pages, 1 the selection, 2 the pages from-to
    int m_bPrintToFile = 1;
};
