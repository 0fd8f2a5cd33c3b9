#include "reports/outputs/designer/DReportDesigner.h"

#include "document/ProgramRights.h"
#include "gdt/PictureButtonTips.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/StockFont.h"
#include "reports/VXDynamicReport.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"
#include "reports/outputs/pdf/PDFExporter.h"

#include <algorithm>

namespace
{
const platform::DialogRegistration designerDialog([] {
    return platform::DialogTemplate(DReportDesigner::IDD, "Veltrane Report Designer", CRect(0, 0, 430, 320))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE)
        .Button(IDC_DESIGNER_PRINT, "Print", 0, CRect(7, 3, 57, 17))
        .Button(IDC_DESIGNER_SETTINGS, "Settings", 0, CRect(63, 3, 113, 17))
        .Button(IDC_DESIGNER_PDF_EXPORT, "PDF Export", 0, CRect(118, 3, 168, 17))
        .Button(IDC_DESIGNER_QUICK_TIPS, "Quick Tips", 0, CRect(173, 3, 223, 17))
        // A hidden default button takes Enter so that it reaches no other button.
        .DefButton(IDC_DESIGNER_DEFAULT, "", 0, CRect(0, 0, 1, 1));
});

const platform::DialogRegistration settingsDialog([] {
    return platform::DialogTemplate(DReportDesignerSettings::IDD, "Report Designer Settings Dialog",
                                    CRect(0, 0, 200, 110))
        .Button(IDC_DESIGNER_TABULAR_FONT, "Tabular", 0, CRect(10, 10, 90, 24))
        .Button(IDC_DESIGNER_TEXT_FONT, "Text", 0, CRect(100, 10, 180, 24))
        .Check(IDC_DESIGNER_HORIZONTAL_LINES, "Display Tables With Horizontal Lines", 0, CRect(10, 34, 190, 46))
        .Button(IDC_DESIGNER_PAGE_SETUP, "Page Setup", 0, CRect(10, 56, 90, 70))
        .DefButton(IDOK, "Done", 0, CRect(100, 86, 180, 100));
});

constexpr int kViewGap = 8;

constexpr const char* kWindowsSection = "windows";

// The PDF file the designer offers: the designed report's name, ".pdf" added when it has no
// extension, or "report.pdf" without a report.
CString DefaultPdfName(const VXDynamicReport* report)
{
    if (!report)
        return "report.pdf";
    CString name = report->GetName();
    if (StringHelper::ExtractExtensionFromPathname(name).IsEmpty())
        name += ".pdf";
    return name;
}

bool ChoosePdf(CWnd* owner, const CString& name, CString& path)
{
    CFileDialog dialog(FALSE, ".pdf", name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", owner);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

// The font dialog on a default font of the layout; true when the operator chose one.
bool ChooseDefaultFont(CWnd* owner, LOGFONT& description, int& pointSize, COLORREF* color)
{
    description.lfHeight = -LONG(MulDiv(pointSize, ScreenPixelsPerInchY(), 72));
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

DReportDesigner::DReportDesigner(CReportDesignerDocument* document, ModelessDialogTracker* tracker)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_document(document)
{
    if (!m_document) {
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
    BKWLang.Translate(this);
    m_tipsButton.SubclassDlgItem(IDC_DESIGNER_QUICK_TIPS, this);
    m_tipsButton.SetIcon(PictureButtonIcon(IDI_DESIGNER_QUICK_TIPS));
    if (CWnd* hidden = GetDlgItem(IDC_DESIGNER_DEFAULT))
        hidden->ShowWindow(SW_HIDE);
    // The layout belongs to its designed report: documents here never go with their last view.
    CRect client;
    GetClientRect(&client);
    m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, this, IDC_DESIGNER_VIEW);
    m_view.ShowWindow(SW_SHOW);
    PlaceView();
    if (m_report && !m_report->GetDescription().IsEmpty())
        SetWindowText(m_report->GetDescription());
    return TRUE;
}

void DReportDesigner::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show && !m_placed) {
        m_placed = true;
        PersistentWnd::RestoreWndRect(kWindowsSection, "DReportDesigner", this, PersistentWnd::PersistPosition |
                                      PersistentWnd::PersistSize | PersistentWnd::PersistShowState |
                                      PersistentWnd::PersistOnScreen);
    }
}

void DReportDesigner::OnDestroy()
{
    PersistentWnd::SaveWndRect(kWindowsSection, "DReportDesigner", this, PersistentWnd::PersistPosition |
                               PersistentWnd::PersistSize | PersistentWnd::PersistShowState |
                               PersistentWnd::PersistOnScreen);
    CDialog::OnDestroy();
}

LRESULT DReportDesigner::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    constexpr LRESULT kWantAllKeys = 0x0004;
    if (message == WM_GETDLGCODE)
        return kWantAllKeys;
    return CDialog::WindowProc(message, wParam, lParam);
}

