/*
 * Scores trial shapes near a start shape by the width of the zone that the points need about them.
 * Initialise reports how many parameters there are and whether they shift or turn; Evaluate reads
 * them in that same order, as offsets from the start, builds the shape and measures the points
 * against it. For most shapes the score is the greatest distance less the least; the straightness
 * of an axis takes a diameter instead. Getters such as GetPlane and GetCylinder rebuild the shape
 * from the parameters found and place it midway between the extremes. A change to a parameter's
 * position must be made both in Initialise and in the code that builds the shape.
 */
#include "gdtengine/numerics/ZoneObjectives.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/FitSupport.h"
#include "gdtengine/numerics/PlanarCircles.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// The slot moved within its plane: the centre by (x, y), the turn added to the length axis's x
// component (in the slot's own frame the axis keeps its line), length and width increased.
CClosedSlot FlatSlot(const CClosedSlot& start, double x, double y, double turn, double length, double width)
{
    // Only x and y of the centre change, so the slot's plane has to be parallel to the xy plane
    // for the move to stay within it. Length and width are increments: a start length of 20 with
    // 0.5 gives 20.5.
    const CPoint c = start.GetCenter();
    const CVector l = start.GetLengthAxis();
    return CClosedSlot(start.GetShape(), CPoint(c.GetX() + x, c.GetY() + y, c.GetZ()), start.GetNormal(),
                       CUnitVector(l.GetX() + turn, l.GetY(), l.GetZ()), start.GetLength() + length,
                       start.GetWidth() + width);
}
} // namespace

// With unit u at right angles to d and v = d × u, the product u × v gives d back. That order
// matters: exchanging the factors would make zero tilts return the reversed direction.
CrossPair::CrossPair(const CVector& direction) : d(CUnitVector(direction))
{
    u = d.GetPerpendicular();
    v = CUnitVector(d.Cross(u));
}

CVector CrossPair::Tilted(double alpha, double beta) const
{
    return TiltedAcross(u, v, d, alpha, beta);
}

// For a frame with u1 × u2 = n the product expands to n - u1 * alpha - u2 * beta, so zero tilts
// give n and small ones lean it away from u1 and u2. Its length is sqrt(1 + alpha² + beta²): tilts
// 0.3 and 0.4 give about 1.118, so code that needs a unit vector must normalise the result.
CVector TiltedAcross(const CVector& u1, const CVector& u2, const CVector& n, double alpha, double beta)
{
    return (u1 + n * alpha).Cross(u2 + n * beta);
}

CStraightnessAxisObjectiveFunction::CStraightnessAxisObjectiveFunction(const Points& points, const CPoint& start,
                                                                       const CVector& direction, int keepPoint,
                                                                       int keepDirection)
    : CStraightnessAxisObjectiveFunction(CrossPair(direction), points, start, keepPoint, keepDirection)
{
}

// All three directions come from one CrossPair, so the shifts run square to the start direction
// and the tilts start exactly from it.
CStraightnessAxisObjectiveFunction::CStraightnessAxisObjectiveFunction(const CrossPair& frame, const Points& points,
                                                                       const CPoint& start, int keepPoint,
                                                                       int keepDirection)
    : m_u1(frame.u), m_u2(frame.v), m_scan(points), m_start(start), m_n(frame.d), m_keepPoint(keepPoint != 0),
      m_keepDirection(keepDirection != 0)
{
}

void CStraightnessAxisObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    if (!m_keepPoint)
        kinds.insert(kinds.end(), {TranslationKind, TranslationKind});
    if (!m_keepDirection)
        kinds.insert(kinds.end(), {RotationKind, RotationKind});
    // Must equal the number of kinds pushed above: 4 when all is free, 2 when the point or the
    // direction is kept, 0 when both are.
    count = (m_keepPoint ? 0 : 2) + (m_keepDirection ? 0 : 2);
}

CLine CStraightnessAxisObjectiveFunction::Line(const double* p) const
{
    CPoint point = m_start;
    if (!m_keepPoint) {
        point = point + m_u1 * p[0] + m_u2 * p[1];
        // Steps past the shifts so that the tilts are p[0] and p[1] below whether or not the point
        // is kept.
        p += 2;
    }
    CVector direction = m_keepDirection ? m_n : TiltedAcross(m_u1, m_u2, m_n, p[0], p[1]);
    return CLine(point, direction);
}

