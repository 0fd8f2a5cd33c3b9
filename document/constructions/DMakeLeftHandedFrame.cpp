#include "document/constructions/DMakeLeftHandedFrame.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

int DMakeLeftHandedFrame::s_axis = 1;

namespace
{
const platform::DialogRegistration makeLeftHandedFrameDialog([] {
    return platform::DialogTemplate(DMakeLeftHandedFrame::IDD, "Make Left-Handed Frame", CRect(0, 0, 200, 110))
        .Group("New Frame Name")
        .Edit(DMakeLeftHandedFrame::IDC_NAME)
        .EndGroup()
        .Group("Axis to Reverse")
        .Radio(DMakeLeftHandedFrame::IDC_AXIS_X, "X")
        .Radio(DMakeLeftHandedFrame::IDC_AXIS_Y, "Y")
        .Radio(DMakeLeftHandedFrame::IDC_AXIS_Z, "Z")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DMakeLeftHandedFrame::DMakeLeftHandedFrame(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DMakeLeftHandedFrame::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DMakeLeftHandedFrame::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_NAME, m_strName);
    DDX_Radio(dx, IDC_AXIS_X, s_axis);
}
