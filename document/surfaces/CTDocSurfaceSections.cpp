// CTDoc: points along the section of a surface by a plane, and the colour advance of new objects.
#include "document/CTDoc.h"

#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/VectorArray.h"

#include <algorithm>
#include <cmath>

namespace
{
// The accuracy of a section curve's measured length.
constexpr double kLengthAccuracy = 0.0001;
} // namespace

// The returned colour is discarded; the getter is called only for its side effect.
void CTDoc::AdvanceNewObjectColor()
{
    (void)m_pWorkingColor->GetNewObjectColor();
}

// Cuts a world-space copy of the surface with the plane through the transform's origin, square to
// its rotated z axis. Points are appended, so what the array already holds stays. True can still
// mean no points were added.
bool CTDoc::SampleSurfaceSection(const Transform& plane, TrimmedSurf& surface, double& tolerance, double& spacing,
                                 VectorArray& points)
{
    const std::unique_ptr<IwBrep> cut(surface.CopyBrepToWorld());
    if (!cut)
        return false;
    const Vector origin = plane.GetTranslation();
    const Vector normal = plane.MultiplyRot(Vector(0, 0, 1));
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    if (cut->SectionWithPlane({origin.x, origin.y, origin.z}, {normal.x, normal.y, normal.z}, tolerance, curves) !=
        IW_SUCCESS)
        return false;
    // The floor keeps a zero or negative spacing from stopping the advance along the curve.
    const double step = std::max(spacing, 1e-6);
    for (const auto& curve : curves) {
        const double length = curve->GetLength(kLengthAccuracy);
        // An infinite length would keep the loop below from ending.
        if (!std::isfinite(length))
            continue;
        IwVector3d point;
        // Length 1.0 with step 0.4 gives points at 0, 0.4 and 0.8; the end at 1.0 is added after
        // the loop. A failed evaluation skips just that point.
        for (long k = 0; double(k) * step < length; ++k)
            if (curve->EvaluateAtArcLength(double(k) * step, tolerance, point) == IW_SUCCESS)
                points.Add(Vector(point.x, point.y, point.z));
        if (curve->EvaluateAtArcLength(length, tolerance, point) == IW_SUCCESS)
            points.Add(Vector(point.x, point.y, point.z));
    }
    return true;
}
