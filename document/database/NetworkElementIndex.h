#pragma once
#include "document/database/ArrayIndex.h"

// Position of an element of an instrument network.
class NetworkElementIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    NetworkElementIndex() = default;
    explicit NetworkElementIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    NetworkElementIndex(const NetworkElementIndex&) = default;
    NetworkElementIndex& operator=(const NetworkElementIndex&) = default;
    ~NetworkElementIndex() override = default;
};
