/*
 * Registers the "Add Tracker" template and exchanges its two choices with m_kind and
 * m_autoConnect.
 */
#include "instruments/cluster/DMCFAddTracker.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration addTrackerDialog([] {
    // The group flag on the check box ends the radio group, so it is not counted as a fourth radio
    // button.
    return platform::DialogTemplate(DMCFAddTracker::IDD, "Add Tracker", CRect(0, 0, 120, 90))
        .Radio(IDC_CLUSTER_TRACKER_LEICA, "Leica", WS_GROUP)
        .Radio(IDC_CLUSTER_TRACKER_SMX, "SMX")
        .Radio(IDC_CLUSTER_TRACKER_FARO, "Faro")
        .Check(IDC_CLUSTER_TRACKER_AUTO_CONNECT, "Auto-connect", WS_GROUP)
        .DefButton(IDOK, "OK");
});
} // namespace

BOOL DMCFAddTracker::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DMCFAddTracker::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Stores the checked button's index, so the template's radio order must match Kind: the third
    // button gives 2, kFaro.
    DDX_Radio(dx, IDC_CLUSTER_TRACKER_LEICA, m_kind);
    DDX_Check(dx, IDC_CLUSTER_TRACKER_AUTO_CONNECT, m_autoConnect);
}
