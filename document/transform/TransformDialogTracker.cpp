#include "document/transform/TransformDialogTracker.h"

#include "document/transform/DTrans.h"

void TransformDialogTracker::UpdateTransform(const Transform& transform)
{
    if (IsPopped())
        if (auto* dialog = dynamic_cast<DTrans*>(GetDlg()))
            dialog->SetTransform(transform);
}
