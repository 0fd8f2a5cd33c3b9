#pragma once
#include "document/database/ArrayIndex.h"

// Position of a chart in its collection's chart list.
class ChartIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    ChartIndex() = default;
    explicit ChartIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    ChartIndex(const ChartIndex&) = default;
    ChartIndex& operator=(const ChartIndex&) = default;
    ~ChartIndex() override = default;
};
