#pragma once
#include "document/database/ArrayIndex.h"

// Position of a designed report in its collection's dynamic report list.
class VXDynamicReportIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    VXDynamicReportIndex() = default;
    explicit VXDynamicReportIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    VXDynamicReportIndex(const VXDynamicReportIndex&) = default;
    VXDynamicReportIndex& operator=(const VXDynamicReportIndex&) = default;
    ~VXDynamicReportIndex() override = default;
};
