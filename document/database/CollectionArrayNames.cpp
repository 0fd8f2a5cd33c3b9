// CollectionArray: finding items by name, wildcard pattern and class, unique collection names,
// gathering references over the whole job, counts and the point data queries. Every search walks
// the collections in index order and each list in index order; the first match wins.
#include "document/database/CollectionArray.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/DatumRef.h"
#include "instruments/AuxiliaryDataWrapper.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/VXReport.h"

namespace
{
// A list that only lends the job's items: it gives them up instead of deleting them.
class LentItems : public BKWObArray<DatabaseItem>
{
public:
    ~LentItems() override { RemoveAll(); }
};

bool Matches(const CString& pattern, const CString& name)
{
    return StringHelper::WildCardTest(pattern, name, TRUE, TRUE);
}
// Calls visit(collection, object, group) for each group of the kind whose collection and own name
// match their patterns.
template <class Group, class Visit>
void ForEachMatchingGroup(const CollectionArray& database, const CString& collectionPattern,
                          const CString& groupPattern, Visit visit)
{
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const Collection& collection = *database.GetAt(c);
        if (!Matches(collectionPattern, collection.GetName()))
            continue;
        const CollectionBlobs& blobs = collection.GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            const auto* group = DYNAMIC_DOWNCAST(Group, blobs.BKWObArray<Blob>::GetAt(b));
            if (group && Matches(groupPattern, group->GetName()))
                visit(CollectionIndex(int(c)), BlobIndex(int(b)), *group);
        }
    }
}
} // namespace

bool CollectionArray::FindCollection(const CString& name, CollectionRef& found) const
{
    if (StringHelper::IsBlank(name)) {
        found = GetActiveCollection()->GetRef();
        return true;
    }
    for (unsigned long i = 0; i < GetSize(); ++i) {
        if (StringHelper::NameCompare(GetAt(i)->GetName(), name)) {
            found.SetCollectionIndex(ArrayIndex(int(i)));
            return true;
        }
    }
    return false;
}

CollectionRef CollectionArray::FindOrCreateCollection(const CString& name)
{
    CollectionRef found;
    if (FindCollection(name, found))
        return found;
    auto* collection = new Collection;
    collection->SetName(name);
    CollectionRef added = AddCollection(collection);
    if (m_document)
        m_document->GetRootFolder().AddCollectionRef(added);
    return added;
}

CString CollectionArray::MakeUniqueCollectionName(const CString& base) const
{
    CString name = StringHelper::IsBlank(base) ? CString("A") : base;
    CollectionRef found;
    while (FindCollection(name, found))
        StringHelper::IncrementAlpha(name);
    return name;
}

bool CollectionArray::FindGroup(const CString& collection, const CString& group, BlobRef& found) const
{
    CollectionRef owner;
    BlobIndex index;
    if (!FindCollection(collection, owner) || !GetCollection(owner)->GetBlobs().FindGroup(group, index))
        return false;
    found = BlobRef(owner, index);
    return true;
}

bool CollectionArray::FindVectorGroup(const CString& collection, const CString& group, BlobRef& found) const
{
    CollectionRef owner;
    BlobIndex index;
    if (!FindCollection(collection, owner) || !GetCollection(owner)->GetBlobs().FindVectorGroup(group, index))
        return false;
    found = BlobRef(owner, index);
    return true;
}

bool CollectionArray::FindTarget(const CString& collection, const CString& group, const CString& point,
                                 TargetRef& found) const
{
    CollectionRef owner;
    return FindCollection(collection, owner) && GetCollection(owner)->GetBlobs().FindTargetByNames(group, point, found);
}

bool CollectionArray::FindVector(const CString& collection, const CString& group, const CString& vector,
                                 VectorRef& found) const
{
    BlobRef groupRef;
    VectorIndex index;
    if (!FindVectorGroup(collection, group, groupRef) ||
        !GetVectorGroup(groupRef)->GetVectors().FindVector(vector, &index))
        return false;
    found = VectorRef(groupRef, index);
    return true;
}

bool CollectionArray::FindRelationship(const CString& collection, const CString& name, int& found) const
{
    CollectionRef owner;
    return FindCollection(collection, owner) && GetCollection(owner)->GetRelationships().FindByName(name, found);
}

bool CollectionArray::FindDatum(const CString& collection, const CString& name, DatumRef& found) const
{
    CollectionRef owner;
    return FindCollection(collection, owner) && GetCollection(owner)->GetDatums().FindByName(name, found);
}

