#pragma once

namespace GDTAnalysis
{
// A feature's iterative solve ends when its changes fall below this.
inline constexpr double ConvergedWithin = 1e-10;
} // namespace GDTAnalysis
