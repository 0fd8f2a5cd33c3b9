/*
 * Defines the marker for automatic settings and reads numbers or sub-objects out of variants.
 */
#include "reports/charts/spc/ChartDispatch.h"

#include <bit>

double ChartAutomaticValue()
{
    return std::bit_cast<double>(std::uint64_t(0x001000001111E1E5ull));
}

bool IsChartAutomaticValue(double value)
{
    // Comparing bits means that only the exact marker matches, not a number close to it.
    return std::bit_cast<std::uint64_t>(value) == 0x001000001111E1E5ull;
}

bool ChartVariantNumber(const ChartVariant& value, double& number)
{
    return std::visit(
        [&number](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
                number = double(held);
                return true;
            } else {
                // number stays untouched here, so a caller can preset its fallback, as SpcNumber
                // does.
                return false;
            }
        },
        value);
}

ChartDispatch* ChartVariantObject(const ChartVariant& value)
{
    const auto* object = std::get_if<std::shared_ptr<ChartDispatch>>(&value);
    return object ? object->get() : nullptr;
}
