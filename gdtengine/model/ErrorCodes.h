#pragma once
// The codes of the engine's messages that more than one of its files reports.

namespace GDTAnalysis::ErrorCodes
{

inline constexpr int InvalidPointDistribution = 6;
inline constexpr int InvalidNumberOfPoints = 7;
inline constexpr int NoToleranceFeature = 121;

} // namespace GDTAnalysis::ErrorCodes
