/*
 * Reduces the recorded motions to the largest; lengths are never negative, so starting at 0 also
 * covers an empty list.
 */
#include "gdt/PointMotionTracker.h"

IMPLEMENT_DYNCREATE(PointMotionTracker, CObject)

double PointMotionTracker::GetMaxMotion() const
{
    double largest = 0.0;
    for (double motion : m_motions)
        if (motion > largest)
            largest = motion;
    return largest;
}
