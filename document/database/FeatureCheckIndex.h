#pragma once
#include "document/database/ArrayIndex.h"

// Position of a feature check in its collection's feature check list.
class FeatureCheckIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    FeatureCheckIndex() = default;
    explicit FeatureCheckIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    FeatureCheckIndex(const FeatureCheckIndex&) = default;
    FeatureCheckIndex& operator=(const FeatureCheckIndex&) = default;
    ~FeatureCheckIndex() override = default;
};
