#pragma once
// A fit of points onto surfaces: the rigid motion (optionally with a scale) that minimises the toleranced,
// weighted distances of the FitPoints from the surfaces that a subclass projects them onto.
#include "fitting/FitPoint.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/Transform.h"
#include "platform/core/Arrays.h"

#include <vector>

class GenVec;

class Pt2SurfFit
{
public:
    explicit Pt2SurfFit(const OptimizationParameters& parameters);
    Pt2SurfFit(const Pt2SurfFit&) = delete;
    Pt2SurfFit& operator=(const Pt2SurfFit&) = delete;

    // Projects the moved point (x, y, z) onto the problem's surfaces: the nearest surface point, side 1
    // when the point lies on the positive side (signed distance >= 0) and 0 otherwise, edge nonzero when
    // the projection ended on a boundary, and the surface's normal there towards the positive side (left
    // zero when unknown). pointIndex designates the fit point being evaluated.
    virtual void Project(double x, double y, double z, double& px, double& py, double& pz, int& side, int& edge,
                         Vector& normal, int* pointIndex) = 0;
    // Whether the subclass wants the fit to stop; the fit itself follows StopNow.
    virtual int StopRequested() { return 0; }
    // Whether Project may run for different points on several threads at a time.
    virtual bool ProjectsConcurrently() const { return false; }
    virtual ~Pt2SurfFit();

    // Runs the fit (pattern search or least squares); writes the motion and the scale, and the lines of the
    // final evaluation into report when given. Returns 1, also when StopNow ended it (the motion then holds
    // the best point reached), so callers test StopNow; 0 only when the system cannot be sized.
    int Fit(double matrix[4][4], double* scale, CStringArray* report, bool patternSearch);
    // A column of the points' deviations in list order.
    void GetDeviations(GenVec& deviations) const;
    // Most positive deviation first.
    void SortByDeviation();
    void DeleteFitPoints() { m_points.DeleteAll(); }

    OptimizationParameters m_parameters;
    BKWObArray<FitPoint> m_points;
    int m_fitScale = 0;
    double m_scalePerturbation = 0.0001;
    int m_rotateAboutCentroid = 1;
    Transform m_start;

protected:
    // Where the search of the point's next projection starts: the support its last one ended on, kept
    // by the shape's closest-point search; null outside a fit.
    int* HintOf(const int* pointIndex);

private:
    std::vector<int> m_hints;
};
