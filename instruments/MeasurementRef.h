#pragma once
// Designates a measurement: its instrument and its position in the instrument's measurement list.
#include "document/database/MeasurementIndex.h"
#include "instruments/InstrumentRef.h"

class MeasurementRef : public InstrumentRef
{
    DECLARE_SERIAL(MeasurementRef)
public:
    MeasurementRef() = default;
    MeasurementRef(const MeasurementRef& other) : InstrumentRef(other), m_measurement(other.m_measurement) {}
    MeasurementRef(const InstrumentRef& owner, const MeasurementIndex& index)
        : InstrumentRef(owner), m_measurement(index)
    {
    }
    ~MeasurementRef() override = default;
    MeasurementRef& operator=(const MeasurementRef& other);

    // The InstrumentRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using InstrumentRef::operator==;
    using InstrumentRef::operator!=;
    bool operator==(const MeasurementRef& other) const;
    bool operator!=(const MeasurementRef& other) const { return !(*this == other); }

    // After a measurement was removed: true when this reference designated it; a reference behind
    // it in the same instrument moves down by one.
    bool AdjustForRemoval(const MeasurementRef& removed);
    // After an instrument was removed: the instrument part follows it.
    using InstrumentRef::AdjustForRemoval;

    const MeasurementIndex& GetMeasurementIndex() const { return m_measurement; }
    void SetMeasurementIndex(const ArrayIndex& index) { m_measurement = index; }

protected:
    MeasurementIndex m_measurement;
};
