/*
 * Shows one measurement record with its detail lines, up to three values, two target offsets and
 * two check boxes. DoDataExchange moves the editable members to the controls when the dialog opens
 * and back on OK, while the detail lines and labels are only shown. The caller sets the members,
 * labels and m_showValue3 before DoModal, because OnInitDialog applies them once.
 */
#include "instruments/devices/DEDMTheoShot.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration shotDialog([] {
    return platform::DialogTemplate(DEDMTheoShot::IDD, "Polar Measurement", CRect(0, 0, 230, 230))
        .List(IDC_SHOT_DETAILS, LBS_NOTIFY)
        .Check(IDC_SHOT_DRAW, "Draw Me")
        .Check(IDC_SHOT_ACTIVE, "Use In Calculation")
        .Static(IDC_SHOT_LABEL1, "Theta")
        .Edit(IDC_SHOT_VALUE1)
        .Static(IDC_SHOT_LABEL2, "Phi")
        .Edit(IDC_SHOT_VALUE2)
        .Static(IDC_SHOT_LABEL3, "Z")
        .Edit(IDC_SHOT_VALUE3)
        .Group("Target Offsets")
        .Static(-1, "Planar")
        .Edit(IDC_SHOT_PLANAR_OFFSET)
        .Static(-1, "Radial")
        .Edit(IDC_SHOT_RADIAL_OFFSET)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

// The labels start as the translated polar names; a caller with other values replaces them before
// running the dialog.
DEDMTheoShot::DEDMTheoShot(CWnd* parent)
    : CDialog(IDD, parent), m_label1(BKWLang.Get("Theta")), m_label2(BKWLang.Get("Phi")), m_label3(BKWLang.Get("Z"))
{
}

BOOL DEDMTheoShot::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* details = dynamic_cast<CListBox*>(GetDlgItem(IDC_SHOT_DETAILS)))
        for (INT_PTR i = 0; i < m_detailLines.GetSize(); ++i)
            details->AddString(m_detailLines[i]);
    // The third value is hidden, not removed, since DoDataExchange still exchanges its edit field.
    for (int id : {IDC_SHOT_LABEL3, IDC_SHOT_VALUE3})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(m_showValue3 ? SW_SHOW : SW_HIDE);
    BKWLang.Translate(this);
    // Set after Translate, so that the members' texts replace the template's "Theta", "Phi" and
    // "Z".
    SetDlgItemText(IDC_SHOT_LABEL1, m_label1);
    SetDlgItemText(IDC_SHOT_LABEL2, m_label2);
    SetDlgItemText(IDC_SHOT_LABEL3, m_label3);
    return TRUE;
}

void DEDMTheoShot::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_SHOT_DRAW, m_drawMe);
    DDX_Check(dx, IDC_SHOT_ACTIVE, m_active);
    DDX_TextDouble(dx, IDC_SHOT_VALUE1, m_value1);
    DDX_TextDouble(dx, IDC_SHOT_VALUE2, m_value2);
    DDX_TextDouble(dx, IDC_SHOT_VALUE3, m_value3);
    DDX_TextDouble(dx, IDC_SHOT_PLANAR_OFFSET, m_planarOffset);
    DDX_TextDouble(dx, IDC_SHOT_RADIAL_OFFSET, m_radialOffset);
}
