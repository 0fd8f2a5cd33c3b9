#include "cad/DAskijkInterp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration ijkDialog([] {
    return platform::DialogTemplate(DAskijkInterp::IDD, "IJK Interpretation", CRect(0, 0, 200, 110))
        .Radio(DAskijkInterp::IDC_MAKE_VECTORS, "Make Vectors")
        .Radio(DAskijkInterp::IDC_MAKE_PLANES, "Make Planes")
        .Static(DAskijkInterp::IDC_PLANE_SIZE_LABEL, "Plane Size:")
        .Edit(DAskijkInterp::IDC_PLANE_SIZE)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DAskijkInterp::DAskijkInterp(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DAskijkInterp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (int id : {IDC_PLANE_SIZE_LABEL, IDC_PLANE_SIZE})
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(SW_HIDE);
            control->EnableWindow(FALSE);
        }
    return TRUE;
}

void DAskijkInterp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_MAKE_VECTORS, m_nInterpretation);
    DDX_Text(dx, IDC_PLANE_SIZE, m_dPlaneSize);
}
