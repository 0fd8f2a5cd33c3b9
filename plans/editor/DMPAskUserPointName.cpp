/*
 * Asks the operator to confirm or change a point's three-part name. CTDoc::AskUserPointName copies
 * the caller's name into the dialog's members, the dialog exchanges them with its edit fields, and
 * they go back to the caller only after OK. The window's rectangle is restored when it is shown
 * and saved when it is destroyed.
 */
#include "plans/editor/DMPAskUserPointName.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/values/MPNames.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration askUserPointNameDialog([] {
    return platform::DialogTemplate(DMPAskUserPointName::IDD, "Point Name ", CRect(0, 0, 260, 120))
        .Static(IDC_ASK_POINT_QUESTION, "", 0, CRect(7, 7, 253, 40))
        .Static(-1, "Collection Name:", 0, CRect(7, 46, 60, 56))
        .Edit(IDC_ASK_POINT_COLLECTION, 0, CRect(62, 44, 253, 56))
        .Static(-1, "Group Name:", 0, CRect(7, 62, 60, 72))
        .Edit(IDC_ASK_POINT_GROUP, 0, CRect(62, 60, 253, 72))
        .Static(-1, "Point Name:", 0, CRect(7, 78, 60, 88))
        .Edit(IDC_ASK_POINT_TARGET, 0, CRect(62, 76, 253, 88))
        .DefButton(IDOK, "OK", 0, CRect(70, 98, 125, 112))
        .Button(IDCANCEL, "Cancel", 0, CRect(135, 98, 190, 112));
});
} // namespace

bool CTDoc::AskUserPointName(const CString& question, MPPointName& name)
{
    DMPAskUserPointName dialog;
    dialog.m_question = question;
    dialog.m_collection = name.m_collection;
    dialog.m_group = name.m_group;
    dialog.m_target = name.m_target;
    // If the font preparation fails, the || skips DoModal and no dialog appears. That case and a
    // cancel both return false with the caller's name untouched.
    if (!DlgFontCode::PreModalWithFont(&dialog, DMPAskUserPointName::IDD) || dialog.DoModal() != IDOK)
        return false;
    name.m_collection = dialog.m_collection;
    name.m_group = dialog.m_group;
    name.m_target = dialog.m_target;
    return true;
}

BOOL DMPAskUserPointName::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The fields are filled after the translation has gone over the dialog, so the operator sees
    // the caller's names as they were passed in.
    UpdateData(FALSE);
    return TRUE;
}

void DMPAskUserPointName::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_ASK_POINT_QUESTION, m_question);
    DDX_Text(dx, IDC_ASK_POINT_COLLECTION, m_collection);
    DDX_Text(dx, IDC_ASK_POINT_GROUP, m_group);
    DDX_Text(dx, IDC_ASK_POINT_TARGET, m_target);
}

void DMPAskUserPointName::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPAskUserPointName", this, 9);
}

void DMPAskUserPointName::OnDestroy()
{
    // Must use the same section and key as OnShowWindow, or the saved rectangle is not found the
    // next time.
    PersistentWnd::SaveWndRect("windows", "DMPAskUserPointName", this, 15);
    CDialog::OnDestroy();
}
