#include "gdtengine/numerics/PlanarStrip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace GDTAnalysis
{

namespace PlanarStripDetail
{
double Cross(PlanarPoint o, PlanarPoint a, PlanarPoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull, anticlockwise, by the monotone chain.
std::vector<PlanarPoint> Hull(std::vector<PlanarPoint> p)
{
    std::sort(p.begin(), p.end(), [](PlanarPoint a, PlanarPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<PlanarPoint> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0)
            --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0.0)
            --k;
        hull[k++] = p[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}
} // namespace PlanarStripDetail

std::optional<PlanarPoint> NarrowestStripDirection(const std::vector<PlanarPoint>& points)
{
    using namespace PlanarStripDetail;
    if (points.size() < 3)
        return std::nullopt;
    const std::vector<PlanarPoint> hull = Hull(points);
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
        const double width = Cross(a, b, hull[far]) / length;
        if (width < best) {
            best = width;
            direction = PlanarPoint{(b.x - a.x) / length, (b.y - a.y) / length};
        }
    }
    return direction;
}

} // namespace GDTAnalysis
