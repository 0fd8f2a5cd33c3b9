// The document's services for the 3-D view and the interactive selection: the end of a selection
// mode, highlights of picks, and the moves of the drag modes.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "document/settings/UserDefaultParameters.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"

// Only the first light is switched on here; the other seven keep the state that Light's default
// construction gives them.
std::array<Light, 8> CTDoc::DefaultLights()
{
    std::array<Light, 8> lights;
    lights[0].m_bOn = 1;
    return lights;
}

// The reference leads to the object held by the user defaults, so a change made through it changes
// the defaults themselves, although this method is const.
GLBackground& CTDoc::GetBackground() const
{
    return *m_pUserDefaults->m_pBackground;
}

float CTDoc::GetWindowUsageFactor() const
{
    return m_pUserDefaults->m_fWindowUsageFactor;
}

bool CTDoc::GetAutoscaleOnRotation() const
{
    return m_pUserDefaults->m_bAutoscaleWhenRotating != 0;
}

void CTDoc::EndSelectionMode()
{
    SelectionWrapper& selection = *m_pSelection;
    selection.ResetMode();
    // Read only after ResetMode, so the test below works on the value that the reset leaves in the
    // wrapper.
    const SelectionMode finished = selection.lastFinishedMode;
    // The datum and check modes keep their picks highlighted for their owner.
    if (finished != SelectionMode::DatumPoints && finished != SelectionMode::FeatureCheckPoints &&
        finished != SelectionMode::DatumClouds && finished != SelectionMode::FeatureCheckClouds)
        ClearHighlights();
    // The editors' own highlights go after every mode, including the four whose picks stay lit
    // above.
    m_pGDTEditorMgr->ClearHighlights();
    RepaintTreeAndUpdateView();
}

// Works on the whole database and not on the picks, so an object whose pick is already gone from
// the selection loses its highlight too. It asks for no repaint; EndSelectionMode does that
// afterwards.
void CTDoc::ClearHighlights()
{
    CollectionArray& database = *m_pCollections;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        Collection* collection = database.GetAt(c);
        CollectionBlobs& objects = collection->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            objects.GetAt(i)->SetHighlighted(false);
        CollectionInstruments& instruments = collection->GetInstruments();
        // ShowModel(false) goes only to instruments that report a highlight; the others are not
        // touched.
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (instruments.GetAt(i)->IsHighlighted())
                instruments.GetAt(i)->ShowModel(false);
        CollectionAnnotations& annotations = collection->GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i)
            annotations.GetAt(i)->SetActive(false);
        CollectionGDTDatums& datums = collection->GetDatums();
        for (unsigned long i = 0; i < datums.GetSize(); ++i)
            datums.GetAt(i)->SetActive(false);
        CollectionFeatureChecks& checks = collection->GetFeatureChecks();
        for (unsigned long i = 0; i < checks.GetSize(); ++i)
            checks.GetAt(i)->SetActive(false);
    }
    // Picked cloud points are drawn highlighted while their flag says so. The flags are cleared
    // through the clouds themselves: a cloud repacked or deleted since the pick leaves the pick list
    // pointing into freed blocks.
    if (m_pSelection->cloudPointPicks.GetSize() == 0)
        return;
    // A single picked point makes this pass visit the points of every cloud, so its cost follows
    // the size of the clouds and not the number of picks.
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* cloud = DYNAMIC_DOWNCAST(Cloud, objects.GetAt(i))) {
                CloudIndex cursor;
                // GetNextPoint advances the cursor and ends the loop with null. The mask clears
                // the selected bit alone and keeps the point's other flags.
                while (CloudPoint* point = cloud->GetNextPoint(cursor))
                    point->flags &= BYTE(~CloudPoint::kSelected);
            }
    }
}

// Rebuilds the highlight from the current picks: the groups are switched off first and the picked
// points switched on last. The opposite order would let the group pass run over highlights that
// were just set.
void CTDoc::HighlightPickedPoints()
{
    CollectionArray& database = *m_pCollections;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (Container* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(i)))
                group->SetHighlighted(false);
    }
    BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    // A pick can outlive its point, so the reference is tested before GetTarget's result is
    // dereferenced.
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        if (database.IsValidTargetRef(*points.GetAt(i)))
            database.GetTarget(*points.GetAt(i))->SetHighlighted(true);
}

