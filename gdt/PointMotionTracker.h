#pragma once
// How far the measured points moved in the current evaluation iteration.
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"

#include <vector>

class PointMotionTracker : public CObject
{
    DECLARE_DYNCREATE(PointMotionTracker)
public:
    void Clear() { m_motions.clear(); }
    void AddMotion(const Vector& before, const Vector& after) { m_motions.push_back((after - before).Length()); }
    // The largest motion since the last Clear; 0 when none was recorded.
    double GetMaxMotion() const;

private:
    std::vector<double> m_motions;
};
