/*
 * Shows a one-button modal dialog and turns its button into the start of an object pick in the
 * current view. ShowMenu passes the wrapper to the dialog, whose OnCommand calls BeginPipeToPipe
 * and then closes.
 */
#include "relationships/GenFitModuleWrapper.h"

#include "document/selection/SelectionMode.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

namespace
{
const platform::DialogRegistration genFitMenuDialog([] {
    return platform::DialogTemplate(DGenFitMenuDialog::IDD, "Pipe Relationships Module", CRect(0, 0, 200, 60))
        .Button(IDC_GEN_FIT_ADD_PIPE_TO_PIPE, "Add Pipe to Pipe Relationship");
});
} // namespace

IMPLEMENT_DYNCREATE(DGenFitMenuDialog, CDialog)

void GenFitModuleWrapper::ShowMenu()
{
    DGenFitMenuDialog dialog(this);
    DlgFontCode::PreModalWithFont(&dialog, DGenFitMenuDialog::IDD);
    dialog.DoModal();
}

void GenFitModuleWrapper::BeginPipeToPipe()
{
    // Without a current view the request is dropped silently.
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::SelectFirstObject, nullptr, FALSE);
}

DGenFitMenuDialog::DGenFitMenuDialog(GenFitModuleWrapper* module, CWnd* parent) : CDialog(IDD, parent), m_module(module)
{
}

BOOL DGenFitMenuDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

BOOL DGenFitMenuDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Other commands, Cancel among them, keep the base class's handling and start no pick.
    if (LOWORD(wParam) != IDC_GEN_FIT_ADD_PIPE_TO_PIPE)
        return CDialog::OnCommand(wParam, lParam);
    if (m_module)
        m_module->BeginPipeToPipe();
    EndDialog(IDOK);
    return TRUE;
}

void DGenFitMenuDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DGenFitMenuDialog", this, 9);
}

void DGenFitMenuDialog::OnDestroy()
{
    // Saved before the base call, under the same section, key and number that OnShowWindow
    // restores from; change them in both places or the saved rectangle is not found.
    PersistentWnd::SaveWndRect("windows", "DGenFitMenuDialog", this, 9);
    CDialog::OnDestroy();
}
