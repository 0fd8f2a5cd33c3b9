/*
 * Edits a Transform as six numbers, three for translation and three for rotation. The caller sets
 * m_transform before the dialog opens; OnInitDialog splits it into the number members,
 * DoDataExchange carries these to and from the fields, and OnOK builds the transform from them
 * again.
 */
#include "plans/editor/DMPTransDlg.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration transformDialog([] {
    return platform::DialogTemplate(DMPTransDlg::IDD, "Transformation Properties", CRect(0, 0, 260, 80))
        .Static(-1, "Translation:")
        .Edit(int(IDC_MP_TRANS_X))
        .Edit(int(IDC_MP_TRANS_Y))
        .Edit(int(IDC_MP_TRANS_Z))
        .Static(-1, "Rotation:")
        .Edit(int(IDC_MP_ROT_X))
        .Edit(int(IDC_MP_ROT_Y))
        .Edit(int(IDC_MP_ROT_Z))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DMPTransDlg::DMPTransDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DMPTransDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    const Vector translation = m_transform.GetTranslation();
    Vector rotation;
    // The angles come back through the argument, and OnOK hands them to SetRotation in the same x,
    // y, z order.
    m_transform.GetRotation(rotation);
    m_x = translation.x, m_y = translation.y, m_z = translation.z;
    m_rx = rotation.x, m_ry = rotation.y, m_rz = rotation.z;
    // Sends the numbers just taken from the transform to the fields, which would not show them
    // otherwise.
    UpdateData(FALSE);
    return TRUE;
}

void DMPTransDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, int(IDC_MP_TRANS_X), m_x);
    DDX_TextDouble(dx, int(IDC_MP_TRANS_Y), m_y);
    DDX_TextDouble(dx, int(IDC_MP_TRANS_Z), m_z);
    DDX_TextDouble(dx, int(IDC_MP_ROT_X), m_rx);
    DDX_TextDouble(dx, int(IDC_MP_ROT_Y), m_ry);
    DDX_TextDouble(dx, int(IDC_MP_ROT_Z), m_rz);
}

// The working transform takes the fields as read; the framework's OK reads them again and closes only
// when every field holds a number.
void DMPTransDlg::OnOK()
{
    UpdateData(TRUE);
    // The numbers must have been read from the fields first, or the transform would get the values
    // from when the dialog opened.
    m_transform.SetTranslation(m_x, m_y, m_z);
    m_transform.SetRotation(m_rx, m_ry, m_rz);
    CDialog::OnOK();
}

void DMPTransDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPTransDlg", this, 9);
}

void DMPTransDlg::OnDestroy()
{
    // Saved here because the window still has its rectangle at this point.
    PersistentWnd::SaveWndRect("windows", "DMPTransDlg", this, 15);
    CDialog::OnDestroy();
}
