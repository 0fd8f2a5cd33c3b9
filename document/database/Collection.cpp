/*
 * Holds the contents of one collection of a job in separately owned lists and passes saving, tree
 * display, visibility, movement and change notices on to them. The constructor creates the lists
 * and gives those that need it a pointer back to the collection. When an item is removed, moved or
 * renumbered somewhere in the job, the matching notice goes to the lists concerned, so that they
 * can correct the references they store. Whatever concerns the whole job, such as the active
 * collection, the document or the changed mark, goes through m_owner, which is tested for null
 * before use.
 */
#include "document/database/Collection.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/database/items/CollectionPictures.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/MergeHelper.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/transform/TransformCollectionHelper.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckRef.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/OneD.h"
#include "objects/PictureRef.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutViewRef.h"

// The run-time class names CObject as its base: a kind-of test against DatabaseItem does not
// accept a collection.
IMPLEMENT_SERIAL(Collection, CObject, 0)

void MarkJobOfCollectionChanged(const Collection* collection)
{
    // Callers need not test first: a null collection, or one without an owner, makes the call do
    // nothing.
    if (collection)
        collection->MarkJobChanged();
}

void Collection::MarkJobChanged() const
{
    if (m_owner)
        m_owner->MarkJobChanged();
}

// The lists are created here and kept until the destructor, so the other methods use them without
// null tests. A new list also needs its place in the destructor, in Serialize if it is saved, and
// in the notices that affect its references.
Collection::Collection()
    : m_callouts(std::make_unique<CollectionCallouts>()), m_blobs(std::make_unique<CollectionBlobs>()),
      m_instruments(std::make_unique<CollectionInstruments>()), m_relationships(std::make_unique<RelationshipWrapper>()),
      m_oneDs(std::make_unique<BKWObArray<OneD>>()), m_charts(std::make_unique<CollectionCharts>()),
      m_vxDocs(std::make_unique<CollectionVXDocs>()), m_embeddedMPs(std::make_unique<CollectionEmbeddedMPs>()),
      m_embeddedFiles(std::make_unique<CollectionEmbeddedFiles>()),
      m_reportTemplates(std::make_unique<CollectionReportTemplates>()),
      m_cribSheets(std::make_unique<CollectionCribSheets>()), m_reports(std::make_unique<CollectionReports>()),
      m_dynamicReports(std::make_unique<CollectionDynamicReports>()),
      m_annotations(std::make_unique<CollectionAnnotations>()), m_datums(std::make_unique<CollectionGDTDatums>()),
      m_featureChecks(std::make_unique<CollectionFeatureChecks>()), m_pictures(std::make_unique<CollectionPictures>()),
      m_branches(std::make_unique<BKWObArray<DatabaseBranchItem>>()),
      m_pTransformHelper(std::make_unique<TransformCollectionHelper>(this))
{
    // The lists start without a collection, so each of these back pointers must be set before the
    // list is used. The array of OneD objects and the branches get none.
    m_blobs->SetCollection(this);
    m_instruments->SetCollection(this);
    m_relationships->SetCollection(this);
    m_callouts->SetCollection(this);
    m_charts->SetCollection(this);
    m_vxDocs->SetCollection(this);
    m_embeddedMPs->SetCollection(this);
    m_embeddedFiles->SetCollection(this);
    m_cribSheets->SetCollection(this);
    m_reportTemplates->SetCollection(this);
    m_reports->SetCollection(this);
    m_dynamicReports->SetCollection(this);
    m_annotations->SetCollection(this);
    m_featureChecks->SetCollection(this);
    m_datums->SetCollection(this);
    m_pictures->SetCollection(this);
    m_expanded = true;
    // Comes last, when the lists exist and know their collection.
    BuildBranches();
}

namespace {
// Deletes the member while it still points at it (its contents may ask the collection for it while
// they go), then empties it.
template <class T>
void DeleteCollectionMember(std::unique_ptr<T>& member)
{
    // unique_ptr::reset would store null before deleting, and contents that call back into the
    // collection would meet that null. Here the pointer is still set during the delete; release
    // then drops it without deleting a second time.
    delete member.get();
    (void)member.release();
}
} // namespace

