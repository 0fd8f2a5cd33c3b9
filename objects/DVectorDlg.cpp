#include "objects/DVectorDlg.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <cmath>

namespace
{
const platform::DialogRegistration vectorValueDialog(platform::DialogTemplate(DVectorDlg::IDD, "Vector Properties",
                                                                              CRect(0, 0, 160, 90))
                                                         .Static(-1, "X")
                                                         .Edit(IDC_VECTOR_VALUE_X)
                                                         .Static(-1, "Y")
                                                         .Edit(IDC_VECTOR_VALUE_Y)
                                                         .Static(-1, "Z")
                                                         .Edit(IDC_VECTOR_VALUE_Z)
                                                         .DefButton(IDOK, "OK")
                                                         .Button(IDCANCEL, "Cancel"));

// A component: "inf" and "nan" read as numbers by the framework but are no coordinates.
void ExchangeComponent(CDataExchange* dx, int id, double& value)
{
    DDX_Text(dx, id, value);
    if (dx->m_bSaveAndValidate && !std::isfinite(value))
        dx->FailWithMessage("Please enter a number.");
}
} // namespace

DVectorDlg::DVectorDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DVectorDlg::OnInitDialog()
{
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
    ExchangeComponent(dx, IDC_VECTOR_VALUE_X, m_x);
    ExchangeComponent(dx, IDC_VECTOR_VALUE_Y, m_y);
    ExchangeComponent(dx, IDC_VECTOR_VALUE_Z, m_z);
}

void DVectorDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_vector = Vector(m_x, m_y, m_z);
    EndDialog(IDOK);
}
