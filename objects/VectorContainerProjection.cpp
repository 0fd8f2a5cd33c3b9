// VectorContainer: the outline a laser projector is given for the group.
#include "objects/VectorContainer.h"

#include "olmarek/ProjectorPoints.h"

namespace
{
ProjectorPoints* ProjectorSegment(const Vector& from, const Vector& to)
{
    auto* line = new ProjectorPoints;
    line->AddPoint(from);
    line->AddPoint(to);
    return line;
}
} // namespace

void VectorContainer::GetProjectionPoints(BKWObArray<ProjectorPoints>& list)
{
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i) {
        const GVector* vector = m_vectors->GetAt(i);
        if (!vector->m_visible)
            continue;
        const Vector tip = GetTip(vector);
        list.Add(ProjectorSegment(vector->m_base, tip));
        if (!m_bProjectorArrowheads)
            continue;
        // Narrower than the drawn arrowheads: the lateral offset is a third of the depth.
        const double t = tip.Distance(vector->m_base) * ArrowSizeFactor();
        const double e = t / 3.0;
        Vector direction = vector->m_vector;
        direction.Normalize();
        Transform frame;
        frame.Set(tip, direction);
        for (const Vector& corner : {Vector(e, e, -t), Vector(e, -e, -t), Vector(-e, -e, -t), Vector(-e, e, -t)})
            list.Add(ProjectorSegment(frame.Multiply(corner), tip));
    }
}
