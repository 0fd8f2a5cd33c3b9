#include "cad/DImportXYZAndOffset.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration xyzAndOffsetDialog([] {
    return platform::DialogTemplate(DImportXYZAndOffset::IDD, "Import XYZ and Offset File", CRect(0, 0, 300, 170))
        .Group("<Name> <X> <Y> <Z>")
        .Edit(DImportXYZAndOffset::IDC_POINT_FILE)
        .Button(DImportXYZAndOffset::IDC_BROWSE_POINT_FILE, "Browse")
        .EndGroup()
        .Group("<Name> <Offset>")
        .Edit(DImportXYZAndOffset::IDC_OFFSET_FILE)
        .Button(DImportXYZAndOffset::IDC_BROWSE_OFFSET_FILE, "Browse")
        .EndGroup()
        .Group("Destination")
        .Static(-1, "Group Name:")
        .Edit(DImportXYZAndOffset::IDC_GROUP_NAME)
        .EndGroup()
        .DefButton(IDOK, "Import")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DImportXYZAndOffset::DImportXYZAndOffset(CWnd* parent) : CDialog(IDD, parent), m_groupName(BKWLang.Get("XYZandOFFSET"))
{
}

BOOL DImportXYZAndOffset::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DImportXYZAndOffset::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_POINT_FILE, m_pointFile);
    DDX_Text(dx, IDC_OFFSET_FILE, m_offsetFile);
    DDX_Text(dx, IDC_GROUP_NAME, m_groupName);
}

void DImportXYZAndOffset::Browse(int edit, const char* title, const char* extension, const char* initial,
                                 const char* filter)
{
    CFileDialog dialog(TRUE, extension, initial, OFN_ENABLESIZING, filter, this);
    const CString caption = BKWLang.Get(title);
    dialog.m_ofn.lpstrTitle = caption;
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(edit, dialog.GetPathName());
}

BOOL DImportXYZAndOffset::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_BROWSE_POINT_FILE:
        Browse(IDC_POINT_FILE, "Name X Y Z File:", "xyz", "*.xyz",
               "XYZ File (*.xyz)|*.xyz|TXT File (*.txt)|*.txt|All Files (*.*)|*.*||");
        return TRUE;
    case IDC_BROWSE_OFFSET_FILE:
        Browse(IDC_OFFSET_FILE, "Name Offset File:", "txt", "*.txt", "Text File (*.txt)|*.txt|All Files (*.*)|*.*||");
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void DImportXYZAndOffset::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_groupName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Empty group names not allowed."), MB_OK);
        return;
    }
    EndDialog(IDOK);
}
