#include "reports/CalloutPageView.h"

#include "document/Collection.h"
#include "document/CollectionCallouts.h"
#include "document/MergeHelper.h"
#include "platform/archive/CArchive.h"
#include "reports/CalloutViewRef.h"

IMPLEMENT_SERIAL(CalloutPageView, CalloutPage, 0)

void CalloutPageView::Serialize(CArchive& ar)
{
    CalloutPage::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(4) << LONG(m_bLockViewpoint) << LONG(m_bRecallWorkingFrame);
        m_workingFrame.Serialize(ar);
        ar << LONG(m_bShowOnlyLayer) << m_layerName;
    } else {
        BYTE version;
        ar >> version;
        if (version >= 1)
            ar >> m_bLockViewpoint;
        if (version >= 2)
            ar >> m_bRecallWorkingFrame;
        if (version == 2) {
            LONG objectIndex;
            ar >> objectIndex;
            m_workingFrame = BlobRef(CollectionIndex(0), BlobIndex(objectIndex));
        }
        if (version >= 3)
            m_workingFrame.Serialize(ar);
        if (version >= 4)
            ar >> m_bShowOnlyLayer >> m_layerName;
    }
    m_viewpoint.Serialize(ar);
}

CalloutViewRef CalloutPageView::GetRef() const
{
    CollectionRef collection;
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetRef();
    return CalloutViewRef(collection, m_index);
}

bool CalloutPageView::OnCollectionRemoved(const CollectionRef&)
{
    return false;
}
void CalloutPageView::OnObjectRemoved(const BlobRef&) {}
void CalloutPageView::ReplaceObjectReference(const BlobRef&, const BlobRef&) {}
void CalloutPageView::OnTargetRemoved(const TargetRemoval&) {}
void CalloutPageView::OnTargetsSwapped(const TargetRef&, const TargetIndex&) {}
void CalloutPageView::RemapReferencesForMerge(MergeHelper&) {}
void CalloutPageView::OnRelationshipRemoved(const RelationshipRef&) {}
void CalloutPageView::OnVectorRemoved(const VectorRef&) {}

bool CalloutPageView::OnCalloutViewRemoved(const CalloutViewRef& removed)
{
    if (GetRef().CollectionRef::operator!=(removed))
        return false;
    return m_index.AdjustForRemoval(removed.GetCalloutViewIndex());
}

void CalloutPageView::ConvertLayerName(MergeHelper& tables)
{
    tables.ConvertLayerName(m_layerName);
}

void CalloutPageView::UpgradeCallouts() {}
