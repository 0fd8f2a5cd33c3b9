/*
 * Edits the report settings as one page of a property sheet, holding them in members that the data
 * exchange copies to and from the controls. The three output radio buttons stay outside that
 * exchange: start-up checks one of them from the stored method, and each click or save reads them
 * back. The button handlers that change file names first save the controls, then change the
 * members, then reload the controls, and that order matters.
 */
#include "reports/DReportOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/outputs/DUserSummaryReportOpts.h"

namespace
{
const platform::DialogRegistration reportingPage([] {
    return platform::DialogTemplate(DReportOptions::IDD, "Reporting", CRect(0, 0, 300, 220))
        .Static(-1, "Logo Filename:")
        .Edit(IDC_REPORTING_LOGO)
        .Button(IDC_REPORTING_LOGO_SELECT, "Select")
        .Group("Company Byline")
        .Edit(IDC_REPORTING_BYLINE)
        .EndGroup()
        .Static(-1, "Maximum Number of Rows Per Table:")
        .Edit(IDC_REPORTING_MAX_ROWS)
        .Group("User Summary")
        .Static(-1, "Left:")
        .Static(IDC_REPORTING_SUMMARY_LEFT, "")
        .Static(-1, "Right:")
        .Static(IDC_REPORTING_SUMMARY_RIGHT, "")
        .Button(IDC_REPORTING_SUMMARY_EDIT, "Edit")
        .Button(IDC_REPORTING_SUMMARY_CLEAR, "Clear")
        .EndGroup()
        .Check(IDC_REPORTING_VIEW_IMAGE, "Quick Reports Include Current View Image")
        .Check(IDC_REPORTING_OBJECT_NOTES, "Quick Reports Include Object Notes")
        .Group("Quick Report Output Type")
        .Radio(IDC_REPORTING_EXCEL, "Excel Workbook")
        .Radio(IDC_REPORTING_VX_REPORT, "VX Report")
        .Radio(IDC_REPORTING_VX_DOC, "VX Doc")
        .EndGroup();
});

// Stored method values, not button positions: with gaps between them they cannot serve as a
// zero-based radio index, so the buttons are mapped by hand in both directions.
constexpr int kOutputReport = 1;
constexpr int kOutputDocument = 2;
constexpr int kOutputWorkbook = 6;
} // namespace

DReportOptions::DReportOptions() : CPropertyPage(IDD)
{
    MapCommand(IDC_REPORTING_LOGO_SELECT, &DReportOptions::OnSelectLogo);
    MapCommand(IDC_REPORTING_SUMMARY_EDIT, &DReportOptions::OnEditSummaryFiles);
    MapCommand(IDC_REPORTING_SUMMARY_CLEAR, &DReportOptions::OnClearSummaryFiles);
    // All three buttons share one handler, which looks at the checked state instead of at which
    // button sent the command.
    for (UINT id : {IDC_REPORTING_EXCEL, IDC_REPORTING_VX_REPORT, IDC_REPORTING_VX_DOC})
        MapCommand(id, &DReportOptions::OnOutputType);
}

BOOL DReportOptions::OnInitDialog()
{
    // Translated before the values go in: the file names shown in statics are not texts to translate.
    BKWLang.Translate(this);
    // Loads the text fields and check boxes through DoDataExchange. The radio buttons are still
    // unset at this point, so the load must not read them back.
    CPropertyPage::OnInitDialog();
    // Any value other than 1 or 2 selects the workbook button. A stored 3, for example, shows as
    // Excel and becomes 6 at the next save.
    const UINT on = m_nOutputMethod == kOutputReport     ? IDC_REPORTING_VX_REPORT
                    : m_nOutputMethod == kOutputDocument ? IDC_REPORTING_VX_DOC
                                                         : IDC_REPORTING_EXCEL;
    for (UINT id : {IDC_REPORTING_EXCEL, IDC_REPORTING_VX_REPORT, IDC_REPORTING_VX_DOC})
        CheckDlgButton(id, id == on ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void DReportOptions::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_REPORTING_LOGO, m_strLogoFilename);
    DDX_Text(dx, IDC_REPORTING_BYLINE, m_strCompanyByline);
    DDX_Text(dx, IDC_REPORTING_MAX_ROWS, m_nMaxTableRows);
    // The two statics take part in the exchange like edit fields, so a save reads their shown text
    // back into the members. A name changed only in a member is lost at the next save unless the
    // controls are reloaded.
    DDX_Text(dx, IDC_REPORTING_SUMMARY_LEFT, m_strLeftSummaryFile);
    DDX_Text(dx, IDC_REPORTING_SUMMARY_RIGHT, m_strRightSummaryFile);
    DDX_Check(dx, IDC_REPORTING_VIEW_IMAGE, m_bIncludeViewImage);
    DDX_Check(dx, IDC_REPORTING_OBJECT_NOTES, m_bIncludeObjectNotes);
    // Leaving the page stores the chosen button's method, also when none was clicked.
    if (dx->m_bSaveAndValidate)
        OnOutputType();
}

void DReportOptions::OnSelectLogo()
{
    CFileDialog dialog(TRUE, "jpg", m_strLogoFilename, OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "JPEG File (*.jpg)|*.jpg; *.jpeg|Bitmap File (*.bmp)|*.bmp|Portable Network Graphics File "
                       "(*.png)|*.png|All Files (*.*)|*.*||",
                       this);
    dialog.m_ofn.lpstrTitle = "Select Desired Logo File:";
    if (dialog.DoModal() != IDOK)
        return;
    // Saves what the operator has typed in the other fields, which the reload below would
    // otherwise overwrite with older member values. The new path is set after this, since the save
    // also fills m_strLogoFilename from its edit field.
    UpdateData(TRUE);
    m_strLogoFilename = dialog.GetPathName();
    UpdateData(FALSE);
}

void DReportOptions::OnEditSummaryFiles()
{
    // The nested dialog works on its own copies of the two names, so Cancel there leaves this page
    // as it was.
    DUserSummaryReportOpts dialog(this);
    dialog.m_strLeft = m_strLeftSummaryFile;
    dialog.m_strRight = m_strRightSummaryFile;
    if (dialog.DoModal() != IDOK)
        return;
    // Must come before the assignments: it would put the old names from the statics back over the
    // new ones.
    UpdateData(TRUE);
    m_strLeftSummaryFile = dialog.m_strLeft;
    m_strRightSummaryFile = dialog.m_strRight;
    UpdateData(FALSE);
}

void DReportOptions::OnClearSummaryFiles()
{
    UpdateData(TRUE);
    m_strLeftSummaryFile.Empty();
    m_strRightSummaryFile.Empty();
    // Blanks the two statics as well; otherwise the next save would bring the cleared names back.
    UpdateData(FALSE);
}

// Called on a click and from every save. With neither VX button checked the result is the
// workbook, 6.
void DReportOptions::OnOutputType()
{
    m_nOutputMethod = IsDlgButtonChecked(IDC_REPORTING_VX_REPORT) ? kOutputReport
                      : IsDlgButtonChecked(IDC_REPORTING_VX_DOC)  ? kOutputDocument
                                                                  : kOutputWorkbook;
}
