#pragma once
// A point group's targets in index order: the order in which they were appended or last sorted.
// A target's TargetIndex is its position here. Names are meant to be unique within the group;
// the adding operations that say so enforce it.
#include "document/database/TargetIndex.h"
#include "objects/Target.h"
#include "olmarek/BKWObArray.h"

class Container;
class PointGroupSortInstructions;
class PointSortInstructions;
class TargetRef;

class ContainerTargetArray : public CObject, public BKWObArray<Target>
{
    DECLARE_SERIAL(ContainerTargetArray)
public:
    ContainerTargetArray() = default;
    explicit ContainerTargetArray(Container* owner) : m_owner(owner) {}

    Container* GetOwner() const { return m_owner; }
    void SetOwner(Container* owner) { m_owner = owner; }

    // Throws CInvalidArgException for an index outside the list.
    Target* GetTarget(const TargetIndex& index) const { return GetAt(Slot(index)); }
    Target* GetAt(const TargetIndex& index) const { return GetTarget(index); }
    using BKWObArray<Target>::GetAt;
    bool IsValidIndex(const TargetIndex& index) const { return BKWObArray<Target>::IsValidIndex(Slot(index)); }
    using BKWObArray<Target>::IsValidIndex;
    // The first target in index order whose name matches.
    bool FindTarget(const CString& name, TargetIndex& found) const;
    bool HasTarget(const CString& name) const;
    // The index of that very object; false when it is not in this group.
    bool FindTargetByPointer(const Target* target, TargetIndex& found) const;
    // The named target's index; a new target of that name is appended when there is none.
    TargetIndex FindOrAddTarget(const CString& name);
    // The name with "*" appended, one at a time, until no target has it.
    CString MakeUniqueTargetName(const CString& name) const;
    // Appends a reference to every target, in index order; the list owns them.
    void GetTargetRefs(BKWObArray<TargetRef>& out) const;

    // ---- Sorting (ContainerTargetArraySort.cpp) ----
    // Reorders the targets by pairwise exchanges, each broadcast before the next so that every
    // reference keeps designating its point; false, and nothing done, with fewer than 2 targets.
    bool Sort(const PointSortInstructions& instructions);
    // Negative when target a sorts before b, positive when after, 0 when they compare equal.
    static int CompareTargets(const PointGroupSortInstructions& context, const TargetIndex& a, const TargetIndex& b);

    // Version byte 0 (read and ignored), then the targets with their class identity; old group
    // records hold the targets alone (SerializeObArray).
    void Serialize(CArchive& ar) override;

    // The list's changes, each counted as a change of points (Target::GetEditCount).
    void SerializeObArray(CArchive& ar) override
    {
        Target::NoteEdit();
        BKWObArray<Target>::SerializeObArray(ar);
    }
    void SetAt(unsigned long index, Target* target)
    {
        Target::NoteEdit();
        BKWObArray<Target>::SetAt(index, target);
    }
    unsigned long Add(Target* target)
    {
        Target::NoteEdit();
        return BKWObArray<Target>::Add(target);
    }
    void InsertAt(int index, Target* target)
    {
        Target::NoteEdit();
        BKWObArray<Target>::InsertAt(index, target);
    }
    void DeleteAt(unsigned long index)
    {
        Target::NoteEdit();
        BKWObArray<Target>::DeleteAt(index);
    }
    void DeleteAll()
    {
        Target::NoteEdit();
        BKWObArray<Target>::DeleteAll();
    }
    void RemoveAt(unsigned long index, unsigned long count = 1)
    {
        Target::NoteEdit();
        BKWObArray<Target>::RemoveAt(index, count);
    }
    void RemoveAll()
    {
        Target::NoteEdit();
        BKWObArray<Target>::RemoveAll();
    }
    void Swap(unsigned long a, unsigned long b)
    {
        Target::NoteEdit();
        BKWObArray<Target>::Swap(a, b);
    }
    void MoveAllTo(BKWObArray<Target>& target)
    {
        Target::NoteEdit();
        BKWObArray<Target>::MoveAllTo(target);
    }

private:
    static unsigned long Slot(const TargetIndex& index) { return static_cast<unsigned long>(index.GetIndex()); }

    Container* m_owner = nullptr;
};
