#include "gdtengine/features/CylinderSymmetrySupport.h"

#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/features/CylinderFeature.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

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