double CStraightnessAxisObjectiveFunction::Evaluate(const double* p)
{
    // Without points there is no distance to take, and the result is a large negative value, not a
    // zone of width 0.
    if (m_scan.GetPoints().empty())
        return -HugeValue;
    // The zone is a cylinder about the line, so its width is twice the largest distance: a
    // farthest point at 0.03 gives 0.06. The least distance plays no part.
    return 2.0 * std::max(0.0, m_scan.Extremes(Line(p)).high);
}

void CStraightnessObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    kinds.push_back(RotationKind);
    count = 1;
}

// The double product leaves the part of m_zone at right angles to the tilted line. For zone (0, 0,
// 1) and line (1, 0, 1) the inner product is (0, 1, 0) and the outer one (-1, 0, 1), then
// normalised. A line parallel to m_zone has no such part, which Evaluate answers with HugeValue.
CUnitVector CStraightnessObjectiveFunction::Across(const CVector& tilted) const
{
    return CUnitVector(tilted.Cross(CUnitVector(m_zone.Cross(tilted))));
}

double CStraightnessObjectiveFunction::Evaluate(const double* p)
{
    // The single parameter leans the line towards m_zone; for perpendicular unit vectors it is the
    // tangent of the angle, so 0.01 is about 0.01 radians.
    const CUnitVector n = Across(m_line + m_zone * p[0]);
    if (!n.IsValid())
        return HugeValue;
    return m_heights.Extremes(n).Spread();
}

CLine CStraightnessObjectiveFunction::GetLine(const std::vector<double>& p) const
{
    // Repeats the construction in Across step by step, because s is needed again below as the
    // normal of the second plane.
    const CUnitVector t(m_line + m_zone * p[0]);
    const CUnitVector s(m_zone.Cross(t));
    const CVector n = CUnitVector(t.Cross(s));
    const auto [low, high] = m_heights.GetPoints().Heights(n);
    // Has to come before the read of the first point below.
    if (m_heights.GetPoints().empty())
        return CLine();
    const CPlane middle(CPoint() + n * ((low + high) / 2.0), n);
    // The middle plane fixes the line's height in the zone direction, and the plane through the
    // first point with normal s fixes it sideways. Both normals are square to t, so the line runs
    // along t.
    const std::vector<CLine> lines = IntersectPlanes(middle, CPlane(m_heights.GetPoints()[0], s));
    return lines.empty() ? CLine() : lines.front();
}

void CFlatnessObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    kinds.insert(kinds.end(), {RotationKind, RotationKind});
    count = 2;
}

double CFlatnessObjectiveFunction::Evaluate(const double* p)
{
    CUnitVector m(TiltedAcross(m_u1, m_u2, m_n, p[0], p[1]));
    if (!m.IsValid())
        return HugeValue;
    // Height differences do not depend on an origin, so the plane needs no offset parameter;
    // GetPlane works the offset out afterwards.
    return m_heights.Extremes(m).Spread();
}

CPlane CFlatnessObjectiveFunction::GetPlane(const std::vector<double>& p) const
{
    CVector m = CUnitVector(TiltedAcross(m_u1, m_u2, m_n, p[0], p[1]));
    const auto [low, high] = m_heights.GetPoints().Heights(m);
    // Halfway between the outermost heights: 2 and 6 put the plane at 4 along m from the origin,
    // with the points within 2 on either side.
    return CPlane(CPoint() + m * ((low + high) / 2.0), m);
}

void CSphereMinimumSeparationObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, TranslationKind});
    count = 3;
}

double CSphereMinimumSeparationObjectiveFunction::Evaluate(const double* p)
{
    CPoint c = m_start + CVector(p[0], p[1], p[2]);
    // The radius is not a parameter, since changing it would shift all distances alike and leave
    // their spread as it is.
    return m_points.PointDistances(c).Spread();
}

CSphere CSphereMinimumSeparationObjectiveFunction::GetSphere(const std::vector<double>& p) const
{
    CPoint c = m_start + CVector(p[0], p[1], p[2]);
    const auto [low, high] = m_points.PointDistances(c);
    // The mean of the extremes halves the deviation: distances 9.98 and 10.04 give radius 10.01
    // with 0.03 on each side.
    return CSphere(c, (low + high) / 2.0);
}

void CCylindricityObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind});
    if (!m_keepAxis)
        kinds.insert(kinds.end(), {RotationKind, RotationKind});
    count = m_keepAxis ? 2 : 4;
}

CLine CCylindricityObjectiveFunction::Axis(const double* p) const
{
    // Shifts run along m_u1 and m_u2 only, as sliding the point along the axis would give the same
    // line. They are always free here, so the tilts stay at p[2] and p[3].
    CPoint point = m_start + m_u1 * p[0] + m_u2 * p[1];
    return CLine(point, m_keepAxis ? m_n : TiltedAcross(m_u1, m_u2, m_n, p[2], p[3]));
}

double CCylindricityObjectiveFunction::Evaluate(const double* p)
{
    return m_scan.Extremes(Axis(p)).Spread();
}

CCylinder CCylindricityObjectiveFunction::GetCylinder(const std::vector<double>& p) const
{
    const CLine axis = Axis(p.data());
    // Measured about the same axis that Evaluate builds, so high - low is the zone and the middle
    // radius splits it evenly.
    const auto [low, high] = m_scan.GetPoints().LineDistances(axis);
    return CCylinder(axis.GetPoint(), axis.GetDirection(), (low + high) / 2.0);
}

CConeMinimumSeparationObjectiveFunction::CConeMinimumSeparationObjectiveFunction(const Points& points,
                                                                                 const CPoint& vertex,
                                                                                 const CVector& axis, double angle,
                                                                                 bool keepAngle, bool keepAxis,
                                                                                 bool keepVertex)
    : CConeMinimumSeparationObjectiveFunction(CrossPair(axis), points, vertex, axis, angle, keepAngle, keepAxis,
                                              keepVertex)
{
}

CConeMinimumSeparationObjectiveFunction::CConeMinimumSeparationObjectiveFunction(const CrossPair& frame,
                                                                                 const Points& points,
                                                                                 const CPoint& vertex,
                                                                                 const CVector& axis, double angle,
                                                                                 bool keepAngle, bool keepAxis,
                                                                                 bool keepVertex)
    : m_u(frame.u), m_w(frame.v), m_points(points), m_vertex(vertex), m_axis(axis), m_angle(angle),
      m_keepAngle(keepAngle), m_keepAxis(keepAxis), m_keepVertex(keepVertex)
{
}

void CConeMinimumSeparationObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    if (!m_keepVertex)
        kinds.insert(kinds.end(), {TranslationKind, TranslationKind, TranslationKind});
    // The angle is announced with the translation kind although it is an angle; it sits between
    // the vertex and the tilts, as Cone reads it.
    if (!m_keepAngle)
        kinds.push_back(TranslationKind);
    if (!m_keepAxis)
        kinds.insert(kinds.end(), {RotationKind, RotationKind});
    count = (m_keepVertex ? 0 : 3) + (m_keepAngle ? 0 : 1) + (m_keepAxis ? 0 : 2);
}

CCone CConeMinimumSeparationObjectiveFunction::Cone(const double* p) const
{
    CPoint vertex = m_vertex;
    if (!m_keepVertex) {
        vertex = vertex + CVector(p[0], p[1], p[2]);
        // This and the increment for the angle advance p only past parameters that are free, so
        // the tilts are found at p[0] and p[1] in every combination.
        p += 3;
    }
    double angle = m_angle;
    if (!m_keepAngle)
        angle += *p++;
    // The axis is u × w, each tilted towards the start axis unless it is kept.
    const CVector axis = m_keepAxis ? m_u.Cross(m_w)
                                    : CVector(CUnitVector(m_u + m_axis * p[0])).Cross(CUnitVector(m_w + m_axis * p[1]));
    return CCone(vertex, CUnitVector(axis), angle);
}

