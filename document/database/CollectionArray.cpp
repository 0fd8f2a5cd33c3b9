#include "document/database/CollectionArray.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/database/items/CollectionPictures.h"
#include "document/files/MergeHelper.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeatureCheckRef.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/MeasurementRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "objects/Container.h"
#include "objects/PictureItem.h"
#include "objects/PictureRef.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "platform/archive/CArchive.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"

IMPLEMENT_SERIAL(CollectionArray, CObject, 0)

namespace
{
unsigned long Slot(const ArrayIndex& index)
{
    return static_cast<unsigned long>(index.GetIndex());
}

// The conversion of one collection that keeps its name and index unless told otherwise.
ColConv* NewConversion(const Collection& collection)
{
    auto* conversion = new ColConv;
    conversion->m_oldName = collection.GetName();
    conversion->m_newName = collection.GetName();
    conversion->m_oldIndex = collection.GetIndex();
    conversion->m_newIndex = collection.GetIndex();
    return conversion;
}
} // namespace

CollectionArray::CollectionArray() : m_activeCollection(std::make_unique<CollectionRef>(CollectionIndex(0))) {}

CollectionArray::~CollectionArray() = default;

void CollectionArray::CreateDefaultCollection()
{
    DeleteAll();
    auto* collection = new Collection;
    collection->SetName("A");
    SetActiveCollection(AddCollection(collection));
    if (m_document)
        m_document->GetRootFolder().AddCollectionRef(*m_activeCollection);
}

void CollectionArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_activeCollection->Serialize(ar);
    SerializeObArray(ar);
    if (ar.IsLoading()) {
        if (GetSize() != 0 && !IsValidCollection(*m_activeCollection))
            ar.ThrowError(CArchiveException::badIndex, "The job's active collection does not exist.");
        // The commands work in the active collection: a job stored without any gets a new job's.
        if (GetSize() == 0)
            CreateDefaultCollection();
        RelinkCollections();
    }
}

void CollectionArray::RelinkCollections()
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        Collection* collection = BKWObArray<Collection>::GetAt(i);
        collection->SetCollectionArray(this);
        collection->SetIndex(CollectionIndex(int(i)));
    }
}

void CollectionArray::UpgradeCalloutViews()
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        BKWObArray<Collection>::GetAt(i)->GetCallouts().UpgradeCallouts();
}

Collection* CollectionArray::GetActiveCollection() const
{
    return GetCollection(*m_activeCollection);
}

CollectionRef CollectionArray::AddCollection(Collection* collection)
{
    CollectionIndex index(int(Add(collection)));
    collection->SetCollectionArray(this);
    collection->SetIndex(index);
    MarkJobChanged();
    return CollectionRef(index);
}

// The windows and the other collections' instruments let go of every item of a removed collection
// before it is deleted with it (the quick report pages that show them close; an instrument's
// context-sensitive measurement forgets its selection, and a trap into one of its points, datums or
// checks ends).
void CollectionArray::ReleaseItemsOf(Collection& doomed)
{
    CollectionBlobs& objects = doomed.GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = objects.GetAt(BlobIndex(int(i)));
        if (!object)
            continue;
        if (auto* group = DYNAMIC_DOWNCAST(Container, object)) {
            ContainerTargetArray& points = group->GetTargets();
            for (unsigned long k = 0; k < points.GetSize(); ++k)
                if (Target* point = points.GetAt(k))
                    OnItemDeleting(point);
        }
        OnItemDeleting(object);
    }
    const auto releaseEach = [this]<class T>(const BKWObArray<T>& items) {
        for (unsigned long i = 0; i < items.GetSize(); ++i)
            if (T* item = items.GetAt(i))
                OnItemDeleting(item);
    };
    releaseEach(static_cast<const BKWObArray<DatumBase>&>(doomed.GetDatums()));
    releaseEach(static_cast<const BKWObArray<FeatureCheckBase>&>(doomed.GetFeatureChecks()));
    releaseEach(static_cast<const BKWObArray<Annotation>&>(doomed.GetAnnotations()));
    releaseEach(static_cast<const BKWObArray<CalloutPageView>&>(doomed.GetCallouts()));
    releaseEach(static_cast<const BKWObArray<PictureItem>&>(doomed.GetPictures()));
    CollectionInstruments& instruments = doomed.GetInstruments();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (Instrument* instrument = instruments.GetAt(InstrumentIndex(int(i))))
            OnItemDeleting(instrument);
    RelationshipWrapper& relationships = doomed.GetRelationships();
    for (int i = 0; i < relationships.GetCount(); ++i)
        if (Relationship* relationship = relationships.GetAt(i))
            OnItemDeleting(relationship);
}

