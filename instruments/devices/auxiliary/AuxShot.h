#pragma once
// An auxiliary sensor's record: the named readings of one measurement. It gives no coordinates; when
// its point is computed, the readings of its active records become the point's auxiliary data.
#include "instruments/AuxiliaryShotData.h"
#include "instruments/Measurement.h"
#include "olmarek/BKWObArray.h"

class AuxShot : public Measurement
{
    DECLARE_SERIAL(AuxShot)
public:
    AuxShot() = default;

    // The Measurement record, version byte 0, the readings.
    void Serialize(CArchive& ar) override;
    // One item per reading appended to the packet data's list.
    void FillMeasData(VXIPMeasData& data) const override;
    // The readings become those of the packet data, in its order.
    void SetFromMeasData(const VXIPMeasData& data) override;
    // The readings, then the base part.
    void CopyFrom(const Measurement& other) override;
    // "Auxiliary Data Measurement": only the use flag changes; true when it did.
    bool Edit() override;

    // "name value units" of every reading, in order; the array is emptied first.
    void GetReadingLines(CStringArray& lines) const;

    BKWObArray<AuxiliaryShotData>& GetReadings() { return m_readings; }
    const BKWObArray<AuxiliaryShotData>& GetReadings() const { return m_readings; }

private:
    BKWObArray<AuxiliaryShotData> m_readings;
};
