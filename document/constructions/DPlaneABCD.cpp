#include "document/constructions/DPlaneABCD.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr UINT kAbcdFields[] = {IDC_ABCD_A, IDC_ABCD_B, IDC_ABCD_C, IDC_ABCD_D};

const platform::DialogRegistration planeAbcdDialog([] {
    return platform::DialogTemplate(DPlaneABCD::IDD, "Plane Parameters", CRect(0, 0, 150, 110))
        .Static(-1, "A")
        .Edit(IDC_ABCD_A)
        .Static(-1, "B")
        .Edit(IDC_ABCD_B)
        .Static(-1, "C")
        .Edit(IDC_ABCD_C)
        .Static(-1, "D")
        .Edit(IDC_ABCD_D)
        .Check(IDC_ABCD_ALLOW_CHANGES, "Allow changes")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPlaneABCD::DPlaneABCD(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_ABCD_ALLOW_CHANGES, &DPlaneABCD::OnAllowChanges);
}

BOOL DPlaneABCD::OnInitDialog()
{
    m_saved[0] = m_a;
    m_saved[1] = m_b;
    m_saved[2] = m_c;
    m_saved[3] = m_d;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    EnableFields();
    return TRUE;
}

void DPlaneABCD::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_ABCD_A, m_a);
    DDX_TextDouble(dx, IDC_ABCD_B, m_b);
    DDX_TextDouble(dx, IDC_ABCD_C, m_c);
    DDX_TextDouble(dx, IDC_ABCD_D, m_d);
    DDX_Check(dx, IDC_ABCD_ALLOW_CHANGES, m_allowChanges);
}

void DPlaneABCD::EnableFields()
{
    for (UINT id : kAbcdFields)
        if (CWnd* field = GetDlgItem(int(id)))
            field->EnableWindow(m_allowChanges != 0);
}

void DPlaneABCD::OnAllowChanges()
{
    if (!UpdateData(TRUE))
        return;
    EnableFields();
    if (m_allowChanges)
        return;
    RestoreSaved();
    UpdateData(FALSE);
}

void DPlaneABCD::RestoreSaved()
{
    m_a = m_saved[0];
    m_b = m_saved[1];
    m_c = m_saved[2];
    m_d = m_saved[3];
}

void DPlaneABCD::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (!m_allowChanges)
        RestoreSaved();
    EndDialog(IDOK);
}
