// CTDoc: objects moved or copied by a motion, carried from one frame to another, copied into a
// collection and mirrored about a plane of a frame.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DMirrorPlaneSelection.h"
#include "document/editing/MoveObjectsBetweenFrames.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/transform/DTrans.h"
#include "document/transform/DTransObjectsHandlers.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/LogEntry.h"
#include "olmarek/StopNow.h"
#include "olmarek/TransformInterpolator.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CWinApp.h"

#include <functional>

namespace
{
// Makes each command's method reachable by name. The point-to-point body serves both moving and
// copying and tells them apart by the selection mode, so that mode has to be still set in the call
// when the body runs.
const bool g_moveBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditCopyObjectsTranslateByPointToPointDelta", [](SelectionBodyCall& call) {
        call.doc.TranslateObjectsByPointDelta(call.mode == SelectionMode::EditCopyObjectsTranslateByPointToPointDelta);
    });
    SelectionBodies::Register("CTDoc::OnEditMoveObjectsFrameToFrameTransform",
                              [](SelectionBodyCall& call) { call.doc.MoveObjectsFrameToFrame(); });
    SelectionBodies::Register("CTDoc::OnEditMirrorObjectsMove",
                              [](SelectionBodyCall& call) { call.doc.MirrorObjectsMove(); });
    SelectionBodies::Register("CTDoc::OnEditMirrorObjectsCopy",
                              [](SelectionBodyCall& call) { call.doc.MirrorObjectsCopy(); });
    SelectionBodies::Register("CTDoc::MoveObjects", [](SelectionBodyCall& call) { call.doc.MoveObjects(); });
    SelectionBodies::Register("CTDoc::CopyObjects", [](SelectionBodyCall& call) { call.doc.CopyObjects(); });
    return true;
}();

// The object picks from the index on.
void PickedObjects(const SelectionWrapper& selection, int from, BKWObArray<BlobRef>& objects)
{
    for (int i = from; i < selection.GetSelectedCount(); ++i)
        if (const auto* object = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
            objects.Add(*object);
}

// The object the reference designates, or null for a reference that no longer does.
Blob* Resolve(const CollectionArray& database, const BlobRef& reference)
{
    return database.IsValidBlobRef(reference) ? database.GetBlob(reference) : nullptr;
}

// A copy of the object in the list, named uniquely among the list's objects of the kind.
Blob* AddClone(Blob& object, CollectionBlobs& list, const CRuntimeClass* kind)
{
    Blob* clone = object.Clone();
    if (!clone)
        return nullptr;
    clone->SetName(list.MakeUniqueName(object.GetName(), kind ? kind : clone->GetRuntimeClass(), TRUE));
    list.Add(clone);
    return clone;
}

// Begins the move of the objects, hands them to the tracker and opens its dialog on identity. Moved
// objects note the move in their history; new copies do not, and are shown before the dialog opens.
void OpenMoveDialog(CTDoc& doc, DTransCopyObjectsHandler& tracker, const BKWObArray<BlobRef>& objects,
                    const char* title, bool copies)
{
    if (tracker.IsAlreadyPopped())
        return;
    if (objects.GetSize() == 0) {
        doc.EndSelectionMode();
        return;
    }
    // Each move is begun before the tracker gets the objects and the dialog opens, so the starting
    // positions are fixed before any motion can arrive.
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = doc.GetDatabase().GetBlob(objects[i]);
        object->BeginMove();
        object->SetMoveReference(doc.GetWorkingTransformInverse());
        if (!copies)
            object->GetHistory().AddEntry(BKWLang.Get("Object Moved"), LogEntry::eHistory);
    }
    tracker.SetObjects(objects);
    if (copies)
        doc.UpdateTreeAndView();
    // The dialog is modeless and outlives this function, hence the allocation with new; a local
    // object would be destroyed on return while its window was still open.
    auto* dialog = new DTrans(&tracker);
    dialog->SetWorkingFrameRelative(false);
    dialog->SetTransformAndReference(Transform());
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(BKWLang.Get(title));
    doc.EndSelectionMode();
}

// Pick 0 must be the frame that gives the planes, and the picks from 1 on are the objects to
// mirror. Without a valid frame, or when the dialog is cancelled, nothing changes.
void MirrorPicked(CTDoc& doc, bool copy)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* frameRef =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    Blob* frame =
        frameRef && doc.GetDatabase().IsValidBlobRef(*frameRef) ? doc.GetDatabase().GetBlob(*frameRef) : nullptr;
    if (!frame)
        return;
    DMirrorPlaneSelection dialog;
    dialog.m_strFrame.Format("%s %s", BKWLang.Get("Frame:"), frame->GetName());
    DlgFontCode::PreModalWithFont(&dialog, DMirrorPlaneSelection::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    BKWObArray<BlobRef> objects;
    PickedObjects(selection, 1, objects);
    doc.MirrorObjects(*frame, copy, dialog.m_nPlane, objects);
    doc.UpdateTreeAndView();
}
} // namespace

