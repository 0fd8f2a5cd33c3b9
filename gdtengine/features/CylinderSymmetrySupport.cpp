#include "gdtengine/features/CylinderSymmetrySupport.h"

#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Constructions.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{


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
    const bool datums = tolerance->CheckDatums(true);
    const bool notDatum = tolerance->CheckNotDatum(&m_owner);
    if (!(datums && notDatum))
        return false;
    if (tolerance->GetZoneDirection().IsValid())
        return true;
    GetErrorList()->emplace_back(ErrorCodes::NoZoneDirection, tolerance->GetName());
    return false;
}

bool CCylinderSymmetrySupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    if (!b)
        return true;
    if (!m_owner.IsComplete()) {
        GetErrorList()->emplace_back(ErrorCodes::SymmetryIncompleteDefinition, m_owner.GetName());
        return false;
    }
    CPoint origin;
    CUnitVector normal;
    bool isAxis = false;
    if (!tolerance->GetPrimaryDatumAxis(origin, normal, isAxis))
        return true;
    const CLine axis = m_owner.GetNominalCylinder().GetAxisLine();
    const CPlane datumPlane(origin, normal);
    if (datumPlane.DistanceTo(axis.GetPoint()) <= SupportLengthTolerance &&
        std::fabs(CUnitVector(axis.GetDirection()).Dot(normal)) <= SupportLengthTolerance)
        return true;
    GetErrorList()->emplace_back(ErrorCodes::NotOnDatumPlane, tolerance->GetName());
    return false;
}

bool CCylinderSymmetrySupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTSymmetry* tolerance = AsSymmetry(annotation);
    if (!tolerance)
        return false;
    if (!m_owner.GetActualCylinder().IsValid())
        m_owner.Solve();
    if (!m_owner.IsComplete()) {
        GetErrorList()->emplace_back(ErrorCodes::SymmetryIncompleteDefinition, m_owner.GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (fitting.EvaluateSymmetry(tolerance, {&m_owner}))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

bool CCylinderSymmetrySupport::GetSymmetryData(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                                               std::vector<double>& zones)
{
    CPoint first, second;
    double bonus = 0.0;
    if (!tolerance || !m_owner.GetDatumAxisExtent(first, second) ||
        !m_owner.GetBonusTolerance(tolerance->GetMaterialCondition(), &bonus, false, 0.0))
        return false;
    const CLine nominalAxis = m_owner.GetNominalCylinder().GetAxisLine();
    std::vector<CCompPt> ends;
    for (const CPoint& end : {first, second}) {
        const PointList foot = ProjectPointOnLine(end, nominalAxis);
        if (foot.empty())
            return false;
        ends.emplace_back(end, CUnitVector(), foot.front(), CUnitVector());
    }
    double zone = tolerance->GetTolerance() + bonus;
    if (tolerance->UsesMaximumTolerance())
        zone = std::min(zone, tolerance->GetMaximumTolerance());
    lists.push_back(ends);
    zones.push_back(zone);
    return true;
}
} // namespace GDTAnalysis
