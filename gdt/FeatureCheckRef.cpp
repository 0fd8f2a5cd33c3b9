/*
 * Extends a collection reference by a feature check index; copying, storing and comparing handle
 * the CollectionRef part first and the index second.
 */
#include "gdt/FeatureCheckRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(FeatureCheckRef, CollectionRef, 0)

FeatureCheckRef& FeatureCheckRef::operator=(const FeatureCheckRef& other)
{
    CollectionRef::operator=(other);
    m_featureCheck = other.m_featureCheck;
    return *this;
}

void FeatureCheckRef::Serialize(CArchive& ar)
{
    // Loading runs through the same two calls as storing, so their order is part of the stored
    // format.
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_featureCheck);
}

void FeatureCheckRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

bool FeatureCheckRef::operator==(const FeatureCheckRef& other) const
{
    return CollectionRef::operator==(other) && m_featureCheck == other.m_featureCheck;
}

bool FeatureCheckRef::AdjustForRemovedCheck(const FeatureCheckRef& removed)
{
    // Indices count within one collection, so they are comparable only once the collections agree.
    if (CollectionRef::operator!=(removed))
        return false;
    return m_featureCheck.AdjustForRemoval(removed.m_featureCheck);
}

void FeatureCheckRef::ReplaceIfEqual(const FeatureCheckRef& from, const FeatureCheckRef& to)
{
    if (*this == from)
        *this = to;
}
