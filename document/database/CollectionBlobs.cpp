#include "document/database/CollectionBlobs.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/Transform.h"

IMPLEMENT_SERIAL(CollectionBlobs, CObject, 0)

namespace
{
// Object kinds of other parts of the program, found by their class names.
const CRuntimeClass* KindNamed(const char* className)
{
    return CRuntimeClass::FromName(className);
}
} // namespace

BlobIndex CollectionBlobs::Add(Blob* object)
{
    BlobIndex index = CollectionItemList::Add(object);
    object->GetLayerData().AddLayer(0, true);
    return index;
}

bool CollectionBlobs::ChangesJobWhenAdded(const Blob& object) const
{
    return !StringHelper::NameCompare(object.GetName(), "WORLD");
}

bool CollectionBlobs::FindByName(const CString& name, BlobIndex& found, const CRuntimeClass* kind) const
{
    for (BlobIndex i(0); i < BlobIndex(int(GetSize())); i++) {
        const Blob* object = GetAt(i);
        if (kind && !object->IsKindOf(kind))
            continue;
        if (StringHelper::NameCompare(object->GetName(), name)) {
            found = i;
            return true;
        }
    }
    return false;
}

bool CollectionBlobs::FindGroup(const CString& name, BlobIndex& found) const
{
    const CRuntimeClass* kind = KindNamed("Container");
    return kind && FindByName(name, found, kind);
}

bool CollectionBlobs::FindVectorGroup(const CString& name, BlobIndex& found) const
{
    const CRuntimeClass* kind = KindNamed("VectorContainer");
    return kind && FindByName(name, found, kind);
}

bool CollectionBlobs::FindCloud(const CString& name, BlobIndex& found) const
{
    const CRuntimeClass* kind = KindNamed("Cloud");
    return kind && FindByName(name, found, kind);
}

bool CollectionBlobs::HasGroup(const CString& name) const
{
    BlobIndex found;
    return FindGroup(name, found);
}

bool CollectionBlobs::HasObjectOfClass(const CRuntimeClass* kind) const
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        if (BKWObArray<Blob>::GetAt(i)->IsKindOf(kind))
            return true;
    }
    return false;
}

CString CollectionBlobs::MakeUniqueName(const CString& name, const CRuntimeClass* kind, BOOL increment) const
{
    CString candidate = name;
    BlobIndex found;
    while (FindByName(candidate, found, kind)) {
        if (increment)
            StringHelper::IncrementName(candidate, 1);
        else
            candidate += "*";
    }
    return candidate;
}

CString CollectionBlobs::MakeUniqueGroupName(const CString& name, BOOL increment) const
{
    const CRuntimeClass* kind = KindNamed("Container");
    return kind ? MakeUniqueName(name, kind, increment) : name;
}

void CollectionBlobs::SetVisibleAll(bool show)
{
    ForEachItem([&](Blob& object) { object.SetVisible(show, false); });
}

void CollectionBlobs::SetVisibleByClass(const CRuntimeClass* kind, bool show)
{
    ForEachItem([&](Blob& object) {
        if (object.IsKindOf(kind))
            object.SetVisible(show, false);
    });
}

void CollectionBlobs::SetHighlightedAll(bool highlighted)
{
    ForEachItem([&](Blob& object) { object.SetHighlighted(highlighted); });
}

void CollectionBlobs::BeginMoveAll()
{
    ForEachItem([](Blob& object) { object.BeginMove(); });
}

void CollectionBlobs::MoveAllScaledFromOriginal(const Transform& motion, double scale, const Vector& centre)
{
    ForEachItem([&](Blob& object) { object.MoveScaledFromOriginal(motion, scale, centre); });
}

void CollectionBlobs::EndMoveAll()
{
    ForEachItem([](Blob& object) { object.EndMove(); });
}

void CollectionBlobs::CancelMoveAll()
{
    ForEachItem([](Blob& object) { object.CancelMove(); });
}

void CollectionBlobs::ClearInstrumentAssociations()
{
    ForEachItem([](Blob& object) { object.ClearInstrumentAssociation(); });
}

void CollectionBlobs::RestoreInstrumentAssociations()
{
    ForEachItem([](Blob& object) { object.RestoreInstrumentAssociation(); });
}

int CollectionBlobs::OnCollectionRemoved(const CollectionRef& removed)
{
    return ForEachItem([&](Blob& object) { object.OnCollectionRemoved(removed); });
}

int CollectionBlobs::OnInstrumentRemoved(const InstrumentRef& removed)
{
    return ForEachItem([&](Blob& object) { object.OnInstrumentRemoved(removed); });
}

int CollectionBlobs::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    return ForEachItem([&](Blob& object) { object.OnInstrumentMoved(from, to); });
}

int CollectionBlobs::OnMeasurementRemoved(const MeasurementRef& removed)
{
    return ForEachItem([&](Blob& object) { object.OnMeasurementRemoved(removed); });
}

int CollectionBlobs::OnBlobRemoved(const BlobRef& removed)
{
    return ForEachItem([&](Blob& object) { object.OnBlobRemoved(removed); });
}

int CollectionBlobs::OnTargetRemoved(const TargetRemoval& removed)
{
    return ForEachItem([&](Blob& object) { object.OnTargetRemoved(removed); });
}

int CollectionBlobs::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    return ForEachItem([&](Blob& object) { object.OnTargetsSwapped(target, other); });
}

int CollectionBlobs::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    return ForEachItem([&](Blob& object) { object.OnBlobMoved(from, to); });
}

int CollectionBlobs::RemapCollectionIndices(MergeHelper& tables)
{
    return ForEachItem([&](Blob& object) { object.RemapCollectionIndices(tables); });
}

bool CollectionBlobs::FindTargetByNames(const CString& group, const CString& point, TargetRef& found) const
{
    BlobIndex groupIndex;
    if (!FindGroup(group, groupIndex))
        return false;
    const auto* container = static_cast<const Container*>(GetAt(groupIndex));
    TargetIndex pointIndex;
    if (!container->GetTargets().FindTarget(point, pointIndex))
        return false;
    found = TargetRef(container->GetRef(), pointIndex);
    return true;
}

void CollectionBlobs::CollectTargetRefsOfGroups(const CStringArray& groups, BKWObArray<TargetRef>& out) const
{
    for (INT_PTR i = 0; i < groups.GetSize(); ++i) {
        BlobIndex group;
        if (FindGroup(groups.GetAt(i), group))
            static_cast<const Container*>(GetAt(group))->GetTargets().GetTargetRefs(out);
    }
}

void CollectionBlobs::CollectRefsOfClass(BKWObArray<BlobRef>& out, const CRuntimeClass* kind) const
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        if (!kind || BKWObArray<Blob>::GetAt(i)->IsKindOf(kind))
            out.Add(BKWObArray<Blob>::GetAt(i)->GetRef());
}

void CollectionBlobs::CollectRefsByNames(const CStringArray& names, BKWObArray<BlobRef>& out,
                                         const CRuntimeClass* kind) const
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        BlobIndex found;
        if (FindByName(names[i], found, kind))
            out.Add(GetAt(found)->GetRef());
    }
}
