#pragma once
// The live-update side of an object's modeless property dialog: the document asks every open object
// dialog that has it to show its object's data again after the job changed elsewhere (a new working
// frame, a move). Dialogs derive from it after the framework dialog and their transform tracker.
#include "platform/core/CObject.h"

class DynamicDialogUpdate : public CObject
{
    DECLARE_DYNAMIC(DynamicDialogUpdate)
public:
    // Re-read the object, show its values and, when its placement dialog is open, the placement.
    virtual void UpdateDialog() {}
};

// Every open object property dialog of the current job that updates itself shows its object's data
// again; nothing without a job.
void UpdateOpenObjectDialogs();