bool CollectionArray::RemoveCollection(const CollectionRef& collection)
{
    if (!IsValidCollection(collection) || GetSize() < 2)
        return false;
    CollectionRef removed = collection;
    Collection* doomed = GetCollection(removed);
    RemoveAt(Slot(removed.GetCollectionIndex()));
    ReleaseItemsOf(*doomed);
    OnCollectionRemoved(removed);
    delete doomed;
    return true;
}

bool CollectionArray::DeleteCollections(const BKWObArray<CollectionRef>& collections, CString& error)
{
    for (unsigned long i = 0; i < collections.GetSize(); ++i) {
        const CollectionRef& ref = collections[i];
        if (!IsValidCollection(ref))
            continue;
        if (GetSize() < 2) {
            error = BKWLang.Get("Cannot delete the last collection.  There must always be at least one collection.");
            return false;
        }
        CollectionRef removed = ref;
        Collection* doomed = GetCollection(removed);
        RemoveAt(Slot(removed.GetCollectionIndex()));
        ReleaseItemsOf(*doomed);
        OnCollectionRemoved(removed);
        delete doomed;
        for (unsigned long j = i + 1; j < collections.GetSize(); ++j) {
            CollectionRef& later = collections[j];
            if (later.GetCollectionIndex().GetIndex() > removed.GetCollectionIndex().GetIndex())
                later.SetCollectionIndex(CollectionIndex(later.GetCollectionIndex().GetIndex() - 1));
        }
    }
    return true;
}

void CollectionArray::DuplicateCollection(const CollectionRef& collection)
{
    Collection* source = GetCollection(collection);
    auto* copy = new Collection;
    copy->SetName(MakeUniqueCollectionName(source->GetName() + " (copy)"));
    AddCollection(copy);
    source->CopyObjectsTo(*copy);
}

bool CollectionArray::RenameCollection(const CollectionRef& collection, const CString& name)
{
    Collection* renamed = GetCollection(collection);
    MergeHelper tables;
    ColConv* conversion = NewConversion(*renamed);
    conversion->m_newName = name;
    tables.m_collections.Add(conversion);
    renamed->SetName(name);
    for (unsigned long i = 0; i < GetSize(); ++i)
        BKWObArray<Collection>::GetAt(i)->RemapCollectionIndices(tables);
    MarkJobChanged();
    return true;
}

void CollectionArray::ChangeCollectionOrder(const CollectionRef& collection, int order)
{
    if (GetSize() < 2 || (order != 0 && order != 1))
        return;
    Collection* moved = GetCollection(collection);
    int index = moved->GetIndex().GetIndex();
    int neighbourIndex = order == 0 ? index - 1 : index + 1;
    if (neighbourIndex < 0 || neighbourIndex > int(GetUpperBound()))
        return;
    Collection* neighbour = BKWObArray<Collection>::GetAt(static_cast<unsigned long>(neighbourIndex));

    MergeHelper tables;
    ColConv* movedConversion = NewConversion(*moved);
    ColConv* neighbourConversion = NewConversion(*neighbour);
    movedConversion->m_newIndex = neighbourConversion->m_oldIndex;
    neighbourConversion->m_newIndex = movedConversion->m_oldIndex;
    tables.m_collections.Add(movedConversion);
    tables.m_collections.Add(neighbourConversion);

    SetAt(static_cast<unsigned long>(neighbourIndex), moved);
    SetAt(static_cast<unsigned long>(index), neighbour);
    moved->SetIndex(CollectionIndex(neighbourIndex));
    neighbour->SetIndex(CollectionIndex(index));
    RemapCollectionIndices(tables);
    MarkJobChanged();
}

