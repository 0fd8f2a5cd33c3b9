#include "instruments/dialogs/DJumpInstrument.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration jumpDialog([] {
    return platform::DialogTemplate(DJumpInstrument::IDD, "Jump Instrument to New Location", CRect(0, 0, 190, 110))
        .Group("Locate the new instrument")
        .Radio(IDC_JUMP_NO_THANKS, "No thanks")
        .Radio(IDC_JUMP_MEASURE_NOMINALS, "Measure Nominal Points")
        .Radio(IDC_JUMP_QUICK_ALIGN, "Quick Align to CAD")
        .EndGroup()
        .Check(IDC_JUMP_HIDE_PREVIOUS, "Hide the previous instrument")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

int DJumpInstrument::s_hidePrevious = 1;
int DJumpInstrument::s_locate = kNoThanks;

DJumpInstrument::DJumpInstrument(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DJumpInstrument::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    PersistentWnd::RestoreWndRect("Windows", "DJumpInstrument", this, 9);
    return TRUE;
}

void DJumpInstrument::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_JUMP_NO_THANKS, s_locate);
    DDX_Check(dx, IDC_JUMP_HIDE_PREVIOUS, s_hidePrevious);
}

void DJumpInstrument::OnDestroy()
{
    PersistentWnd::SaveWndRect("Windows", "DJumpInstrument", this, 9);
    CDialog::OnDestroy();
}
