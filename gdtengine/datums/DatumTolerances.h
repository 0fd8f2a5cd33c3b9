#pragma once
// The geometric tolerances of datum reference frames.

namespace GDTAnalysis::DatumTolerances
{
// Directions are parallel within 5 degrees (absolute cosine above cos 5°).
inline constexpr double ParallelCosine = 0.9961946980917455;
// Directions are perpendicular only within about 0.218 degrees (absolute cosine below 1 - cos 5°).
inline constexpr double PerpendicularCosine = 0.003805301908254468;
// Points and lines closer than this coincide.
inline constexpr double SameLocation = 0.001;
// A datum-shift measure or objective at or below this is 0.
inline constexpr double NoExcess = 1e-12;
} // namespace GDTAnalysis::DatumTolerances