Collection* CollectionArray::GetCollection(const CollectionRef& collection) const
{
    return GetCollection(collection.GetCollectionIndex());
}

Collection* CollectionArray::GetCollection(const CollectionIndex& collection) const
{
    return BKWObArray<Collection>::GetAt(Slot(collection));
}

Blob* CollectionArray::GetBlob(const BlobRef& blob) const
{
    return GetCollection(blob)->GetBlobs().GetAt(blob.GetBlobIndex());
}

Container* CollectionArray::GetTargetGroup(const BlobRef& group) const
{
    auto* points = DYNAMIC_DOWNCAST(Container, GetBlob(group));
    if (!points)
        throw CInvalidArgException("the object is not a point group");
    return points;
}

Target* CollectionArray::GetTarget(const TargetRef& target) const
{
    return GetTargetGroup(target)->GetTargets().GetAt(target.GetTargetIndex());
}

VectorContainer* CollectionArray::GetVectorGroup(const BlobRef& group) const
{
    auto* vectors = DYNAMIC_DOWNCAST(VectorContainer, GetBlob(group));
    if (!vectors)
        throw CInvalidArgException("the object is not a vector group");
    return vectors;
}

GVector* CollectionArray::GetVector(const VectorRef& vector) const
{
    return GetVectorGroup(vector)->GetVectors().GetVector(vector.GetVectorIndex());
}

GVector* CollectionArray::GetVectorNames(const VectorRef& vector, CString& collection, CString& group,
                                         CString& name) const
{
    GVector* found = GetVector(vector);
    collection = GetCollection(vector)->GetName();
    group = GetVectorGroup(vector)->GetName();
    name = found->m_name;
    return found;
}

CString CollectionArray::GetVectorFullName(const VectorRef& vector) const
{
    CString collection, group, name;
    GetVectorNames(vector, collection, group, name);
    return collection + "::" + group + "::" + name;
}

Instrument* CollectionArray::GetInstrument(const InstrumentRef& instrument) const
{
    return GetCollection(instrument)->GetInstruments().GetAt(instrument.GetInstrumentIndex());
}

Measurement* CollectionArray::GetMeasurement(const MeasurementRef& measurement) const
{
    return GetInstrument(measurement)->GetMeasurements().GetAt(measurement.GetMeasurementIndex());
}

Relationship* CollectionArray::GetRelationship(const RelationshipRef& relationship) const
{
    return GetCollection(relationship)->GetRelationships().GetAt(relationship.GetRelationshipIndex().GetIndex());
}

Annotation* CollectionArray::GetAnnotation(const AnnotationRef& annotation) const
{
    return GetCollection(annotation)->GetAnnotations().GetAt(annotation.GetAnnotationIndex());
}

CalloutPageView* CollectionArray::GetCalloutView(const CalloutViewRef& view) const
{
    return GetCollection(view)->GetCallouts().GetAt(view.GetCalloutViewIndex());
}

DatumBase* CollectionArray::GetDatum(const DatumRef& datum) const
{
    return GetCollection(datum)->GetDatums().GetAt(datum.GetDatumIndex());
}

FeatureCheckBase* CollectionArray::GetFeatureCheck(const FeatureCheckRef& check) const
{
    return GetCollection(check)->GetFeatureChecks().GetAt(check.GetFeatureCheckIndex());
}

PictureItem* CollectionArray::GetPicture(const PictureRef& picture) const
{
    return GetCollection(picture)->GetPictures().GetAt(picture.GetPictureIndex());
}

DatabaseItem* CollectionArray::GetItem(const CollectionRef* reference) const
{
    if (auto* blob = DYNAMIC_DOWNCAST(BlobRef, reference))
        return GetBlob(*blob);
    if (auto* picture = DYNAMIC_DOWNCAST(PictureRef, reference))
        return GetPicture(*picture);
    if (auto* relationship = DYNAMIC_DOWNCAST(RelationshipRef, reference))
        return GetRelationship(*relationship);
    if (auto* instrument = DYNAMIC_DOWNCAST(InstrumentRef, reference))
        return GetInstrument(*instrument);
    if (auto* check = DYNAMIC_DOWNCAST(FeatureCheckRef, reference))
        return GetFeatureCheck(*check);
    if (auto* datum = DYNAMIC_DOWNCAST(DatumRef, reference))
        return GetDatum(*datum);
    if (auto* annotation = DYNAMIC_DOWNCAST(AnnotationRef, reference))
        return GetAnnotation(*annotation);
    return nullptr;
}

