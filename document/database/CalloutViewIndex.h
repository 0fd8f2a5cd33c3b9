#pragma once
#include "document/database/ArrayIndex.h"

// Position of a callout view in its collection's callout list.
class CalloutViewIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    CalloutViewIndex() = default;
    explicit CalloutViewIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    CalloutViewIndex(const CalloutViewIndex&) = default;
    CalloutViewIndex& operator=(const CalloutViewIndex&) = default;
    ~CalloutViewIndex() override = default;
};
