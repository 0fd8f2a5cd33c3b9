#include "gdt/DatumBase.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionGDTDatums.h"
#include "gdt/DatumRef.h"
#include "gdt/GDTFeatureBase.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(DatumBase, DatabaseItem, 0)

void DatumBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(12) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}

DatumRef DatumBase::GetRef() const
{
    CollectionRef collection;
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetRef();
    return DatumRef(collection, m_index);
}

CTDoc* DatumBase::GetDocument() const
{
    const Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    const CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

bool DatumBase::OnCollectionRemoved(const CollectionRef& removed)
{
    CTDoc* document = GetDocument();
    if (GDTFeatureBase* feature = GetFeature(); feature && document)
        feature->OnCollectionRemoved(*document, removed);
    return false;
}
bool DatumBase::OnObjectRemoved(const CollectionRef& removed)
{
    CTDoc* document = GetDocument();
    if (GDTFeatureBase* feature = GetFeature(); feature && document)
        feature->OnObjectRemoved(*document, removed);
    return false;
}
void DatumBase::ReplaceObjectReference(const BlobRef&, const BlobRef&) {}
bool DatumBase::OnTargetRemoved(const TargetRemoval&)
{
    return false;
}
void DatumBase::OnTargetsSwapped(const TargetRef&, const TargetIndex&) {}
void DatumBase::RemapReferencesForMerge(MergeHelper&) {}
void DatumBase::OnAnnotationRemoved(const AnnotationRef&) {}

bool DatumBase::OnDatumRemoved(const DatumRef& removed)
{
    if (GetRef().CollectionRef::operator!=(removed))
        return false;
    return m_index.AdjustForRemoval(removed.GetDatumIndex());
}

GDTAnalysis::IGDTFeature* DatumBase::BuildTargetPattern(const Transform&, PointMotionTracker&, CStringArray&, int)
{
    return nullptr;
}

void DatumBase::OnItemSelected(DatabaseItem*) {}
void DatumBase::ScaleLengths(double) {}

void DatumBase::ChangeOrder(int how)
{
    if (!m_ownerList)
        return;
    const int own = m_index.GetIndex(), last = int(m_ownerList->GetSize()) - 1;
    int target = own;
    switch (how) {
    case 0:
        target = own - 1;
        break;
    case 1:
        target = own + 1;
        break;
    case 2:
        target = 0;
        break;
    case 3:
        target = last;
        break;
    default:
        return;
    }
    if (target < 0 || target > last)
        return;
    // One neighbour exchange at a time, each told to the job's checks.
    const int step = target < own ? -1 : 1;
    for (int i = own; i != target; i += step)
        m_ownerList->Swap(DatumIndex(i), DatumIndex(i + step));
}
