#pragma once
// The page setup of the application's printer: the paper, its orientation and the page margins.
// The paper and orientation belong to the printer's mode; the margins, in thousandths of an inch,
// to whoever runs the dialog. Every printer here prints the whole sheet: the pages are PDF pages.
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/Printers.h"

// The device context of a printer in a mode, to read its page: the sheet in device units at the
// printer's resolution, no drawing surface.
class CPrinterInfoDC : public CPrintDC
{
public:
    CPrinterInfoDC(const CPrinterNames& names, const CPrinterMode& mode);
    int GetDeviceCaps(int index) const override;

private:
    CSize m_paper; // thousandths of an inch
    int m_dpi;
};

class CPageSetupDialog : public CDialog
{
public:
    static constexpr UINT IDD = 1546;
    enum {
        IDC_PAPER = 1137,
        IDC_PORTRAIT = 1056,
        IDC_LANDSCAPE = 1057,
        IDC_MARGIN_LEFT = 1155,
        IDC_MARGIN_TOP = 1156,
        IDC_MARGIN_RIGHT = 1157,
        IDC_MARGIN_BOTTOM = 1158
    };
    // Flags of m_psd.Flags.
    static constexpr DWORD PSD_MARGINS = 0x2;
    static constexpr DWORD PSD_INTHOUSANDTHSOFINCHES = 0x4;
    static constexpr DWORD PSD_RETURNDEFAULT = 0x400;

    struct PageSetup {
        DWORD Flags = 0;
        // Margins left, top, right, bottom in thousandths of an inch.
        CRect rtMargin{0, 0, 0, 0};
        CPrinterNames devNames;
        CPrinterMode devMode;
        bool hasDevice = false;
    };

    explicit CPageSetupDialog(DWORD flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES, CWnd* parent = nullptr);

    // With PSD_RETURNDEFAULT: the application's printer and mode, no dialog, IDOK (IDCANCEL without
    // a printer). Otherwise the dialog on the printer and mode it holds (the application's when it
    // holds none).
    INT_PTR DoModal() override;
    CRect GetMargins() const { return m_psd.rtMargin; }

    PageSetup m_psd;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    // The margins in inches as the dialog shows them.
    double m_margins[4] = {0, 0, 0, 0};
    int m_nPaper = 0;
    int m_nOrientation = 0;
};
