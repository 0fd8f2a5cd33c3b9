#include "gdtengine/features/PlaneRunoutSupports.h"

#include "gdtengine/features/RunoutSymmetrySupport.h"
#include "gdtengine/features/PlaneFeature.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NotSquare = 138;

// With `checkGeometry`, the nominal normal runs along the primary datum axis (within 1 degree);
// nothing to test without a datum axis.
bool PrepareSquare(CGDTPlane& face, IGDTWithDatums& tolerance, int checkGeometry)
{
    CPoint origin;
    CUnitVector direction;
    bool isAxis = false;
    if (!checkGeometry || !tolerance.GetPrimaryDatumAxis(origin, direction, isAxis))
        return true;
    if (!face.GetNominalPlane().IsValid())
        return Refuse(ErrorCodes::RunoutIncompleteDefinition, face);
    if (std::fabs(CUnitVector(face.GetNominalPlane().GetNormal()).Dot(direction)) >= SupportParallelCosine)
        return true;
    return Refuse(NotSquare, tolerance);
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
    return tolerance && CheckRunoutDatums(*tolerance, ModifierOnCircularRunoutDatum);
}

bool CPlaneCircularRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTCircularRunout* tolerance = AsCircularRunout(annotation);
    return tolerance && PrepareSquare(m_owner, *tolerance, b);
}

bool CPlaneCircularRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOnComparisonPoints(m_owner, AsCircularRunout(annotation),
                      [](CFittingGDT& fitting, IGDTCircularRunout* t, const std::vector<IGDTFeature*>& features) {
                          return fitting.EvaluateCircularRunout(t, features);
                      });
}

bool CPlaneCircularRunoutSupport::GetSections(std::vector<std::vector<CCompPt>>& lists, std::vector<bool>& planarFaces)
{
    lists.push_back(m_owner.GetComparisonPoints());
    planarFaces.push_back(true);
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
    return tolerance && CheckRunoutDatums(*tolerance, ModifierOnTotalRunoutDatum);
}

bool CPlaneTotalRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTTotalRunout* tolerance = AsTotalRunout(annotation);
    return tolerance && PrepareSquare(m_owner, *tolerance, b);
}

bool CPlaneTotalRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOnComparisonPoints(m_owner, AsTotalRunout(annotation),
                      [](CFittingGDT& fitting, IGDTTotalRunout* t, const std::vector<IGDTFeature*>& features) {
                          return fitting.EvaluateTotalRunout(t, features);
                      });
}

bool CPlaneTotalRunoutSupport::GetSections(std::vector<std::vector<CCompPt>>& lists)
{
    lists.push_back(m_owner.GetComparisonPoints());
    return true;
}
} // namespace GDTAnalysis
