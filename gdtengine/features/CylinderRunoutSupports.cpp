#include "gdtengine/features/CylinderRunoutSupports.h"

#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/features/CylinderFeature.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int ModifierOnTotalRunoutDatum = 72;
constexpr int NotCoaxial = 137;

// The complete cylinder's nominal axis lies on the nominal datum axis.
bool PrepareCoaxial(CGDTCylinder& cylinder, IGDTWithDatums& tolerance, int checkGeometry)
{
    if (!checkGeometry)
        return true;
    if (!cylinder.IsComplete()) {
        GetErrorList()->emplace_back(ErrorCodes::RunoutIncompleteDefinition, cylinder.GetName());
        return false;
    }
    CPoint origin;
    CUnitVector direction;
    bool isAxis = false;
    if (!tolerance.GetPrimaryDatumAxis(origin, direction, isAxis))
        return true;
    const CLine axis = cylinder.GetNominalCylinder().GetAxisLine();
    const bool parallel = std::fabs(CUnitVector(axis.GetDirection()).Dot(direction)) >= SupportParallelCosine;
    if (parallel && CLine(origin, direction).DistanceTo(axis.GetPoint()) <= SupportLengthTolerance)
        return true;
    GetErrorList()->emplace_back(NotCoaxial, tolerance.GetName());
    return false;
}

} // namespace

bool CCylinderCircularRunoutSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CCylinderCircularRunoutSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CCylinderCircularRunoutSupport::Check(IGDTAnnotation* annotation)
{
    IGDTCircularRunout* tolerance = AsCircularRunout(annotation);
    return tolerance && tolerance->CheckDatums(true);
}

bool CCylinderCircularRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTCircularRunout* tolerance = AsCircularRunout(annotation);
    return tolerance && PrepareCoaxial(m_owner, *tolerance, b);
}

bool CCylinderCircularRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateRunoutOn(m_owner, AsCircularRunout(annotation),
                      [](CFittingGDT& fitting, IGDTCircularRunout* t, const std::vector<IGDTFeature*>& features) {
                          return fitting.EvaluateCircularRunout(t, features);
                      });
}

bool CCylinderCircularRunoutSupport::GetRunoutPoints(std::vector<CCompPt>& points, bool& planarFace)
{
    const std::vector<CCompPt> own = m_owner.GetComparisonPoints();
    points.insert(points.end(), own.begin(), own.end());
    planarFace = false;
    return true;
}

bool CCylinderTotalRunoutSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CCylinderTotalRunoutSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CCylinderTotalRunoutSupport::Check(IGDTAnnotation* annotation)
{
    IGDTTotalRunout* tolerance = AsTotalRunout(annotation);
    if (!tolerance || !tolerance->CheckDatums(true))
        return false;
    if (!HasDatumMaterialModifier(*tolerance))
        return true;
    GetErrorList()->emplace_back(ModifierOnTotalRunoutDatum, tolerance->GetName());
    return false;
}

bool CCylinderTotalRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTTotalRunout* tolerance = AsTotalRunout(annotation);
    return tolerance && PrepareCoaxial(m_owner, *tolerance, b);
}

bool CCylinderTotalRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateRunoutOn(m_owner, AsTotalRunout(annotation),
                      [](CFittingGDT& fitting, IGDTTotalRunout* t, const std::vector<IGDTFeature*>& features) {
                          return fitting.EvaluateTotalRunout(t, features);
                      });
}

bool CCylinderTotalRunoutSupport::GetRunoutPoints(std::vector<CCompPt>& points)
{
    const std::vector<CCompPt> own = m_owner.GetComparisonPoints();
    points.insert(points.end(), own.begin(), own.end());
    return true;
}
} // namespace GDTAnalysis
