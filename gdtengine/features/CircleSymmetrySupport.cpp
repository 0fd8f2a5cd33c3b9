#include "gdtengine/features/CircleSymmetrySupport.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/RunoutSymmetrySupport.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int CircleNotASymmetryFeature = 74;
} // namespace

bool CCircleSymmetrySupport::Check(IGDTAnnotation* annotation)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    const bool datums = tolerance->CheckDatums(true);
    bool result = tolerance->CheckNotDatum(&m_owner) && datums;
    if (!tolerance->GetZoneDirection().IsValid())
        result = Refuse(ErrorCodes::NoZoneDirection, *tolerance);
    double size = 0.0;
    if (tolerance->GetMaterialCondition() == 1 && !m_owner.GetMMCSize(&size, 0, 0.0))
        result = false;
    if (tolerance->GetMaterialCondition() == 2 && !m_owner.GetLMCSize(&size, 0, 0.0))
        return false;
    return result;
}

bool CCircleSymmetrySupport::Prepare(IGDTAnnotation* annotation, int a, int b)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    bool result = a || Refuse(CircleNotASymmetryFeature, m_owner);
    CPoint origin;
    CUnitVector normal;
    bool isAxis = false;
    if (!b || !tolerance->GetPrimaryDatumAxis(origin, normal, isAxis))
        return result;
    const CCircle nominal = m_owner.GetNominalCircle();
    if (!nominal.IsValid())
        return Refuse(ErrorCodes::SymmetryIncompleteDefinition, m_owner);
    const bool inPlane = std::fabs(CUnitVector(nominal.GetNormal()).Dot(normal)) <= SineOneDegree &&
                         CPlane(origin, normal).DistanceTo(nominal.GetCenter()) <= SupportLengthTolerance;
    return inPlane ? result : Refuse(ErrorCodes::NotOnDatumPlane, *tolerance);
}

bool CCircleSymmetrySupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    if (m_owner.GetComparisonPoints().empty()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    if (CFittingGDT().EvaluateSymmetry(tolerance, {&m_owner}))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

bool CCircleSymmetrySupport::GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                                                 std::vector<double>& zones)
{
    CPoint first, second;
    if (!tolerance || !m_owner.GetAxisExtent(m_owner.GetActualCircle(), 0, &first, &second) || !m_owner.GetNominalCircle().IsValid())
        return false;
    const CPoint nominal = m_owner.GetNominalCircle().GetCenter();
    lists.push_back({CCompPt(first, CUnitVector(), nominal, CUnitVector()),
                     CCompPt(second, CUnitVector(), nominal, CUnitVector())});
    double bonus = 0.0;
    const bool found = m_owner.GetBonusTolerance(tolerance->GetMaterialCondition(), &bonus, false, 0.0);
    double zone = tolerance->GetTolerance() + bonus;
    if (tolerance->UsesMaximumTolerance())
        zone = std::min(zone, tolerance->GetMaximumTolerance());
    zones.push_back(zone);
    return found;
}
} // namespace GDTAnalysis