bool CollectionArray::FindObjectOrRelationship(const CString& collection, const CString& name,
                                               DatabaseItem*& found) const
{
    BlobRef object;
    if (m_document && m_document->FindObject(collection, name, RUNTIME_CLASS(Blob), object)) {
        found = GetBlob(object);
        return true;
    }
    CollectionRef owner;
    int index;
    if (!FindCollection(collection, owner))
        return false;
    RelationshipWrapper& relationships = GetCollection(owner)->GetRelationships();
    if (!relationships.FindByName(name, index))
        return false;
    if (index < 0 || index >= relationships.GetCount())
        throw CInvalidArgException("relationship index out of range");
    found = relationships.GetAt(index);
    return true;
}

bool CollectionArray::FindTargetRef(const Target* target, TargetRef& found) const
{
    for (unsigned long c = 0; c < GetSize(); ++c) {
        const CollectionBlobs& blobs = GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            const auto* group = DYNAMIC_DOWNCAST(Container, blobs.BKWObArray<Blob>::GetAt(b));
            TargetIndex index;
            if (group && group->GetTargets().FindTargetByPointer(target, index)) {
                found = TargetRef(CollectionIndex(int(c)), BlobIndex(int(b)), index);
                return true;
            }
        }
    }
    return false;
}

bool CollectionArray::FindObjectsByWildcard(const CString& collectionPattern, const CString& objectPattern,
                                            const CRuntimeClass* kind, BKWObArray<BlobRef>& found) const
{
    for (unsigned long c = 0; c < GetSize(); ++c) {
        const Collection& collection = *GetAt(c);
        if (!Matches(collectionPattern, collection.GetName()))
            continue;
        const CollectionBlobs& blobs = collection.GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            const Blob* blob = blobs.BKWObArray<Blob>::GetAt(b);
            if ((!kind || blob->IsKindOf(kind)) && Matches(objectPattern, blob->GetName()))
                found.Add(new BlobRef(CollectionIndex(int(c)), BlobIndex(int(b))));
        }
    }
    return found.GetSize() != 0;
}

bool CollectionArray::FindTargetsByWildcard(const CString& collectionPattern, const CString& groupPattern,
                                            const CString& pointPattern, BKWObArray<TargetRef>& found) const
{
    ForEachMatchingGroup<Container>(
        *this, collectionPattern, groupPattern, [&](CollectionIndex c, BlobIndex b, const Container& group) {
            const ContainerTargetArray& targets = group.GetTargets();
            for (unsigned long t = 0; t < targets.GetSize(); ++t)
                if (Matches(pointPattern, targets.GetAt(t)->GetName()))
                    found.Add(new TargetRef(c, b, TargetIndex(int(t))));
        });
    return found.GetSize() != 0;
}

bool CollectionArray::FindVectorsByWildcard(const CString& collectionPattern, const CString& groupPattern,
                                            const CString& vectorPattern, BKWObArray<VectorRef>& found) const
{
    ForEachMatchingGroup<VectorContainer>(
        *this, collectionPattern, groupPattern, [&](CollectionIndex c, BlobIndex b, const VectorContainer& group) {
            const VectorContainerGVectorArray& vectors = group.GetVectors();
            for (unsigned long v = 0; v < vectors.GetSize(); ++v)
                if (Matches(vectorPattern, vectors.GetAt(v)->m_name))
                    found.Add(new VectorRef(c, b, VectorIndex(ArrayIndex(int(v)))));
        });
    return found.GetSize() != 0;
}

bool CollectionArray::FindObjectsOfSameClass(const BlobRef& object, int ownCollection, BKWObArray<BlobRef>& found) const
{
    const CRuntimeClass* kind = GetBlob(object)->GetRuntimeClass();
    for (unsigned long c = 0; c < GetSize(); ++c) {
        if (ownCollection && CollectionIndex(int(c)) != object.GetCollectionIndex())
            continue;
        GetAt(c)->GetObjectRefsOfClass(kind, found);
    }
    return true;
}

bool CollectionArray::FindObjectsOfClass(const CollectionRef& collection, int allCollections, const CRuntimeClass* kind,
                                         BKWObArray<BlobRef>& found) const
{
    if (!kind)
        return false;
    if (allCollections)
        GetAllObjectsOfClass(kind, found);
    else
        GetCollection(collection)->GetObjectRefsOfClass(kind, found);
    return true;
}

void CollectionArray::GetAllObjectsOfClass(const CRuntimeClass* kind, BKWObArray<BlobRef>& found) const
{
    found.DeleteAll();
    for (unsigned long c = 0; c < GetSize(); ++c)
        GetAt(c)->GetObjectRefsOfClass(kind, found);
}

