/*
 * Lets the user edit width, height and quality, which the dialog exchange moves between the
 * controls and the public members; the caller sets them before the dialog runs and reads them
 * afterwards.
 */
#include "reports/charts/DWiggleJPG.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration wiggleJpgDialog([] {
    return platform::DialogTemplate(DWiggleJPG::IDD, "JPG Chart Export Options", CRect(0, 0, 180, 90))
        .Static(-1, "Width:")
        .Edit(IDC_WIGGLE_JPG_WIDTH)
        .Static(-1, "Height:")
        .Edit(IDC_WIGGLE_JPG_HEIGHT)
        .Static(-1, "Quality:")
        .Slider(IDC_WIGGLE_JPG_QUALITY)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DWiggleJPG::OnInitDialog()
{
    // The slider is attached and given its range before the base initialisation fills the
    // controls, so that m_quality is set within 1 to 99.
    m_qualitySlider.SubclassDlgItem(IDC_WIGGLE_JPG_QUALITY, this);
    m_qualitySlider.SetRange(1, 99);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DWiggleJPG::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_WIGGLE_JPG_WIDTH, m_width);
    DDX_Text(dx, IDC_WIGGLE_JPG_HEIGHT, m_height);
    DDX_Slider(dx, IDC_WIGGLE_JPG_QUALITY, m_quality);
}
