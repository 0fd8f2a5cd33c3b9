#include "reports/DRelReport.h"

#include "app/CTApp.h"
#include "controls/grid/GridPrintPage.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"

namespace
{
const platform::DialogRegistration relReportDialog([] {
    return platform::DialogTemplate(DRelReport::IDD, "Relationship Report", CRect(0, 0, 611, 222))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .DefButton(IDOK, "Done", 0, CRect(289, 3, 339, 17))
        .Custom(IDC_RR_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 22, 603, 215))
        .Button(IDC_RR_PRINT, "Print", 0, CRect(7, 3, 57, 17))
        .Check(IDC_RR_IGNORE_TOLERANCES, "Ignore Tolerances", 0, CRect(210, 5, 283, 15))
        .Button(IDC_RR_EXCEL, "Excel", 0, CRect(62, 3, 112, 17))
        .Button(IDC_RR_HTML, "HTML", 0, CRect(117, 3, 167, 17));
});

constexpr ROWCOL kColumnCount = 15;
constexpr int kPageMarginLeft = 54;
constexpr int kPageMarginTop = 36;
constexpr int kPageMarginRight = 54;
constexpr int kPageMarginBottom = 36;
} // namespace

DRelReport::DRelReport(RelationshipWrapper& owner) : CGXPrintSupportDialog(IDD), m_owner(owner)
{
    MapCommand(IDC_RR_PRINT, &DRelReport::OnFilePrint);
    MapCommand(IDC_RR_IGNORE_TOLERANCES, &DRelReport::Refresh);
    MapCommand(IDC_RR_EXCEL, &DRelReport::OnExcel);
    MapCommand(IDC_RR_HTML, &DRelReport::OnHtml);
}

BOOL DRelReport::OnInitDialog()
{
    CGXPrintSupportDialog::OnInitDialog();
    BKWLang.Translate(this);

    m_grid.SubclassDlgItem(IDC_RR_GRID, this);
    m_grid.m_pOwner = this;
    m_grid.RegisterCellControls();
    m_grid.SetRowCount(1);
    m_grid.SetColCount(kColumnCount);
    m_grid.SetColWidth(0, 0);
    m_grid.SetFloatCellsMode(CGXGridCore::FloatCellsOn);
    // Arial, or the language's font where Arial lacks its letters.
    const CString language = BKWLang.GetFontName();
    const CString face = language == CString("Lucida Sans Unicode") ? language : CString("Arial");
    m_grid.StandardStyle().SetControl(CGXStyle::ControlStatic).SetFaceName(face).SetHorizontalAlignment(CGXStyle::AlignRight);

    CGridProperties& print = m_grid.GetProperties();
    print.m_blackWhite = false;
    m_grid.ShowGridLines(false);
    CGridProperties::PrintBlock& footer = print.GetFooter();
    footer.Empty();
    footer.SetText(1, 3, "$R $P/$N");
    footer.SetText(1, 1, "$F    $D");
    const CTApp* app = GetTheApp();
    CString program;
    program.Format("%s %s", BKWLang.Get("Veltrane").GetString(), app ? app->GetVersion().GetString() : "");
    footer.SetText(2, 1, program);
    print.SetMargins(kPageMarginTop, kPageMarginLeft, kPageMarginBottom, kPageMarginRight);

    Refresh();
    return TRUE;
}

void DRelReport::DoDataExchange(CDataExchange* dx)
{
    CGXPrintSupportDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_RR_IGNORE_TOLERANCES, m_bIgnoreTolerances);
}

