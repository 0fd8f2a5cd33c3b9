#pragma once
#include "document/database/ArrayIndex.h"

// Position of an object in its collection's object list; also the group part of a point or vector reference.
class BlobIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    BlobIndex() = default;
    explicit BlobIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    BlobIndex(const BlobIndex&) = default;
    BlobIndex& operator=(const BlobIndex&) = default;
    ~BlobIndex() override = default;
};
