#pragma once
// The instructions of one group sort with the target list being sorted: the comparison's context.
#include "gdt/PointSortInstructions.h"

class ContainerTargetArray;

class PointGroupSortInstructions : public PointSortInstructions
{
public:
    PointGroupSortInstructions(const PointSortInstructions& instructions, const ContainerTargetArray& targets)
        : PointSortInstructions(instructions), m_targets(&targets)
    {
    }

    const ContainerTargetArray& GetTargets() const { return *m_targets; }

private:
    const ContainerTargetArray* m_targets;
};
