#include "instruments/CribSheetRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CribSheetRef, CollectionRef, 0)

CribSheetRef& CribSheetRef::operator=(const CribSheetRef& other)
{
    CollectionRef::operator=(other);
    m_cribSheet = other.m_cribSheet;
    return *this;
}

void CribSheetRef::Serialize(CArchive& ar)
{
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_cribSheet);
}

void CribSheetRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

bool CribSheetRef::operator==(const CribSheetRef& other) const
{
    return CollectionRef::operator==(other) && m_cribSheet == other.m_cribSheet;
}

bool CribSheetRef::AdjustForRemoval(const CribSheetRef& removed)
{
    if (CollectionRef::operator!=(removed))
        return false;
    return m_cribSheet.AdjustForRemoval(removed.m_cribSheet);
}

void CribSheetRef::Redirect(const CribSheetRef& from, const CribSheetRef& to)
{
    if (*this == from)
        *this = to;
}
