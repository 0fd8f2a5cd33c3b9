#include "objects/TargetRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(TargetRef, BlobRef, 0)

TargetRef& TargetRef::operator=(const TargetRef& other)
{
    BlobRef::operator=(other);
    m_target = other.m_target;
    return *this;
}

void TargetRef::Serialize(CArchive& ar)
{
    BlobRef::Serialize(ar);
    SerializePart(ar, m_target);
}

void TargetRef::OnInvalidReference()
{
    BlobRef::OnInvalidReference();
}

bool TargetRef::operator==(const TargetRef& other) const
{
    return BlobRef::operator==(other) && m_target == other.m_target;
}

bool TargetRef::AdjustForRemovedTarget(const TargetRef& removed)
{
    if (BlobRef::operator!=(removed))
        return false;
    return m_target.AdjustForRemoval(removed.m_target);
}

void TargetRef::AdjustForSwappedTargets(const TargetRef& first, const TargetIndex& second)
{
    if (BlobRef::operator!=(first))
        return;
    if (m_target == first.m_target)
        m_target = second;
    else if (m_target == second)
        m_target = first.m_target;
}