Collection::~Collection()
{
    // The order decides what a dying list can still reach. Instruments go first, while objects,
    // relationships and callouts still exist; once a member is emptied, lists deleted later find
    // null in its place.
    DeleteCollectionMember(m_instruments);
    DeleteCollectionMember(m_callouts);
    DeleteCollectionMember(m_blobs);
    DeleteCollectionMember(m_relationships);
    DeleteCollectionMember(m_charts);
    DeleteCollectionMember(m_vxDocs);
    DeleteCollectionMember(m_embeddedMPs);
    DeleteCollectionMember(m_embeddedFiles);
    DeleteCollectionMember(m_reportTemplates);
    DeleteCollectionMember(m_cribSheets);
    DeleteCollectionMember(m_reports);
    DeleteCollectionMember(m_dynamicReports);
    DeleteCollectionMember(m_annotations);
    DeleteCollectionMember(m_featureChecks);
    DeleteCollectionMember(m_datums);
    DeleteCollectionMember(m_pictures);
    // An open transform dialog closes quietly: it uses none of the lists on its way.
    DeleteCollectionMember(m_pTransformHelper);
    DeleteCollectionMember(m_branches);
    DeleteCollectionMember(m_oneDs);
}

// The archive is a plain sequence, so reading must follow the writing order exactly. One version
// byte says which optional blocks are present: version 5 has charts, VXDocs, embedded MPs,
// embedded files and the expanded state, then goes straight to the notes. A new block needs a
// higher version number and a test of its own.
void Collection::Serialize(CArchive& ar)
{
    // Stands for the current version when storing; when loading, the byte from the archive
    // replaces it before the tests below.
    BYTE version = kVersion;
    if (ar.IsStoring()) {
        ar << version << m_name;
    } else {
        ar >> version >> m_name;
    }
    if (version >= 1)
        m_charts->Serialize(ar);
    if (version >= 2)
        m_vxDocs->Serialize(ar);
    if (version >= 3)
        m_embeddedMPs->Serialize(ar);
    if (version >= 4)
        m_embeddedFiles->Serialize(ar);
    if (version >= 5)
        SerializeExpanded(ar);
    if (version >= 6)
        m_reportTemplates->Serialize(ar);
    if (version >= 7)
        m_cribSheets->Serialize(ar);
    if (version >= 8)
        m_reports->Serialize(ar);
    if (version >= 9)
        m_annotations->Serialize(ar);
    if (version >= 10) {
        m_featureChecks->Serialize(ar);
        m_datums->Serialize(ar);
    }
    if (version >= 11)
        m_pictures->Serialize(ar);
    if (version >= 12)
        m_dynamicReports->Serialize(ar);
    // From here on the blocks depend on no version. They follow the optional ones, so an optional
    // block that reads too much or too little would shift everything below it.
    m_notes.Serialize(ar);
    m_instruments->Serialize(ar);
    m_relationships->Serialize(ar);
    m_blobs->Serialize(ar);
    m_oneDs->SerializeObArray(ar);
    m_callouts->Serialize(ar);
}

// Built from the present index, so a copy kept elsewhere must be adjusted when a collection is
// removed, just as OnCollectionRemoved adjusts m_index.
CollectionRef Collection::GetRef() const
{
    return CollectionRef(m_index);
}

void Collection::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, m_name);
    DatabaseItem::UpdateTreeLabel();
}

// Can be called again for a collection already in the tree: its node is kept and only the branches
// are inserted again. A null parent puts a new node at the top level. The result is 0 without a
// tree, the result of ApplyExpandedState for a new node, and otherwise the number of branches.
int Collection::InsertIntoTree(HTREEITEM parent)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return 0;
    bool newNode = false;
    if (!m_treeItem) {
        m_treeItem = InsertTreeItem(parent ? parent : TVI_ROOT, TVI_LAST, m_name, 26, this, false);
        newNode = true;
    }
    for (unsigned long i = 0; i < m_branches->GetSize(); ++i)
        m_branches->GetAt(i)->InsertIntoTree(m_treeItem);
    // The expanded state is applied after the branches are in, since a tree node without children
    // cannot be opened. An existing node keeps the state the operator gave it.
    if (newNode)
        return ApplyExpandedState();
    return int(m_branches->GetSize());
}

// The branches do not add themselves here; each is asked for the items below it.
void Collection::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    for (unsigned long i = 0; i < m_branches->GetSize(); ++i)
        m_branches->GetAt(i)->GetChildItems(out);
}

void Collection::ToggleHighlight()
{
    SetAllHighlighted(true);
    if (CTDoc* doc = m_owner ? m_owner->GetDocument() : nullptr)
        doc->RepaintTreeAndUpdateView();
}

void Collection::MakeActive()
{
    if (!m_owner)
        return;
    m_owner->SetActiveCollection(GetRef());
    if (CTDoc* doc = m_owner->GetDocument())
        doc->RepaintTree();
}

