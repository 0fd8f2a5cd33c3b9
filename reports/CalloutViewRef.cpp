/*
 * Extends a collection reference with the index of a callout view, so that comparing, storing and
 * assigning cover both parts. Assignment and replacement both run through Assign.
 */
#include "reports/CalloutViewRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutViewRef, CollectionRef, 0)

CalloutViewRef& CalloutViewRef::operator=(const CalloutViewRef& other)
{
    Assign(other);
    return *this;
}

void CalloutViewRef::Serialize(CArchive& ar)
{
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_calloutView);
}

void CalloutViewRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

bool CalloutViewRef::operator==(const CalloutViewRef& other) const
{
    return CollectionRef::operator==(other) && m_calloutView == other.m_calloutView;
}

// A plain collection reference changes the collection alone and keeps the present view index.
void CalloutViewRef::Assign(const CollectionRef& other)
{
    CollectionRef::operator=(other);
    if (const auto* view = DYNAMIC_DOWNCAST(CalloutViewRef, &other))
        m_calloutView = view->m_calloutView;
}

bool CalloutViewRef::AdjustForRemovedView(const CollectionRef& removed)
{
    const auto* view = DYNAMIC_DOWNCAST(CalloutViewRef, &removed);
    // The qualified operator compares just the collection part; the index is left to
    // AdjustForRemoval, which may shift it.
    if (!view || CollectionRef::operator!=(removed))
        return false;
    return m_calloutView.AdjustForRemoval(view->m_calloutView);
}

void CalloutViewRef::Replace(const CollectionRef& from, const CollectionRef& to)
{
    // A plain collection reference as the first argument never matches, so nothing is replaced.
    const auto* view = DYNAMIC_DOWNCAST(CalloutViewRef, &from);
    if (view && *this == *view)
        Assign(to);
}