double CConeMinimumSeparationObjectiveFunction::Evaluate(const double* p)
{
    const CCone cone = Cone(p);
    const CLine axis(cone.GetVertex(), cone.GetAxis());
    // Without a usable axis no distance can be formed, so the trial scores a very large value.
    if (!axis.IsValid())
        return HugeValue;
    // Each point's foot on the axis, then its distance from the point less the cone's radius there.
    const double half = cone.GetAngle() / 2.0, slope = std::tan(half), across = std::cos(half);
    const double ox = axis.GetPointX(), oy = axis.GetPointY(), oz = axis.GetPointZ();
    const double ux = axis.GetDirectionX(), uy = axis.GetDirectionY(), uz = axis.GetDirectionZ();
    const CPoint vertex = cone.GetVertex();
    const double vx = vertex.GetX(), vy = vertex.GetY(), vz = vertex.GetZ();
    return m_points
        .Extremes([&](double x, double y, double z) {
            // The projection is a length along the axis only because the direction is a unit
            // vector.
            const double t = (x - ox) * ux + (y - oy) * uy + (z - oz) * uz;
            const double fx = ox + ux * t, fy = oy + uy * t, fz = oz + uz * t;
            const double qx = x - fx, qy = y - fy, qz = z - fz, wx = vx - fx, wy = vy - fy, wz = vz - fz;
            // The gap at right angles to the axis, times the cosine of the half angle, is the gap
            // at right angles to the cone's surface. With a half angle of 45 degrees, a point 3
            // from the axis whose foot is 2 from the vertex gives (3 - 2) * 0.707 = 0.707.
            return (std::sqrt(qx * qx + qy * qy + qz * qz) - slope * std::sqrt(wx * wx + wy * wy + wz * wz)) * across;
        })
        .Spread();
}

void CCircularityObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind});
    count = 2;
}

double CCircularityObjectiveFunction::Evaluate(const double* p)
{
    // Distances are taken from the line through the centre along the normal, so a point's height
    // out of the plane does not count.
    return m_scan.Extremes(CLine(m_start.GetCenter() + m_u1 * p[0] + m_u2 * p[1], Normal())).Spread();
}

CCircle CCircularityObjectiveFunction::GetCircle(const std::vector<double>& p) const
{
    CPoint centre = m_start.GetCenter() + m_u1 * p[0] + m_u2 * p[1];
    const CVector normal = Normal();
    const auto [low, high] = m_scan.GetPoints().LineDistances(CLine(centre, normal));
    return CCircle(centre, normal, (low + high) / 2.0);
}

// Improves on p by solving the planar problem directly instead of searching: the points are
// flattened onto m_u1 and m_u2 and the centre of the narrowest annulus is asked for. Returns
// nothing when no such centre is found, leaving the caller with p.
std::optional<std::vector<double>> CCircularityObjectiveFunction::Exact(const std::vector<double>& p) const
{
    const CPoint centre = m_start.GetCenter() + m_u1 * p[0] + m_u2 * p[1];
    const PackedPoints& points = m_scan.GetPoints();
    std::vector<PlanarPoint> planar;
    planar.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Offsets start at the centre that p describes, so the answer is a correction to p and not
        // a new position.
        const CVector offset(centre, points[i]);
        planar.push_back({offset.Dot(m_u1), offset.Dot(m_u2)});
    }
    const std::optional<PlanarPoint> best = NarrowestAnnulusCentre(planar, {});
    if (!best)
        return std::nullopt;
    // Added back in the same two directions: p = (0.2, 0) with a best centre of (0.05, -0.1) gives
    // (0.25, -0.1).
    return std::vector<double>{p[0] + best->x, p[1] + best->y};
}

void CClosedSlotMinimumSeparationObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    // In the order FlatSlot takes them: centre x and y, turn, length, width.
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, RotationKind, TranslationKind, TranslationKind});
    count = 5;
}

CClosedSlot CClosedSlotMinimumSeparationObjectiveFunction::Slot(const double* p) const
{
    return FlatSlot(m_start, p[0], p[1], p[2], p[3], p[4]);
}

double CClosedSlotMinimumSeparationObjectiveFunction::Evaluate(const double* p)
{
    CClosedSlot slot = Slot(p);
    return m_points.Extremes([&](double x, double y, double z) { return slot.DistanceTo(CPoint(x, y, z)); }).Spread();
}

