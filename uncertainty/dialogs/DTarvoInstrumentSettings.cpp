/*
 * Changes many instruments of the network at once: their transforms, whether they move, their
 * freedoms and their weights. Each button acts on the network immediately, and nothing is held
 * back until the dialog closes. The freedom checks are only input for the two Apply buttons, which
 * read them through UpdateData. Digital levels are handled apart from the other instruments, with
 * the last argument of SetMobility and SetWeightFactor telling which set is meant. Nothing here
 * solves the network again.
 */
#include "uncertainty/dialogs/DTarvoInstrumentSettings.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "uncertainty/network/Tarvo.h"

namespace
{
// There is a Done button but no Cancel, in keeping with buttons that take effect at once.
const platform::DialogRegistration instrumentSettingsDialog([] {
    return platform::DialogTemplate(DTarvoInstrumentSettings::IDD, "Tarvo Instrument Settings", CRect(0, 0, 330, 200))
        .Button(IDC_TARVO_RESET_TRANSFORMS, "Reset Instrument Transforms to pre-Tarvo state", 0, CRect(7, 7, 200, 21))
        .Button(IDC_TARVO_CHECK_ALL, "Check (moving)", 0, CRect(7, 26, 90, 40))
        .Button(IDC_TARVO_UNCHECK_ALL, "Uncheck (fixed)", 0, CRect(95, 26, 178, 40))
        .Button(IDC_TARVO_CHECK_ALL_BUT_ONE, "Check all but one", 0, CRect(183, 26, 266, 40))
        .Group("All Instruments (excluding digital levels)", -1, CRect(7, 46, 323, 100))
        .Check(IDC_TARVO_FREE_X, "X", 0, CRect(12, 58, 40, 68))
        .Check(IDC_TARVO_FREE_Y, "Y", 0, CRect(45, 58, 73, 68))
        .Check(IDC_TARVO_FREE_Z, "Z", 0, CRect(78, 58, 106, 68))
        .Check(IDC_TARVO_FREE_RX, "Rx", 0, CRect(111, 58, 139, 68))
        .Check(IDC_TARVO_FREE_RY, "Ry", 0, CRect(144, 58, 172, 68))
        .Check(IDC_TARVO_FREE_RZ, "Rz", 0, CRect(177, 58, 205, 68))
        .Check(IDC_TARVO_FREE_SCALE, "Scale", 0, CRect(210, 58, 250, 68))
        .Button(IDC_TARVO_APPLY_TO_ALL, "Apply to all", 0, CRect(12, 78, 80, 92))
        .EndGroup()
        .Group("All Instruments (excluding levels)", -1, CRect(7, 104, 160, 130))
        .Button(IDC_TARVO_SET_WEIGHTS, "Set Weights", 0, CRect(12, 112, 80, 126))
        .EndGroup()
        .Group("Digital Level Instruments", -1, CRect(165, 104, 323, 170))
        .Check(IDC_TARVO_LEVEL_Z, "Z", 0, CRect(170, 116, 198, 126))
        .Check(IDC_TARVO_LEVEL_RX, "Rx", 0, CRect(203, 116, 231, 126))
        .Check(IDC_TARVO_LEVEL_RY, "Ry", 0, CRect(236, 116, 264, 126))
        .Button(IDC_TARVO_APPLY_TO_LEVELS, "Apply to all", 0, CRect(170, 132, 238, 146))
        .Button(IDC_TARVO_SET_LEVEL_WEIGHTS, "Set Weights", 0, CRect(243, 132, 311, 146))
        .EndGroup()
        .DefButton(IDOK, "Done", 0, CRect(253, 178, 323, 192));
});
} // namespace

DTarvoInstrumentSettings::DTarvoInstrumentSettings(Tarvo& network, CWnd* parent)
    : CDialog(IDD, parent), m_network(network)
{
    MapCommand(IDC_TARVO_RESET_TRANSFORMS, &DTarvoInstrumentSettings::OnResetTransforms);
    MapCommand(IDC_TARVO_CHECK_ALL, &DTarvoInstrumentSettings::OnCheckAll);
    MapCommand(IDC_TARVO_UNCHECK_ALL, &DTarvoInstrumentSettings::OnUncheckAll);
    MapCommand(IDC_TARVO_CHECK_ALL_BUT_ONE, &DTarvoInstrumentSettings::OnCheckAllButOne);
    MapCommand(IDC_TARVO_APPLY_TO_ALL, &DTarvoInstrumentSettings::OnApplyToAll);
    MapCommand(IDC_TARVO_APPLY_TO_LEVELS, &DTarvoInstrumentSettings::OnApplyToLevels);
    MapCommand(IDC_TARVO_SET_WEIGHTS, &DTarvoInstrumentSettings::OnSetWeights);
    MapCommand(IDC_TARVO_SET_LEVEL_WEIGHTS, &DTarvoInstrumentSettings::OnSetLevelWeights);
}

