/*
 * Connects the wizards to dialogs they know just by interface, through one registered maker
 * function per dialog kind. Registration must come before Make, and a later one replaces the
 * earlier.
 */
#include "instruments/wizards/IMeasDialogs.h"

#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/CDialog.h"

namespace
{
IMeasMultiStepDialog::Maker g_multiStepMaker = nullptr;
IMeasSingleListDialog::Maker g_singleListMaker = nullptr;
} // namespace

void IMeasMultiStepDialog::RegisterMaker(Maker maker)
{
    g_multiStepMaker = maker;
}

CDialog* IMeasMultiStepDialog::Make(ModelessDialogTracker* tracker, IMeasMultiStep* wizard)
{
    return g_multiStepMaker ? g_multiStepMaker(tracker, wizard) : nullptr;
}

IMeasMultiStepDialog* IMeasMultiStepDialog::Of(ModelessDialogTracker& tracker)
{
    // The dialog object has to derive from both CDialog and this interface for the cast to
    // succeed. Without a dialog the cast of null gives null.
    return dynamic_cast<IMeasMultiStepDialog*>(tracker.GetDlg());
}

void IMeasSingleListDialog::RegisterMaker(Maker maker)
{
    g_singleListMaker = maker;
}

CDialog* IMeasSingleListDialog::Make(ModelessDialogTracker* tracker, IMeasSingleList* wizard)
{
    return g_singleListMaker ? g_singleListMaker(tracker, wizard) : nullptr;
}

IMeasSingleListDialog* IMeasSingleListDialog::Of(ModelessDialogTracker& tracker)
{
    return dynamic_cast<IMeasSingleListDialog*>(tracker.GetDlg());
}
