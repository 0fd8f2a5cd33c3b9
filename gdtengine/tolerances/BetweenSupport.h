#pragma once
// What the two features of a distance or angle between hand the evaluation. Geometry kinds:
// 0 planar (the direction is the normal), 1 axial (the axis; a circle its normal), 2 point-like
// (no direction). Side 1 is the measured geometry, any other the nominal one.

#include "gdtengine/model/Point.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/model/Vector.h"

#include <vector>

namespace GDTAnalysis
{

class IGDTAngleBetween;

namespace BetweenKind
{
inline constexpr int Planar = 0;
inline constexpr int Axial = 1;
inline constexpr int PointLike = 2;
} // namespace BetweenKind

// The toleranced feature of a distance between (3023): its point, the points the extreme
// distances are taken at (appended to `points`), kind, direction and half size.
class ISupportGDTDistanceBetween : public ISupportGDT<GDTIds::DistanceBetweenType>
{
public:
    virtual bool GetGeometry(int side, CPoint* point, std::vector<CPoint>& points, int* kind, CUnitVector* direction,
                             double* size) = 0;
};

// The origin feature of a distance between (interface 6).
class ISupportGDTDistanceBetweenOrigin : public CGDTSupports
{
public:
    virtual bool GetOrigin(int side, int* kind, CPoint* point, CUnitVector* direction, double* size) = 0;
};

// The toleranced feature of an angle between (3024).
class ISupportGDTAngleBetween : public ISupportGDT<GDTIds::AngleBetweenType>
{
public:
    virtual bool ComputeAngle(IGDTAngleBetween* tolerance, int side, double* angle) = 0;
    virtual bool GetDirection(int side, int* kind, CUnitVector* direction) = 0;
};

// The origin feature of an angle between (interface 7).
class ISupportGDTAngleBetweenOrigin : public CGDTSupports
{
public:
    virtual bool GetDirection(int side, int* kind, CUnitVector* direction) = 0;
};
} // namespace GDTAnalysis
