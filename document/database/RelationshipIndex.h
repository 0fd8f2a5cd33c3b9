#pragma once
#include "document/database/ArrayIndex.h"

// Position of a relationship in its collection's relationship list.
class RelationshipIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    RelationshipIndex() = default;
    explicit RelationshipIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    RelationshipIndex(const RelationshipIndex&) = default;
    RelationshipIndex& operator=(const RelationshipIndex&) = default;
    ~RelationshipIndex() override = default;
};
