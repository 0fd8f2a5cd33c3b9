#include "relationships/DFrameTolerance.h"

#include "document/TextExchange.h"
#include "objects/VectorTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration frameToleranceDialog([] {
    return platform::DialogTemplate(DFrameTolerance::IDD, "Frame Tolerance", CRect(0, 0, 260, 140))
        .Group("Position Tolerance")
        .Static(IDC_FRAME_POSITION_STATUS, "")
        .Button(IDC_FRAME_EDIT_POSITION, "Edit X,Y,Z,Mag Tolerances")
        .EndGroup()
        .Group("Orientation Tolerance")
        .Static(IDC_STATIC, "Angle-Axis Representation Tolerance (deg)")
        .Check(IDC_HIGH_LIMIT_ON, "High Tolerance")
        .Edit(IDC_HIGH_LIMIT)
        .Check(IDC_LOW_LIMIT_ON, "Low Tolerance")
        .Edit(IDC_LOW_LIMIT)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DFrameTolerance::DFrameTolerance(VectorTolerance& position, CWnd* parent) : CDialog(IDD, parent), m_position(position)
{
}

BOOL DFrameTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ShowPositionStatus();
    return TRUE;
}

BOOL DFrameTolerance::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_FRAME_EDIT_POSITION) {
        m_position.Edit();
        ShowPositionStatus();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DFrameTolerance::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The angles in the program's number format.
    DDX_Check(dx, IDC_HIGH_LIMIT_ON, m_orientation.highOn);
    DDX_TextDouble(dx, IDC_HIGH_LIMIT, m_orientation.high);
    DDX_Check(dx, IDC_LOW_LIMIT_ON, m_orientation.lowOn);
    DDX_TextDouble(dx, IDC_LOW_LIMIT, m_orientation.low);
}

void DFrameTolerance::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_orientation.IsInverted()) {
        AfxMessageBox(BKWLang.Get("Unvalid condition.  Low Tolerance cannot exceed high tolerance."), MB_OK);
        return;
    }
    EndDialog(IDOK);
}

void DFrameTolerance::ShowPositionStatus()
{
    SetDlgItemText(IDC_FRAME_POSITION_STATUS,
                   BKWLang.Get(m_position.IsActive() ? "Tolerance Active." : "Tolerance NOT Active."));
}
