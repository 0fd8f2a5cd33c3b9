#include "olmarek/ui/ModelessDialogTracker.h"

#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"

ModelessDialogHelper::ModelessDialogHelper(ModelessDialogTracker* tracker, CDialog* dialog) : m_pTracker(tracker)
{
    if (!tracker || !dialog)
        return;
    tracker->Attach(this, dialog);
    dialog->MapMessage(WM_NCDESTROY, [this](WPARAM, LPARAM) {
        if (m_pTracker)
            m_pTracker->Detach(this, true);
        return LRESULT(0);
    });
}

ModelessDialogHelper::~ModelessDialogHelper()
{
    if (m_pTracker)
        m_pTracker->Detach(this, false);
}

ModelessDialogTracker::~ModelessDialogTracker()
{
    if (!m_pHelper)
        return;
    if (m_pDialog && m_pDialog->m_hWnd) {
        m_bClosingQuietly = true;
        m_pDialog->DestroyWindow();
    }
    if (m_pHelper)
        m_pHelper->m_pTracker = nullptr;
}

void ModelessDialogTracker::Attach(ModelessDialogHelper* helper, CDialog* dialog)
{
    // A new dialog takes the place of one still registered.
    if (m_pHelper && m_pHelper != helper)
        m_pHelper->m_pTracker = nullptr;
    m_pHelper = helper;
    m_pDialog = dialog;
}

void ModelessDialogTracker::Detach(ModelessDialogHelper* helper, bool windowGone)
{
    if (helper != m_pHelper)
        return;
    helper->m_pTracker = nullptr;
    m_pHelper = nullptr;
    m_pDialog = nullptr;
    if (windowGone && !m_bClosingQuietly)
        OnDialogClosed();
}

BOOL ModelessDialogTracker::IsPopped() const { return m_pDialog && m_pDialog->m_hWnd; }

BOOL ModelessDialogTracker::IsAlreadyPopped(bool bringToFront)
{
    if (!IsPopped())
        return FALSE;
    if (bringToFront) {
        if (m_pDialog->IsIconic())
            m_pDialog->ShowWindow(SW_RESTORE);
        m_pDialog->ShowWindow(SW_SHOW);
        m_pDialog->SetForegroundWindow();
    }
    return TRUE;
}

void ModelessDialogTracker::CloseDialog()
{
    if (IsPopped())
        m_pDialog->DestroyWindow();
}

void ModelessDialogTracker::OnDialogClosed() {}
