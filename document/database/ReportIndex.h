#pragma once
#include "document/database/ArrayIndex.h"

// Position of a report item in its collection's report item list.
class ReportIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    ReportIndex() = default;
    explicit ReportIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    ReportIndex(const ReportIndex&) = default;
    ReportIndex& operator=(const ReportIndex&) = default;
    ~ReportIndex() override = default;
};
