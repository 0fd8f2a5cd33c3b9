/*
 * Lets the user compose the datums of an alignment, either by taking over those of a feature check
 * or by assigning single datums to levels. Every change goes to a working bucket, and
 * RefreshSelection then brings the three texts and the datum list in line with it. Only OnOK
 * assigns the working bucket to the caller's, so leaving in another way keeps the earlier choice.
 * The confirming dialog is hidden meanwhile, and is filled and shown again when the user goes back
 * to the automatic choice.
 */
#include "gdt/DDAManual.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DDAConfirmAuto.h"
#include "gdt/DDAManualSelect.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/BoldFont.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{

platform::DialogTemplate ManualTemplate()
{
    platform::DialogTemplate dialog(DDAManual::IDD, "GD&T Datum Alignment", CRect(0, 0, 376, 401));
    dialog.Group("Selected Datums", IDC_DA_SELECTED_GROUP, CRect(7, 7, 369, 110))
        .Static(-1,
                "The datums currently selected for alignment are shown below.  To configure datums for the "
                "alignment, either select a GD&&T Feature Check (to use the datums from that check), or manually "
                "select datums.",
                0, CRect(14, 18, 362, 42))
        .Static(-1,
                "You may also return back to automatic datum selection by clicking the \"Choose For Me\" button.",
                0, CRect(14, 44, 362, 56))
        .Static(IDC_DA_PRIMARY_LABEL, "Primary:", SS_RIGHT, CRect(14, 62, 70, 72))
        .Static(IDC_DA_SECONDARY_LABEL, "Secondary:", SS_RIGHT, CRect(14, 76, 70, 86))
        .Static(IDC_DA_TERTIARY_LABEL, "Tertiary:", SS_RIGHT, CRect(14, 90, 70, 100))
        .Static(IDC_DA_PRIMARY, "Static", 0, CRect(76, 62, 362, 72))
        .Static(IDC_DA_SECONDARY, "Static", 0, CRect(76, 76, 362, 86))
        .Static(IDC_DA_TERTIARY, "Static", 0, CRect(76, 90, 362, 100))
        .EndGroup()
        .Group("Select Datums Based on a GD&&&T Feature Check", IDC_DA_CHECK_GROUP, CRect(7, 116, 369, 230))
        .ListView(IDC_DA_CHECK_LIST, LVS_REPORT, CRect(14, 128, 362, 224))
        .EndGroup()
        .Group("Manually Select Datums", IDC_DA_DATUM_GROUP, CRect(7, 236, 369, 350))
        .ListView(IDC_DA_DATUM_LIST, LVS_REPORT, CRect(14, 248, 362, 344))
        .EndGroup()
        .Check(IDC_DA_PROMPT_FOR_OBJECTS, "Prompt for Additional Objects to Move", 0, CRect(7, 356, 250, 366))
        .Check(IDC_DA_QUICK_REPORT, "Generate Quick Report with Results", 0, CRect(7, 369, 250, 379))
        .Button(IDC_DA_CHOOSE_FOR_ME, "Choose For Me...", 0, CRect(7, 382, 80, 396))
        .DefButton(IDOK, "OK", 0, CRect(259, 382, 309, 396))
        .Button(IDCANCEL, "Cancel", 0, CRect(315, 382, 365, 396));
    return dialog;
}

const platform::DialogRegistration manualDialog([] { return ManualTemplate(); });

} // namespace

// Each list is given the number of a message that the constructor maps to a handler here, which is
// how a choice in a list reaches the working bucket.
DDAManual::DDAManual(DatumBucket& datums, DDAConfirmAuto* parent)
    : CDialog(IDD, parent), m_callerBucket(datums), m_workBucket(datums), m_checkList(kMsgCheckSelected),
      m_datumList(kMsgDatumChecked)
{
    MapMessage(kMsgHideParent, &DDAManual::OnHideParent);
    MapMessage(kMsgCheckSelected, &DDAManual::OnCheckSelected);
    MapMessage(kMsgDatumChecked, &DDAManual::OnDatumChecked);
    MapControl(BN_CLICKED, IDC_DA_CHOOSE_FOR_ME, &DDAManual::OnChooseForMe);
}

void DDAManual::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, int(IDC_DA_CHECK_LIST), m_checkList);
    DDX_Control(dx, int(IDC_DA_DATUM_LIST), m_datumList);
    DDX_Control(dx, int(IDC_DA_PRIMARY), m_primaryStatic);
    DDX_Control(dx, int(IDC_DA_SECONDARY), m_secondaryStatic);
    DDX_Control(dx, int(IDC_DA_TERTIARY), m_tertiaryStatic);
    DDX_Text(dx, int(IDC_DA_PRIMARY), m_primaryText);
    DDX_Text(dx, int(IDC_DA_SECONDARY), m_secondaryText);
    DDX_Text(dx, int(IDC_DA_TERTIARY), m_tertiaryText);
    DDX_Check(dx, int(IDC_DA_QUICK_REPORT), m_quickReport);
    DDX_Check(dx, int(IDC_DA_PROMPT_FOR_OBJECTS), m_promptForObjects);
}

