/*
 * Solve averages a start point and then lets the SystemSolver base iterate on X, Y and Z.
 * ComputeResiduals and Jacobian fill the same rows, so both must walk the rays in the same order
 * and use the two or three rows per ray that CountResiduals counted. ComputeResiduals also writes
 * the trial point back to the owner.
 */
#include "fitting/WhereIsThePoint.h"

#include "document/CTDoc.h"
#include "olmarek/OptimizationParameters.h"

#include <cmath>
#include <numbers>

namespace
{

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The weights of the job, or 1 without a job.
void Weights(const CTDoc* document, double& angle, double& distance)
{
    const OptimizationParameters* parameters = document ? &document->m_optimizationParameters : nullptr;
    angle = parameters ? parameters->m_angleWeight : 1.0;
    distance = parameters ? parameters->m_distanceWeight : 1.0;
}

} // namespace

void PointSystem::ComputeResiduals(double* residuals)
{
    const Vector point(m_parameters[0], m_parameters[1], m_parameters[2]);
    m_owner.SetPoint(point);
    double wa, wd;
    Weights(m_owner.GetDocument(), wa, wd);
    int k = 0;
    for (const auto& ray : m_owner.GetRays()) {
        const Vector b = point - ray->GetOrigin();
        const double d = b.Length();
        const Vector& direction = ray->GetNormal();
        // A point lying on the ray's origin has no direction of its own; the observed direction
        // stands in, which avoids dividing by zero.
        const Vector u = d > 0.0 ? b / d : direction;
        Vector observed, computed;
        direction.XYZtoRTP(observed);
        u.XYZtoRTP(computed);
        Vector axis;
        const double horizontal = Vector(direction.x, direction.y, 0.0).AngleBetween(Vector(u.x, u.y, 0.0), axis);
        residuals[k++] = wa * (axis.z >= 0.0 ? horizontal : -horizontal);
        residuals[k++] = wa * (observed.z - computed.z);
        if (ray->HasLength()) {
            const double length = ray->GetLength();
            // The distance error is turned into an angle like the other rows: length 10 and d 9.99
            // give atan2(0.01, 10), about 0.0573 degrees before weighting.
            residuals[k++] = wd * std::atan2(length - d, length) * kDegreesPerRadian;
        }
    }
}

void PointSystem::Jacobian()
{
    const Vector point(m_parameters[0], m_parameters[1], m_parameters[2]);
    double wa, wd;
    Weights(m_owner.GetDocument(), wa, wd);
    const Vector axes[3] = {Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)};
    std::size_t row = 0;
    for (const auto& ray : m_owner.GetRays()) {
        const Vector b = point - ray->GetOrigin();
        const double d = b.Length();
        const Vector u = d > 0.0 ? b / d : ray->GetNormal();
        const double theta = std::atan2(u.y, u.x);
        const double phi = std::atan2(std::hypot(u.x, u.y), u.z);
        // c is horizontal and square to the sight line, v points where the zenith angle grows. For
        // a point 10 away along +X, c is (0, -1, 0), so the Y entry of the first row is -atan2(-1,
        // 10), about 5.71 degrees at weight 1.
        const Vector c(std::sin(theta), -std::cos(theta), 0.0);
        const Vector v(std::cos(phi) * std::cos(theta), std::cos(phi) * std::sin(theta), -std::sin(phi));
        for (int k = 0; k < 3; ++k) {
            m_jacobian[row][std::size_t(k)] = -std::atan2(axes[k].Dot(c), d) * kDegreesPerRadian * wa;
            m_jacobian[row + 1][std::size_t(k)] = -std::atan2(axes[k].Dot(v), d) * kDegreesPerRadian * wa;
        }
        row += 2;
        if (ray->HasLength()) {
            for (int k = 0; k < 3; ++k)
                m_jacobian[row][std::size_t(k)] =
                    -std::atan2(axes[k].Dot(u), ray->GetLength()) * kDegreesPerRadian * wd;
            ++row;
        }
    }
}

IMPLEMENT_DYNAMIC(WhereIsThePoint, CObject)

WhereIsThePoint::WhereIsThePoint(CTDoc* document, Target* target)
    : m_system(std::make_unique<PointSystem>(*this)), m_document(document), m_target(target)
{
    m_system->m_showProgress = 0;
}

int WhereIsThePoint::ComputeStartPoint()
{
    Vector sum;
    int count = 0;
    for (std::size_t i = 0; i < m_rays.size(); ++i) {
        Vector point;
        if (m_rays[i]->GetPoint(point)) {
            sum += point;
            ++count;
            continue;
        }
        for (std::size_t j = i + 1; j < m_rays.size(); ++j) {
            // Nearly parallel rays are left out, because a tiny change in direction would move
            // their crossing a long way.
            if (m_rays[i]->AngleBetween(*m_rays[j]) * kDegreesPerRadian < m_minimumCrossingAngle)
                continue;
            // m_startPoint is scratch space here; it gets its final value from the mean below.
            if (m_rays[i]->RayCompare(*m_rays[j], m_startPoint)) {
                sum += m_startPoint;
                ++count;
            }
        }
    }
    if (count == 0)
        return 0;
    m_startPoint = sum / double(count);
    return 1;
}

int WhereIsThePoint::CountResiduals() const
{
    int count = 0;
    for (const auto& ray : m_rays)
        count += ray->HasLength() ? 3 : 2;
    return count;
}

int WhereIsThePoint::Solve()
{
    if (!ComputeStartPoint())
        return 0;
    m_point = m_startPoint;
    // A lone ray has no partner to cross, so its start point is its own measured point and there
    // is nothing to refine.
    if (m_rays.size() == 1)
        return 1;
    PointSystem& system = *m_system;
    if (!system.Prepare(CountResiduals(), 3))
        return 0;
    const OptimizationParameters defaults;
    const OptimizationParameters& parameters = m_document ? m_document->m_optimizationParameters : defaults;
    system.SetParameters(parameters, OptimizationParameters::angularTolerance);
    for (double& perturbation : system.m_perturbations)
        perturbation = parameters.m_lengthPerturbation;
    system.m_parameters = {m_point.x, m_point.y, m_point.z};
    // The residuals at the start point have to exist before the first SumRhs, which gives the loop
    // its value to compare with.
    system.ComputeResiduals(system.m_residuals.data());

    const double limit = system.m_tolerance * system.m_tolerance;
    double previous = system.SumRhs(0);
    for (int steps = 0;;) {
        const double moved = system.Move();
        const double current = system.SumRhs(0);
        if (std::fabs(current - previous) < limit) {
            m_point.Set(system.m_parameters[0], system.m_parameters[1], system.m_parameters[2]);
            // A negative result from Move makes the solve fail even though the sum has settled.
            return moved >= 0.0 ? 1 : 0;
        }
        if (++steps >= system.m_maxIterations)
            return 0;
        previous = current;
    }
}
