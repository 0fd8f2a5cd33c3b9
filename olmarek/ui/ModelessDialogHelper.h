#pragma once
// The base of a modeless dialog kept by a ModelessDialogTracker: built with the tracker and the
// dialog, it registers the dialog with the tracker for the dialog's whole life and tells the
// tracker when the dialog's window is gone (its last message, WM_NCDESTROY). The dialog class names
// the framework dialog first among its bases, so that the dialog exists when this registers.
//     class CircleDialog : public CDialog, public ModelessDialogHelper {
//         CircleDialog(ModelessDialogTracker* tracker) : ModelessDialogHelper(tracker, this) {}
class CDialog;
class ModelessDialogTracker;

class ModelessDialogHelper {
public:
    ModelessDialogHelper(ModelessDialogTracker* tracker, CDialog* dialog);
    ModelessDialogHelper(const ModelessDialogHelper&) = delete;
    ModelessDialogHelper& operator=(const ModelessDialogHelper&) = delete;
    virtual ~ModelessDialogHelper();

    ModelessDialogTracker* GetTracker() const { return m_pTracker; }

private:
    friend class ModelessDialogTracker;
    ModelessDialogTracker* m_pTracker;
};
