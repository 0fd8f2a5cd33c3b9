/*
 * Edits the method, filter and tolerances of a feature hole check directly on the check it is
 * given, while the feature name stays in the dialog's own m_name. Opening reads the method from
 * the check into m_method and lets the data exchange show it; a click on either method button
 * writes it back at once. The filter and tolerance buttons open further editors on the check's own
 * objects, so the check must outlive the dialog.
 */
#include "gdt/DHoleFeatureProperties.h"

#include "gdt/BKWFeatureHoleCheck.h"
#include "gdt/DFilterProps.h"
#include "gdt/HoleTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
platform::DialogTemplate HoleFeaturePropertiesTemplate()
{
    platform::DialogTemplate dialog(DHoleFeatureProperties::IDD, "Hole Feature Properties", CRect(0, 0, 186, 170));
    dialog.Group("Feature Name", -1, CRect(7, 7, 179, 35))
        .Edit(IDC_HOLE_FEATURE_NAME, 0, CRect(14, 18, 172, 30))
        .EndGroup()
        .Group("Measurement Method", -1, CRect(7, 40, 179, 100))
        .Radio(IDC_HOLE_METHOD_SURFACE, "Surface and Hole Points", 0, CRect(14, 52, 172, 62))
        .Radio(IDC_HOLE_METHOD_PIN_PUCK, "Pin Puck", 0, CRect(14, 66, 172, 76))
        .Button(IDC_HOLE_FILTER_SETTINGS, "Filter Settings", 0, CRect(14, 81, 90, 95))
        .EndGroup()
        .Group("Tolerance", -1, CRect(7, 105, 179, 133))
        .Button(IDC_HOLE_SET_TOLERANCES, "Set Tolerances", 0, CRect(14, 114, 90, 128))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(74, 145, 124, 159))
        .Button(IDCANCEL, "Cancel", 0, CRect(129, 145, 179, 159));
    return dialog;
}
const platform::DialogRegistration holeFeaturePropertiesDialog([] { return HoleFeaturePropertiesTemplate(); });
} // namespace

DHoleFeatureProperties::DHoleFeatureProperties(BKWFeatureHoleCheck& check, CWnd* parent)
    : CDialog(IDD, parent), m_check(check)
{
    MapControl(BN_CLICKED, IDC_HOLE_METHOD_SURFACE, [this] { OnMethod(BKWFeatureHoleCheck::SurfaceAndHoleProbing); });
    MapControl(BN_CLICKED, IDC_HOLE_METHOD_PIN_PUCK, [this] { OnMethod(BKWFeatureHoleCheck::PinPuckMeasurement); });
    MapControl(BN_CLICKED, IDC_HOLE_FILTER_SETTINGS, &DHoleFeatureProperties::OnFilterSettings);
    MapControl(BN_CLICKED, IDC_HOLE_SET_TOLERANCES, [this] { m_check.GetTolerance().Edit(); });
}

void DHoleFeatureProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_HOLE_FEATURE_NAME), m_name);
    // The radio pair is exchanged as a zero-based index from the first button, so the check type
    // values have to follow the order of the buttons in the template.
    DDX_Radio(dx, int(IDC_HOLE_METHOD_SURFACE), m_method);
}

BOOL DHoleFeatureProperties::OnInitDialog()
{
    BKWLang.Translate(this);
    // Read before the base call, because that call runs the exchange that sets the radio buttons
    // from m_method.
    m_method = m_check.GetHoleCheckType();
    CDialog::OnInitDialog();
    return TRUE;
}

void DHoleFeatureProperties::OnMethod(int method)
{
    m_method = method;
    m_check.SetHoleCheckType(method);
}

void DHoleFeatureProperties::OnFilterSettings()
{
    HoleFilter& filter = m_check.GetFilter();
    // The nested dialog works on the check's own filter, so the copy has to be taken before
    // anything touches it.
    const HoleFilter before(filter);
    filter.SetOwner(&m_check);
    DFilterProps dialog(filter, &m_check.GetNominalHole(), this);
    DlgFontCode::PreModalWithFont(&dialog, DFilterProps::IDD);
    if (dialog.DoModal() != IDOK) {
        filter = before;
        // Cleared after the assignment, so the owner ends as null whatever the copy held. After OK
        // the check stays the owner.
        filter.SetOwner(nullptr);
    }
}
