#pragma once
#include "document/database/ArrayIndex.h"

// Position of a measurement in its instrument's measurement list.
class MeasurementIndex : public ArrayIndex
{
public:
    using ArrayIndex::ArrayIndex;
    MeasurementIndex() = default;
    explicit MeasurementIndex(const ArrayIndex& other) : ArrayIndex(other) {}
    using ArrayIndex::operator=;
    MeasurementIndex(const MeasurementIndex&) = default;
    MeasurementIndex& operator=(const MeasurementIndex&) = default;
    ~MeasurementIndex() override = default;
};
