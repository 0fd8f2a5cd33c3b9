#pragma once
// Late-bound calls to the SPC chart control: properties are set and methods invoked by number, with
// variant arguments; a method may hand back a sub-object of the control. A member the control does
// not know is ignored and answers an empty variant, so callers test the kind of every answer.
#include "platform/core/CString.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

class ChartDispatch;

using ChartVariant =
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::uint32_t, double, CString, std::shared_ptr<ChartDispatch>>;

class ChartDispatch
{
public:
    virtual ~ChartDispatch() = default;
    virtual void SetProperty(int id, const ChartVariant& value) = 0;
    virtual ChartVariant Invoke(int id, const std::vector<ChartVariant>& args) = 0;
};

// The double that leaves a setting to the control (bit pattern 0x001000001111E1E5).
double ChartAutomaticValue();
bool IsChartAutomaticValue(double value);

// The number a variant holds (any numeric kind or boolean); false for text, objects and empty.
bool ChartVariantNumber(const ChartVariant& value, double& number);
// The sub-object a variant holds, or null.
ChartDispatch* ChartVariantObject(const ChartVariant& value);
