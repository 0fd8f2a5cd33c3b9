/*
 * Evaluates cylindricity on a circle as circularity: a local circularity tolerance takes over the
 * name, tolerance value and feature, is evaluated, and its measured value, status and section
 * results are copied back.
 */
#include "gdtengine/features/CircleFormSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/FormTolerances.h"

namespace GDTAnalysis
{

bool CCircleCylindricitySupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTCylindricity>(annotation, GDTIds::CylindricityType);
    if (!tolerance)
        return false;
    if (m_owner.GetComparisonPoints().empty()) {
        tolerance->SetStatus(3);
        return false;
    }
    CGDTCircularity circularity;
    circularity.SetName(tolerance->GetName());
    circularity.SetTolerance(tolerance->GetTolerance());
    circularity.SetFeature(tolerance->GetFeature());
    const bool evaluated = circularity.Evaluate();
    tolerance->SetMeasuredValue(circularity.GetMeasuredValue());
    tolerance->SetStatus(circularity.GetStatus());
    std::vector<CCylindricityResult> results;
    for (const CCircularityResult& section : circularity.GetResults()) {
        const CCircle circle = section.GetCircle();
        // Each section's circle becomes a cylinder with the same centre, normal and radius, and
        // keeps its own value.
        results.emplace_back(section.GetFeature(),
                             CCylinder(circle.GetCenter(), circle.GetNormal(), circle.GetRadius()), section.GetValue());
    }
    tolerance->SetResults(results);
    // Set after the copy above, so a failed evaluation ends with status 3 whatever status the
    // circularity had.
    if (!evaluated)
        tolerance->SetStatus(3);
    return evaluated;
}
} // namespace GDTAnalysis
