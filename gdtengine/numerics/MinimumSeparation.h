#pragma once

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/model/Slots.h"
#include "gdtengine/numerics/Statistics.h"
#include "gdtengine/numerics/Torus.h"

namespace GDTAnalysis
{

// Minimum-zone fits: the shape whose zone of the smallest width holds every point.
class CMinimumSeparation : public CStatistics
{
public:
    CMinimumSeparation() = default;

    bool FitLine(const Points& points, CLine& line, bool keepPoint, bool keepDirection);
    bool FitPlane(const Points& points, CPlane& plane, CVector& direction, bool keepNormal);
    bool FitPlane(const Points& points, CPlane& plane, bool keepNormal);
    bool FitSphere(const Points& points, CSphere& sphere, bool keepRadius, bool keepCentre);
    bool FitCylinder(const Points& points, const CVector& startAxis, CCylinder& cylinder, bool keepRadius,
                     bool keepAxis);
    bool FitCylinder(const Points& points, CCylinder& cylinder);
    bool FitCone(const Points& points, const CCone& start, CCone& cone, bool keepAngle, bool keepAxis,
                 bool keepVertex);
    bool FitCone(const Points& points, CCone& cone);
    bool FitCircle(const Points& points, CCircle& circle, bool keepRadius, bool keepCentre);
    bool FitClosedSlot(const Points& points, const CClosedSlot& start, CClosedSlot& slot);
    bool FitClosedSlot3D(const Points& points, const CClosedSlot& start, CClosedSlot& slot);
    bool FitEllipse(const Points& points, CEllipse& ellipse);
    bool FitTorus(const Points& points, const CTorus& start, CTorus& torus);

};

} // namespace GDTAnalysis
