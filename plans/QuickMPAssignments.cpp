#include "plans/QuickMPAssignments.h"

IMPLEMENT_SERIAL(QuickMPAssignments, CObject, 0)

void QuickMPAssignments::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(0);
    } else {
        LONG version;
        ar >> version;
    }
    m_holders.SerializeObArray(ar);
}

std::vector<int> QuickMPAssignments::GetIds() const
{
    std::vector<int> ids;
    for (unsigned long i = 0; i < m_holders.GetSize(); ++i)
        ids.push_back(m_holders[i].m_nSlot);
    return ids;
}

bool QuickMPAssignments::IsUsed(int slot) const
{
    QuickMP ignored;
    return GetBinding(slot, ignored);
}

bool QuickMPAssignments::GetBinding(int slot, QuickMP& binding) const
{
    for (unsigned long i = 0; i < m_holders.GetSize(); ++i)
        if (m_holders[i].m_nSlot == slot) {
            binding = m_holders[i].m_binding;
            return true;
        }
    return false;
}

void QuickMPAssignments::SetBinding(int slot, const QuickMP& binding)
{
    Remove(slot);
    auto* holder = new QuickMPHolder;
    holder->m_nSlot = slot;
    holder->m_binding = binding;
    m_holders.Add(holder);
}

void QuickMPAssignments::Remove(int slot)
{
    for (unsigned long i = m_holders.GetSize(); i-- > 0;)
        if (m_holders[i].m_nSlot == slot)
            m_holders.DeleteAt(i);
}
