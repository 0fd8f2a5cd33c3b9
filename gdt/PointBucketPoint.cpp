/*
 * Constructs gathered points in several degrees of detail, each starting without an instrument
 * until the gatherer assigns one.
 */
#include "gdt/PointBucketPoint.h"

IMPLEMENT_DYNCREATE(PointBucketPoint, CObject)

namespace
{
InstrumentRef NoInstrument()
{
    return InstrumentRef(CollectionIndex(-1), InstrumentIndex(-1));
}
} // namespace

PointBucketPoint::PointBucketPoint() : m_instrument(NoInstrument()) {}

// The second offset keeps its default of 0.
PointBucketPoint::PointBucketPoint(const CString& name, const Vector& position, double offset1)
    : m_name(name), m_position(position), m_offset1(offset1), m_instrument(NoInstrument())
{
}

// m_hasDirection stays 0, so m_direction carries no meaning.
PointBucketPoint::PointBucketPoint(const CString& name, const Vector& position, double offset1, double offset2)
    : m_name(name), m_position(position), m_offset1(offset1), m_offset2(offset2), m_instrument(NoInstrument())
{
}

// The only constructor that sets the flag, together with the direction it vouches for.
PointBucketPoint::PointBucketPoint(const CString& name, const Vector& position, const Vector& direction, double offset1,
                                   double offset2)
    : m_name(name), m_position(position), m_hasDirection(1), m_direction(direction), m_offset1(offset1),
      m_offset2(offset2), m_instrument(NoInstrument())
{
}