void DRelReport::Refresh()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
    for (int i = 0; i < m_owner.GetCount(); ++i) {
        Relationship* relationship = m_owner.GetAt(i);
        if (relationship->IsShown())
            relationship->EvaluateIfNeeded();
    }
    if (!m_grid.GetSafeHwnd())
        return;
    m_grid.SetAllReadOnly(false);
    const bool wasLocked = m_grid.LockUpdate(true);
    m_grid.SetRowCount(0);
    m_grid.SetCoveredCellText(0, 1, 14, BKWLang.Get("Relationship Report"));
    m_grid.AppendRows(1);
    SetColumnWidths();

    AddPointToPointSection();
    for (GroupToGroupRel* relationship : m_owner.ShownOfKind<GroupToGroupRel>())
        AddGroupToGroupTable(*relationship);
    for (FrameToFrameRel* relationship : m_owner.ShownOfKind<FrameToFrameRel>())
        AddFrameToFrameTable(*relationship);
    AddPointToObjectSection();
    AddPointsToObjectsSummaries();
    for (int i = 0; i < m_owner.GetCount(); ++i) {
        auto* relationship = dynamic_cast<PointsToObjectsRel*>(m_owner.GetAt(i));
        if (relationship && relationship->IsShown() && relationship->HasPointRows())
            AddPointDeviationTable(*relationship);
    }
    AddDirectionSection();

    m_grid.LockUpdate(wasLocked);
    m_grid.SetAllReadOnly(true);
    m_grid.RedrawCells();
}

void DRelReport::SetColumnWidths()
{
    m_grid.SetColWidth(0, 0);
    m_grid.SetColWidth(1, 10);
    for (ROWCOL c = kFirstColumn; c <= 3; ++c)
        m_grid.SetColWidth(c, 100);
    for (ROWCOL c = 4; c <= kLastColumn; ++c)
        m_grid.SetColWidth(c, 65);
    m_grid.SetColWidth(14, 12);
    m_grid.SetColWidth(15, 0);
}

int DRelReport::JobDecimals() const
{
    const Collection* collection = m_owner.GetCollection();
    const CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    const CTDoc* doc = database ? database->GetDocument() : nullptr;
    return doc ? doc->m_nDecimalPlaces : 4;
}

int DRelReport::GetHtmlMarkMode() const
{
    if (m_bIgnoreTolerances)
        return 1;
    const Collection* collection = m_owner.GetCollection();
    const CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    const CTDoc* doc = database ? database->GetDocument() : nullptr;
    return doc && doc->m_bMonochromeHtmlReports ? 2 : 0;
}

void DRelReport::OnExcel()
{
    // The grid's workbooks are .xlsx files.
    CFileDialog dialog(FALSE, ".xlsx", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "Excel Files (*.xlsx)|*.xlsx|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    CString error;
    const CGXRange all(0, 1, m_grid.GetRowCount(), m_grid.GetColCount());
    if (!m_grid.ExportWorkbook(dialog.GetPathName(), all, &error))
        AfxMessageBox(error, MB_OK | MB_ICONERROR);
}

void DRelReport::OnHtml()
{
    CFileDialog dialog(FALSE, ".htm", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "HTML Files (*.htm)|*.htm|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    UpdateData(TRUE);
    m_owner.WriteHtmlReport(dialog.GetPathName(), GetHtmlMarkMode());
}

void DRelReport::OnSize(UINT type, int cx, int cy)
{
    CGXPrintSupportDialog::OnSize(type, cx, cy);
    if (m_grid.GetSafeHwnd())
        m_grid.MoveWindow(10, 40, cx - 20, cy - 50);
}

BOOL DRelReport::DestroyWindow()
{
    m_owner.ForgetReportWindow(this);
    return CGXPrintSupportDialog::DestroyWindow();
}

void DRelReport::PostNcDestroy()
{
    CGXPrintSupportDialog::PostNcDestroy();
    delete this;
}

void DRelReport::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnPrint(dc, info);
}

// The grid prints 96 of its units to the inch on any device.
void DRelReport::OnPrepareDC(CPrintDC* dc, CPrintInfo* info) { PrepareGridPrintPage(m_grid, dc, info); }

BOOL DRelReport::OnPreparePrinting(CPrintInfo* info)
{
    info->SetMaxPage(CPrintInfo::kUnknownMaxPage);
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    return DoPreparePrinting(info);
}

void DRelReport::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnBeginPrinting(dc, info);
}

void DRelReport::OnEndPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnEndPrinting(dc, info);
}
