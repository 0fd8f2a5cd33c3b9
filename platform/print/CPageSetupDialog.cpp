#include "platform/print/CPageSetupDialog.h"

#include "platform/print/CPdfDocument.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const platform::DialogRegistration pageSetupTemplate([] {
    return platform::DialogTemplate(CPageSetupDialog::IDD, "Page Setup", CRect(0, 0, 250, 150))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU)
        .Group("Paper", -1, CRect(7, 5, 243, 30))
        .Static(-1, "Size:", 0, CRect(15, 15, 45, 25))
        .Combo(CPageSetupDialog::IDC_PAPER, CBS_DROPDOWNLIST, {}, CRect(50, 13, 235, 80))
        .EndGroup()
        .Group("Orientation", -1, CRect(7, 35, 90, 80))
        .Radio(CPageSetupDialog::IDC_PORTRAIT, "Portrait", WS_GROUP, CRect(15, 47, 85, 57))
        .Radio(CPageSetupDialog::IDC_LANDSCAPE, "Landscape", 0, CRect(15, 62, 85, 72))
        .EndGroup()
        .Group("Margins (inches)", -1, CRect(95, 35, 243, 100))
        .Static(-1, "Left:", 0, CRect(100, 47, 125, 57))
        .Edit(CPageSetupDialog::IDC_MARGIN_LEFT, 0, CRect(127, 45, 165, 57))
        .Static(-1, "Right:", 0, CRect(170, 47, 195, 57))
        .Edit(CPageSetupDialog::IDC_MARGIN_RIGHT, 0, CRect(197, 45, 235, 57))
        .Static(-1, "Top:", 0, CRect(100, 67, 125, 77))
        .Edit(CPageSetupDialog::IDC_MARGIN_TOP, 0, CRect(127, 65, 165, 77))
        .Static(-1, "Bottom:", 0, CRect(170, 67, 195, 77))
        .Edit(CPageSetupDialog::IDC_MARGIN_BOTTOM, 0, CRect(197, 65, 235, 77))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(138, 128, 188, 142))
        .Button(IDCANCEL, "Cancel", 0, CRect(193, 128, 243, 142));
});

constexpr double kThousandths = 1000.0;
} // namespace

CPrinterInfoDC::CPrinterInfoDC(const CPrinterNames&, const CPrinterMode& mode)
    : m_paper(mode.GetPaperSize()), m_dpi(CPdfDocument::kDotsPerInch)
{
}

int CPrinterInfoDC::GetDeviceCaps(int index) const
{
    const auto device = [&](LONG thousandths) { return int(std::lround(thousandths * m_dpi / kThousandths)); };
    switch (index) {
    case HORZRES:
    case PHYSICALWIDTH: return device(m_paper.cx);
    case VERTRES:
    case PHYSICALHEIGHT: return device(m_paper.cy);
    case LOGPIXELSX:
    case LOGPIXELSY: return m_dpi;
    default: return 0; // the pages are PDF pages, printed up to the sheet's edges
    }
}

CPageSetupDialog::CPageSetupDialog(DWORD flags, CWnd* parent) : CDialog(IDD, parent)
{
    m_psd.Flags = flags;
}

INT_PTR CPageSetupDialog::DoModal()
{
    if (!m_psd.hasDevice) {
        if (!GetPrinterDeviceDefaults(m_psd.devNames, m_psd.devMode))
            return IDCANCEL;
        m_psd.hasDevice = true;
    }
    if (m_psd.Flags & PSD_RETURNDEFAULT)
        return IDOK;
    return CDialog::DoModal();
}

BOOL CPageSetupDialog::OnInitDialog()
{
    const std::vector<CPaperKind>& kinds = PaperKinds();
    m_nPaper = 0;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].code == m_psd.devMode.paperSize)
            m_nPaper = int(i);
    m_nOrientation = m_psd.devMode.orientation == DMORIENT_LANDSCAPE ? 1 : 0;
    const LONG margins[4] = {m_psd.rtMargin.left, m_psd.rtMargin.top, m_psd.rtMargin.right, m_psd.rtMargin.bottom};
    for (int i = 0; i < 4; ++i)
        m_margins[i] = margins[i] / kThousandths;
    if (auto* paper = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAPER)))
        for (const CPaperKind& kind : kinds)
            paper->AddString(kind.name);
    const BOOL result = CDialog::OnInitDialog();
    if (!(m_psd.Flags & PSD_MARGINS))
        for (int id : {IDC_MARGIN_LEFT, IDC_MARGIN_TOP, IDC_MARGIN_RIGHT, IDC_MARGIN_BOTTOM})
            if (CWnd* edit = GetDlgItem(id))
                edit->EnableWindow(FALSE);
    return result;
}

void CPageSetupDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_CBIndex(dx, IDC_PAPER, m_nPaper);
    DDX_Radio(dx, IDC_PORTRAIT, m_nOrientation);
    const int ids[4] = {IDC_MARGIN_LEFT, IDC_MARGIN_TOP, IDC_MARGIN_RIGHT, IDC_MARGIN_BOTTOM};
    for (int i = 0; i < 4; ++i) {
        DDX_Text(dx, ids[i], m_margins[i]);
        DDV_MinMaxDouble(dx, m_margins[i], 0.0, 100.0);
    }
}

void CPageSetupDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const std::vector<CPaperKind>& kinds = PaperKinds();
    CPrinterMode mode = m_psd.devMode;
    if (m_nPaper >= 0 && m_nPaper < int(kinds.size()))
        mode.paperSize = kinds[size_t(m_nPaper)].code;
    mode.orientation = m_nOrientation == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    LONG margins[4];
    for (int i = 0; i < 4; ++i)
        margins[i] = LONG(std::lround(m_margins[i] * kThousandths));
    const CSize paper = mode.GetPaperSize();
    if (margins[0] + margins[2] >= paper.cx || margins[1] + margins[3] >= paper.cy) {
        AfxMessageBox("The margins overlap or are off the paper. Enter a different margin measurement.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_psd.devMode = mode;
    m_psd.rtMargin = CRect(margins[0], margins[1], margins[2], margins[3]);
    EndDialog(IDOK);
}
