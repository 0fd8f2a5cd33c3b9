/*
 * Turns a parameter vector into an ellipse, a torus or a transform, and measures how far each
 * point lies from it. Parameters are offsets from a fixed start, so p = 0 gives the start itself.
 * Each residual rebuilds its shape from p and keeps nothing between calls; the tolerances in
 * IsConverged follow the same order as the offsets.
 */
#include "gdtengine/numerics/ShapeModels.h"

#include <cmath>
#include <utility>

namespace GDTAnalysis
{

CEllipse CEllipseLeastSquares::BuildEllipse(const std::vector<double>& p) const
{
    CPoint c = m_start.GetCenter();
    double major = m_start.GetMajorDiameter() + p[3], minor = m_start.GetMinorDiameter() + p[4];
    CUnitVector axis = TurnInPlane(m_start.GetMajorAxis(), p[2]);
    // Past a circle the axes change roles: the same outline, its major axis a quarter turn on.
    if (minor > major) {
        // For example, diameters 10 and 8 with offsets -1 and +2 become 9 and 10, and are swapped
        // to 10 and 9.
        std::swap(major, minor);
        axis = CUnitVector(CVector(m_start.GetNormal()).Cross(axis));
    }
    return CEllipse(CPoint(c.GetX() + p[0], c.GetY() + p[1], c.GetZ()), major, minor, m_start.GetNormal(), axis);
}

double CEllipseLeastSquares::Residual(int index, const std::vector<double>& p)
{
    return BuildEllipse(p).DistanceTo(m_points[static_cast<size_t>(index)]);
}

bool CEllipseLeastSquares::IsConverged(const std::vector<double>& step)
{
    return StepsBelow(step, {1e-6, 1e-6, 1e-10, 1e-6, 1e-6});
}

CTorus CTorusLeastSquares::BuildTorus(const std::vector<double>& p) const
{
    CPoint c = m_start.GetCenter();
    CVector a = m_start.GetAxis();
    // The axis keeps its z component and only x and y take offsets, because a direction has just
    // two degrees of freedom.
    return CTorus(CPoint(c.GetX() + p[0], c.GetY() + p[1], c.GetZ() + p[2]),
                  CVector(a.GetX() + p[3], a.GetY() + p[4], a.GetZ()), m_start.GetMajorRadius() + p[5],
                  m_start.GetMinorRadius() + p[6]);
}

double CTorusLeastSquares::Residual(int index, const std::vector<double>& p)
{
    return BuildTorus(p).DistanceTo(m_points[static_cast<size_t>(index)]);
}

bool CTorusLeastSquares::IsConverged(const std::vector<double>& step)
{
    return StepsBelow(step, {1e-6, 1e-6, 1e-6, 1e-10, 1e-10, 1e-6, 1e-6});
}

CPointToPointLeastSquares::CPointToPointLeastSquares(const CTransform& start, const Points& moving,
                                                     const Points& targets)
    : m_moving(moving), m_targets(targets)
{
    start.GetParameters(m_base[0], m_base[1], m_base[2], m_base[3], m_base[4], m_base[5]);
}

CTransform CPointToPointLeastSquares::BuildTransform(const std::vector<double>& p) const
{
    // The offsets are added to the six start parameters, not composed as a second transform.
    return CTransform(m_base[0] + p[0], m_base[1] + p[1], m_base[2] + p[2], m_base[3] + p[3], m_base[4] + p[4],
                      m_base[5] + p[5]);
}

double CPointToPointLeastSquares::Residual(int index, const std::vector<double>& p)
{
    // Each point gives three residuals, one per coordinate: index 7 is y of point 2. Moving points
    // and targets are paired by index, so each moving point needs a target.
    size_t point = static_cast<size_t>(index / 3);
    CPoint q = m_moving[point].InverseTransform(BuildTransform(p));
    const CPoint& target = m_targets[point];
    switch (index % 3) {
    case 0:
        return q.GetX() - target.GetX();
    case 1:
        return q.GetY() - target.GetY();
    default:
        return q.GetZ() - target.GetZ();
    }
}

bool CPointToPointLeastSquares::IsConverged(const std::vector<double>& step)
{
    return StepsBelow(step, {1e-6, 1e-6, 1e-6, 1e-10, 1e-10, 1e-10});
}

} // namespace GDTAnalysis
