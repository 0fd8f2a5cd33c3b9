#include "reports/outputs/designer/DReportDesigner.h"

#include "document/ProgramRights.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/print/CPrintInfo.h"
#include "platform/print/PrintStatusTemplate.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/VXDynamicReport.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"
#include "reports/outputs/pdf/PDFExporter.h"

#include <algorithm>

namespace
{
const platform::DialogRegistration designerDialog(
    platform::DialogTemplate(DReportDesigner::IDD, "Report Designer", CRect(0, 0, 430, 320))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE)
        .Button(IDC_DESIGNER_PRINT, "Print", 0, CRect(7, 3, 57, 17))
        .Button(IDC_DESIGNER_SETTINGS, "Settings", 0, CRect(63, 3, 113, 17))
        .Button(IDC_DESIGNER_PDF_EXPORT, "PDF Export", 0, CRect(118, 3, 168, 17))
        .Button(IDC_DESIGNER_QUICK_TIPS, "Quick Tips", 0, CRect(173, 3, 223, 17)));

const platform::DialogRegistration settingsDialog(
    platform::DialogTemplate(DReportDesignerSettings::IDD, "Report Designer Settings Dialog", CRect(0, 0, 200, 110))
        .Button(IDC_DESIGNER_TABULAR_FONT, "Tabular", 0, CRect(10, 10, 90, 24))
        .Button(IDC_DESIGNER_TEXT_FONT, "Text", 0, CRect(100, 10, 180, 24))
        .Check(IDC_DESIGNER_HORIZONTAL_LINES, "Display Tables With Horizontal Lines", 0, CRect(10, 34, 190, 46))
        .Button(IDC_DESIGNER_PAGE_SETUP, "Page Setup", 0, CRect(10, 56, 90, 70))
        .DefButton(IDOK, "Done", 0, CRect(100, 86, 180, 100)));

constexpr int kViewGap = 8;

bool ChooseOutput(CWnd* owner, const char* name, CString& path)
{
    CFileDialog dialog(FALSE, "pdf", name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, "PDF Files (*.pdf)|*.pdf||",
                       owner);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

// The font dialog on a default font of the layout; true when the operator chose one.
bool ChooseDefaultFont(CWnd* owner, LOGFONT& description, int& pointSize, COLORREF* color)
{
    description.lfHeight = -LONG(pointSize * 96 / 72);
    CFontDialog dialog(&description, CF_SCREENFONTS | CF_SCALABLEONLY | (color ? CF_EFFECTS : 0), nullptr, owner);
    if (color)
        dialog.m_cf.rgbColors = *color;
    if (dialog.DoModal() != IDOK)
        return false;
    dialog.GetCurrentFont(&description);
    pointSize = dialog.GetSize() / 10;
    if (color)
        *color = dialog.m_cf.rgbColors;
    return true;
}
} // namespace

DReportDesigner::DReportDesigner(ModelessDialogTracker* tracker, VXDynamicReport* report)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_report(report)
{
    if (report) {
        m_document = &report->GetDesignerDocument();
    } else {
        m_ownDocument = std::make_unique<CReportDesignerDocument>();
        m_document = m_ownDocument.get();
    }
    m_document->AddView(&m_view);
    MapCommand(IDC_DESIGNER_PRINT, &DReportDesigner::OnPrint);
    MapCommand(IDC_DESIGNER_SETTINGS, &DReportDesigner::OnSettings);
    MapCommand(IDC_DESIGNER_PDF_EXPORT, &DReportDesigner::OnPdfExport);
    MapCommand(IDC_DESIGNER_QUICK_TIPS, &DReportDesigner::OnQuickTips);
}

DReportDesigner::~DReportDesigner()
{
    if (m_view.GetDocument())
        m_view.GetDocument()->RemoveView(&m_view);
}

bool DReportDesigner::Open(DReportDesigner* window)
{
    if (!DlgFontCode::PreModelessWithFont(window, IDD)) {
        delete window;
        return false;
    }
    window->ShowWindow(SW_SHOW);
    return true;
}

BOOL DReportDesigner::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_report)
        SetWindowText(m_report->GetDescription());
    BKWLang.Translate(this);
    CRect client;
    GetClientRect(&client);
    m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, this, IDC_DESIGNER_VIEW);
    PlaceView();
    return TRUE;
}

