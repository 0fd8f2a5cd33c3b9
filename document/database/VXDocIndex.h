#pragma once
#include "document/database/ArrayIndex.h"

// Position of an embedded document in its collection's document list.
class VXDocIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    VXDocIndex() = default;
    explicit VXDocIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    VXDocIndex(const VXDocIndex&) = default;
    VXDocIndex& operator=(const VXDocIndex&) = default;
    ~VXDocIndex() override = default;
};
