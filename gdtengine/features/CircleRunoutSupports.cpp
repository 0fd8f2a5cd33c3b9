#include "gdtengine/features/CircleRunoutSupports.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/RunoutSymmetrySupport.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int RunoutNotCoaxial = 137;

} // namespace

bool CircleOnDatumAxis(CGDTCircle& circle, IGDTWithDatums& tolerance, int checkAlignment, int incomplete,
                       int misaligned)
{
    CPoint origin;
    CUnitVector direction;
    bool isAxis = false;
    if (!checkAlignment || !tolerance.GetPrimaryDatumAxis(origin, direction, isAxis))
        return true;
    const CCircle nominal = circle.GetNominalCircle();
    if (!nominal.IsValid())
        return Refuse(incomplete, circle);
    const bool coaxial = std::fabs(CUnitVector(nominal.GetNormal()).Dot(direction)) >= SupportParallelCosine &&
                         CLine(origin, direction).DistanceTo(nominal.GetCenter()) <= SupportLengthTolerance;
    return coaxial || Refuse(misaligned, tolerance);
}

bool CCircleCircularRunoutSupport::Check(IGDTAnnotation* annotation)
{
    IGDTCircularRunout* tolerance = AsCircularRunout(annotation);
    return tolerance && tolerance->CheckDatums(true);
}

bool CCircleCircularRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTCircularRunout* tolerance = AsCircularRunout(annotation);
    return tolerance &&
           CircleOnDatumAxis(m_owner, *tolerance, b, ErrorCodes::RunoutIncompleteDefinition, RunoutNotCoaxial);
}

bool CCircleCircularRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOnComparisonPoints(m_owner, AsCircularRunout(annotation),
                                [](CFittingGDT& fitting, IGDTCircularRunout* t, const std::vector<IGDTFeature*>& f) {
                                    return fitting.EvaluateCircularRunout(t, f);
                                });
}

bool CCircleCircularRunoutSupport::GetSections(std::vector<std::vector<CCompPt>>& lists, std::vector<bool>& planarFaces)
{
    lists.push_back(m_owner.GetComparisonPoints());
    planarFaces.push_back(false);
    return true;
}

bool CCircleTotalRunoutSupport::Check(IGDTAnnotation* annotation)
{
    IGDTTotalRunout* tolerance = AsTotalRunout(annotation);
    return tolerance && tolerance->CheckDatums(true);
}

bool CCircleTotalRunoutSupport::Prepare(IGDTAnnotation* annotation, int, int b)
{
    IGDTTotalRunout* tolerance = AsTotalRunout(annotation);
    return tolerance &&
           CircleOnDatumAxis(m_owner, *tolerance, b, ErrorCodes::RunoutIncompleteDefinition, RunoutNotCoaxial);
}

bool CCircleTotalRunoutSupport::Evaluate(IGDTAnnotation* annotation)
{
    return EvaluateOnComparisonPoints(m_owner, AsTotalRunout(annotation),
                                [](CFittingGDT& fitting, IGDTTotalRunout* t, const std::vector<IGDTFeature*>& f) {
                                    return fitting.EvaluateTotalRunout(t, f);
                                });
}

bool CCircleTotalRunoutSupport::GetSections(std::vector<std::vector<CCompPt>>& lists)
{
    lists.push_back(m_owner.GetComparisonPoints());
    return true;
}
} // namespace GDTAnalysis
