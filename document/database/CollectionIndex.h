#pragma once
#include "document/database/ArrayIndex.h"

// Position of a collection in the object database.
class CollectionIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    CollectionIndex() = default;
    explicit CollectionIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    CollectionIndex(const CollectionIndex&) = default;
    CollectionIndex& operator=(const CollectionIndex&) = default;
    ~CollectionIndex() override = default;
};
