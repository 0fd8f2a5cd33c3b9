/*
 * Looks slots up by walking an unsorted list of holders. Assign clears the slot before it appends,
 * which keeps one holder per slot. The list therefore follows the order of assignment, not of slot
 * numbers.
 */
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

int QuickMPAssignments::GetSlots(std::vector<int>& slots) const
{
    slots.clear();
    for (unsigned long i = 0; i < m_holders.GetSize(); ++i)
        slots.push_back(m_holders[i].m_nSlot);
    return int(slots.size());
}

bool QuickMPAssignments::IsAssigned(int slot) const
{
    QuickMP ignored;
    return Get(slot, ignored);
}

bool QuickMPAssignments::Get(int slot, QuickMP& binding) const
{
    for (unsigned long i = 0; i < m_holders.GetSize(); ++i)
        if (m_holders[i].m_nSlot == slot) {
            binding = m_holders[i].m_binding;
            return true;
        }
    return false;
}

unsigned long QuickMPAssignments::Assign(int slot, const QuickMP& binding)
{
    // With slots 2, 5, 7 in the list, assigning 5 leaves 2, 7, 5 and returns index 2.
    Unassign(slot);
    auto* holder = new QuickMPHolder;
    holder->m_nSlot = slot;
    holder->m_binding = binding;
    return m_holders.Add(holder);
}

void QuickMPAssignments::Unassign(int slot)
{
    // Runs backwards so that a deletion does not move entries still to be visited; the test before
    // the decrement ends the loop at once on an empty list.
    for (unsigned long i = m_holders.GetSize(); i-- > 0;)
        if (m_holders[i].m_nSlot == slot)
            m_holders.DeleteAt(i);
}
