#include "gdt/DatumBucket.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(DatumBucket, CObject, 0)

DatumBucket& DatumBucket::operator=(const DatumBucket& other)
{
    m_primary = other.m_primary;
    m_secondary = other.m_secondary;
    m_tertiary = other.m_tertiary;
    return *this;
}

void DatumBucket::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_primary.Serialize(ar);
    m_secondary.Serialize(ar);
    m_tertiary.Serialize(ar);
}

void DatumBucket::RemapReferencesForMerge(const MergeHelper& tables)
{
    for (DatumList* list : {&m_primary, &m_secondary, &m_tertiary})
        list->RemapReferencesForMerge(tables);
}

bool DatumBucket::OnCollectionRemoved(const CollectionRef& removed)
{
    for (DatumList* list : {&m_primary, &m_secondary, &m_tertiary})
        list->OnCollectionRemoved(removed);
    return false;
}

void DatumBucket::OnDatumRemoved(const DatumRef& removed)
{
    for (DatumList* list : {&m_primary, &m_secondary, &m_tertiary})
        list->OnDatumRemoved(removed);
}

void DatumBucket::OnDatumsSwapped(const DatumRef& a, const DatumRef& b)
{
    for (DatumList* list : {&m_primary, &m_secondary, &m_tertiary})
        list->OnDatumsSwapped(a, b);
}

void DatumBucket::CollectDatums(CArray<DatumBase*>& datums) const
{
    m_primary.CollectDatums(datums);
    m_secondary.CollectDatums(datums);
    m_tertiary.CollectDatums(datums);
}

bool DatumBucket::HasGap() const
{
    const int p = m_primary.GetCount(), s = m_secondary.GetCount(), t = m_tertiary.GetCount();
    return (p == 0 && (s > 0 || t > 0)) || (s == 0 && t > 0);
}

void DatumBucket::CompactCompartments()
{
    if (m_primary.GetCount() == 0) {
        m_secondary.MoveAllTo(m_primary);
        if (m_primary.GetCount() == 0)
            m_tertiary.MoveAllTo(m_primary);
    }
    if (m_secondary.GetCount() == 0)
        m_tertiary.MoveAllTo(m_secondary);
}
