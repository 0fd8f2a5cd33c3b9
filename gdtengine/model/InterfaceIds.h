#pragma once

// Integer identifiers through which engine objects answer QueryInterface, and their type ids.
namespace GDTIds
{
constexpr int Object = 0;
constexpr int MeasurePoints = 1;
constexpr int Prismatic = 2;
constexpr int ConstructPoints = 3;
constexpr int SubFeatures = 4;
constexpr int FeatureOfSize = 5;
constexpr int DistanceBetweenOrigin = 6;
constexpr int AngleBetweenOrigin = 7;
constexpr int ProjectionPlane = 8;
constexpr int DatumEvaluator = 100;
constexpr int SimultaneousEvaluation = 201;
constexpr int DatumPlane = 300;
constexpr int DatumLine = 301;
constexpr int DatumPoint = 302;
constexpr int DatumPattern = 303;
constexpr int DatumOther = 304;
constexpr int Part = 400;
constexpr int Annotation = 500;
constexpr int SizeTolerance = 501;
constexpr int DimensionTolerance = 502;
constexpr int WithDatums = 503;
constexpr int Orientation = 504;
constexpr int Profile = 505;
constexpr int Feature = 600;
constexpr int PointReducible = 601;
constexpr int LineReducible = 602;
constexpr int PlaneReducible = 603;
constexpr int SimplePoint = 604;
constexpr int SimpleCone = 605;
constexpr int SimplePlane = 606;
constexpr int SimpleCylinder = 608;
constexpr int SimpleSphere = 609;
constexpr int SimpleCircle = 610;
constexpr int SimpleEllipse = 611;
constexpr int SimpleClosedSlot = 612;

// Feature types.
constexpr int PlaneType = 1000;
constexpr int CylinderType = 1001;
constexpr int PatternType = 1002;
constexpr int SphereType = 1003;
constexpr int OpenSlotType = 1004;
constexpr int ConeType = 1005;
constexpr int CircleType = 1006;
constexpr int PointType = 1007;
constexpr int SurfaceType = 1010;
constexpr int SlotType = 1012;
constexpr int CompoundType = 1052;
constexpr int FilletType = 1053;
constexpr int ExtrudeType = 1058;
constexpr int NotchType = 1059;
constexpr int CompoundNotchType = 1062;
constexpr int CompoundClosedSlot3DType = 1063;

// Tolerance types run from 2000 (flatness) to 2034; a kind's support interface is 1000 above it.
constexpr int FlatnessType = 2000;
constexpr int CylindricityType = 2001;
constexpr int DiameterType = 2002;
constexpr int RadiusType = 2003;
constexpr int WidthType = 2004;
constexpr int LengthType = 2005;
constexpr int DatumType = 2006;
constexpr int PositionType = 2007;
constexpr int CompositePositionType = 2008;
constexpr int AngularityType = 2009;
constexpr int PerpendicularityType = 2010;
constexpr int ParallelismType = 2011;
constexpr int StraightnessType = 2012;
constexpr int CircularityType = 2013;
constexpr int CircularRunoutType = 2014;
constexpr int TotalRunoutType = 2015;
constexpr int ConcentricityType = 2016;
constexpr int SymmetryType = 2017;
constexpr int SurfaceProfileType = 2018;
constexpr int LineProfileType = 2019;
constexpr int CompositeSurfaceProfileType = 2020;
constexpr int CompositeLineProfileType = 2021;
constexpr int CorTolType = 2022;
constexpr int DistanceBetweenType = 2023;
constexpr int AngleBetweenType = 2024;
constexpr int ConeAngleType = 2025;
constexpr int CounterBoreType = 2026;
constexpr int CounterSinkAngleType = 2027;
constexpr int CounterSinkDiameterType = 2028;
constexpr int DepthType = 2029;
constexpr int ChamferDimensionType = 2030;
constexpr int CompositeDistanceBetweenType = 2031;
constexpr int SurfaceFinishType = 2032;
constexpr int PatternAngleBetweenType = 2033;
constexpr int TangencyConstraintType = 2034;

constexpr int SupportOffset = 1000;
constexpr int SupportFor(int toleranceType) { return toleranceType + SupportOffset; }
} // namespace GDTIds
