#pragma once
// The live-update side of an object's modeless property dialog: after the job changed, the
// document asks every open object dialog that has this base to show its object's data again.
#include "platform/core/CObject.h"

class DynamicDialogUpdate : public CObject
{
    DECLARE_DYNAMIC(DynamicDialogUpdate)
public:
    // Reload the fields from the object, show them, and hand an open transform dialog the
    // object's current transform. Nothing here.
    virtual void UpdateDialog() {}
};

// Every object of every collection of the active document whose property dialog is open and
// updates itself is told to do so; dialogs without that base are left alone.
void RefreshOpenObjectDialogs();
