// Edit > Move Objects > Drag Graphically: the view drags the picked objects with the mouse; Enter ends
// the drag here, the objects staying where they were dragged.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"

namespace
{
void FinishDraggingObjects(CTDoc& doc)
{
    doc.EndSelectionMode();
    SelectionWrapper& picks = *doc.m_pSelection;
    CollectionArray& database = doc.GetDatabase();
    bool moved = false;
    for (int i = 0; i < picks.GetSelectedCount(); ++i) {
        const auto* object = dynamic_cast<BlobRef*>(picks.GetSelectedRef(i));
        if (!object || !database.IsValidBlobRef(*object))
            continue;
        database.GetBlob(*object)->EndMove();
        moved = true;
    }
    doc.ResetDragTransform();
    if (moved)
        doc.SetModifiedFlag(TRUE);
    doc.UpdateTreeAndView();
}

const bool g_dragObjectsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditMoveObjectsDragGraphically",
                              [](SelectionBodyCall& call) { FinishDraggingObjects(call.doc); });
    return true;
}();
} // namespace
