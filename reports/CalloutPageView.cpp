/*
 * Adds to a callout page what makes it a view of a collection: a viewpoint, its lock, a frame to
 * recall and a layer to show alone. The frame reference counts only while the recall flag is set,
 * so upkeep skips it otherwise and clears the flag when the frame is removed. The owner list and
 * index form the view's identity, from which MakeRef builds its reference; copying leaves both
 * alone.
 */
#include "reports/CalloutPageView.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/files/MergeHelper.h"
#include "platform/archive/CArchive.h"
#include "reports/CalloutViewRef.h"

IMPLEMENT_SERIAL(CalloutPageView, CalloutPage, 0)

void CalloutPageView::Serialize(CArchive& ar)
{
    CalloutPage::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(4) << LONG(m_lockViewpoint) << LONG(m_recallWorkingFrame);
        m_workingFrame.Serialize(ar);
        ar << LONG(m_showOnlyLayer) << m_layerName;
    } else {
        BYTE version;
        ar >> version;
        if (version >= 1)
            ar >> m_lockViewpoint;
        if (version >= 2)
            ar >> m_recallWorkingFrame;
        // A stored index of 7 becomes object 7 of collection 0. Later versions store the whole
        // reference, so just one of the two frame branches runs for a record.
        if (version == 2) {
            LONG objectIndex;
            ar >> objectIndex;
            m_workingFrame = BlobRef(CollectionIndex(0), BlobIndex(objectIndex));
        }
        if (version >= 3)
            m_workingFrame.Serialize(ar);
        if (version >= 4)
            ar >> m_showOnlyLayer >> m_layerName;
    }
    // The viewpoint ends the record in every version, so it stands outside the version tests.
    m_viewpoint.Serialize(ar);
}

CalloutViewRef CalloutPageView::MakeRef() const
{
    CollectionRef collection;
    // Without an owner list or its collection, the collection part stays as constructed and only
    // the index is filled in.
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetRef();
    return CalloutViewRef(collection, m_viewIndex);
}

CTDoc* CalloutPageView::GetDocument() const
{
    Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

CalloutPageView& CalloutPageView::operator=(const CalloutPageView& other)
{
    // CalloutPage's operator is passed over because it would copy the callouts once, and CopyFrom
    // would then do so again.
    DatabaseItem::operator=(other);
    CopyFrom(other);
    return *this;
}

void CalloutPageView::CopyFrom(const CalloutPageView& other)
{
    if (this == &other)
        return;
    CalloutPage::CopyFrom(other);
    CopyViewFields(other);
}

void CalloutPageView::CopyViewFields(const CalloutPageView& other)
{
    // These fields are apart from CopyFrom so that the copy constructor can add them after the
    // base constructor has copied the page.
    m_lockViewpoint = other.m_lockViewpoint;
    m_recallWorkingFrame = other.m_recallWorkingFrame;
    m_workingFrame = other.m_workingFrame;
    m_showOnlyLayer = other.m_showOnlyLayer;
    m_layerName = other.m_layerName;
    m_viewpoint.Copy(other.m_viewpoint);
}

void CalloutPageView::ConvertCollectionRefs(MergeHelper& tables)
{
    CalloutPage::ConvertCollectionRefs(tables);
    if (m_recallWorkingFrame)
        tables.ConvertCollectionRef(m_workingFrame);
}

void CalloutPageView::OnCollectionRemoved(const CollectionRef& removed)
{
    CalloutPage::OnCollectionRemoved(removed);
    if (m_recallWorkingFrame && m_workingFrame.AdjustForRemovedCollection(removed))
        m_recallWorkingFrame = 0;
}

void CalloutPageView::OnItemRemoved(const CollectionRef& removed)
{
    CalloutPage::OnItemRemoved(removed);
    // The cast gives null when the removed item is not an object, and the frame is then left
    // untouched.
    const BlobRef* object = DYNAMIC_DOWNCAST(BlobRef, &removed);
    if (m_recallWorkingFrame && object && m_workingFrame.AdjustForRemovedItem(*object))
        m_recallWorkingFrame = 0;
}

void CalloutPageView::ReplaceItemRef(const CollectionRef& from, const CollectionRef& to)
{
    CalloutPage::ReplaceItemRef(from, to);
    const BlobRef* old = DYNAMIC_DOWNCAST(BlobRef, &from);
    const BlobRef* now = DYNAMIC_DOWNCAST(BlobRef, &to);
    if (m_recallWorkingFrame && old && now)
        m_workingFrame.Replace(*old, *now);
}

void CalloutPageView::AdjustForRemovedView(const CalloutViewRef& removed)
{
    // The base comparison is named explicitly to match on the collection alone, since the indexes
    // normally differ. When view 2 goes, view 5 of that collection becomes 4.
    if (MakeRef().CollectionRef::operator==(removed))
        m_viewIndex.AdjustForRemoval(removed.GetCalloutViewIndex());
}

void CalloutPageView::ConvertLayerName(MergeHelper& tables)
{
    tables.ConvertLayerName(m_layerName);
}

void CalloutPageView::UpgradeCallouts() {}
