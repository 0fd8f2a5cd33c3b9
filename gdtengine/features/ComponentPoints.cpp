/*
 * Collects comparison points from a compound feature's components, has them rebuilt, and extracts
 * the measured coordinates for fitting.
 */
#include "gdtengine/features/ComponentPoints.h"

#include "gdtengine/features/MemberQueries.h"

namespace GDTAnalysis
{

// Components that don't answer the measured-points interface are skipped, and out keeps what it
// already held.
void AppendComponentPoints(std::initializer_list<IGDTObject*> components, std::vector<CCompPt>& out)
{
    for (IGDTObject* component : components)
        if (auto* measured = PatternMembers::Answer<IMeasurePoints>(component, GDTIds::MeasurePoints))
            for (const CCompPt& c : measured->GetComparisonPoints())
                out.push_back(c);
}

// Results are not checked, so one component's failure doesn't stop the others.
void RebuildComponentPoints(std::initializer_list<IGDTObject*> components)
{
    for (IGDTObject* component : components)
        if (auto* measured = PatternMembers::Answer<IMeasurePoints>(component, GDTIds::MeasurePoints))
            measured->BuildComparisonPoints();
}

std::vector<CPoint> MeasuredSide(const std::vector<CCompPt>& points)
{
    std::vector<CPoint> measured;
    measured.reserve(points.size());
    for (const CCompPt& c : points)
        measured.push_back(c.GetPoint1());
    return measured;
}
} // namespace GDTAnalysis
