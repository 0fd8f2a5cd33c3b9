#pragma once
// Designates a callout view: its collection and its position in the collection's callout list.
#include "document/database/CalloutViewIndex.h"
#include "document/database/CollectionRef.h"

class CalloutViewRef : public CollectionRef
{
    DECLARE_SERIAL(CalloutViewRef)
public:
    CalloutViewRef() = default;
    CalloutViewRef(const CalloutViewRef& other) : CollectionRef(other), m_calloutView(other.m_calloutView) {}
    CalloutViewRef(const CollectionRef& owner, const CalloutViewIndex& index)
        : CollectionRef(owner), m_calloutView(index)
    {
    }
    CalloutViewRef(const CollectionIndex& collection, const CalloutViewIndex& index)
        : CollectionRef(collection), m_calloutView(index)
    {
    }
    ~CalloutViewRef() override = default;
    CalloutViewRef& operator=(const CalloutViewRef& other);

    // The CollectionRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const CalloutViewRef& other) const;
    bool operator!=(const CalloutViewRef& other) const { return !(*this == other); }

    // The collection part, and the view index when the other is a callout view reference.
    void Assign(const CollectionRef& other);
    // True when this reference designated the removed page view (another collection never
    // matches); a reference to a later page view of that collection moves down by one.
    bool AdjustForRemovedView(const CollectionRef& removed);
    // Becomes the second reference when it equals the first.
    void Replace(const CollectionRef& from, const CollectionRef& to);

    const CalloutViewIndex& GetCalloutViewIndex() const { return m_calloutView; }
    void SetCalloutViewIndex(const ArrayIndex& index) { m_calloutView = index; }

protected:
    CalloutViewIndex m_calloutView;
};
