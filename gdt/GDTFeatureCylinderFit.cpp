// A cylinder fitted to measured points from a nominal one, for the exports that report measured
// holes and cylinders.
#include "gdt/GDTFeatureCylinder.h"

#include "gdtengine/numerics/Statistics.h"
#include "objects/Cylinder.h"
#include "olmarek/VectorArray.h"

// Nothing is converted, so the points and the nominal must share one unit and one frame. The
// nominal's origin, Z axis and half diameter start the engine's fit, and the fit kind passed in
// has no effect.
bool GDTFeatureCylinder::FitCylinderToPoints(const Cylinder& nominal, const VectorArray& points, Cylinder& fitted,
                                             int /*fitKind*/)
{
    const Vector origin = nominal.GetTransform().GetTranslation();
    const Vector axis = nominal.GetTransform().GetZAxis();
    GDTAnalysis::Points cloud;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        cloud.emplace_back(points[i].x, points[i].y, points[i].z);
    GDTAnalysis::CCylinder cylinder(GDTAnalysis::CPoint(origin.x, origin.y, origin.z),
                                    GDTAnalysis::CVector(axis.x, axis.y, axis.z), nominal.m_diameter / 2.0);
    GDTAnalysis::CStatistics engine;
    // Success alone is not enough; the resulting cylinder must also be valid. Nothing is written
    // to fitted before this test, which keeps it unchanged on failure.
    if (!engine.FitCylinder(cloud, GDTAnalysis::CVector(axis.x, axis.y, axis.z), cylinder, false, false) ||
        !cylinder.IsValid())
        return false;
    Transform placement;
    placement.Set(Vector(cylinder.GetAxisPointX(), cylinder.GetAxisPointY(), cylinder.GetAxisPointZ()),
                  Vector(cylinder.GetAxisX(), cylinder.GetAxisY(), cylinder.GetAxisZ()));
    fitted.SetTransform(placement);
    fitted.m_diameter = cylinder.GetDiameter();
    // The fit determines axis and diameter but no extent, hence the nominal length.
    fitted.m_length = nominal.m_length;
    return true;
}