// Picks 0 and 1 are the points that define the shift and picks from 2 on are the objects, so at
// least three are needed. From (1, 0, 0) to (4, 0, 2), every object moves by (3, 0, 2), without
// rotation.
void CTDoc::TranslateObjectsByPointDelta(bool copy)
{
    EndSelectionMode();
    const SelectionWrapper& selection = *m_pSelection;
    if (selection.GetSelectedCount() < 3)
        return;
    const auto* first = dynamic_cast<const TargetRef*>(selection.GetSelectedRef(0));
    const auto* second = dynamic_cast<const TargetRef*>(selection.GetSelectedRef(1));
    const Target* from = first ? m_pCollections->GetTarget(*first) : nullptr;
    const Target* to = second ? m_pCollections->GetTarget(*second) : nullptr;
    if (!from || !to)
        return;
    Transform motion;
    motion.SetTranslation(*to->GetPosition() - *from->GetPosition());
    BKWObArray<BlobRef> objects;
    PickedObjects(selection, 2, objects);
    TransformObjects(copy, objects, motion, nullptr);
}

// Returns 0 for an empty list and 1 otherwise, even if some references were skipped. When copying,
// the motion is applied to the clone and the original stays put; the clones go to the target
// collection, or to the active one when target is null.
int CTDoc::TransformObjects(bool copy, const BKWObArray<BlobRef>& objects, const Transform& motion, Collection* target)
{
    if (objects.GetSize() == 0)
        return 0;
    Collection* collection = target ? target : m_pCollections->GetActiveCollection();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = Resolve(*m_pCollections, objects[i]);
        // The base class as kind makes the name unique among all the objects of the list, not just
        // those of the clone's own type.
        if (object && copy)
            object = AddClone(*object, collection->GetBlobs(), RUNTIME_CLASS(Blob));
        if (!object)
            continue;
        // The three calls belong together in this order: the motion is counted from the position
        // held at BeginMove, and EndMove closes the move.
        object->BeginMove();
        object->MoveFromOriginal(motion);
        object->EndMove();
    }
    UpdateTreeAndView();
    return 1;
}

// The named collection is created if it does not exist yet. Originals are left as they are, and
// references that resolve to nothing are skipped.
void CTDoc::CopyObjectsToCollection(const BKWObArray<BlobRef>& objects, const CString& collection)
{
    Collection* target = m_pCollections->GetCollection(m_pCollections->FindOrCreateCollection(collection));
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = Resolve(*m_pCollections, objects[i]);
        if (Blob* clone = object ? AddClone(*object, target->GetBlobs(), RUNTIME_CLASS(Blob)) : nullptr)
            clone->BeginMove();
    }
    UpdateTreeAndView();
}

BlobRef& CTDoc::CopyObject(BlobRef& copy, const BlobRef& object)
{
    return CopyObjectToCollection(copy, object, CollectionRef(object.GetCollectionIndex()));
}

// The result is reset first, so an invalid reference tells the caller that the collection, the
// object or the cloning failed. For the same reason, copy and object must not be the same
// variable. The clone is added without choosing a new name, unlike in AddClone.
BlobRef& CTDoc::CopyObjectToCollection(BlobRef& copy, const BlobRef& object, const CollectionRef& collection)
{
    copy.Invalidate();
    CollectionArray& database = GetDatabase();
    Collection* target = database.IsValidCollection(collection) ? database.GetCollection(collection) : nullptr;
    Blob* clone = target && database.IsValidBlobRef(object) ? database.GetBlob(object)->Clone() : nullptr;
    if (!clone)
        return copy;
    target->GetBlobs().Add(clone);
    copy = clone->GetRef();
    return copy;
}

void MoveObjectsBetweenFrames(CTDoc& doc, const BKWObArray<BlobRef>& objects, const Blob& source,
                              const Blob& destination, WORD positions)
{
    // Waiting messages run between the positions: each one finds the objects anew.
    auto forEachObject = [&](const std::function<void(Blob&)>& act) {
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (Blob* object = Resolve(doc.GetDatabase(), objects[i]))
                act(*object);
    };
    forEachObject([](Blob& object) { object.BeginMove(); });
    Transform from, to;
    source.CopyTransformTo(from);
    destination.CopyTransformTo(to);
    // Undoes the source placement and then applies the destination's, so an object keeps its
    // position relative to the frame. For pure shifts, from x = 2 to x = 5 gives a motion of 3. It
    // is computed once, before anything moves, and so stays right even if a frame is among the
    // objects.
    const Transform motion = to * from.GetInverse();
    TransformInterpolator steps;
    steps.m_nSteps = positions;
    steps.SetDelta(motion);
    steps.Init();
    // With 10 positions, j runs from 1 to 8: the start needs no step, and the end is set below
    // from the motion itself and not from an interpolated value. With 2 or fewer positions there
    // are no steps in between.
    for (int j = 1; j + 1 < int(positions); ++j) {
        const Transform step = steps.GetTrans(j);
        forEachObject([&](Blob& object) { object.MoveFromOriginal(step); });
        doc.UpdateView();
        ProcessWaitingMessages();
    }
    forEachObject([&](Blob& object) { object.MoveFromOriginal(motion); });
    doc.UpdateTreeAndView();
}