void DReportDesigner::PlaceView()
{
    CWnd* print = GetDlgItem(IDC_DESIGNER_PRINT);
    if (!m_view.GetSafeHwnd() || !print)
        return;
    CRect button, client;
    print->GetWindowRect(&button);
    ScreenToClient(&button);
    GetClientRect(&client);
    const int top = button.bottom + kViewGap;
    m_view.MoveWindow(0, top, client.Width(), std::max<int>(client.Height() - top, 1), TRUE);
}

void DReportDesigner::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    PlaceView();
}

void DReportDesigner::OnChar(UINT ch, UINT repeatCount, UINT)
{
    m_view.SendMessage(WM_CHAR, ch, repeatCount);
}

BOOL DReportDesigner::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    return BOOL(m_view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(WORD(flags), WORD(delta)), MAKELPARAM(WORD(point.x), WORD(point.y))));
}

void DReportDesigner::OnPrint()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    CPrintInfo info;
    info.SetMaxPage(UINT(m_view.GetPageCount()));
    CString path;
    if (!m_view.DoPreparePrinting(&info) || !ChooseOutput(this, platform::kPrintFileName, path))
        return;
    CString error;
    if (!m_view.ExportPdf(path, error)) {
        CString message;
        message.Format("%s\n%s", platform::kPrintFailed, error.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    }
}

void DReportDesigner::OnPdfExport()
{
    CString path;
    if (!ChooseOutput(this, "Designed Report.pdf", path))
        return;
    CString error;
    if (!PDFExporter().ExportView(path, m_view, &error)) {
        AfxMessageBox(BKWLang.Get("Unable to write the PDF file.") + "\n" + error, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    platform::ShellOpen(path.GetString());
}

void DReportDesigner::OnQuickTips()
{
    AfxMessageBox(BKWLang.Get("Drag objects, relationships and pictures from the job tree onto the page.\n"
                              "Click on empty paper and type to add text.\n"
                              "Drag an item to move it; right-click it for its options, font or removal.\n"
                              "Right-click empty paper to paste text from the clipboard."),
                  MB_OK | MB_ICONINFORMATION);
}

void DReportDesigner::OnSettings()
{
    DReportDesignerSettings settings(*m_document, m_view, this);
    DlgFontCode::PreModalWithFont(&settings, DReportDesignerSettings::IDD);
    settings.DoModal();
    m_view.OnUpdate(nullptr, 0, nullptr);
}

void DReportDesigner::OnCancel()
{
    DestroyWindow();
}

void DReportDesigner::PostNcDestroy()
{
    delete this;
}

DReportDesignerSettings::DReportDesignerSettings(CReportDesignerDocument& document, CReportDesignerView& view,
                                                 CWnd* parent)
    : CDialog(IDD, parent), m_document(document), m_view(view)
{
    MapCommand(IDC_DESIGNER_TABULAR_FONT, &DReportDesignerSettings::OnTabularFont);
    MapCommand(IDC_DESIGNER_TEXT_FONT, &DReportDesignerSettings::OnTextFont);
    MapCommand(IDC_DESIGNER_PAGE_SETUP, &DReportDesignerSettings::OnPageSetup);
}

BOOL DReportDesignerSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CheckDlgButton(IDC_DESIGNER_HORIZONTAL_LINES, m_document.m_bHorizontalLines ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void DReportDesignerSettings::OnTabularFont()
{
    ChooseDefaultFont(this, m_document.m_tabularFont, m_document.m_nTabularPointSize, nullptr);
}

void DReportDesignerSettings::OnTextFont()
{
    ChooseDefaultFont(this, m_document.m_textFont, m_document.m_nTextPointSize, &m_document.m_textColor);
}

void DReportDesignerSettings::OnPageSetup()
{
    m_view.PageSetup();
}

void DReportDesignerSettings::OnOK()
{
    m_document.m_bHorizontalLines = IsDlgButtonChecked(IDC_DESIGNER_HORIZONTAL_LINES) == UINT(BST_CHECKED);
    CDialog::OnOK();
}
