#include "gdt/FeatureCheckBase.h"

#include "document/Collection.h"
#include "document/CollectionFeatureChecks.h"
#include "gdt/AnnotationTextRecord.h"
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
void FeatureCheckBase::ReplaceDatum(const DatumRef& a, const DatumRef& b)
{
    m_datums.OnDatumsSwapped(a, b);
}

void FeatureCheckBase::RemoveDatum(const DatumRef& removed)
{
    m_datums.OnDatumRemoved(removed);
}

int FeatureCheckBase::Evaluate()
{
    m_pointsAssociated = 0;
    m_messages.RemoveAll();
    m_status = Incomplete;
    for (int tier = 0; tier < 3; ++tier)
        m_datumResidualMax[tier] = m_datumResidualMean[tier] = m_datumResidualStdDev[tier] = 0.0;
    return 1;
}

void FeatureCheckBase::UpdateAnnotation(AnnotationTextRecord& record)
{
    record = AnnotationTextRecord();
    record.PrimaryDatumText = m_datums.GetPrimary().GetText();
    record.SecondaryDatumText = m_datums.GetSecondary().GetText();
    record.TertiaryDatumText = m_datums.GetTertiary().GetText();
    record.StatusText = m_status == Passed ? "CHECK PASSED" : m_status == Incomplete ? "INCOMPLETE" : "CHECK FAILED";
}

bool FeatureCheckBase::IsSameCheck(const FeatureCheckRef& removed)
{
    if (GetRef().CollectionRef::operator!=(removed))
        return false;
    return m_index.AdjustForRemoval(removed.GetFeatureCheckIndex());
}

void FeatureCheckBase::ApplyCheckView(DatabaseItem*) {}
void FeatureCheckBase::ScaleLengths(double) {}