void CollectionArray::GetAllTargetRefs(BKWObArray<TargetRef>& found) const
{
    found.DeleteAll();
    for (unsigned long c = 0; c < GetSize(); ++c)
        GetAt(c)->GetAllTargetRefs(found);
}

void CollectionArray::GetAllVectorRefs(BKWObArray<VectorRef>& found) const
{
    found.DeleteAll();
    for (unsigned long c = 0; c < GetSize(); ++c)
        GetAt(c)->GetAllVectorRefs(found);
}

void CollectionArray::GetAllInstrumentRefs(BKWObArray<InstrumentRef>& found) const
{
    for (unsigned long c = 0; c < GetSize(); ++c)
        GetAt(c)->GetInstruments().GetAllRefs(found);
}

void CollectionArray::GetAllItems(BKWObArray<DatabaseItem>& found) const
{
    for (unsigned long c = 0; c < GetSize(); ++c)
        GetAt(c)->GetChildItems(found);
}

unsigned CollectionArray::CountInstruments() const
{
    unsigned count = 0;
    for (unsigned long c = 0; c < GetSize(); ++c)
        count += unsigned(GetAt(c)->GetInstruments().GetSize());
    return count;
}

int CollectionArray::CountBlobs() const
{
    int count = 0;
    for (unsigned long c = 0; c < GetSize(); ++c)
        count += int(GetAt(c)->GetBlobs().GetSize());
    return count;
}

bool CollectionArray::GetFirstInstrument(InstrumentRef& found) const
{
    for (unsigned long c = 0; c < GetSize(); ++c) {
        const CollectionInstruments& instruments = GetAt(c)->GetInstruments();
        if (instruments.GetSize() != 0) {
            found = instruments.GetAt(InstrumentIndex(0))->GetRef();
            return true;
        }
    }
    return false;
}

bool CollectionArray::GetLastActiveMeasurement(const TargetRef& point, MeasurementRef& found) const
{
    const TargetShotList& measurements = GetTarget(point)->GetMeasurementList();
    for (unsigned long i = measurements.GetSize(); i-- > 0;) {
        if (GetMeasurement(measurements[i])->IsActive()) {
            found = measurements[i];
            return true;
        }
    }
    return false;
}

bool CollectionArray::CountActiveMeasurements(const Target* point, int& active, int& total) const
{
    const TargetShotList& measurements = point->GetMeasurementList();
    active = 0;
    total = int(measurements.GetSize());
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        if (GetMeasurement(measurements[i])->IsActive())
            ++active;
    }
    return total != 0;
}

bool CollectionArray::CollectAuxDataNames(const BKWObArray<TargetRef>& points, CStringArray& names) const
{
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        GetTarget(points[i])->GetAuxiliaryData().CollectNames(names);
    return names.GetSize() != 0;
}

bool CollectionArray::GetTargetAuxData(const CString& name, const TargetRef& point, AuxiliaryShotData& found) const
{
    const AuxiliaryDataWrapper& data = GetTarget(point)->GetAuxiliaryData();
    int index;
    if (!data.FindByName(name, 0, index))
        return false;
    found.CopyFrom(data[static_cast<unsigned long>(index)]);
    return true;
}

void CollectionArray::SetAllInCompositeReport(bool include)
{
    LentItems items;
    GetAllItems(items);
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        items[i].SetInCompositeReport(include);
}

void CollectionArray::GenerateCompositeReport()
{
    LentItems all;
    GetAllItems(all);
    LentItems included;
    for (unsigned long i = 0; i < all.GetSize(); ++i) {
        if (all[i].IsInCompositeReport())
            included.Add(all.GetAt(i));
    }
    if (included.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("No items to report"), MB_OK);
        return;
    }
    VXReport report;
    report.SetOwnerList(&GetActiveCollection()->GetReportTemplates());
    report.AddItems(included);
    if (m_document)
        report.SetName(m_document->GetTitle());
    report.Generate(0, 0);
}

void CollectionArray::NotifyItemSelected(DatabaseItem* item)
{
    for (unsigned long c = 0; c < GetSize(); ++c)
        GetAt(c)->NotifyItemSelected(item);
}

bool CollectionArray::GetInstrumentsTrappingInto(DatabaseItem* item, BKWObArray<InstrumentRef>& found) const
{
    for (unsigned long c = 0; c < GetSize(); ++c)
        GetAt(c)->GetInstrumentsTrappingInto(item, found);
    return found.GetSize() != 0;
}

void CollectionArray::StopTrappingInto(DatabaseItem* item)
{
    for (unsigned long c = 0; c < GetSize(); ++c)
        GetAt(c)->StopTrappingInto(item);
}
