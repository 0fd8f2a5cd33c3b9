#pragma once
// The names of a point group's targets as StringHelper::NameCompare tells them apart, so that many new
// names are made unique in time proportional to their number: taken from the group once, then told of
// each name added. It describes the group while no target was made, destroyed or changed since it last
// looked (Target::GetEditCount) and the group holds as many targets as it counted.
#include "platform/core/CString.h"

#include <cstdint>
#include <string>
#include <unordered_set>

class ContainerTargetArray;

class TargetNameIndex
{
public:
    explicit TargetNameIndex(const ContainerTargetArray& targets);

    bool Describes(const ContainerTargetArray& targets) const;
    bool Has(const CString& name) const;
    // As ContainerTargetArray::MakeUniqueTargetName: the name with "*" appended, one at a time, until no
    // target has it.
    CString MakeUnique(const CString& name) const;
    // The target of this name just appended to the group.
    void Added(const CString& name, const ContainerTargetArray& targets);

private:
    const ContainerTargetArray* m_targets;
    unsigned long m_count = 0;
    std::uint64_t m_editCount = 0;
    std::unordered_set<std::string> m_keys;
};
