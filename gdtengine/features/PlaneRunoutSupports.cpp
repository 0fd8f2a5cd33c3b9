#include "gdtengine/features/PlaneRunoutSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/RunoutTolerances.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NotSquare = 138;
constexpr int RunoutIncompleteDefinition = 139;
constexpr double ParallelCosine = 0.9998476951563913;

bool Complete(CGDTPlane& face)
{
    return face.GetNominalPlane().IsValid() && face.GetActualPlane().IsValid();
}

// The complete face's nominal normal runs along the nominal datum axis.
bool PrepareSquare(CGDTPlane& face, IGDTWithDatums& tolerance, int checkGeometry)
{
    if (!checkGeometry)
        return true;
    if (!Complete(face)) {
        GetErrorList()->emplace_back(RunoutIncompleteDefinition, face.GetName());
        return false;
    }
    CPoint origin;
    CUnitVector direction;
    bool isAxis = false;
    if (!tolerance.GetPrimaryDatumAxis(origin, direction, isAxis))
        return true;
    if (std::fabs(CUnitVector(face.GetNominalPlane().GetNormal()).Dot(direction)) >= ParallelCosine)
        return true;
    GetErrorList()->emplace_back(NotSquare, tolerance.GetName());
    return false;
}

// Solves the face when needed, then runs the body on it; a failure leaves status 3 unless the
// tolerance was left not evaluated.
template <class Tolerance, class Body> bool EvaluateOn(CGDTPlane& face, Tolerance* tolerance, Body body)
{
    if (tolerance && !face.GetActualPlane().IsValid())
        face.Solve();
    if (!tolerance || !Complete(face)) {
        GetErrorList()->emplace_back(RunoutIncompleteDefinition, face.GetName());
        if (tolerance)
            tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (body(fitting, tolerance, std::vector<IGDTFeature*>{&face}))
        return true;
    if (tolerance->GetStatus() != 0)
        tolerance->SetStatus(3);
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

bool CPlaneCircularRunoutSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CPlaneCircularRunoutSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CPlaneCircularRunoutSupport::Check(IGDTAnnotation* annotation)
{
    IGDTCircularRunout* tolerance = AsCircularRunout(annotation);
    return tolerance && tolerance->CheckDatums(true);
}

bool CPlaneCircularRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTCircularRunout* tolerance = AsCircularRunout(annotation);
    return tolerance && PrepareSquare(m_owner, *tolerance, b);
}

bool CPlaneCircularRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOn(m_owner, AsCircularRunout(annotation),
                      [](CFittingGDT& fitting, IGDTCircularRunout* t, const std::vector<IGDTFeature*>& features) {
                          return fitting.EvaluateCircularRunout(t, features);
                      });
}

bool CPlaneCircularRunoutSupport::GetRunoutPoints(std::vector<CCompPt>& points, bool& planarFace)
{
    const std::vector<CCompPt> own = m_owner.GetComparisonPoints();
    points.insert(points.end(), own.begin(), own.end());
    planarFace = true;
    return true;
}

bool CPlaneTotalRunoutSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CPlaneTotalRunoutSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CPlaneTotalRunoutSupport::Check(IGDTAnnotation* annotation)
{
    IGDTTotalRunout* tolerance = AsTotalRunout(annotation);
    return tolerance && tolerance->CheckDatums(true);
}

bool CPlaneTotalRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTTotalRunout* tolerance = AsTotalRunout(annotation);
    return tolerance && PrepareSquare(m_owner, *tolerance, b);
}

bool CPlaneTotalRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOn(m_owner, AsTotalRunout(annotation),
                      [](CFittingGDT& fitting, IGDTTotalRunout* t, const std::vector<IGDTFeature*>& features) {
                          return fitting.EvaluateTotalRunout(t, features);
                      });
}

bool CPlaneTotalRunoutSupport::GetRunoutPoints(std::vector<CCompPt>& points)
{
    const std::vector<CCompPt> own = m_owner.GetComparisonPoints();
    points.insert(points.end(), own.begin(), own.end());
    return true;
}
} // namespace GDTAnalysis
