#include "reports/VXDynamicReport.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VXDynamicReport, DatabaseItem, 0)

void VXDynamicReport::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}

void VXDynamicReport::CloseDesigner() {}

bool VXDynamicReport::OnCollectionRemoved(const CollectionRef&)
{
    return false;
}
bool VXDynamicReport::OnBlobRemoved(const BlobRef&)
{
    return false;
}
void VXDynamicReport::OnBlobMoved(const BlobRef&, const BlobRef&) {}
void VXDynamicReport::RemapCollectionIndices(MergeHelper&) {}
void VXDynamicReport::OnBlobChanged(const BlobRef&) {}
bool VXDynamicReport::OnRelationshipRemoved(const RelationshipRef&)
{
    return false;
}
bool VXDynamicReport::OnPictureRemoved(const PictureRef&)
{
    return false;
}
