/*
 * Extends an instrument reference by a position in that instrument's measurement list, with the
 * base class handling the instrument part first.
 */
#include "instruments/MeasurementRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MeasurementRef, InstrumentRef, 0)

MeasurementRef& MeasurementRef::operator=(const MeasurementRef& other)
{
    InstrumentRef::operator=(other);
    m_measurement = other.m_measurement;
    return *this;
}

void MeasurementRef::Serialize(CArchive& ar)
{
    InstrumentRef::Serialize(ar);
    SerializePart(ar, m_measurement);
}

void MeasurementRef::OnInvalidReference()
{
    InstrumentRef::OnInvalidReference();
}

bool MeasurementRef::AdjustForRemoval(const MeasurementRef& removed)
{
    // Positions count within one instrument, so a removal elsewhere changes nothing. After
    // position 3 is removed, 5 becomes 4 and 2 stays.
    if (InstrumentRef::operator!=(removed))
        return false;
    return m_measurement.AdjustForRemoval(removed.m_measurement);
}

bool MeasurementRef::operator==(const MeasurementRef& other) const
{
    return InstrumentRef::operator==(other) && m_measurement == other.m_measurement;
}
