#include "reports/CalloutPageView.h"

#include "document/database/Collection.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/files/MergeHelper.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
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

void CalloutPageView::DeleteCalloutsWhere(const std::function<bool(Callout&)>& gone)
{
    for (unsigned long i = m_callouts.GetSize(); i-- > 0;)
        if (gone(*m_callouts.GetAt(i)))
            m_callouts.DeleteAt(i);
}

bool CalloutPageView::OnCollectionRemoved(const CollectionRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedCollection(removed); });
    if (m_bRecallWorkingFrame && m_workingFrame.AdjustForRemovedCollection(removed))
        m_bRecallWorkingFrame = 0;
    return false;
}

void CalloutPageView::OnObjectRemoved(const BlobRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedItem(removed); });
    if (m_bRecallWorkingFrame && m_workingFrame.AdjustForRemovedItem(removed))
        m_bRecallWorkingFrame = 0;
}

void CalloutPageView::ReplaceObjectReference(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->ReplaceItemRef(from, to);
    if (m_bRecallWorkingFrame)
        m_workingFrame.Replace(from, to);
}

void CalloutPageView::OnTargetRemoved(const TargetRemoval& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedTarget(removed); });
}

void CalloutPageView::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->AdjustForSwappedTargets(target, other);
}

void CalloutPageView::RemapReferencesForMerge(MergeHelper& tables)
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->ConvertCollectionRefs(tables);
    if (m_bRecallWorkingFrame)
        tables.ConvertCollectionRef(m_workingFrame);
}

void CalloutPageView::OnRelationshipRemoved(const RelationshipRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedRelationship(removed); });
}

void CalloutPageView::OnVectorRemoved(const VectorRef& removed)
{
    DeleteCalloutsWhere([&](Callout& callout) { return callout.AdjustForRemovedVector(removed); });
}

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