bool CollectionArray::IsValidCollection(const CollectionRef& collection) const
{
    return IsValidIndex(Slot(collection.GetCollectionIndex()));
}

namespace
{
// The common shape of the item tests: an invalid collection fails at once; an item part that does
// not resolve runs the reference's hook.
template <class Ref, class List, class Index>
bool IsValidItemRef(const CollectionArray& database, const Ref& ref, List& (Collection::*list)() const,
                    const Index& index)
{
    if (!database.IsValidCollection(ref))
        return false;
    if ((database.GetCollection(ref)->*list)().IsValidIndex(index))
        return true;
    const_cast<Ref&>(ref).OnInvalidReference();
    return false;
}
} // namespace

bool CollectionArray::IsValidBlobRef(const BlobRef& blob) const
{
    return IsValidItemRef(*this, blob, &Collection::GetBlobs, blob.GetBlobIndex());
}

bool CollectionArray::IsValidGroupRef(const BlobRef& group) const
{
    if (!IsValidBlobRef(group))
        return false;
    if (GetBlob(group)->IsKindOf(RUNTIME_CLASS(Container)))
        return true;
    const_cast<BlobRef&>(group).OnInvalidReference();
    return false;
}

bool CollectionArray::IsValidTargetRef(const TargetRef& target) const
{
    if (!IsValidGroupRef(target))
        return false;
    if (GetTargetGroup(target)->GetTargets().IsValidIndex(
            static_cast<unsigned long>(target.GetTargetIndex().GetIndex())))
        return true;
    const_cast<TargetRef&>(target).OnInvalidReference();
    return false;
}

bool CollectionArray::IsValidInstrumentRef(const InstrumentRef& instrument) const
{
    return IsValidItemRef(*this, instrument, &Collection::GetInstruments, instrument.GetInstrumentIndex());
}

bool CollectionArray::IsValidMeasurementRef(const MeasurementRef& measurement) const
{
    if (!IsValidInstrumentRef(measurement))
        return false;
    if (GetInstrument(measurement)->GetMeasurements().IsValidIndex(measurement.GetMeasurementIndex()))
        return true;
    const_cast<MeasurementRef&>(measurement).OnInvalidReference();
    return false;
}

bool CollectionArray::IsValidRelationshipRef(const RelationshipRef& relationship) const
{
    if (!IsValidCollection(relationship))
        return false;
    int index = relationship.GetRelationshipIndex().GetIndex();
    if (index >= 0 && index <= GetCollection(relationship)->GetRelationships().GetCount() - 1)
        return true;
    const_cast<RelationshipRef&>(relationship).OnInvalidReference();
    return false;
}

bool CollectionArray::IsValidAnnotationRef(const AnnotationRef& annotation) const
{
    return IsValidItemRef(*this, annotation, &Collection::GetAnnotations, annotation.GetAnnotationIndex());
}

bool CollectionArray::IsValidCalloutViewRef(const CalloutViewRef& view) const
{
    return IsValidItemRef(*this, view, &Collection::GetCallouts, view.GetCalloutViewIndex());
}

bool CollectionArray::IsValidDatumRef(const DatumRef& datum) const
{
    return IsValidItemRef(*this, datum, &Collection::GetDatums, datum.GetDatumIndex());
}

bool CollectionArray::IsValidFeatureCheckRef(const FeatureCheckRef& check) const
{
    return IsValidItemRef(*this, check, &Collection::GetFeatureChecks, check.GetFeatureCheckIndex());
}

bool CollectionArray::IsValidPictureRef(const PictureRef& picture) const
{
    return IsValidItemRef(*this, picture, &Collection::GetPictures, picture.GetPictureIndex());
}
