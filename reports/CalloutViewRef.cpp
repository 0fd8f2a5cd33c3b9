#include "reports/CalloutViewRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutViewRef, CollectionRef, 0)

CalloutViewRef& CalloutViewRef::operator=(const CalloutViewRef& other)
{
    CollectionRef::operator=(other);
    m_calloutView = other.m_calloutView;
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
