/*
 * Shows a level record's detail lines and lets the user change its elevation and use flag; the
 * caller fills the public members before DoModal and takes the results from them after OK.
 */
#include "instruments/devices/level/DLevelShot.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration levelShotDialog([] {
    return platform::DialogTemplate(DLevelShot::IDD, "Level Measurement", CRect(0, 0, 220, 170))
        .List(IDC_SHOT_DETAILS, LBS_NOTIFY)
        .Check(IDC_SHOT_ACTIVE, "Use In Calculation")
        .Static(-1, "Z")
        .Edit(IDC_SHOT_VALUE3)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DLevelShot::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list box is looked up here and not bound to a member, since it is filled just once. If
    // the control is not found, the lines are simply left out.
    if (auto* details = dynamic_cast<CListBox*>(GetDlgItem(IDC_SHOT_DETAILS)))
        for (INT_PTR i = 0; i < m_detailLines.GetSize(); ++i)
            details->AddString(m_detailLines[i]);
    BKWLang.Translate(this);
    return TRUE;
}

void DLevelShot::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Flag and elevation are the only values that come back; the detail lines are not exchanged.
    DDX_Check(dx, IDC_SHOT_ACTIVE, m_active);
    DDX_TextDouble(dx, IDC_SHOT_VALUE3, m_elevation);
}
