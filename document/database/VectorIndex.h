#pragma once
#include "document/database/ArrayIndex.h"

// Position of a vector in its vector group.
class VectorIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    VectorIndex() = default;
    explicit VectorIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    VectorIndex(const VectorIndex&) = default;
    VectorIndex& operator=(const VectorIndex&) = default;
    ~VectorIndex() override = default;
};
