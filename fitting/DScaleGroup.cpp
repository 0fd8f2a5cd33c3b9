/*
 * Asks whether to scale groups in place or as copies: the caller fills the public members, data
 * exchange carries them to the controls and back, and the show and destroy handlers keep the
 * window's placement.
 */
#include "fitting/DScaleGroup.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration scaleGroupDialog([] {
    return platform::DialogTemplate(DScaleGroup::IDD, "Scale Group", CRect(0, 0, 220, 110))
        .Static(IDC_SCALE_GROUP_MESSAGE, "")
        .Group("Apply Scaling about Selected Frame:")
        .Check(IDC_SCALE_GROUP_COPY, "Make a Copy of the Groups")
        .Static(-1, "Suffix:")
        .Edit(IDC_SCALE_GROUP_SUFFIX)
        .EndGroup()
        .DefButton(IDOK, "Compensate")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DScaleGroup::DScaleGroup(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DScaleGroup::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DScaleGroup::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The message is set by the caller before the dialog opens, as OnInitDialog does not compose
    // one.
    DDX_Text(dx, IDC_SCALE_GROUP_MESSAGE, m_message);
    DDX_Check(dx, IDC_SCALE_GROUP_COPY, m_makeCopy);
    DDX_Text(dx, IDC_SCALE_GROUP_SUFFIX, m_suffix);
}

void DScaleGroup::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // The message also comes when a window is hidden, and then nothing is restored.
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DScaleGroup", this, 15);
}

void DScaleGroup::OnDestroy()
{
    // Saved under the same section, name and flags that OnShowWindow restores with, while the
    // window still exists.
    PersistentWnd::SaveWndRect("windows", "DScaleGroup", this, 15);
    CDialog::OnDestroy();
}
