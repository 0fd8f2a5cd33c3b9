#pragma once
// The quick plan slots that are bound, at most one holder per slot number.
#include "olmarek/BKWObArray.h"
#include "plans/QuickMPHolder.h"

#include <vector>

class QuickMPAssignments : public CObject
{
    DECLARE_SERIAL(QuickMPAssignments)
public:
    QuickMPAssignments() = default;
    ~QuickMPAssignments() override = default;

    // Version as an int32 (0), then the holders as an object list.
    void Serialize(CArchive& ar) override;

    // The slot numbers in list order; their count.
    int GetSlots(std::vector<int>& slots) const;
    bool IsAssigned(int slot) const;
    // A copy of the slot's binding; false when the slot is free.
    bool Get(int slot, QuickMP& binding) const;
    // Removes any entry of the slot, then appends the binding under it; the new entry's index.
    unsigned long Assign(int slot, const QuickMP& binding);
    void Unassign(int slot);
    void Clear() { m_holders.DeleteAll(); }
    void CopyFrom(const QuickMPAssignments& other) { m_holders.Copy(other.m_holders); }

    BKWObArray<QuickMPHolder> m_holders;
};
