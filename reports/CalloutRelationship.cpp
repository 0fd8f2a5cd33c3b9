/*
 * Stores and copies a callout tied to one relationship: Callout handles its own part first, then
 * the relationship reference follows.
 */
#include "reports/CalloutRelationship.h"

IMPLEMENT_SERIAL(CalloutRelationship, Callout, 0)

void CalloutRelationship::Serialize(CArchive& ar)
{
    Callout::Serialize(ar);
    SerializeKindVersion(ar, 0);
    m_relationship.Serialize(ar);
}

void CalloutRelationship::CopyFrom(const Callout& other)
{
    Callout::CopyFrom(other);
    if (const auto* same = DYNAMIC_DOWNCAST(CalloutRelationship, &other))
        m_relationship = same->m_relationship;
}
