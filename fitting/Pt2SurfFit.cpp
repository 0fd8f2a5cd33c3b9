/*
 * Sets up a FitSystem from the public members, lets it solve, and turns the resulting parameters
 * back into a matrix. The system calls back into the subclass's Project for the points, and HintOf
 * lends each projection a slot that lasts for the duration of Fit. Points and start motion must be
 * in place before Fit, and the deviations are read after it.
 */
#include "fitting/Pt2SurfFit.h"

#include "fitting/FitSystem.h"
#include "olmarek/GenVec.h"

#include <algorithm>

Pt2SurfFit::Pt2SurfFit(const OptimizationParameters& parameters) : m_parameters(parameters) {}

Pt2SurfFit::~Pt2SurfFit() = default;

int Pt2SurfFit::Fit(double matrix[4][4], double* scale, CStringArray* report, bool patternSearch)
{
    FitSystem system(*this);
    const int parameterCount = m_fitScale ? 7 : 6;
    if (!system.Prepare(int(m_points.GetSize()), parameterCount)) {
        // The caller still gets a usable matrix here, the start motion, but the scale is not
        // written.
        m_start.Get(matrix);
        return 0;
    }
    system.SetParameters(m_parameters, OptimizationParameters::lengthTolerance);
    // Sized once before solving, so the pointers given out by HintOf stay valid throughout the
    // fit; -1 marks a point with no earlier support.
    m_hints.assign(m_points.GetSize(), -1);
    system.m_fitScale = m_fitScale != 0;
    // The pivot must be known before AboutPivot below expresses the start motion in its frame.
    if (m_rotateAboutCentroid)
        system.ComputeCentroid(m_start);

    // The start motion is about the origin; the parameters rotate about the pivot.
    Vector translation, rotation;
    system.AboutPivot(m_start).GetTranslationRotation(translation, rotation);
    const double start[6] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
    for (int j = 0; j < 6; ++j) {
        system.m_parameters[std::size_t(j)] = start[j];
        system.m_perturbations[std::size_t(j)] =
            j < 3 ? m_parameters.m_lengthPerturbation : m_parameters.m_angularPerturbation;
    }
    if (m_fitScale) {
        // The search starts from the unscaled points.
        system.m_parameters[6] = 1.0;
        system.m_perturbations[6] = m_scalePerturbation;
    }
    if (patternSearch)
        system.SolveHookeAndJeeves();
    else
        system.Solve();

    // The final evaluation fills the deviations and the report (unless a stop cut it short).
    system.m_report = report;
    // The report is attached only now, so the solver's trial evaluations add no lines to it.
    system.ComputeResiduals(system.m_residuals.data());
    system.MotionOf().Get(matrix);
    if (scale)
        *scale = system.m_scale;
    m_hints.clear();
    // A stop is not reported here: callers test StopNow.
    return 1;
}

int* Pt2SurfFit::HintOf(const int* pointIndex)
{
    // Outside Fit the list is empty, so every index is out of range and the search runs without a
    // hint.
    if (!pointIndex || *pointIndex < 0 || std::size_t(*pointIndex) >= m_hints.size())
        return nullptr;
    return &m_hints[std::size_t(*pointIndex)];
}

void Pt2SurfFit::GetDeviations(GenVec& deviations) const
{
    deviations.Create(int(m_points.GetSize()));
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        deviations[int(i)] = m_points[i].m_deviation;
}

void Pt2SurfFit::SortByDeviation()
{
    std::vector<FitPoint*> points;
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        points.push_back(m_points.GetAt(i));
    // The sign counts: 0.1, -0.3, 0.2 become 0.2, 0.1, -0.3. Equal deviations keep their list
    // order.
    std::stable_sort(points.begin(), points.end(),
                     [](const FitPoint* a, const FitPoint* b) { return a->m_deviation > b->m_deviation; });
    // The same objects go back in, so the list must be emptied without deleting them, unlike in
    // DeleteFitPoints.
    m_points.RemoveAll();
    for (FitPoint* p : points)
        m_points.Add(p);
}
