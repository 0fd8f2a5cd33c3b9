/*
 * Collects the choices for a points to circle query and computes nothing itself. The controls are
 * tied directly to the static s_settings, so the next dialog opens with the values last accepted,
 * and callers read them there without needing the dialog object. All instances share this one set.
 */
#include "relationships/DQueryPointsToCircle.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

DQueryPointsToCircle::Settings DQueryPointsToCircle::s_settings;

namespace
{
const platform::DialogRegistration queryPointsToCircleDialog([] {
    return platform::DialogTemplate(DQueryPointsToCircle::IDD, "Query Points to Circle", CRect(0, 0, 220, 200))
        .Group("Vector Group base name")
        .Edit(IDC_QPC_BASE_NAME)
        .EndGroup()
        .Group("Measurement Type")
        .Radio(IDC_QPC_INSIDE, "Inside")
        .Radio(IDC_QPC_OUTSIDE, "Outside")
        .EndGroup()
        .Group("Vector Groups to create")
        .Check(IDC_QPC_RADIAL, "Radial")
        .Check(IDC_QPC_PLANAR, "Planar")
        .Check(IDC_QPC_COMBINED, "Combined")
        .EndGroup()
        .Group("Vector Scale")
        .Check(IDC_QPC_AUTO_SCALE, "Set Automatically")
        .Edit(IDC_QPC_SCALE)
        .Static(-1, "% of radius")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DQueryPointsToCircle::DQueryPointsToCircle(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DQueryPointsToCircle::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DQueryPointsToCircle::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_QPC_BASE_NAME, s_settings.baseName);
    // Stores the position within the radio group: 0 for Inside and 1 for Outside, so the order of
    // the radios in the template must match the meaning of measurementType.
    DDX_Radio(dx, IDC_QPC_INSIDE, s_settings.measurementType);
    DDX_Check(dx, IDC_QPC_RADIAL, s_settings.radial);
    DDX_Check(dx, IDC_QPC_PLANAR, s_settings.planar);
    DDX_Check(dx, IDC_QPC_COMBINED, s_settings.combined);
    DDX_Check(dx, IDC_QPC_AUTO_SCALE, s_settings.autoScale);
    // An integer percentage of the radius; 40 stands for 0.4 times the radius.
    DDX_Text(dx, IDC_QPC_SCALE, s_settings.scalePercentage);
}
