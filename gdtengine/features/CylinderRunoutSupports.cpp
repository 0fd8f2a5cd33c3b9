#include "gdtengine/features/CylinderRunoutSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/RunoutTolerances.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int ModifierOnTotalRunoutDatum = 72;
constexpr int NotCoaxial = 137;
constexpr int RunoutIncompleteDefinition = 139;
constexpr double RunoutLengthTolerance = 0.001;
constexpr double ParallelCosine = 0.9998476951563913;

bool Complete(CGDTCylinder& cylinder)
{
    return cylinder.GetNominalCylinder().IsValid() && cylinder.GetActualCylinder().IsValid();
}

// The complete cylinder's nominal axis lies on the nominal datum axis.
bool PrepareCoaxial(CGDTCylinder& cylinder, IGDTWithDatums& tolerance, int checkGeometry)
{
    if (!checkGeometry)
        return true;
    if (!Complete(cylinder)) {
        GetErrorList()->emplace_back(RunoutIncompleteDefinition, cylinder.GetName());
        return false;
    }
    CPoint origin;
    CUnitVector direction;
    bool isAxis = false;
    if (!tolerance.GetPrimaryDatumAxis(origin, direction, isAxis))
        return true;
    const CLine axis = cylinder.GetNominalCylinder().GetAxisLine();
    const bool parallel = std::fabs(CUnitVector(axis.GetDirection()).Dot(direction)) >= ParallelCosine;
    if (parallel && CLine(origin, direction).DistanceTo(axis.GetPoint()) <= RunoutLengthTolerance)
        return true;
    GetErrorList()->emplace_back(NotCoaxial, tolerance.GetName());
    return false;
}

// Solves the cylinder when needed, then runs the body on it; a failure leaves status 3 unless
// the tolerance was left not evaluated.
template <class Tolerance, class Body> bool EvaluateOn(CGDTCylinder& cylinder, Tolerance* tolerance, Body body)
{
    if (tolerance && !cylinder.GetActualCylinder().IsValid())
        cylinder.Solve();
    if (!tolerance || !Complete(cylinder)) {
        GetErrorList()->emplace_back(RunoutIncompleteDefinition, cylinder.GetName());
        if (tolerance)
            tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (body(fitting, tolerance, std::vector<IGDTFeature*>{&cylinder}))
        return true;
    if (tolerance->GetStatus() != 0)
        tolerance->SetStatus(3);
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

IGDTCircularRunout* AsCircularRunout(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTCircularRunout>(tolerance, GDTIds::CircularRunoutType);
}

IGDTTotalRunout* AsTotalRunout(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTTotalRunout>(tolerance, GDTIds::TotalRunoutType);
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
    return EvaluateOn(m_owner, AsCircularRunout(annotation),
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
    if (!HasMaterialModifier(*tolerance))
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
    return EvaluateOn(m_owner, AsTotalRunout(annotation),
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
