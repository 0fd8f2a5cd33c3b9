/*
 * Implements a list position whose value -1 means none, with ordering and removal adjustment built
 * around that marker.
 */
#include "document/database/ArrayIndex.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ArrayIndex, CObject, 0)

void ArrayIndex::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Five bytes in all; reading must take them in the same order and widths.
        ar << BYTE(0) << LONG(m_index);
    } else {
        BYTE version;
        LONG index;
        ar >> version >> index;
        m_index = index;
    }
}

ArrayIndex& ArrayIndex::operator=(const ArrayIndex& other)
{
    m_index = other.m_index;
    return *this;
}

void ArrayIndex::SetIndex(int index)
{
    m_index = index;
}

ArrayIndex ArrayIndex::operator++(int)
{
    ++m_index;
    return *this;
}

ArrayIndex ArrayIndex::operator--(int)
{
    --m_index;
    return *this;
}

bool ArrayIndex::operator<(const ArrayIndex& other) const
{
    // As unsigned, -1 becomes 4294967295, so 7 < -1 holds here.
    return unsigned(m_index) < unsigned(other.m_index);
}

bool ArrayIndex::operator==(const ArrayIndex& other) const
{
    return m_index == other.m_index;
}

bool ArrayIndex::operator!=(const ArrayIndex& other) const
{
    return m_index != other.m_index;
}

bool ArrayIndex::AdjustForRemoval(const ArrayIndex& removed)
{
    // Without this exit -1 would count as lying behind the removed element and drop to -2.
    if (m_index == -1)
        return false;
    if (*this == removed)
        return true;
    // With element 3 removed, 5 becomes 4 and 2 stays; an index of 3 has already returned true,
    // its value unchanged.
    if (!(*this < removed))
        (*this)--;
    return false;
}
