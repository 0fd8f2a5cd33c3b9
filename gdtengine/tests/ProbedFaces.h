#pragma once
// Faces probed on a grid, for the tolerances that need a datum face or a toleranced one.

#include "gdtengine/features/PlaneFeature.h"

#include <memory>
#include <vector>

// A face through `origin` with nominal normal `normal`, probed on a 5 x 5 grid of 40 x 40 along u
// and normal x u; the measured face rises by `lean` per unit along u, so every orientation zone
// across the nominal normal is 40 * lean wide. `motion` moves the measured part.
inline std::unique_ptr<GDTAnalysis::CGDTPlane> Face(const char* name, const GDTAnalysis::CPoint& origin,
                                                    const GDTAnalysis::CVector& normal, const GDTAnalysis::CVector& u,
                                                    double lean = 0.0,
                                                    const GDTAnalysis::CTransform& motion = GDTAnalysis::CTransform())
{
    auto face = std::make_unique<GDTAnalysis::CGDTPlane>();
    face->SetName(name);
    face->SetNominalPlane(GDTAnalysis::CPlane(origin, normal));
    const GDTAnalysis::CVector v = normal.Cross(u);
    std::vector<GDTAnalysis::CProbePoint> probes;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            probes.emplace_back(
                (origin + u * (10.0 * i) + v * (10.0 * j) + normal * (lean * 10.0 * i)).Transform(motion),
                normal.Transform(motion), 0.0);
    face->SetProbePoints(probes);
    return face;
}
