#pragma once
// Keeps the one modeless dialog of its owner (an object's property dialog, a tool window): openers
// ask IsAlreadyPopped first and open nothing while the dialog is open. The dialog registers itself
// through its ModelessDialogHelper base. When the dialog's window is gone the tracker forgets it
// and hears OnDialogClosed, once. A tracker destroyed while its dialog is open closes the dialog
// without calling back.
#include "platform/core/WinTypes.h"

class CDialog;
class ModelessDialogHelper;

class ModelessDialogTracker {
public:
    ModelessDialogTracker() = default;
    ModelessDialogTracker(const ModelessDialogTracker&) = delete;
    ModelessDialogTracker& operator=(const ModelessDialogTracker&) = delete;
    virtual ~ModelessDialogTracker();

    // True while the dialog is open; with bringToFront it also comes to the front, shown.
    BOOL IsAlreadyPopped(bool bringToFront = true);
    BOOL IsPopped() const;
    // The tracked dialog (also before its window exists), or null.
    CDialog* GetDlg() const { return m_pDialog; }
    // Destroys the open dialog's window; the dialog then ends as when the operator closes it.
    void CloseDialog();
    // The tracked dialog's window is gone.
    virtual void OnDialogClosed();

private:
    friend class ModelessDialogHelper;
    void Attach(ModelessDialogHelper* helper, CDialog* dialog);
    void Detach(ModelessDialogHelper* helper, bool windowGone);

    CDialog* m_pDialog = nullptr;
    ModelessDialogHelper* m_pHelper = nullptr;
    bool m_bClosingQuietly = false;
};
