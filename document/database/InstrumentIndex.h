#pragma once
#include "document/database/ArrayIndex.h"

// Position of an instrument in its collection's instrument list.
class InstrumentIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    InstrumentIndex() = default;
    explicit InstrumentIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    InstrumentIndex(const InstrumentIndex&) = default;
    InstrumentIndex& operator=(const InstrumentIndex&) = default;
    ~InstrumentIndex() override = default;
};
