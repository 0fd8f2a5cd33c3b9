#include "document/editing/DMirrorPlaneSelection.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration mirrorPlaneDialog([] {
    return platform::DialogTemplate(DMirrorPlaneSelection::IDD, "Select Mirror Plane", CRect(0, 0, 160, 90))
        .Static(IDC_MIRROR_FRAME_TEXT, "")
        .Group("Mirror about the")
        .Radio(IDC_MIRROR_XY_PLANE, "XY Plane")
        .Radio(IDC_MIRROR_XZ_PLANE, "XZ Plane")
        .Radio(IDC_MIRROR_YZ_PLANE, "YZ Plane")
        .EndGroup()
        .DefButton(IDOK, "Mirror")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DMirrorPlaneSelection::DMirrorPlaneSelection(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DMirrorPlaneSelection::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_MIRROR_FRAME_TEXT, m_strFrame);
    return TRUE;
}

void DMirrorPlaneSelection::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_MIRROR_XY_PLANE, m_nPlane);
}