void CClosedSlot3DMinimumSeparationObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    // The two tilts of the normal come before the turn, so the turn is p[4] here where the flat
    // slot has it at p[2].
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, RotationKind, RotationKind, RotationKind,
                               TranslationKind, TranslationKind});
    count = 7;
}

CClosedSlot CClosedSlot3DMinimumSeparationObjectiveFunction::Slot(const double* p) const
{
    // The normal tilts towards the length axis by p2 and across it by p3; the turned length axis
    // is laid back into the tilted plane.
    const CVector start = m_start.GetNormal(), along = m_start.GetLengthAxis();
    const CUnitVector normal(start + along * p[2] + CVector(CUnitVector(start.Cross(along))) * p[3]);
    // Still in the untilted plane: centre, sizes and turned axis are taken from it, while its
    // normal is replaced below.
    const CClosedSlot flat = FlatSlot(m_start, p[0], p[1], p[4], p[5], p[6]);
    const CVector turned = flat.GetLengthAxis();
    // Subtracts the part of the turned axis that points along the tilted normal, so the two are
    // perpendicular again. For normal (0, 0, 1) and an axis (1, 0, 0.1) this leaves (1, 0, 0).
    const CUnitVector axis(turned - CVector(normal) * CVector(normal).Dot(turned));
    return CClosedSlot(flat.GetShape(), flat.GetCenter(), normal, axis, flat.GetLength(), flat.GetWidth());
}

double CClosedSlot3DMinimumSeparationObjectiveFunction::Evaluate(const double* p)
{
    CClosedSlot slot = Slot(p);
    return m_points.Extremes([&](double x, double y, double z) { return slot.DistanceTo(CPoint(x, y, z)); }).Spread();
}

void CEllipseMinimumSeparationObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, RotationKind, TranslationKind, TranslationKind});
    count = 5;
}

CEllipse CEllipseMinimumSeparationObjectiveFunction::Ellipse(const double* p) const
{
    // As the slot's, the axis offset is added to the major axis's x component.
    const CPoint c = m_start.GetCenter();
    const CVector m = m_start.GetMajorAxis();
    // The size offsets apply to diameters, so p[3] = 0.2 lengthens the major semi-axis by 0.1.
    return CEllipse(CPoint(c.GetX() + p[0], c.GetY() + p[1], c.GetZ()), m_start.GetMajorDiameter() + p[3],
                    m_start.GetMinorDiameter() + p[4], m_start.GetNormal(),
                    CUnitVector(m.GetX() + p[2], m.GetY(), m.GetZ()));
}

double CEllipseMinimumSeparationObjectiveFunction::Evaluate(const double* p)
{
    CEllipse ellipse = Ellipse(p);
    // Tested before the scan, so an ellipse that is not valid gets a very large score and no point
    // is measured against it.
    if (!ellipse.IsValid())
        return HugeValue;
    return m_points.Extremes([&](double x, double y, double z) { return ellipse.DistanceTo(CPoint(x, y, z)); })
        .Spread();
}

void CTorusMinimumSeparationObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, TranslationKind, RotationKind, RotationKind,
                               TranslationKind, TranslationKind});
    count = 7;
}

CTorus CTorusMinimumSeparationObjectiveFunction::Torus(const double* p) const
{
    CPoint c = m_start.GetCenter();
    CVector a = m_start.GetAxis();
    // The centre moves in all three coordinates, but the tilts change only x and y of the axis.
    // CTorus normalises the sum: (0, 0, 1) with p[3] = 0.1 becomes about (0.0995, 0, 0.995).
    return CTorus(CPoint(c.GetX() + p[0], c.GetY() + p[1], c.GetZ() + p[2]),
                  CVector(a.GetX() + p[3], a.GetY() + p[4], a.GetZ()), m_start.GetMajorRadius() + p[5],
                  m_start.GetMinorRadius() + p[6]);
}

double CTorusMinimumSeparationObjectiveFunction::Evaluate(const double* p)
{
    CTorus torus = Torus(p);
    // DistanceTo is signed, so points inside and outside the tube widen the spread together: -0.02
    // and 0.03 give 0.05.
    return m_points.Extremes([&](double x, double y, double z) { return torus.DistanceTo(CPoint(x, y, z)); }).Spread();
}

} // namespace GDTAnalysis
