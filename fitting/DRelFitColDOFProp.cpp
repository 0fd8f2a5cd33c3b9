#include "fitting/DRelFitColDOFProp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration collectionFreedomDialog([] {
    return platform::DialogTemplate(IDD_RELFIT_COLLECTION_DOF, "Degrees of Freedom", CRect(0, 0, 250, 95))
        .Group("Degrees of Freedom", -1, CRect(5, 5, 245, 65))
        .Check(IDC_RELFIT_ALLOW_X, "X", 0, CRect(10, 17, 40, 30))
        .Check(IDC_RELFIT_ALLOW_Y, "Y", 0, CRect(45, 17, 75, 30))
        .Check(IDC_RELFIT_ALLOW_Z, "Z", 0, CRect(80, 17, 110, 30))
        .Check(IDC_RELFIT_ALLOW_RX, "Rx", 0, CRect(115, 17, 150, 30))
        .Check(IDC_RELFIT_ALLOW_RY, "Ry", 0, CRect(155, 17, 190, 30))
        .Check(IDC_RELFIT_ALLOW_RZ, "Rz", 0, CRect(195, 17, 230, 30))
        .Radio(IDC_RELFIT_ABOUT_ORIGIN, "Rotate about working frame origin", 0, CRect(10, 34, 240, 46))
        .Radio(IDC_RELFIT_ABOUT_CENTROID, "Rotate about centroid", 0, CRect(10, 48, 240, 60))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(85, 72, 160, 88))
        .Button(IDCANCEL, "Cancel", 0, CRect(170, 72, 245, 88));
});
} // namespace

DRelFitColDOFProp::DRelFitColDOFProp() : CDialog(IDD)
{
    for (UINT id : {IDC_RELFIT_ALLOW_RX, IDC_RELFIT_ALLOW_RY, IDC_RELFIT_ALLOW_RZ})
        MapCommand(id, [this] { OnRotationClicked(); });
}

BOOL DRelFitColDOFProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetWindowText(m_caption);
    return TRUE;
}

void DRelFitColDOFProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 6; ++i)
        DDX_Check(dx, int(IDC_RELFIT_ALLOW[i]), m_allow[i]);
    DDX_Radio(dx, IDC_RELFIT_ABOUT_ORIGIN, m_aboutCentroid);
}

void DRelFitColDOFProp::OnRotationClicked()
{
    UpdateData(TRUE);
    m_aboutCentroid = m_allow[3] && m_allow[4] && m_allow[5] ? 1 : 0;
    UpdateData(FALSE);
}
