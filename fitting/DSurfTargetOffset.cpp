#include "fitting/DSurfTargetOffset.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration surfTargetOffsetDialog([] {
    return platform::DialogTemplate(DSurfTargetOffset::IDD, "Target Offset Values", CRect(0, 0, 240, 100))
        .Static(IDC_STO_TEXT, "")
        .Radio(IDC_STO_USE_TARGETS, "Use the target's values", WS_GROUP)
        .Radio(IDC_STO_OVERRIDE, "Override with")
        .Edit(IDC_STO_VALUE)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DSurfTargetOffset::DSurfTargetOffset(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DSurfTargetOffset::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DSurfTargetOffset::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_STO_TEXT, m_text);
    DDX_Radio(dx, IDC_STO_USE_TARGETS, m_override);
    DDX_Text(dx, IDC_STO_VALUE, m_value);
}
