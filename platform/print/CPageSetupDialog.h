#pragma once
// The page setup of the application's printer: the paper, its orientation and the page margins.
// The paper and orientation belong to the printer's mode; the margins, in thousandths of an inch,
// to whoever runs the dialog. This desktop's one printer, the PDF writer, prints the whole sheet.
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"

#include <vector>

constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_TABLOID = 3;
constexpr short DMPAPER_LEGAL = 5;
constexpr short DMPAPER_A3 = 8;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_A5 = 11;
constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

// A paper the printer takes: its mode code, its name and its portrait size in thousandths of an inch.
struct CPaperKind {
    short code;
    const char* name;
    int width;
    int height;
};
const std::vector<CPaperKind>& PaperKinds();

// The printer's mode: which paper, which way round.
struct CPrinterMode {
    short paperSize = DMPAPER_LETTER;
    short orientation = DMORIENT_PORTRAIT;

    // The sheet as it is printed, thousandths of an inch; an unknown paper counts as Letter.
    CSize GetPaperSize() const;
    bool operator==(const CPrinterMode&) const = default;
};

// The mode of the application's printer (ApplicationPrinter).
CPrinterMode& ApplicationPrinterMode();
// The application's printer and its mode; false when there is no printer.
bool GetPrinterDeviceDefaults(CPrinterNames& names, CPrinterMode& mode);
// The application's printer becomes the given one.
void SelectPrinter(const CPrinterNames& names, const CPrinterMode& mode);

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
