/*
 * Lets the user choose between the points' own offsets and one common value, with the choice and
 * the value passing through public members that the caller sets beforehand and reads afterwards.
 */
#include "fitting/DSurfTargetOffset.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration surfTargetOffsetDialog([] {
    return platform::DialogTemplate(DSurfTargetOffset::IDD, "Target Offset Values", CRect(0, 0, 240, 100))
        .Static(DSurfTargetOffset::kText, "")
        .Radio(DSurfTargetOffset::kUseTargets, "Use the target's values", WS_GROUP)
        .Radio(DSurfTargetOffset::kOverride, "Override with")
        .Edit(DSurfTargetOffset::kValue)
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
    DDX_Text(dx, DSurfTargetOffset::kText, m_text);
    // Only the group's first button is named: kUseTargets gives 0 and kOverride 1, so their order
    // in the template matters.
    DDX_Radio(dx, DSurfTargetOffset::kUseTargets, m_override);
    // The value is exchanged whichever button is chosen, so it counts only when m_override is 1.
    DDX_TextDouble(dx, DSurfTargetOffset::kValue, m_value);
}
