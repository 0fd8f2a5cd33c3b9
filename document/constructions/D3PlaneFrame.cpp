#include "document/constructions/D3PlaneFrame.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration threePlaneFrameDialog([] {
    return platform::DialogTemplate(D3PlaneFrame::IDD, "3 Plane Transformation", CRect(0, 0, 260, 250))
        .Group("X Plane")
        .Static(-1, "X Value on Plane")
        .Edit(IDC_3PF_X_VALUE)
        .Radio(IDC_3PF_X_PRIMARY, "Primary")
        .Radio(IDC_3PF_X_SECONDARY, "Secondary")
        .Radio(IDC_3PF_X_TERTIARY, "Tertiary")
        .EndGroup()
        .Group("Y Plane")
        .Static(-1, "Y Value on Plane")
        .Edit(IDC_3PF_Y_VALUE)
        .Radio(IDC_3PF_Y_PRIMARY, "Primary")
        .Radio(IDC_3PF_Y_SECONDARY, "Secondary")
        .Radio(IDC_3PF_Y_TERTIARY, "Tertiary")
        .EndGroup()
        .Group("Z Plane")
        .Static(-1, "Z Value on Plane")
        .Edit(IDC_3PF_Z_VALUE)
        .Radio(IDC_3PF_Z_PRIMARY, "Primary")
        .Radio(IDC_3PF_Z_SECONDARY, "Secondary")
        .Radio(IDC_3PF_Z_TERTIARY, "Tertiary")
        .EndGroup()
        .DefButton(IDOK, "Done")
        .Button(IDCANCEL, "Cancel");
});

constexpr int kThreePlaneValueFields[3] = {IDC_3PF_X_VALUE, IDC_3PF_Y_VALUE, IDC_3PF_Z_VALUE};
constexpr int kThreePlanePriorityRadios[3] = {IDC_3PF_X_PRIMARY, IDC_3PF_Y_PRIMARY, IDC_3PF_Z_PRIMARY};
} // namespace

D3PlaneFrame::D3PlaneFrame(CWnd* parent) : CDialog(IDD, parent) {}

int D3PlaneFrame::RoleOfPriority(int priority) const
{
    for (int role = 0; role < 3; ++role)
        if (m_priorities[role] == priority)
            return role;
    return -1;
}

BOOL D3PlaneFrame::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void D3PlaneFrame::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int role = 0; role < 3; ++role) {
        DDX_TextDouble(dx, kThreePlaneValueFields[role], m_values[role]);
        DDX_Radio(dx, kThreePlanePriorityRadios[role], m_priorities[role]);
    }
}

void D3PlaneFrame::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_priorities[0] == m_priorities[1] || m_priorities[0] == m_priorities[2] ||
        m_priorities[1] == m_priorities[2]) {
        AfxMessageBox(BKWLang.Get("Please select each axis only once."), MB_OK);
        return;
    }
    EndDialog(IDOK);
}