// The frames come from the first stage of picking and the objects from the second, so the object
// list starts at index 0. The move is shown first and the user is asked afterwards; any answer but
// Yes cancels it on each object.
void CTDoc::MoveObjectsFrameToFrame()
{
    const SelectionWrapper& selection = *m_pSelection;
    auto stagedFrame = [&](unsigned long i) -> Blob* {
        const auto* ref = i < selection.firstStagePicks.GetSize()
                              ? dynamic_cast<const BlobRef*>(selection.firstStagePicks.GetAt(i))
                              : nullptr;
        return ref ? Resolve(*m_pCollections, *ref) : nullptr;
    };
    Blob* source = stagedFrame(0);
    Blob* destination = stagedFrame(1);
    if (!source || !destination)
        return;
    BKWObArray<BlobRef> objects;
    PickedObjects(selection, 0, objects);
    MoveObjectsBetweenFrames(*this, objects, *source, *destination, 10);
    ProcessWaitingMessages();
    // Messages have been handled since the move, so the objects are looked up again by reference
    // instead of through pointers kept from before.
    auto forEachObject = [&](const std::function<void(Blob&)>& act) {
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (Blob* object = Resolve(*m_pCollections, objects[i]))
                act(*object);
    };

    if (AfxMessageBox(BKWLang.Get("Do you wish to keep these results?\nAnswer NO to undo the move operation."),
                      MB_YESNO) != IDYES) {
        forEachObject([](Blob& object) { object.CancelMove(); });
        UpdateTreeAndView();
    }
}

void CTDoc::MirrorObjectsMove()
{
    MirrorPicked(*this, false);
}

void CTDoc::MirrorObjectsCopy()
{
    MirrorPicked(*this, true);
}

// The axis is chosen by plane: 0 takes the frame's z, 1 its y and any other value its x, at the
// frame's origin. The placement is copied before the loop, so the mirror stays fixed even when the
// frame itself is mirrored. Copies go to the active collection.
void CTDoc::MirrorObjects(Blob& frame, bool copy, int plane, const BKWObArray<BlobRef>& objects)
{
    const Transform placement = frame.GetTransform();
    Vector x, y, z;
    placement.GetAxes(x, y, z);
    Transform mirror;
    mirror.Set(placement.GetTranslation(), plane == 0 ? z : plane == 1 ? y : x);

    BKWProgress progress(copy ? "Copying Objects" : "Moving Objects");
    CollectionBlobs& active = m_pCollections->GetActiveCollection()->GetBlobs();
    const long count = long(objects.GetSize());
    // A stop request ends the loop between two objects; those already mirrored or copied stay so.
    for (long i = 0; i < count && !StopNow; ++i) {
        Blob* object = Resolve(*m_pCollections, objects[(unsigned long)i]);
        if (object && !copy)
            object->Mirror(mirror);
        else if (Blob* clone = object ? object->Clone() : nullptr) {
            // The mirrored copy keeps the object's own name.
            clone->SetName(object->GetName());
            clone->Mirror(mirror);
            active.Add(clone);
        }
        progress.Update(i, count);
    }
    progress.Kill();
}

// Stale references are filtered out here because OpenMoveDialog uses its list without testing it.
void CTDoc::MoveObjects()
{
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(m_pSelection->GetSelectedRef(i)))
            if (m_pCollections->IsValidBlobRef(*ref))
                objects.Add(*ref);
    OpenMoveDialog(*this, *m_pMoveHandler, objects, "Move Objects", false);
}

// The clones are made first and the dialog then moves them, leaving the originals in place.
void CTDoc::CopyObjects()
{
    // Tested before cloning: OpenMoveDialog makes the same test, but by then the copies would
    // already be in the collection with no dialog to move them.
    if (m_pCopyHandler->IsAlreadyPopped())
        return;
    BKWObArray<BlobRef> copies;
    CollectionBlobs& list = m_pCollections->GetActiveCollection()->GetBlobs();
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(m_pSelection->GetSelectedRef(i)))
            if (Blob* object = Resolve(*m_pCollections, *ref))
                if (Blob* copy = AddClone(*object, list, nullptr)) // unique among its own kind
                    copies.Add(copy->GetRef());
    OpenMoveDialog(*this, *m_pCopyHandler, copies, "Copy Objects", true);
}
