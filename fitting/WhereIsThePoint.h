#pragma once
// The point that agrees best with a target's observations (rays from the instruments' stations, with
// or without a measured distance): a start point from the measured points and the crossings of the
// rays, refined by least squares on the horizontal angle, zenith angle and distance of every ray,
// weighted by the job's angle and distance weights.
#include "olmarek/Ray.h"
#include "olmarek/SystemSolver.h"
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"

#include <memory>
#include <vector>

class CTDoc;
class Target;
class WhereIsThePoint;

// The least-squares system of one location: parameters X, Y, Z; per ray a horizontal and a zenith
// angle residual and, when the ray has a length, a distance residual, all in degrees.
class PointSystem : public SystemSolver
{
public:
    explicit PointSystem(WhereIsThePoint& owner) : m_owner(owner) {}

    void ComputeResiduals(double* residuals) override;
    void Jacobian() override;

private:
    WhereIsThePoint& m_owner;
};

class WhereIsThePoint : public CObject
{
    DECLARE_DYNAMIC(WhereIsThePoint)
public:
    // The document's optimisation parameters weight and drive the solve.
    explicit WhereIsThePoint(CTDoc* document, Target* target = nullptr);
    WhereIsThePoint(const WhereIsThePoint&) = delete;
    WhereIsThePoint& operator=(const WhereIsThePoint&) = delete;

    // The locator takes the ray over.
    void AddRay(std::unique_ptr<Ray> ray) { m_rays.push_back(std::move(ray)); }
    std::vector<std::unique_ptr<Ray>>& GetRays() { return m_rays; }
    const std::vector<std::unique_ptr<Ray>>& GetRays() const { return m_rays; }

    // 1 when a point was found (then in GetPoint); 0 without a start point or without convergence.
    int Solve();
    // The mean of the rays' measured points and of the crossings of every ray without a length with
    // every later ray at least the minimum crossing angle away; 0 when there is none.
    int ComputeStartPoint();
    // Two residuals per ray, three for a ray with a length.
    int CountResiduals() const;

    CTDoc* GetDocument() const { return m_document; }
    Target* GetTarget() const { return m_target; }
    const Vector& GetPoint() const { return m_point; }
    void SetPoint(const Vector& point) { m_point = point; }
    const Vector& GetStartPoint() const { return m_startPoint; }
    double GetMinimumCrossingAngle() const { return m_minimumCrossingAngle; }

    // The worst-conditioned pair of rays: its apex angle (degrees) and conditioning, filled by the
    // document's intersection; both 0 until then.
    double m_worstApexAngle = 0.0;
    double m_worstConditioning = 0.0;

private:
    std::unique_ptr<PointSystem> m_system;
    std::vector<std::unique_ptr<Ray>> m_rays;
    CTDoc* m_document;
    Target* m_target;
    Vector m_point;
    Vector m_startPoint;
    double m_minimumCrossingAngle = 1.0;
};
