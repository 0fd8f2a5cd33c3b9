#include "gdtengine/features/CylinderRunoutSupports.h"

#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/features/CylinderFeature.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NotCoaxial = 137;

// With `checkGeometry`, the nominal axis lies on the primary datum axis (within 1 degree and
// 0.001); nothing to test without a datum axis.
bool PrepareCoaxial(CGDTCylinder& cylinder, IGDTWithDatums& tolerance, int checkGeometry)
{
    CPoint origin;
    CUnitVector direction;
    bool isAxis = false;
    if (!checkGeometry || !tolerance.GetPrimaryDatumAxis(origin, direction, isAxis))
        return true;
    const CCylinder nominal = cylinder.GetNominalCylinder();
    if (!nominal.IsValid())
        return Refuse(ErrorCodes::RunoutIncompleteDefinition, cylinder);
    const bool parallel = std::fabs(CUnitVector(nominal.GetAxis()).Dot(direction)) >= SupportParallelCosine;
    if (parallel && CLine(origin, direction).DistanceTo(nominal.GetAxisPoint()) <= SupportLengthTolerance)
        return true;
    return Refuse(NotCoaxial, tolerance);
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
    return tolerance && CheckRunoutDatums(*tolerance, ModifierOnCircularRunoutDatum);
}

bool CCylinderCircularRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTCircularRunout* tolerance = AsCircularRunout(annotation);
    return tolerance && PrepareCoaxial(m_owner, *tolerance, b);
}

bool CCylinderCircularRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOnComparisonPoints(m_owner, AsCircularRunout(annotation),
                      [](CFittingGDT& fitting, IGDTCircularRunout* t, const std::vector<IGDTFeature*>& features) {
                          return fitting.EvaluateCircularRunout(t, features);
                      });
}

bool CCylinderCircularRunoutSupport::GetSections(std::vector<std::vector<CCompPt>>& lists,
                                                 std::vector<bool>& planarFaces)
{
    lists.push_back(m_owner.GetComparisonPoints());
    planarFaces.push_back(false);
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
    return tolerance && CheckRunoutDatums(*tolerance, ModifierOnTotalRunoutDatum);
}

bool CCylinderTotalRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTTotalRunout* tolerance = AsTotalRunout(annotation);
    return tolerance && PrepareCoaxial(m_owner, *tolerance, b);
}

bool CCylinderTotalRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOnComparisonPoints(m_owner, AsTotalRunout(annotation),
                      [](CFittingGDT& fitting, IGDTTotalRunout* t, const std::vector<IGDTFeature*>& features) {
                          return fitting.EvaluateTotalRunout(t, features);
                      });
}

bool CCylinderTotalRunoutSupport::GetSections(std::vector<std::vector<CCompPt>>& lists)
{
    lists.push_back(m_owner.GetComparisonPoints());
    return true;
}
} // namespace GDTAnalysis
