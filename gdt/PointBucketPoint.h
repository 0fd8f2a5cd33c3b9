#pragma once
// One gathered point of a bucket: working data for an evaluation, never stored.
#include "instruments/InstrumentRef.h"
#include "olmarek/Vector.h"

class PointBucketPoint : public CObject
{
    DECLARE_DYNCREATE(PointBucketPoint)
public:
    PointBucketPoint();
    PointBucketPoint(const CString& name, const Vector& position, double offset1);
    PointBucketPoint(const CString& name, const Vector& position, double offset1, double offset2);
    PointBucketPoint(const CString& name, const Vector& position, const Vector& direction, double offset1,
                     double offset2);
    PointBucketPoint(const PointBucketPoint& other) = default;
    PointBucketPoint& operator=(const PointBucketPoint& other) = default;

    CString m_name;
    Vector m_position;
    int m_hasDirection = 0;
    Vector m_direction;
    double m_offset1 = 0.0;
    double m_offset2 = 0.0;
    LONGLONG m_time = 0;
    // Both indices -1 when the point has no instrument.
    InstrumentRef m_instrument;
};
