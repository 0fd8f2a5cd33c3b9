#pragma once
#include "document/database/ArrayIndex.h"

// Position of a crib sheet in its collection's crib sheet list.
class CribSheetIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    CribSheetIndex() = default;
    explicit CribSheetIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    CribSheetIndex(const CribSheetIndex&) = default;
    CribSheetIndex& operator=(const CribSheetIndex&) = default;
    ~CribSheetIndex() override = default;
};
