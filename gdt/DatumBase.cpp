#include "gdt/DatumBase.h"

#include "document/Collection.h"
#include "document/CollectionGDTDatums.h"
#include "gdt/DatumRef.h"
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

bool DatumBase::OnCollectionRemoved(const CollectionRef&)
{
    return false;
}
bool DatumBase::OnObjectRemoved(const CollectionRef&)
{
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
