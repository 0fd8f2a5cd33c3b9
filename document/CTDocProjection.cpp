// Outlines for the laser projectors, cleaned before they are sent.
#include "document/CTDoc.h"
#include "olmarek/ProjectorPoints.h"

namespace
{
// Points this close to the point before them are drawn once.
constexpr double kSamePoint = 0.001;
} // namespace

void CTDoc::CleanProjectionItems(BKWObArray<ProjectorCommandItem>& items) const
{
    Vector last;
    bool hasLast = false;
    ProjectorPoints* previous = nullptr;
    for (unsigned long i = 0; i < items.GetSize();) {
        auto* line = DYNAMIC_DOWNCAST(ProjectorPoints, items.GetAt(i));
        if (!line) {
            ++i;
            continue;
        }
        BKWObArray<ProjectorPointAndNormal>& points = line->m_points;
        bool continues = false;
        for (unsigned long p = 0; p < points.GetSize();) {
            if (hasLast && points[p].m_point.Distance(last) <= kSamePoint) {
                continues = continues || (p == 0 && previous);
                points.DeleteAt(p);
                continue;
            }
            last = points[p].m_point;
            hasLast = true;
            ++p;
        }
        if (continues) {
            // The outline goes on where the one before ended: one outline of both.
            points.MoveAllTo(previous->m_points);
            items.DeleteAt(i);
            continue;
        }
        previous = line;
        ++i;
    }
}
