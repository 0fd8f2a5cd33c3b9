#include "gdtengine/features/CylinderSymmetrySupport.h"

#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ToleranceWithBonus.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int InvalidSymmetryFeature = 74;
} // namespace

bool CCylinderSymmetrySupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CCylinderSymmetrySupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CCylinderSymmetrySupport::Check(IGDTAnnotation* annotation)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    bool result = tolerance->CheckDatums(true);
    result = tolerance->CheckNotDatum(&m_owner) && result;
    if (!tolerance->GetZoneDirection().IsValid())
        result = Refuse(ErrorCodes::NoZoneDirection, *tolerance);
    return HasMaterialConditionSize(m_owner, tolerance->GetMaterialCondition()) && result;
}

bool CCylinderSymmetrySupport::Prepare(IGDTAnnotation* annotation, int a, int b)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    bool result = true;
    if (!a)
        result = Refuse(InvalidSymmetryFeature, m_owner);
    CPoint origin;
    CUnitVector normal;
    bool isAxis = false;
    if (!b || !tolerance->GetPrimaryDatumAxis(origin, normal, isAxis))
        return result;
    const CCylinder nominal = m_owner.GetNominalCylinder();
    if (!nominal.IsValid())
        return Refuse(ErrorCodes::SymmetryIncompleteDefinition, m_owner);
    // The nominal axis lies in the datum plane.
    if (CPlane(origin, normal).DistanceTo(nominal.GetAxisPoint()) <= SupportLengthTolerance &&
        std::fabs(CUnitVector(nominal.GetAxis()).Dot(normal)) <= SineOneDegree)
        return result;
    return Refuse(ErrorCodes::NotOnDatumPlane, *tolerance);
}

bool CCylinderSymmetrySupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOnComparisonPoints(m_owner, AsSymmetry(annotation),
                                      [](CFittingGDT& fitting, IGDTSymmetry* t, const std::vector<IGDTFeature*>& features) {
                                          return fitting.EvaluateSymmetry(t, features);
                                      });
}

bool CCylinderSymmetrySupport::GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                                                   std::vector<double>& zones)
{
    CPoint actual1, actual2, nominal1, nominal2;
    if (!tolerance || !m_owner.GetAxisExtent(m_owner.GetActualCylinder(), false, actual1, actual2) ||
        !m_owner.GetAxisExtent(m_owner.GetNominalCylinder(), false, nominal1, nominal2))
        return false;
    lists.push_back({CCompPt(actual1, CUnitVector(), nominal1, CUnitVector()),
                     CCompPt(actual2, CUnitVector(), nominal2, CUnitVector())});
    double bonus = 0.0;
    const bool ok = m_owner.GetBonusTolerance(tolerance->GetMaterialCondition(), &bonus, false, 0.0);
    double zone = tolerance->GetTolerance() + bonus;
    if (tolerance->UsesMaximumTolerance())
        zone = std::min(zone, tolerance->GetMaximumTolerance());
    zones.push_back(zone);
    return ok;
}
} // namespace GDTAnalysis
