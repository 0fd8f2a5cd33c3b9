/*
 * Binds three check boxes to a private copy of the options and pushes that copy out on every
 * click. The constructor maps the boxes to ApplyNow, which reads them into m_values and passes a
 * copy to the surface dialog set by SetSurfaceDialog. With no surface dialog set, clicks have no
 * effect outside, and the caller reads the result from GetValues.
 */
#include "objects/DColorSurfDisplayOptions.h"

#include "objects/PolySurfDialog.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration colorSurfDisplayOptionsDialog([] {
    return platform::DialogTemplate(DColorSurfDisplayOptions::IDD, "Colorized Surface Display Options",
                                    CRect(0, 0, 200, 110))
        .Group("Color Bar Appearance")
        .Check(IDC_COLOR_SURF_SHOW_IN_VIEW, "Show In View")
        .Check(IDC_COLOR_SURF_SHOW_PERCENTAGES, "Show Percentages")
        .Check(IDC_COLOR_SURF_SHOW_FRACTIONS, "Show Fractions")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel", WS_DISABLED)
        .Button(IDC_COLOR_SURF_UPDATE, "Update", WS_DISABLED);
});
} // namespace

DColorSurfDisplayOptions::DColorSurfDisplayOptions(const ColorSurfDisplayOpt& values, CWnd* parent)
    : CDialog(IDD, parent), m_values(values)
{
    for (UINT id : {IDC_COLOR_SURF_SHOW_IN_VIEW, IDC_COLOR_SURF_SHOW_PERCENTAGES, IDC_COLOR_SURF_SHOW_FRACTIONS,
                    IDC_COLOR_SURF_UPDATE})
        MapCommand(id, &DColorSurfDisplayOptions::ApplyNow);
}

BOOL DColorSurfDisplayOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Each click has already been applied, so neither button has work left; they stay in the
    // template, disabled and now hidden.
    for (UINT id : {UINT(IDCANCEL), IDC_COLOR_SURF_UPDATE})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    return TRUE;
}

void DColorSurfDisplayOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_COLOR_SURF_SHOW_IN_VIEW, m_values.m_showInView);
    DDX_Check(dx, IDC_COLOR_SURF_SHOW_PERCENTAGES, m_values.m_showPercentages);
    DDX_Check(dx, IDC_COLOR_SURF_SHOW_FRACTIONS, m_values.m_showFractions);
}

void DColorSurfDisplayOptions::ApplyNow()
{
    // The pointer is tested first, so without a surface dialog the boxes are not read here.
    // UpdateData(TRUE) runs DoDataExchange, which refreshes m_values before it is copied.
    if (!m_surfaceDialog || !UpdateData(TRUE))
        return;
    ColorSurfDisplayOpt applied;
    applied.Copy(m_values);
    m_surfaceDialog->ApplyDisplayOptions(applied);
}