bool DReportDesigner::OnBlobRemoved(const BlobRef& removed)
{
    return HasView() && m_document->OnBlobRemoved(removed);
}

bool DReportDesigner::OnRelationshipRemoved(const RelationshipRef& removed)
{
    return HasView() && m_document->OnRelationshipRemoved(removed);
}

void DReportDesigner::OnBlobReplaced(const BlobRef& from, const BlobRef& to)
{
    if (HasView())
        m_document->OnBlobReplaced(from, to);
}

void DReportDesigner::OnBlobChanged(const BlobRef& changed)
{
    if (HasView())
        m_document->OnBlobChanged(changed);
}

void DReportDesigner::RemapCollectionIndices(const MergeHelper& tables)
{
    if (HasView())
        m_document->RemapCollectionIndices(tables);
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
    if (HasView())
        m_view.SendMessage(WM_CHAR, ch, repeatCount);
}

BOOL DReportDesigner::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (HasView())
        m_view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(WORD(flags), WORD(delta)),
                           MAKELPARAM(WORD(point.x), WORD(point.y)));
    return CDialog::OnMouseWheel(flags, delta, point);
}

void DReportDesigner::OnPrint()
{
    if (HasView())
        m_view.OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr);
}

void DReportDesigner::OnPdfExport()
{
    if (!HasView() || !CheckRight(SecurityRight::PrintJobs))
        return;
    CString path;
    if (!ChoosePdf(this, DefaultPdfName(m_report), path))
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
    static const char* const tips[] = {
        "- Drag supported items from the VX Tree and Drop onto the Report Viewing Area.\n",
        "- Use the Report Bar Camera Button to place a VX graphics picture onto the VX Tree.\n",
        "- Left Mouse Click items within the Report Viewing Area and drag to desired location.\n",
        "- CTRL + Left Mouse on VX graphical pictures to resize.\n",
        "- Click on empty report viewing areas to enter text.\n",
        "- Right Mouse on items within the report viewing area for options.\n",
        "- Right Mouse on empty report view areas to paste text from clipboard.\n",
    };
    CString text;
    for (const char* tip : tips)
        text += BKWLang.Get(tip);
    AfxMessageBox(text, MB_OK);
}

void DReportDesigner::OnSettings()
{
    if (!HasView())
        return;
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

void DReportDesignerSettings::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show && !m_placed) {
        m_placed = true;
        PersistentWnd::RestoreWndRect(kWindowsSection, "DReportDesignerSettings", this,
                                      PersistentWnd::PersistPosition | PersistentWnd::PersistOnScreen);
    }
}

void DReportDesignerSettings::OnDestroy()
{
    PersistentWnd::SaveWndRect(kWindowsSection, "DReportDesignerSettings", this,
                               PersistentWnd::PersistPosition | PersistentWnd::PersistOnScreen);
    CDialog::OnDestroy();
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