void Collection::ShowAll()
{
    SetAllVisible(true);
    if (CTDoc* doc = m_owner ? m_owner->GetDocument() : nullptr)
        doc->RepaintTreeAndUpdateView();
}

void Collection::HideAll()
{
    SetAllVisible(false);
    if (CTDoc* doc = m_owner ? m_owner->GetDocument() : nullptr)
        doc->RepaintTreeAndUpdateView();
}

// Tells whether this is the job's active collection, not whether its contents are highlighted.
// Without an owner the answer is false.
bool Collection::IsHighlighted()
{
    return m_owner && m_owner->GetActiveCollectionRef() == GetRef();
}

void Collection::CopyObjectsTo(Collection& target)
{
    BKWProgress progress(BKWLang.Get("Copying Objects in Collection..."));
    // The count is taken before anything is added. If the target is this same collection, three
    // objects become six and the loop still ends after three.
    unsigned long count = m_blobs->GetSize();
    // A stop request ends the loop early; copies already added stay in the target.
    for (unsigned long i = 0; i < count && !StopNow; ++i) {
        progress.Update(long(i), long(count));
        Blob* source = m_blobs->BKWObArray<Blob>::GetAt(i);
        Blob* copy = source->Clone();
        // An object that yields no clone is skipped, so the target may receive fewer objects than
        // the source holds.
        if (!copy)
            continue;
        // The name is set before the copy joins the target list, so the list receives it already
        // named.
        copy->SetName(source->GetName());
        target.GetBlobs().Add(copy);
    }
    progress.Kill();
}

void Collection::SetAllVisible(bool visible)
{
    m_blobs->SetVisibleAll(visible);
    m_instruments->ShowAll(visible);
    m_annotations->ShowAll(visible);
}

void Collection::SetAllHighlighted(bool highlighted)
{
    m_blobs->SetHighlightedAll(highlighted);
    m_instruments->SetHighlightedAll(highlighted);
    m_annotations->SetHighlightedAll(highlighted);
}

// The move methods form one sequence: begin, then any number of moves, then end or cancel. Objects
// and instruments must go through the same steps together, or they would lose their position
// relative to each other.
void Collection::BeginMoveAll()
{
    m_blobs->BeginMoveAll();
    m_instruments->BeginMoveAll();
}

void Collection::MoveAllScaled(const Transform& delta, double scale, const Vector& centre)
{
    m_blobs->MoveAllScaledFromOriginal(delta, scale, centre);
    m_instruments->MoveAllScaledFromOriginal(delta, scale, centre);
}

void Collection::EndMoveAll()
{
    m_blobs->EndMoveAll();
    m_instruments->EndMoveAll();
}

void Collection::CancelMoveAll()
{
    m_blobs->CancelMoveAll();
    m_instruments->CancelMoveAll();
}

// The origin is the average of one point per item, whatever the item's size: the middle of the
// bounding box for an object, the placement for an instrument. An object from 0 to 10 in x and an
// instrument at x = 11 give (5 + 11) / 2 = 8. The orientation comes from the document's working
// transform, or from a default Transform without a document.
Transform Collection::GetCentroidFrame()
{
    VectorArray centres;
    for (unsigned long i = 0; i < m_blobs->GetSize(); ++i) {
        // The box starts inside out, minimum above maximum, so that the first extent met can
        // replace both limits. If GetBounds leaves them alone, the centre comes out as zero.
        Vector minimum(1000000, 1000000, 1000000);
        Vector maximum(-1000000, -1000000, -1000000);
        m_blobs->BKWObArray<Blob>::GetAt(i)->GetBounds(Transform(), minimum, maximum);
        centres.Add((minimum + maximum) * 0.5);
    }
    for (unsigned long i = 0; i < m_instruments->GetSize(); ++i)
        centres.Add(m_instruments->BKWObArray<Instrument>::GetAt(i)->GetPlacement().GetTranslation());
    Transform frame;
    if (CTDoc* doc = m_owner ? m_owner->GetDocument() : nullptr)
        frame = doc->GetWorkingTransform();
    Vector mean = centres.Average();
    mean.Debug("Collection centroid");
    // Replaces only the translation, so the orientation taken from the working transform remains.
    frame.SetTranslation(mean);
    return frame;
}

void Collection::GetAllTargetRefs(BKWObArray<TargetRef>& out)
{
    for (unsigned long i = 0; i < m_blobs->GetSize(); ++i) {
        if (auto* group = DYNAMIC_DOWNCAST(Container, m_blobs->BKWObArray<Blob>::GetAt(i)))
            group->GetTargets().GetTargetRefs(out);
    }
}

