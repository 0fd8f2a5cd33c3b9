/*
 * Shows the datums chosen for an alignment, level by level, and lets the user accept them or open
 * DDAManual to choose others. Both dialogs work for the same caller's bucket: DDAManual writes its
 * choice there on OK, and this dialog then closes with the same answer. The two options are handed
 * over before the manual dialog opens and taken back afterwards, so they keep their state across
 * both.
 */
#include "gdt/DDAConfirmAuto.h"

#include "gdt/DDAManual.h"
#include "olmarek/ui/BoldFont.h"
#include "gdt/DatumBucket.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{

platform::DialogTemplate ConfirmAutoTemplate()
{
    platform::DialogTemplate dialog(DDAConfirmAuto::IDD, "GD&T Datum Alignment", CRect(0, 0, 280, 139));
    dialog
        .Static(-1,
                "A set of datums has automatically been chosen.  To proceed with alignment using these datums, "
                "click OK.  You may also click the \"Let Me Choose\" button to manually select the datums.",
                0, CRect(7, 7, 273, 35))
        .Static(IDC_DA_PRIMARY_LABEL, "Primary:", SS_RIGHT, CRect(7, 42, 60, 52))
        .Static(IDC_DA_SECONDARY_LABEL, "Secondary:", SS_RIGHT, CRect(7, 56, 60, 66))
        .Static(IDC_DA_TERTIARY_LABEL, "Tertiary:", SS_RIGHT, CRect(7, 70, 60, 80))
        .Static(IDC_DA_PRIMARY, "Static", 0, CRect(66, 42, 273, 52))
        .Static(IDC_DA_SECONDARY, "Static", 0, CRect(66, 56, 273, 66))
        .Static(IDC_DA_TERTIARY, "Static", 0, CRect(66, 70, 273, 80))
        .Check(IDC_DA_PROMPT_FOR_OBJECTS, "Prompt for Additional Objects to Move", 0, CRect(7, 88, 273, 98))
        .Check(IDC_DA_QUICK_REPORT, "Generate Quick Report with Results", 0, CRect(7, 102, 273, 112))
        .Button(IDC_DA_LET_ME_CHOOSE, "Let Me Choose...", 0, CRect(7, 118, 80, 132))
        .DefButton(IDOK, "OK", 0, CRect(168, 118, 218, 132))
        .Button(IDCANCEL, "Cancel", 0, CRect(223, 118, 273, 132));
    return dialog;
}

const platform::DialogRegistration confirmAutoDialog([] { return ConfirmAutoTemplate(); });

} // namespace

DDAConfirmAuto::DDAConfirmAuto(DatumBucket& datums, CWnd* parent) : CDialog(IDD, parent), m_datums(datums)
{
    MapControl(BN_CLICKED, IDC_DA_LET_ME_CHOOSE, &DDAConfirmAuto::OnLetMeChoose);
    MapMessage(kMsgLetMeChoose, &DDAConfirmAuto::OnLetMeChooseMessage);
}

void DDAConfirmAuto::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, int(IDC_DA_PRIMARY), m_primaryStatic);
    DDX_Control(dx, int(IDC_DA_SECONDARY), m_secondaryStatic);
    DDX_Control(dx, int(IDC_DA_TERTIARY), m_tertiaryStatic);
    DDX_Text(dx, int(IDC_DA_PRIMARY), m_primaryText);
    DDX_Text(dx, int(IDC_DA_SECONDARY), m_secondaryText);
    DDX_Text(dx, int(IDC_DA_TERTIARY), m_tertiaryText);
    DDX_Check(dx, int(IDC_DA_QUICK_REPORT), m_quickReport);
    DDX_Check(dx, int(IDC_DA_PROMPT_FOR_OBJECTS), m_promptForObjects);
}

BOOL DDAConfirmAuto::OnInitDialog()
{
    BKWLang.Translate(this);
    ApplyBoldFont(*this, m_boldFont, {IDC_DA_PRIMARY, IDC_DA_SECONDARY, IDC_DA_TERTIARY});
    // The texts have to be set before the base call below, which transfers the members to the
    // controls; set later, they would leave the template's "Static" on screen.
    m_primaryText = m_datums.GetPrimary().GetNamesText();
    m_secondaryText = m_datums.GetSecondary().GetNamesText();
    m_tertiaryText = m_datums.GetTertiary().GetNamesText();
    CDialog::OnInitDialog();
    if (m_openManualAtOnce) {
        // Cleared first so that the request is served once. The message is posted, not called, so
        // the modal manual dialog starts only after this initialisation has returned.
        m_openManualAtOnce = 0;
        PostMessage(kMsgLetMeChoose);
    }
    return TRUE;
}

LRESULT DDAConfirmAuto::OnLetMeChooseMessage(WPARAM, LPARAM)
{
    OnLetMeChoose();
    return 0;
}

void DDAConfirmAuto::OnLetMeChoose()
{
    DDAManual manual(m_datums, this);
    // Reads the check boxes as they stand now, so that the manual dialog opens with the same
    // options.
    UpdateData(TRUE);
    manual.m_quickReport = m_quickReport;
    manual.m_promptForObjects = m_promptForObjects;
    const INT_PTR answer = manual.DoModal();
    // Any answer but OK and Cancel, such as the one from "Choose For Me...", leaves this dialog
    // open; DDAManual has by then written the options back and shown it again.
    if (answer == IDOK) {
        m_quickReport = manual.m_quickReport;
        m_promptForObjects = manual.m_promptForObjects;
        // Ends the dialog without going through OnOK, so the controls are not read again and the
        // options copied above are what the caller finds.
        EndDialog(IDOK);
    } else if (answer == IDCANCEL) {
        EndDialog(IDCANCEL);
    }
}
