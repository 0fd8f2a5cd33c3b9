#pragma once
#include "document/database/ArrayIndex.h"

// Position of a point in its point group.
class TargetIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    TargetIndex() = default;
    explicit TargetIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    TargetIndex(const TargetIndex&) = default;
    TargetIndex& operator=(const TargetIndex&) = default;
    ~TargetIndex() override = default;
};