// Adds to the array without emptying it, so results of several collections can be gathered. If
// object 4 of collection 2 is a group of two vectors, the entries are (2, 4, 0) and (2, 4, 1).
void Collection::GetAllVectorRefs(BKWObArray<VectorRef>& out)
{
    for (unsigned long i = 0; i < m_blobs->GetSize(); ++i) {
        const auto* group = DYNAMIC_DOWNCAST(VectorContainer, m_blobs->BKWObArray<Blob>::GetAt(i));
        // The null test sits in the loop condition: an object that is not a VectorContainer runs
        // the loop zero times.
        for (int v = 0; group && v < group->GetVectors().GetCount(); ++v)
            out.Add(new VectorRef(GetRef().GetCollectionIndex(), BlobIndex(int(i)), VectorIndex(ArrayIndex(v))));
    }
}

void Collection::GetObjectRefsOfClass(const CRuntimeClass* kind, BKWObArray<BlobRef>& out)
{
    for (unsigned long i = 0; i < m_blobs->GetSize(); ++i) {
        Blob* object = m_blobs->BKWObArray<Blob>::GetAt(i);
        // IsKindOf also accepts classes derived from the one asked for.
        if (object->IsKindOf(kind))
            out.Add(new BlobRef(object->GetRef()));
    }
}

void Collection::RemoveAllFromTree()
{
    // Items go before the collection's own node, because a tree control deletes the children along
    // with their parent and the items would be left with dead handles.
    for (unsigned long i = 0; i < m_branches->GetSize(); ++i)
        m_branches->GetAt(i)->RemoveItemsFromTree();
    RemoveFromTree();
}

// The collection's own index is adjusted last, so while the lists work GetRef still uses the
// numbering that the removed reference belongs to. The return value is the result of that last
// adjustment.
bool Collection::OnCollectionRemoved(const CollectionRef& removed)
{
    m_blobs->OnCollectionRemoved(removed);
    m_instruments->OnCollectionRemoved(removed);
    m_relationships->OnCollectionDeleted(removed);
    m_callouts->OnCollectionRemoved(removed);
    m_annotations->OnCollectionRemoved(removed);
    m_datums->OnCollectionRemoved(removed);
    m_featureChecks->OnCollectionRemoved(removed);
    m_dynamicReports->OnCollectionRemoved(removed);
    return m_index.AdjustForRemoval(removed.GetCollectionIndex());
}

void Collection::OnInstrumentRemoved(const InstrumentRef& removed)
{
    m_blobs->OnInstrumentRemoved(removed);
    m_instruments->OnInstrumentRemoved(removed);
    m_relationships->OnInstrumentDeleted(removed);
}

void Collection::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    m_blobs->OnInstrumentMoved(from, to);
    m_instruments->OnInstrumentMoved(from, to);
    m_relationships->OnInstrumentMoved(from, to);
}

void Collection::OnMeasurementRemoved(const MeasurementRef& removed)
{
    m_blobs->OnMeasurementRemoved(removed);
    m_instruments->OnMeasurementRemoved(removed);
    m_relationships->OnMeasurementDeleted(removed);
}

// Removal and move of an object reach the same eight lists. A list that begins to store object
// references must be added to both, and to RemapCollectionIndices, or its indices would go stale.
void Collection::OnBlobRemoved(const BlobRef& removed)
{
    m_blobs->OnBlobRemoved(removed);
    m_instruments->OnBlobRemoved(removed);
    m_relationships->OnObjectDeleted(removed);
    m_callouts->OnBlobRemoved(removed);
    m_annotations->OnBlobRemoved(removed);
    m_datums->OnBlobRemoved(removed);
    m_featureChecks->OnBlobRemoved(removed);
    m_dynamicReports->OnBlobRemoved(removed);
}

void Collection::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    m_blobs->OnBlobMoved(from, to);
    m_instruments->OnBlobMoved(from, to);
    m_relationships->OnObjectMoved(from, to);
    m_callouts->OnBlobMoved(from, to);
    m_datums->OnBlobMoved(from, to);
    m_featureChecks->OnBlobMoved(from, to);
    m_annotations->OnBlobMoved(from, to);
    m_dynamicReports->OnBlobMoved(from, to);
}

