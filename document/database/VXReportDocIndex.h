#pragma once
#include "document/database/ArrayIndex.h"

// Position of a report document in its collection's report list.
class VXReportDocIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    VXReportDocIndex() = default;
    explicit VXReportDocIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    VXReportDocIndex(const VXReportDocIndex&) = default;
    VXReportDocIndex& operator=(const VXReportDocIndex&) = default;
    ~VXReportDocIndex() override = default;
};
