#include "document/constructions/DPickAxis.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pickAxisDialog([] {
    return platform::DialogTemplate(DPickAxis::IDD, "Select Axis", CRect(0, 0, 160, 80))
        .Radio(IDC_PICK_AXIS_X, "X")
        .Radio(IDC_PICK_AXIS_Y, "Y")
        .Radio(IDC_PICK_AXIS_Z, "Z")
        .Static(IDC_PICK_AXIS_PROMPT, "")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPickAxis::DPickAxis(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DPickAxis::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DPickAxis::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_PICK_AXIS_X, m_nAxis);
    DDX_Text(dx, IDC_PICK_AXIS_PROMPT, m_strPrompt);
}