BOOL DDAManual::OnInitDialog()
{
    // The base call attaches the list members to their windows through DoDataExchange, so it has
    // to come before the styles and rows are set.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_datumList.SetExtendedStyle(m_datumList.GetExtendedStyle() | LVS_EX_FLATSB | LVS_EX_FULLROWSELECT |
                                 LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    m_datumList.EnableToolTips(TRUE);
    // The rows must exist before RefreshSelection marks the level of each datum.
    m_datumList.Populate();
    RefreshSelection();
    ApplyBoldFont(*this, m_boldFont,
                  {IDC_DA_PRIMARY, IDC_DA_SECONDARY, IDC_DA_TERTIARY, IDC_DA_SELECTED_GROUP, IDC_DA_CHECK_GROUP,
                   IDC_DA_DATUM_GROUP});
    // Posted so that the parent is hidden from the message loop, after this initialisation is
    // done.
    PostMessage(kMsgHideParent);
    return TRUE;
}

void DDAManual::RefreshSelection()
{
    // Saves the two option check boxes into their members first; the transfer back to the controls
    // below would otherwise undo what the user has just ticked.
    UpdateData(TRUE);
    m_primaryText = m_workBucket.GetPrimary().GetNamesText();
    m_secondaryText = m_workBucket.GetSecondary().GetNamesText();
    m_tertiaryText = m_workBucket.GetTertiary().GetNamesText();
    UpdateData(FALSE);
    CTDoc* document = GetCurrentDoc();
    // Without a document the texts are already up to date, but there are no datums to mark in the
    // list.
    if (!document)
        return;
    CollectionArray& collections = document->GetDatabase();
    for (unsigned long c = 0; c < collections.GetSize(); ++c) {
        CollectionGDTDatums& datums = collections.GetAt(c)->GetDatums();
        for (unsigned long d = 0; d < datums.GetSize(); ++d) {
            const DatumBase* datum = datums.BKWObArray<DatumBase>::GetAt(d);
            // Datums outside the selection are passed as well, with level 0, so that a mark from
            // an earlier selection does not stay.
            m_datumList.SetDatumSelection(datum, LevelOf(datum->GetDatumRef()));
        }
    }
}

// Returns the level counted from 1, or 0 when the datum is in none: a datum in the secondary list
// is found at tier 1 and gives 2. The first tier that holds it wins.
int DDAManual::LevelOf(const DatumRef& datum) const
{
    for (int tier = 0; tier < 3; ++tier) {
        const BKWObArray<DatumMaterialPair>& pairs = m_workBucket.GetTier(tier).GetPairs();
        for (unsigned long i = 0; i < pairs.GetSize(); ++i)
            if (pairs.GetAt(i)->GetDatumRef() == datum)
                return tier + 1;
    }
    return 0;
}

// Clearing all three tiers before an assignment keeps a datum from standing in two levels at once.
void DDAManual::RemoveFromAllLevels(const DatumRef& datum)
{
    for (int tier = 0; tier < 3; ++tier)
        m_workBucket.GetTier(tier).RemoveDatum(datum);
}

DDAConfirmAuto* DDAManual::Confirmation() const
{
    // Gives null when the dialog was opened without a confirming dialog as its parent, so callers
    // test the result.
    return dynamic_cast<DDAConfirmAuto*>(m_pParentWnd);
}

LRESULT DDAManual::OnHideParent(WPARAM, LPARAM)
{
    if (DDAConfirmAuto* confirm = Confirmation())
        confirm->ShowWindow(SW_HIDE);
    return 0;
}

LRESULT DDAManual::OnCheckSelected(WPARAM, LPARAM)
{
    if (FeatureCheckBase* check = m_checkList.GetSelectedCheck()) {
        // Takes over the check's complete set of datums, which replaces anything assigned by hand
        // before.
        m_workBucket = check->GetDatums();
        RefreshSelection();
    }
    return 0;
}

LRESULT DDAManual::OnDatumChecked(WPARAM, LPARAM)
{
    if (DatumBase* datum = m_datumList.GetSelectedDatum()) {
        const DatumRef reference = datum->GetDatumRef();
        // A ticked datum needs a level from the user; one that is no longer ticked just leaves the
        // bucket.
        if (m_datumList.GetSelectedCheck()) {
            DDAManualSelect level;
            // Starts with no level chosen. If the level dialog returns OK with 0, the datum is
            // removed below and not added again.
            level.m_level = 0;
            if (level.DoModal() == IDOK) {
                // Removing comes before adding, so this also moves a datum: one in the primary
                // tier that is given level 3 leaves tier 0 and is added to tier 2.
                RemoveFromAllLevels(reference);
                if (level.m_level >= 1 && level.m_level <= 3)
                    m_workBucket.GetTier(level.m_level - 1).GetPairs().Add(new DatumMaterialPair(reference, MCM(0)));
            }
        } else {
            RemoveFromAllLevels(reference);
        }
    }
    // Runs even when the level dialog was cancelled and the bucket did not change, so that the
    // list again shows what the bucket holds and not the tick just made.
    RefreshSelection();
    return 0;
}

void DDAManual::OnChooseForMe()
{
    UpdateData(TRUE);
    if (DDAConfirmAuto* confirm = Confirmation()) {
        // The confirming dialog copies the options itself only after OK, so on this way back they
        // are set here and pushed into its controls.
        confirm->m_quickReport = m_quickReport;
        confirm->m_promptForObjects = m_promptForObjects;
        confirm->UpdateData(FALSE);
        confirm->ShowWindow(SW_SHOW);
    }
    // This answer is neither OK nor Cancel, which makes the confirming dialog stay open with the
    // caller's datums unchanged.
    EndDialog(kChooseForMe);
}

void DDAManual::OnOK()
{
    // Assigned before the base call ends the dialog, so the new datums are in place when DoModal
    // returns to the confirming dialog.
    m_callerBucket = m_workBucket;
    CDialog::OnOK();
}
