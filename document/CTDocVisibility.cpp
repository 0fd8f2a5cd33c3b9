// CTDoc: the bodies of the View menu's visibility modes.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/core/Exceptions.h"

namespace
{
const bool g_visibilityBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnViewObjectVisibilityHideObjects",
                              [](SelectionBodyCall& call) { call.doc.OnViewObjectVisibilityHideObjects(); });
    SelectionBodies::Register("CTDoc::OnViewObjectVisibilityShowObjects",
                              [](SelectionBodyCall& call) { call.doc.OnViewObjectVisibilityShowObjects(); });
    SelectionBodies::Register("CTDoc::HideSelectedPoints",
                              [](SelectionBodyCall& call) { call.doc.HideSelectedPoints(); });
    return true;
}();

// Every picked object that still exists becomes visible or hidden.
void SetPickedObjectsVisible(CTDoc& document, bool visible)
{
    SelectionWrapper& selection = *document.m_pSelection;
    BKWObArray<BlobRef> picked;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const BlobRef* reference = selection.GetSelectedBlobRef(i))
            picked.Add(*reference);
    selection.Clear();
    document.SetObjectsVisible(picked, visible);
}
} // namespace

void CTDoc::SetObjectsVisible(const BKWObArray<BlobRef>& objects, bool visible)
{
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(*objects.GetAt(i)))
            m_pCollections->GetBlob(*objects.GetAt(i))->SetVisible(visible, false);
    RepaintTreeAndUpdateView();
}

void CTDoc::OnViewObjectVisibilityHideObjects()
{
    SetPickedObjectsVisible(*this, false);
}

void CTDoc::OnViewObjectVisibilityShowObjects()
{
    SetPickedObjectsVisible(*this, true);
}

void CTDoc::HideSelectedPoints()
{
    SelectionWrapper& selection = *m_pSelection;
    if (selection.pointPicks.GetSize() == 0)
        return;
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i) {
        try {
            GetDatabase().GetTarget(selection.pointPicks[i])->SetShown(false);
        } catch (CInvalidArgException&) {
            // a point removed since it was picked
        }
    }
    selection.Clear();
    RepaintTreeAndUpdateView();
}
