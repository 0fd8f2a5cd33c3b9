#pragma once
// The point entries assigned to one feature, datum target or datum during an evaluation.
#include "gdt/PointBucketPoint.h"
#include "olmarek/BKWObArray.h"

class PointWithOffsetBucket : public CObject
{
    DECLARE_DYNCREATE(PointWithOffsetBucket)
public:
    PointWithOffsetBucket() = default;
    PointWithOffsetBucket(const PointWithOffsetBucket& other) : CObject() { CopyFrom(other); }
    PointWithOffsetBucket& operator=(const PointWithOffsetBucket& other)
    {
        CopyFrom(other);
        return *this;
    }

    void CopyFrom(const PointWithOffsetBucket& other)
    {
        if (this != &other)
            m_points.Copy(other.m_points);
    }

    BKWObArray<PointBucketPoint> m_points;
};
