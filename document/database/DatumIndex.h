#pragma once
#include "document/database/ArrayIndex.h"

// Position of a GD&T datum in its collection's datum list.
class DatumIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    DatumIndex() = default;
    explicit DatumIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    DatumIndex(const DatumIndex&) = default;
    DatumIndex& operator=(const DatumIndex&) = default;
    ~DatumIndex() override = default;
};
