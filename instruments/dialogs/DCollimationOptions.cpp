/*
 * Collects the collimation choices in public members that the caller reads after OK.
 * DoDataExchange ties each radio group to a zero-based index and the other fields to their
 * members.
 */
#include "instruments/dialogs/DCollimationOptions.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration collimationOptionsDialog([] {
    return platform::DialogTemplate(DCollimationOptions::IDD, "Instrument Collimation Options", CRect(0, 0, 260, 200))
        .Group("Collimation Type")
        .Radio(IDC_COLLIMATION_FULL, "Full Collimation")
        .Radio(IDC_COLLIMATION_NO_TILT, "No-Tilt Collimation")
        .EndGroup()
        .Group("Baseline Distance")
        .Radio(IDC_COLLIMATION_ENTER_DISTANCE, "Enter Distance (d)")
        .Radio(IDC_COLLIMATION_SCALE_BAR, "Distance Determined From Scale-Bar (length = d)")
        .Radio(IDC_COLLIMATION_KNOWN_POINT, "Distance Determined From Known Point")
        .Static(-1, "d = ")
        .Edit(IDC_COLLIMATION_DISTANCE)
        .Static(IDC_COLLIMATION_UNITS, "")
        .EndGroup()
        .Check(IDC_COLLIMATION_ZERO_AZIMUTH, "Zero Moving Instrument Azimuth")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

// Turns 120 inches into the caller's unit: a factor of 25.4 for millimetres gives 3048.
DCollimationOptions::DCollimationOptions(const CString& unitsLabel, double inchesToUnits)
    : CDialog(IDD), m_distance(120.0 * inchesToUnits), m_unitsLabel(unitsLabel)
{
}

void DCollimationOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_COLLIMATION_FULL, m_type);
    // Names the first button of the group, and the index counts from there, so the third one, the
    // known point, is 2. Reordering the buttons in the template would change the meaning of the
    // values.
    DDX_Radio(dx, IDC_COLLIMATION_ENTER_DISTANCE, m_baseline);
    DDX_TextDouble(dx, IDC_COLLIMATION_DISTANCE, m_distance);
    DDX_Text(dx, IDC_COLLIMATION_UNITS, m_unitsLabel);
    DDX_Check(dx, IDC_COLLIMATION_ZERO_AZIMUTH, m_zeroAzimuth);
}

BOOL DCollimationOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Comes after Translate so that the fields end up showing the member values, the unit label
    // among them.
    UpdateData(FALSE);
    return TRUE;
}
