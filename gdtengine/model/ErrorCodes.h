#pragma once
// The codes of the engine's messages that more than one of its files reports.

namespace GDTAnalysis::ErrorCodes
{

inline constexpr int NoSolution = 3;
inline constexpr int InvalidPointDistributionForTolerance = 4;
inline constexpr int InvalidNumberOfPointsForTolerance = 5;
inline constexpr int InvalidPointDistribution = 6;
inline constexpr int InvalidNumberOfPoints = 7;
inline constexpr int NoNominalDefinition = 9;
inline constexpr int FeatureNotEvaluated = 10;
inline constexpr int DimensionValuesUndefined = 19;
inline constexpr int NotAFeatureOfSize = 20;
inline constexpr int ProfileIncompleteDefinition = 27;
inline constexpr int StraightnessNeedsDirection = 62;
inline constexpr int StraightnessMaterialCondition = 63;
inline constexpr int OnlySurfaceStraightness = 64;
inline constexpr int IncompleteFlatnessPerUnitArea = 75;
inline constexpr int IncompleteStraightnessPerUnitLength = 76;
inline constexpr int NoZoneDirection = 85;
inline constexpr int NoToleranceValues = 91;
inline constexpr int NoNominalForTolerance = 105;
inline constexpr int NoReferenceFeature = 106;
inline constexpr int MaxToleranceWithoutBonus = 111;
inline constexpr int NoToleranceFeature = 121;
inline constexpr int NotACircularPattern = 134;
inline constexpr int RunoutIncompleteDefinition = 139;
inline constexpr int NotOnDatumPlane = 142;
inline constexpr int SymmetryIncompleteDefinition = 143;

} // namespace GDTAnalysis::ErrorCodes
