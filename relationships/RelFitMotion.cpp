/*
 * Translates between a six-component rigid motion and the solver's shorter parameter list, which
 * holds only the free components, and words the fit's report lines. AppendParameters writes the
 * free components in the order X, Y, Z, Rx, Ry, Rz and MotionFromParameters reads them back in the
 * same order, so the two must change together.
 */
#include "relationships/RelFitMotion.h"

#include "olmarek/GenVec.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/SeriesStatistics.h"
#include "olmarek/SystemSolver.h"
#include "relationships/Relationship.h"

namespace relfit
{
Transform MotionFromParameters(const Transform& start, const BYTE (&free)[6], const double*& parameters)
{
    Vector translation = start.GetTranslation(), rotation;
    start.GetRotation(rotation);
    // With only X and Rz free, the first parameter lands in X and the second in Rz, and the
    // caller's pointer has moved on by two.
    double* components[6] = {&translation.x, &translation.y, &translation.z, &rotation.x, &rotation.y, &rotation.z};
    for (int i = 0; i < 6; ++i) {
        if (free[i])
            *components[i] = *parameters++;
    }
    Transform motion;
    motion.SetTranslation(translation);
    motion.SetRotation(rotation);
    return motion;
}

void AppendParameters(SystemSolver& solver, std::size_t& next, const double (&start)[6], const BYTE (&free)[6],
                      const OptimizationParameters& steps)
{
    for (int i = 0; i < 6; ++i) {
        if (!free[i])
            continue;
        // Writes by index without growing the arrays, so the solver must already be sized for all
        // free components.
        solver.m_parameters[next] = start[i];
        solver.m_perturbations[next] = i < 3 ? steps.m_lengthPerturbation : steps.m_angularPerturbation;
        ++next;
    }
}

CString DegreesOfFreedomLine(const BYTE (&free)[6])
{
    const char* names[6] = {"X", "Y", "Z", "Rx", "Ry", "Rz"};
    const char* shown[6];
    for (int i = 0; i < 6; ++i)
        shown[i] = free[i] ? names[i] : "-";
    CString line;
    line.Format("Degrees of Freedom: %s %s %s, %s %s %s", shown[0], shown[1], shown[2], shown[3], shown[4],
                shown[5]);
    return line;
}

void AppendResiduals(const Relationship& relationship, std::vector<double>& components)
{
    const GenVec& residuals = relationship.GetResiduals();
    for (int k = 0; k < residuals.GetSize(); ++k)
        components.push_back(residuals[k]);
}

CString ObjectiveLine(const std::vector<double>& components, int decimals)
{
    CString line;
    // The casts give %d the int it expects instead of a size_t.
    line.Format("Equations: %d, Max Obj: %.*f, RMS Obj: %.*f", int(components.size()), decimals,
                AdjustDoubleForRounding(olmarek::AbsMax(components)), decimals,
                AdjustDoubleForRounding(olmarek::RMS(components)));
    return line;
}
} // namespace relfit
