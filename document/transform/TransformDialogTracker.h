#pragma once
// The tracker through which a transform dialog (DTrans) reports to its owner: every transform the
// operator applies arrives at OnTransformChanged, and UpdateTransform shows a placement that
// changed by other means in the open dialog.
#include "olmarek/Transform.h"
#include "olmarek/ui/ModelessDialogTracker.h"

class TransformDialogTracker : public ModelessDialogTracker
{
public:
    // The dialog applied a transform; a tracker that only shows transforms ignores it.
    virtual void OnTransformChanged(const Transform&) {}
    // Shows the transform in the tracked dialog while it is open.
    void UpdateTransform(const Transform& transform);
};
