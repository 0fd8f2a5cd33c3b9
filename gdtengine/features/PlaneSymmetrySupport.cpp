#include "gdtengine/features/PlaneSymmetrySupport.h"

#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/features/PlaneFeature.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NotAFeatureOfSize = 50;
constexpr int ModifierOnDatum = 73;
constexpr int MaterialCondition = 127;


bool Refuse(int code, const CMyString& name)
{
    GetErrorList()->emplace_back(code, name);
    return false;
}
} // namespace

bool CPlaneSymmetrySupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CPlaneSymmetrySupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CPlaneSymmetrySupport::Check(IGDTAnnotation* annotation)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    bool result = tolerance->CheckDatums(true);
    result = tolerance->CheckNotDatum(&m_owner) && result;
    if (!tolerance->GetZoneDirection().IsValid())
        result = Refuse(ErrorCodes::NoZoneDirection, tolerance->GetName());
    const int condition = tolerance->GetMaterialCondition();
    if (condition == 1 || condition == 2)
        return Refuse(NotAFeatureOfSize, tolerance->GetName());
    return result;
}

bool CPlaneSymmetrySupport::Prepare(IGDTAnnotation* annotation, int a, int b)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    bool prepared = true;
    if (!a) {
        if (tolerance->GetMaterialCondition() != 0)
            prepared = Refuse(MaterialCondition, tolerance->GetName());
        if (HasDatumMaterialModifier(*tolerance))
            prepared = Refuse(ModifierOnDatum, tolerance->GetName());
    }
    CPoint origin;
    CUnitVector normal;
    bool isAxis = false;
    if (!b || !tolerance->GetPrimaryDatumAxis(origin, normal, isAxis))
        return prepared;
    const CPlane nominal = m_owner.GetNominalPlane();
    if (!nominal.IsValid())
        return Refuse(ErrorCodes::SymmetryIncompleteDefinition, m_owner.GetName());
    const bool parallel = std::fabs(CUnitVector(nominal.GetNormal()).Dot(normal)) >= SupportParallelCosine;
    if (!parallel || CPlane(origin, normal).DistanceTo(nominal.GetPoint()) > SupportLengthTolerance)
        return Refuse(ErrorCodes::NotOnDatumPlane, tolerance->GetName());
    return prepared;
}

bool CPlaneSymmetrySupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    if (m_owner.GetComparisonPoints().empty()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (fitting.EvaluateSymmetry(tolerance, {&m_owner}))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

bool CPlaneSymmetrySupport::GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                                                std::vector<double>& zones)
{
    lists.push_back(m_owner.GetComparisonPoints());
    zones.push_back(tolerance ? tolerance->GetTolerance() : 0.0);
    return true;
}
} // namespace GDTAnalysis