// The level checks have their own IDs and members, so ticking Z for the levels does not touch Z
// for the other instruments.
void DTarvoInstrumentSettings::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_TARVO_FREE_X, m_x);
    DDX_Check(dx, IDC_TARVO_FREE_Y, m_y);
    DDX_Check(dx, IDC_TARVO_FREE_Z, m_z);
    DDX_Check(dx, IDC_TARVO_FREE_RX, m_rx);
    DDX_Check(dx, IDC_TARVO_FREE_RY, m_ry);
    DDX_Check(dx, IDC_TARVO_FREE_RZ, m_rz);
    DDX_Check(dx, IDC_TARVO_FREE_SCALE, m_scale);
    DDX_Check(dx, IDC_TARVO_LEVEL_Z, m_levelZ);
    DDX_Check(dx, IDC_TARVO_LEVEL_RX, m_levelRx);
    DDX_Check(dx, IDC_TARVO_LEVEL_RY, m_levelRy);
}

// The checks open with the members' own values; nothing here reads the instruments' present
// freedoms into them.
BOOL DTarvoInstrumentSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// The order matters: the points are recomputed from the restored transforms, and the rankings then
// from those points. Leaving out a later step would keep values that belong to the discarded
// transforms.
void DTarvoInstrumentSettings::OnResetTransforms()
{
    m_network.instruments.RestoreInitialAll();
    m_network.RecomputePoints();
    m_network.points.ComputeRankings();
}

// Sets only the moving state; which freedoms a moving instrument has is set separately through the
// Apply buttons.
void DTarvoInstrumentSettings::OnCheckAll()
{
    m_network.instruments.SetAllMoving(true);
}

void DTarvoInstrumentSettings::OnUncheckAll()
{
    m_network.instruments.SetAllMoving(false);
}

// Sets all instruments moving first so that the condition in FixFirstIfAllMoving can hold,
// whatever mixture of moving and fixed there was before. The first instrument is then the one held
// fixed.
void DTarvoInstrumentSettings::OnCheckAllButOne()
{
    m_network.instruments.SetAllMoving(true);
    m_network.instruments.FixFirstIfAllMoving();
}

// Replaces the whole set of freedoms: a check left empty clears that freedom instead of leaving it
// as it was. With only X and Scale ticked, x and scale become 1 and the other five 0.
void DTarvoInstrumentSettings::OnApplyToAll()
{
    UpdateData(TRUE);
    Mobility mobility;
    mobility.ClearAll();
    mobility.x = BYTE(m_x != 0);
    mobility.y = BYTE(m_y != 0);
    mobility.z = BYTE(m_z != 0);
    mobility.rx = BYTE(m_rx != 0);
    mobility.ry = BYTE(m_ry != 0);
    mobility.rz = BYTE(m_rz != 0);
    mobility.scale = BYTE(m_scale != 0);
    m_network.instruments.SetMobility(mobility, false);
}

// Only z, rx and ry can be chosen for levels. ClearAll leaves x, y, rz and scale at 0, so applying
// also takes those freedoms away from a level that had them.
void DTarvoInstrumentSettings::OnApplyToLevels()
{
    UpdateData(TRUE);
    Mobility mobility;
    mobility.ClearAll();
    mobility.z = BYTE(m_levelZ != 0);
    mobility.rx = BYTE(m_levelRx != 0);
    mobility.ry = BYTE(m_levelRy != 0);
    m_network.instruments.SetMobility(mobility, true);
}

// The question starts from 1.0 each time, not from a weight in use. The weights are left alone
// when AskUser returns false, and the freedom checks play no part, so no UpdateData is needed.
void DTarvoInstrumentSettings::OnSetWeights()
{
    double weight = 1.0;
    if (AskUser(BKWLang.Get("Weight for all instruments (except levels):"), weight))
        m_network.instruments.SetWeightFactor(weight, false);
}

// Works as OnSetWeights does, but the true restricts the new weight to the digital levels.
void DTarvoInstrumentSettings::OnSetLevelWeights()
{
    double weight = 1.0;
    if (AskUser(BKWLang.Get("Weight for all digital level instruments:"), weight))
        m_network.instruments.SetWeightFactor(weight, true);
}
