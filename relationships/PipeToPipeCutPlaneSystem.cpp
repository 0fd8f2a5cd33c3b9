/*
 * Turns five parameters, two for the direction of the plane normal and three for its origin, into
 * fourteen weighted residuals that rate one cut plane against both tubes.
 */
#include "relationships/PipeToPipeCutPlaneSystem.h"

#include "olmarek/GenVec.h"
#include "olmarek/Vector.h"
#include "relationships/PipeSegment.h"
#include "relationships/RelPipeToPipe.h"

PipeToPipeCutPlaneSystem::PipeToPipeCutPlaneSystem(RelPipeToPipe& relationship) : m_relationship(relationship) {}

void PipeToPipeCutPlaneSystem::ComputeResiduals(double* residuals)
{
    const Vector normal = Vector::RTPtoXYZ(1.0, m_parameters[0], m_parameters[1]);
    const Vector origin(m_parameters[2], m_parameters[3], m_parameters[4]);
    m_plane.Set(origin, normal);

    PipeSegment& first = m_relationship.GetFirstSegment();
    PipeSegment& second = m_relationship.GetSecondSegment();
    // Takes the error measures of both calls, so the tubes' own error records stay unchanged.
    PipeSegmentErrors scratch;
    GenVec firstResiduals, secondResiduals;
    // Feasibility is settled before the weights are applied, so weighting cannot alter it.
    m_firstFeasible = first.ComputeCutErrors(m_plane, second, scratch, firstResiduals) ? 1 : 0;
    m_secondFeasible = second.ComputeCutErrors(m_plane, first, scratch, secondResiduals) ? 1 : 0;
    m_relationship.ApplyWeights(firstResiduals);
    m_relationship.ApplyWeights(secondResiduals);
    // The first tube fills entries 0 to 6 and the second 7 to 13, so residuals needs room for
    // fourteen values.
    for (int i = 0; i < PipeSegment::kResidualCount; ++i) {
        residuals[i] = firstResiduals[i];
        residuals[PipeSegment::kResidualCount + i] = secondResiduals[i];
    }
}
