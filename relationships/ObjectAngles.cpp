// CTDoc: the angles between two objects' directions and between a line and a plane, in degrees.
#include "document/CTDoc.h"

#include "objects/Blob.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "olmarek/MathHelpers.h"

#include <cmath>

double CTDoc::AngleBetweenDirections(Blob& first, Blob& second)
{
    Vector a, b;
    first.GetDirection(a);
    second.GetDirection(b);
    return a.AngleBetween(b);
}

double CTDoc::LineToPlaneAngle(const Line& line, const Plane& plane, const double* nominal)
{
    Vector begin, end;
    line.GetEndPoints(begin, end);
    const double rise = std::fabs(plane.SignedDistance(end) - plane.SignedDistance(begin));
    const double run = plane.ProjectPoint(begin).Distance(plane.ProjectPoint(end));
    const double angle = std::atan2(rise, run) / DTR;
    return nominal ? angle - *nominal : angle;
}
