/*
 * Shows two file paths in static controls and changes them through a Browse and a Clear button per
 * side. The buttons work on the dialog's own strings and then refresh the statics, so a caller
 * takes the strings over after OK and ignores them after Cancel.
 */
#include "reports/outputs/DUserSummaryReportOpts.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The right group repeats the left one 45 units lower, for instance the file name at 17 and at 62,
// so a change to one side's layout needs the same shift on the other.
const platform::DialogRegistration userSummaryDialog([] {
    return platform::DialogTemplate(DUserSummaryReportOpts::IDD, "User Summary Report Options", CRect(0, 0, 260, 130))
        .Group("Left Summary Filename:", -1, CRect(7, 5, 253, 45))
        .Static(IDC_LEFT_SUMMARY_FILE, "", 0, CRect(14, 17, 246, 27))
        .Button(IDC_LEFT_SUMMARY_BROWSE, "Browse", 0, CRect(14, 29, 64, 41))
        .Button(IDC_LEFT_SUMMARY_CLEAR, "Clear", 0, CRect(70, 29, 120, 41))
        .EndGroup()
        .Group("Right Summary Filename:", -1, CRect(7, 50, 253, 90))
        .Static(IDC_RIGHT_SUMMARY_FILE, "", 0, CRect(14, 62, 246, 72))
        .Button(IDC_RIGHT_SUMMARY_BROWSE, "Browse", 0, CRect(14, 74, 64, 86))
        .Button(IDC_RIGHT_SUMMARY_CLEAR, "Clear", 0, CRect(70, 74, 120, 86))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(148, 108, 198, 122))
        .Button(IDCANCEL, "Cancel", 0, CRect(203, 108, 253, 122));
});
} // namespace

DUserSummaryReportOpts::DUserSummaryReportOpts(CWnd* parent) : CDialog(IDD, parent)
{
    // Each command passes its side's member by reference, which lets one Browse and one Clear
    // serve both sides.
    MapCommand(IDC_LEFT_SUMMARY_BROWSE, [this] { Browse(m_strLeft); });
    MapCommand(IDC_RIGHT_SUMMARY_BROWSE, [this] { Browse(m_strRight); });
    MapCommand(IDC_LEFT_SUMMARY_CLEAR, [this] { Clear(m_strLeft); });
    MapCommand(IDC_RIGHT_SUMMARY_CLEAR, [this] { Clear(m_strRight); });
}

BOOL DUserSummaryReportOpts::OnInitDialog()
{
    // Translated before the file names go into their statics, which must show them as they are.
    BKWLang.Translate(this);
    CDialog::OnInitDialog();
    return TRUE;
}

// Links both members to their statics. A member changed in code shows up only after
// UpdateData(FALSE), which is why Browse and Clear call it.
void DUserSummaryReportOpts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_LEFT_SUMMARY_FILE, m_strLeft);
    DDX_Text(dx, IDC_RIGHT_SUMMARY_FILE, m_strRight);
}

bool DUserSummaryReportOpts::BrowseForFile(CString& path)
{
    CFileDialog dialog(TRUE, "txt", "*.txt", OFN_ENABLESIZING,
                       "VX User Summary Text File (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Locate User Summary text file...";
    if (dialog.DoModal() != IDOK)
        return false;
    // Assigned after OK alone, so a cancelled choice keeps the earlier path.
    path = dialog.GetPathName();
    return true;
}

void DUserSummaryReportOpts::Browse(CString& path)
{
    // Goes through the virtual BrowseForFile, so an override can supply the path without this file
    // dialog.
    if (BrowseForFile(path))
        UpdateData(FALSE);
}

void DUserSummaryReportOpts::Clear(CString& path)
{
    path.Empty();
    UpdateData(FALSE);
}
