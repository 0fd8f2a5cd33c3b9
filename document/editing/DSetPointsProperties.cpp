/*
 * Collects offsets and a tolerance meant for many points, without touching any point itself. The
 * check boxes say which of the values count, and OnOK insists on at least one of the two main
 * choices. The tolerance lives in m_tolerance and is edited in a dialog of its own, outside
 * DoDataExchange; the caller reads everything after OK.
 */
#include "document/editing/DSetPointsProperties.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration setPointsPropertiesDialog([] {
    return platform::DialogTemplate(DSetPointsProperties::IDD, "Set Properties for Multiple Points",
                                    CRect(0, 0, 280, 150))
        .Check(DSetPointsProperties::IDC_SET_OFFSETS, "Set Target Offsets")
        .Static(-1, "Offset 1:")
        .Edit(DSetPointsProperties::IDC_OFFSET1)
        .Static(-1, "Offset 2:")
        .Edit(DSetPointsProperties::IDC_OFFSET2)
        .Check(DSetPointsProperties::IDC_SET_MEASUREMENT_OFFSETS,
               "Set Measurement Offsets also (allows offset changes to persist when moving instruments, for example)")
        .Check(DSetPointsProperties::IDC_SET_TOLERANCES, "Set Tolerances")
        .Button(DSetPointsProperties::IDC_TOLERANCE_SETTINGS, "Tolerance Settings")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DSetPointsProperties::DSetPointsProperties(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_TOLERANCE_SETTINGS, &DSetPointsProperties::OnToleranceSettings);
}

BOOL DSetPointsProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DSetPointsProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_SET_OFFSETS, m_setOffsets);
    DDX_TextDouble(dx, IDC_OFFSET1, m_offset1);
    DDX_TextDouble(dx, IDC_OFFSET2, m_offset2);
    DDX_Check(dx, IDC_SET_MEASUREMENT_OFFSETS, m_setMeasurementOffsets);
    DDX_Check(dx, IDC_SET_TOLERANCES, m_setTolerances);
}

void DSetPointsProperties::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The measurement offsets box does not count as a choice, because it only extends "Set Target
    // Offsets". Ticking it alone brings the message and leaves the dialog open.
    if (!m_setOffsets && !m_setTolerances) {
        AfxMessageBox(BKWLang.Get("No properties selected.  Try Cancel instead."));
        return;
    }
    EndDialog(IDOK);
}

// Works directly on the member, so the edited tolerance does not depend on UpdateData. It takes
// effect only if "Set Tolerances" is ticked as well.
void DSetPointsProperties::OnToleranceSettings()
{
    m_tolerance.EditTolerance();
}
