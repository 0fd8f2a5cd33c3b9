/*
 * Restores the dialog's saved position when it is first shown and saves it when the window is
 * destroyed.
 */
#include "reports/callouts/PlacedDialog.h"

#include "olmarek/ui/PersistentWnd.h"

namespace
{
// Position only, kept on the screen.
constexpr int kPlacementKind = PersistentWnd::PersistPosition | PersistentWnd::PersistOnScreen;
} // namespace

void PlacedDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // Hiding and showing the dialog again must not undo a move by the user.
    if (show && !m_placed) {
        m_placed = true;
        PersistentWnd::RestoreWndRect("windows", m_key, this, kPlacementKind);
    }
}

void PlacedDialog::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", m_key, this, kPlacementKind);
    CDialog::OnDestroy();
}
