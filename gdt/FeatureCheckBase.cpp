#include "gdt/FeatureCheckBase.h"

#include "document/Collection.h"
#include "document/CollectionFeatureChecks.h"
#include "gdt/FeatureCheckRef.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(FeatureCheckBase, DatabaseItem, 0)

void FeatureCheckBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(15) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}

FeatureCheckRef FeatureCheckBase::GetRef() const
{
    CollectionRef collection;
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetRef();
    return FeatureCheckRef(collection, m_index);
}

bool FeatureCheckBase::OnCollectionRemoved(const CollectionRef&)
{
    return false;
}
bool FeatureCheckBase::OnObjectRemoved(const CollectionRef&)
{
    return false;
}
void FeatureCheckBase::ReplaceObjectReference(const BlobRef&, const BlobRef&) {}
bool FeatureCheckBase::OnTargetRemoved(const TargetRemoval&)
{
    return false;
}
void FeatureCheckBase::OnTargetsSwapped(const TargetRef&, const TargetIndex&) {}
void FeatureCheckBase::RemapReferencesForMerge(MergeHelper&) {}
void FeatureCheckBase::OnAnnotationRemoved(const AnnotationRef&) {}
void FeatureCheckBase::ReplaceDatum(const DatumRef&, const DatumRef&) {}
void FeatureCheckBase::RemoveDatum(const DatumRef&) {}

bool FeatureCheckBase::IsSameCheck(const FeatureCheckRef& removed)
{
    if (GetRef().CollectionRef::operator!=(removed))
        return false;
    return m_index.AdjustForRemoval(removed.GetFeatureCheckIndex());
}

void FeatureCheckBase::ApplyCheckView(DatabaseItem*) {}
void FeatureCheckBase::ScaleLengths(double) {}
