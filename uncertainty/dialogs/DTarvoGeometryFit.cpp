/*
 * Asks which of six shapes to fit to the points. The template is registered under the dialog's IDD
 * during static initialization, and the exchange then carries the caller's information text to the
 * static control and the chosen radio back into m_kind. The caller sets the text before opening
 * the dialog and reads m_kind after OK.
 */
#include "uncertainty/dialogs/DTarvoGeometryFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration geometryFitDialog([] {
    return platform::DialogTemplate(DTarvoGeometryFit::IDD, "Geometry Fit Uncertainty", CRect(0, 0, 250, 150))
        .Static(IDC_TARVO_GEOMETRY_INFO, "", 0, CRect(7, 7, 243, 27))
        .Radio(IDC_TARVO_FIT_SPHERE, "Sphere", WS_GROUP, CRect(20, 35, 120, 45))
        .Radio(IDC_TARVO_FIT_PLANE, "Plane", 0, CRect(20, 48, 120, 58))
        .Radio(IDC_TARVO_FIT_CIRCLE, "Circle", 0, CRect(20, 61, 120, 71))
        .Radio(IDC_TARVO_FIT_CYLINDER, "Cylinder", 0, CRect(20, 74, 120, 84))
        .Radio(IDC_TARVO_FIT_LINE, "Line", 0, CRect(20, 87, 120, 97))
        .Radio(IDC_TARVO_FIT_PARABOLOID, "Paraboloid", 0, CRect(20, 100, 120, 110))
        .DefButton(IDOK, "Run Analysis", 0, CRect(100, 128, 170, 142))
        .Button(IDCANCEL, "Cancel", 0, CRect(175, 128, 243, 142));
});
} // namespace

DTarvoGeometryFit::DTarvoGeometryFit(CWnd* parent) : CDialog(IDD, parent) {}

void DTarvoGeometryFit::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_TARVO_GEOMETRY_INFO, m_information);
    // The exchanged value is the radio's position in its group, so the radios must stand in the
    // order of the Kind enum: Cylinder, the fourth radio, gives 3, which is Kind::cylinder.
    DDX_Radio(dx, IDC_TARVO_FIT_SPHERE, m_kind);
}

BOOL DTarvoGeometryFit::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}
