/*
 * Splits the caller's vector into three numbers for the edits and joins them again on OK; after
 * Cancel the vector is still the one the caller set.
 */
#include "objects/DVectorDlg.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration vectorValueDialog([] {
    return platform::DialogTemplate(DVectorDlg::IDD, "Vector Properties", CRect(0, 0, 160, 90))
        .Static(-1, "X")
        .Edit(IDC_VECTOR_VALUE_X)
        .Static(-1, "Y")
        .Edit(IDC_VECTOR_VALUE_Y)
        .Static(-1, "Z")
        .Edit(IDC_VECTOR_VALUE_Z)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DVectorDlg::DVectorDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DVectorDlg::OnInitDialog()
{
    // The numbers must be set before the base call, whose data exchange writes them into the
    // edits.
    m_x = m_vector.x;
    m_y = m_vector.y;
    m_z = m_vector.z;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DVectorDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_VECTOR_VALUE_X, m_x);
    DDX_TextDouble(dx, IDC_VECTOR_VALUE_Y, m_y);
    DDX_TextDouble(dx, IDC_VECTOR_VALUE_Z, m_z);
}

void DVectorDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Reached only when all three fields have been read, so the vector is never half changed.
    m_vector = Vector(m_x, m_y, m_z);
    EndDialog(IDOK);
}
