/*
 * Walks the edges of the points' convex hull and keeps the direction of the edge whose farthest
 * vertex lies nearest to its line.
 */
#include "gdtengine/numerics/PlanarStrip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace GDTAnalysis
{

namespace PlanarStripDetail
{
// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a.
double Cross(PlanarPoint o, PlanarPoint a, PlanarPoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

} // namespace PlanarStripDetail

std::optional<PlanarPoint> NarrowestStripDirection(const std::vector<PlanarPoint>& points)
{
    using namespace PlanarStripDetail;
    if (points.size() < 3)
        return std::nullopt;
    const std::vector<PlanarPoint> hull = ConvexHull(points);
    const size_t h = hull.size();
    if (h < 3)
        return std::nullopt;
    // Rotating calipers: for each edge the farthest vertex moves on anticlockwise with it.
    double best = std::numeric_limits<double>::infinity();
    std::optional<PlanarPoint> direction;
    size_t far = 1;
    for (size_t i = 0; i < h; ++i) {
        const PlanarPoint a = hull[i], b = hull[(i + 1) % h];
        while (Cross(a, b, hull[(far + 1) % h]) > Cross(a, b, hull[far]))
            far = (far + 1) % h;
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Twice the area over the base gives the height: on a 4 by 1 rectangle a long edge gives 4
        // / 4 = 1, a short one 4 / 1 = 4.
        const double width = Cross(a, b, hull[far]) / length;
        if (width < best) {
            best = width;
            direction = PlanarPoint{(b.x - a.x) / length, (b.y - a.y) / length};
        }
    }
    return direction;
}

} // namespace GDTAnalysis
