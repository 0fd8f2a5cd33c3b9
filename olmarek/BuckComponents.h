#pragma once
// Frame fit to coordinate components: three lists of points of which only one coordinate is known in
// the wanted frame (every point of the first list at a known X, of the second at a known Y, of the
// third at a known Z). Finds the rigid motion from world into that frame minimising the squared
// deviations of those components from the known values.
#include "olmarek/OptimizationParameters.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"

#include <vector>

class BuckComponents
{
public:
    BuckComponents(const VectorArray& xPoints, const VectorArray& yPoints, const VectorArray& zPoints,
                   const Vector& known, const OptimizationParameters& parameters);

    // True on success: toFrame maps world into the fitted frame and residuals holds, per point in the
    // order X list, Y list, Z list, its component in that frame less the known value. Fewer than six
    // points, an empty list, or points that leave the frame free (a singular system) fail.
    bool Compute(Transform& toFrame, std::vector<double>& residuals) const;

private:
    const VectorArray* m_lists[3];
    Vector m_known;
    OptimizationParameters m_parameters;
};
