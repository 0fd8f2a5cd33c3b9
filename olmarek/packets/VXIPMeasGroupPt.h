#pragma once
// One point of a VXIPMeasGroup: its group and point names and its position (instrument frame, inches).
#include "olmarek/Vector.h"

class VXIPMeasGroupPt : public CObject
{
    DECLARE_SERIAL(VXIPMeasGroupPt)
public:
    VXIPMeasGroupPt() = default;
    VXIPMeasGroupPt(const CString& group, const CString& target, const Vector& point)
        : m_group(group), m_target(target), m_point(point)
    {
    }

    void Serialize(CArchive& ar) override;

    CString m_group;
    CString m_target;
    Vector m_point;
};
