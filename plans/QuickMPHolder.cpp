/*
 * Copies and stores a slot number together with its binding, whose record follows the number and
 * carries a version of its own.
 */
#include "plans/QuickMPHolder.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(QuickMPHolder, CObject, 0)

void QuickMPHolder::CopyFrom(const QuickMPHolder& other)
{
    m_nSlot = other.m_nSlot;
    m_binding.CopyFrom(other.m_binding);
}

void QuickMPHolder::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(0) << LONG(m_nSlot);
    } else {
        LONG version;
        ar >> version >> m_nSlot;
    }
    m_binding.Serialize(ar);
}
