/*
 * Runs the modal log-on dialog, whose public fields carry values both ways. Surveylink::LogOn
 * fills them before DoModal, OnInitDialog hands them to the tree and the address box, and OnOK
 * reads the pick and the address back. The dialog ends with IDOK only when both are accepted; a
 * refusal shows a message and leaves it open for another try.
 */
#include "surveylink/DLogOn.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surveylink/HTMLHelpDlg.h"
#include "surveylink/SurveylinkResources.h"

namespace
{

const platform::DialogRegistration logOnDialog([] {
    return platform::DialogTemplate(IDD_LOGON, "Surveylink Log On", CRect(0, 0, 186, 194))
        .Group("VX Instrument Connection", -1, CRect(7, 7, 179, 112))
        .Tree(IDC_INSTANCE_TREE, 0x7, CRect(13, 19, 172, 107))
        .EndGroup()
        .Group("Diderire IP Address", -1, CRect(7, 118, 179, 160))
        .Edit(IDC_DIDERIRE_ADDRESS, 0, CRect(42, 135, 142, 150))
        .EndGroup()
        .Button(IDC_LOGON_HELP, "", BS_ICON, CRect(7, 170, 29, 187))
        .DefButton(IDOK, "OK", 0, CRect(67, 173, 117, 187))
        .Button(IDCANCEL, "Cancel", 0, CRect(129, 173, 179, 187));
});

// How the main program announces an instrument, and the indoor GPS network's code.
constexpr int kInstrumentCategory = 2;
constexpr UINT kIndoorGpsCode = 88;

// Restoring and saving must use the same section, key and flags (9), or the placement saved on
// closing is not the one looked up on opening.
const char* const kLogOnWindows = "windows";
const char* const kLogOnPlacementKey = "Surveylink_DLogon";

} // namespace

DLogOn::DLogOn(CWnd* parent) : CDialog(IDD_LOGON, parent)
{
    // A double click in the tree takes the same path as the OK button, with the same checks. The
    // nonzero result tells the tree that the click was handled, so its default action does not
    // follow.
    MapNotify(NM_DBLCLK, IDC_INSTANCE_TREE, [this](NMHDR*, LRESULT* result) {
        OnOK();
        *result = 1;
    });
    MapCommand(IDC_LOGON_HELP, [this] { OnHelpButton(); });
}

void DLogOn::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_INSTANCE_TREE, m_tree);
}

BOOL DLogOn::OnInitDialog()
{
    // The base call comes first because its data exchange binds m_tree to the control, which the
    // tree calls below need.
    CDialog::OnInitDialog();
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), FALSE);
    if (auto* help = dynamic_cast<CButton*>(GetDlgItem(IDC_LOGON_HELP)))
        help->SetIcon(CWinApp::LoadIcon(IDI_HELP));
    // The running programs' instruments of this kind, the last pick selected when it answers.
    m_tree.SetPickInfo(host, pickName, port);
    // The tree is set up without a refresh so that the filters are in place before RefreshAll, the
    // one refresh asked for here.
    m_tree.InitializeNoRefresh();
    m_tree.ClearReturnFilterSet();
    m_tree.AddItemToReturnFilterSet(kInstrumentCategory, kIndoorGpsCode);
    m_tree.SetBroadcastFilters(kInstrumentCategory, 0);
    m_tree.RefreshAll();
    SetDlgItemText(IDC_DIDERIRE_ADDRESS, diderireAddress.ToString());
    BKWLang.Translate(this);
    PersistentWnd::RestoreWndRect(kLogOnWindows, kLogOnPlacementKey, this, 9);
    return TRUE;
}

void DLogOn::OnOK()
{
    // The pick goes straight into the dialog's fields, so they may already hold it when the
    // address is refused below. The caller copies them only after IDOK, so a later Cancel drops
    // them.
    if (!m_tree.GetResult(host, port, pickName)) {
        AfxMessageBox(BKWLang.Get("Please Select a valid VX to connect to.\nYou will need to have VX running and the "
                                  "proper instrument added to the model."));
        return;
    }
    CString address;
    GetDlgItemText(IDC_DIDERIRE_ADDRESS, address);
    // A refused text leaves diderireAddress at its previous value and the typed text in the box
    // for correction.
    if (!diderireAddress.FromString(address)) {
        AfxMessageBox(BKWLang.Get("Please enter the address as four numbers from 0 to 255 separated by points."));
        return;
    }
    EndDialog(IDOK);
}

void DLogOn::OnHelpButton()
{
    HTMLHelpDlg help(BKWLang.Get("Startup/Usage Info"), "GPS Networks\\StartUp\\Dirazi Diderire.htm", this);
    // The directory has to be set before DoModal, since the help dialog builds the page's path
    // from it while it runs.
    help.programDirectory = programDirectory;
    help.DoModal();
}

void DLogOn::OnDestroy()
{
    // Saved while the window still exists, and on every way of closing, Cancel included.
    PersistentWnd::SaveWndRect(kLogOnWindows, kLogOnPlacementKey, this, 9);
    CDialog::OnDestroy();
}
