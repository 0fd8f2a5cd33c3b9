#pragma once
// Exact extreme circles of points in a plane, in the plane's own coordinates.

#include <optional>
#include <vector>

namespace GDTAnalysis
{

struct PlanarPoint {
    double x = 0.0, y = 0.0;
};

struct PlanarCircle {
    PlanarPoint centre;
    double radius = 0.0;
};

// The convex hull, anticlockwise, without collinear vertices.
std::vector<PlanarPoint> ConvexHull(std::vector<PlanarPoint> points);

// The smallest circle that holds every point: two points on a diameter or three on the circle.
// The radius is the largest distance from the centre found. Nothing without points.
std::optional<PlanarCircle> SmallestEnclosingCircle(const std::vector<PlanarPoint>& points);

// The centre of the narrowest annulus that holds every point, reached from the annulus centred at
// `start`: the spread of the distances linearised about a centre is a linear program, chained from
// centre to centre until its contacts repeat; the four contacts (two on each circle, or three on one
// and one on the other) then give the centre in closed form. Nothing with fewer than three points
// or when the points span no circle.
std::optional<PlanarPoint> NarrowestAnnulusCentre(const std::vector<PlanarPoint>& points, PlanarPoint start);

} // namespace GDTAnalysis