// Only the result of the feature checks is returned to the caller; the other lists are just
// informed.
int Collection::OnTargetRemoved(const TargetRemoval& removed)
{
    m_blobs->OnTargetRemoved(removed);
    m_instruments->OnTargetRemoved(removed);
    m_relationships->OnTargetDeleted(removed);
    m_callouts->OnTargetRemoved(removed);
    m_datums->OnTargetRemoved(removed);
    return m_featureChecks->OnTargetRemoved(removed);
}

// The second point is given by its index alone, so both points lie in the same group of the same
// collection.
void Collection::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    m_blobs->OnTargetsSwapped(target, other);
    m_instruments->OnTargetsSwapped(target, other);
    m_relationships->OnTargetRenumbered(target, other);
    m_callouts->OnTargetsSwapped(target, other);
    m_datums->OnTargetsSwapped(target, other);
    m_featureChecks->OnTargetsSwapped(target, other);
}

// All lists are given the same tables, so references to one collection are translated alike
// wherever they are stored.
void Collection::RemapCollectionIndices(MergeHelper& tables)
{
    m_blobs->RemapCollectionIndices(tables);
    m_instruments->RemapCollectionIndices(tables);
    m_relationships->RemapReferences(tables);
    m_callouts->RemapCollectionIndices(tables);
    m_datums->RemapCollectionIndices(tables);
    m_featureChecks->RemapCollectionIndices(tables);
    m_annotations->RemapCollectionIndices(tables);
    m_dynamicReports->RemapCollectionIndices(tables);
}

void Collection::RemapCalloutLayerNames(MergeHelper& tables)
{
    m_callouts->ConvertLayerNames(tables);
}

// A change leaves the numbering as it is, so only relationships and dynamic reports are told, not
// the full set that a removal reaches.
void Collection::NotifyBlobChanged(const BlobRef& changed)
{
    m_relationships->OnObjectChanged(changed);
    m_dynamicReports->OnBlobChanged(changed);
}

void Collection::NotifyTargetChanged(const TargetRef& changed)
{
    m_relationships->OnTargetChanged(changed);
    // Works from the reference through a static method, so the changed point need not belong to
    // this collection.
    Container::RefreshTargetDisplayByRef(changed);
}

void Collection::OnAnnotationRemoved(const AnnotationRef& removed)
{
    m_annotations->OnAnnotationRemoved(removed);
    m_datums->OnAnnotationRemoved(removed);
    m_featureChecks->OnAnnotationRemoved(removed);
}

void Collection::OnRelationshipRemoved(const RelationshipRef& removed)
{
    m_callouts->OnRelationshipRemoved(removed);
    m_dynamicReports->OnRelationshipRemoved(removed);
}

void Collection::OnPictureRemoved(const PictureRef& removed)
{
    m_pictures->OnPictureRemoved(removed);
    m_dynamicReports->OnPictureRemoved(removed);
}

void Collection::OnDatumRemoved(const DatumRef& removed)
{
    m_datums->OnDatumRemoved(removed);
    m_featureChecks->OnDatumRemoved(removed);
}

// Of the lists here, only the feature checks are told of a swap; a removal also goes to the datums
// themselves.
void Collection::OnDatumsSwapped(const DatumRef& a, const DatumRef& b)
{
    m_featureChecks->OnDatumsSwapped(a, b);
}

void Collection::OnFeatureCheckRemoved(const FeatureCheckRef& removed)
{
    m_featureChecks->OnFeatureCheckRemoved(removed);
}

void Collection::OnCalloutViewRemoved(const CalloutViewRef& removed)
{
    m_callouts->OnCalloutViewRemoved(removed);
}

void Collection::OnVectorRemoved(const VectorRef& removed)
{
    m_callouts->OnVectorRemoved(removed);
}

void Collection::OnItemDeleting(DatabaseItem* item)
{
    m_instruments->OnItemDeleting(item);
}

// Selecting a tree item can matter to instruments, datums and feature checks alike, so all three
// see it, in this order.
void Collection::NotifyItemSelected(DatabaseItem* item)
{
    m_instruments->NotifyItemSelected(item);
    m_datums->NotifyItemSelected(item);
    m_featureChecks->NotifyItemSelected(item);
}

void Collection::GetInstrumentsTrappingInto(DatabaseItem* item, BKWObArray<InstrumentRef>& out)
{
    m_instruments->GetInstrumentsTrappingInto(item, out);
}

void Collection::StopTrappingInto(DatabaseItem* item)
{
    m_instruments->StopTrappingInto(item);
}

void Collection::GetWatchItems(BKWObArray<WatchItem>& out)
{
    m_instruments->CollectWatchItems(out);
}
