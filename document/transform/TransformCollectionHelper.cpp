#include "document/transform/TransformCollectionHelper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/transform/DTrans.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
CTDoc* CollectionDocument(const Collection& collection)
{
    const CollectionArray* owner = collection.GetCollectionArray();
    return owner ? owner->GetDocument() : nullptr;
}
} // namespace

// An open dialog closes quietly: the collection is going, and its objects with it.
TransformCollectionHelper::~TransformCollectionHelper() = default;

void TransformCollectionHelper::ShowDialog()
{
    if (IsAlreadyPopped(true))
        return;
    m_pCollection->BeginMoveAll();
    m_pCollection->GetBlobs().ClearInstrumentAssociations();
    CaptureWorkingFrame();

    auto* dialog = new DTrans(this);
    dialog->SetWorkingFrameRelative(false);
    m_motion = Transform();
    dialog->SetTransformAndReference(m_motion.GetMotionInAltFrame(m_workingFrame));
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(m_pCollection->GetName());
}

void TransformCollectionHelper::OnTransformChanged(const Transform& transform)
{
    m_motion = transform.GetMotionInAltFrame(m_workingFrameInverse);
    m_pCollection->MoveAllScaled(m_motion, 1.0, Vector(0, 0, 0));
    if (CTDoc* doc = CollectionDocument(*m_pCollection))
        doc->DeferUpdateAll();
}

void TransformCollectionHelper::OnDialogClosed()
{
    TransformDialogTracker::OnDialogClosed();
    CollectionBlobs& objects = m_pCollection->GetBlobs();
    objects.RestoreInstrumentAssociations();
    objects.EndMoveAll();
}

void TransformCollectionHelper::CaptureWorkingFrame()
{
    const CTDoc* doc = CollectionDocument(*m_pCollection);
    m_workingFrame = doc ? doc->GetWorkingTransform() : Transform();
    m_workingFrameInverse = doc ? doc->GetWorkingTransformInverse() : Transform();
}
