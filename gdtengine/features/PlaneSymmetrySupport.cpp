#include "gdtengine/features/PlaneSymmetrySupport.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NotAFeatureOfSize = 50;
constexpr int ModifierOnDatum = 73;
constexpr int NoZoneDirection = 85;
constexpr int MaterialCondition = 127;
constexpr int NotOnDatumPlane = 142;
constexpr int SymmetryIncompleteDefinition = 143;
constexpr double SymmetryLengthTolerance = 0.001;
constexpr double ParallelCosine = 0.9998476951563913;

IGDTSymmetry* AsSymmetry(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTSymmetry>(tolerance, GDTIds::SymmetryType);
}

bool Refuse(int code, const CMyString& name)
{
    GetErrorList()->emplace_back(code, name);
    return false;
}

bool HasMaterialModifier(IGDTWithDatums& tolerance)
{
    for (const std::vector<int>& modifiers :
         {tolerance.GetPrimaryModifiers(), tolerance.GetSecondaryModifiers(), tolerance.GetTertiaryModifiers()})
        for (int modifier : modifiers)
            if (modifier == 1 || modifier == 2)
                return true;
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
    const bool datums = tolerance->CheckDatums(true);
    const bool notDatum = tolerance->CheckNotDatum(&m_owner);
    if (!(datums && notDatum))
        return false;
    if (!tolerance->GetZoneDirection().IsValid())
        return Refuse(NoZoneDirection, tolerance->GetName());
    const int condition = tolerance->GetMaterialCondition();
    if (condition == 1 || condition == 2)
        return Refuse(NotAFeatureOfSize, tolerance->GetName());
    return true;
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
        if (HasMaterialModifier(*tolerance))
            prepared = Refuse(ModifierOnDatum, tolerance->GetName());
    }
    if (!b)
        return prepared;
    const CPlane nominal = m_owner.GetNominalPlane();
    if (!nominal.IsValid() || !m_owner.GetActualPlane().IsValid())
        return Refuse(SymmetryIncompleteDefinition, m_owner.GetName());
    CPoint origin;
    CUnitVector normal;
    bool isAxis = false;
    if (!tolerance->GetPrimaryDatumAxis(origin, normal, isAxis))
        return prepared;
    const bool parallel = std::fabs(CUnitVector(nominal.GetNormal()).Dot(normal)) >= ParallelCosine;
    if (!parallel || CPlane(origin, normal).DistanceTo(nominal.GetPoint()) > SymmetryLengthTolerance)
        return Refuse(NotOnDatumPlane, tolerance->GetName());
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
    if (tolerance->GetStatus() != 0)
        tolerance->SetStatus(3);
    return false;
}

bool CPlaneSymmetrySupport::GetSymmetryData(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                                            std::vector<double>& zones)
{
    lists.push_back(m_owner.GetComparisonPoints());
    zones.push_back(tolerance ? tolerance->GetTolerance() : 0.0);
    return true;
}
} // namespace GDTAnalysis
