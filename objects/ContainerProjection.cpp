// Container: the markers of its targets as laser-projector outlines.
#include "objects/Container.h"

#include "document/CTDoc.h"
#include "objects/TargetMarker.h"
#include "olmarek/ProjectorPoints.h"

// The drawn markers at twice the job's target size, whatever the view's pixel sizing.
void Container::GetProjectionPoints(BKWObArray<ProjectorPoints>& list)
{
    const CTDoc* document = GetDoc();
    if (!document)
        return;
    const double size = 2.0 * document->m_dTargetIconRadius;
    Vector a, b, c;
    document->GetWorkingTransform().GetAxes(a, b, c);
    a *= size, b *= size, c *= size;
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        const Target& target = *m_targets.GetAt(i);
        if (!target.IsShown())
            continue;
        ForEachMarkerSegment(target, a, b, c, [&list](const Vector& from, const Vector& to) {
            auto* line = new ProjectorPoints;
            line->AddPoint(from);
            line->AddPoint(to);
            list.Add(line);
        });
    }
}