// Follows the same order as HighlightPickedPoints, with vector groups switched off before single
// vectors are lit. A vector has no reference check of its own, so its group and its position are
// tested separately.
void CTDoc::HighlightPickedVectors()
{
    CollectionArray& database = *m_pCollections;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = DYNAMIC_DOWNCAST(VectorContainer, objects.GetAt(i)))
                group->SetHighlighted(false);
    }
    BKWObArray<VectorRef>& vectors = m_pSelection->vectorPicks;
    for (unsigned long i = 0; i < vectors.GetSize(); ++i) {
        const VectorRef& vector = *vectors.GetAt(i);
        if (!database.IsValidBlobRef(vector))
            continue;
        // The reference check vouches for the object only, so its kind and the index are tested
        // here. In a group of 5 vectors, positions 0 to 4 pass, while -1 and 5 are skipped.
        auto* group = DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(vector));
        const int position = vector.GetVectorIndex().GetIndex();
        if (group && position >= 0 && position < group->GetVectors().GetCount())
            group->GetVectors().GetVector(vector.GetVectorIndex())->m_highlighted = 1;
    }
}

namespace
{

// The callers pass the motion accumulated in m_dragTransform, not the latest step. Picks that are
// no objects, or whose object no longer exists, are passed over.
void PlaceDraggedObjects(CollectionArray& database, SelectionWrapper& selection, const Transform& drag)
{
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        BlobRef* object = dynamic_cast<BlobRef*>(selection.GetSelectedRef(i));
        if (object && database.IsValidBlobRef(*object))
            database.GetBlob(*object)->MoveFromOriginal(drag);
    }
}

} // namespace

void CTDoc::DragSelectionBy(const Vector& translation)
{
    Transform motion;
    motion.SetTranslation(translation);
    // The new step is the left factor here and the right factor in DragSelectionRotate. The order
    // counts once a drag holds both a shift and a turn, because the two do not commute. Steps of
    // (1,0,0) and (2,0,0) accumulate to (3,0,0), and that sum is what the objects are placed by.
    m_dragTransform.Multiply(motion, m_dragTransform);
    PlaceDraggedObjects(*m_pCollections, *m_pSelection, m_dragTransform);
    UpdateTreeAndView();
    ProcessWaitingMessages(); // the view redraws while the drag goes on
}

// Adds a turn to the same accumulated transform that DragSelectionBy uses, so shifts and turns can
// alternate within one drag. The objects are placed before waiting messages are let through, so a
// redraw shows the finished step.
void CTDoc::DragSelectionRotate(const Vector& axis, double angle)
{
    Transform turn;
    turn.SetRotation(axis, angle);
    m_dragTransform.Multiply(m_dragTransform, turn);
    PlaceDraggedObjects(*m_pCollections, *m_pSelection, m_dragTransform);
    UpdateTreeAndView();
    ProcessWaitingMessages(); // the view redraws while the drag goes on
}

// Unlike the object drags, this leaves m_dragTransform alone: each translation is handed on as a
// relative move. A stale reference is ignored without notice to the caller.
void CTDoc::MoveInstrumentBy(const InstrumentRef& instrument, const Vector& translation)
{
    if (!m_pCollections->IsValidInstrumentRef(instrument))
        return;
    Transform motion;
    motion.SetTranslation(translation);
    m_pCollections->GetInstrument(instrument)->MoveRelative(motion);
}

// Turns the instrument about its own position. The translation is saved, zeroed for the product
// and put back, so only the orientation changes. With it left in, a half turn about Z through the
// origin could carry an instrument from (10,0,0) to (-10,0,0). The result is a complete placement,
// hence MoveAbsolute and not MoveRelative.
void CTDoc::RotateInstrumentInPlace(const InstrumentRef& instrument, const Vector& axis, double angle)
{
    if (!m_pCollections->IsValidInstrumentRef(instrument))
        return;
    Instrument& moved = *m_pCollections->GetInstrument(instrument);
    Transform turn;
    turn.SetRotation(axis, angle);
    Transform placement = moved.GetPlacement();
    Vector position = placement.GetTranslation();
    placement.SetTranslation(Vector());
    placement.Multiply(turn, placement);
    placement.SetTranslation(position);
    moved.MoveAbsolute(placement);
}
