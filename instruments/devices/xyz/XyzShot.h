#pragma once
// A Cartesian measurement record: the measured point in the instrument's own frame, in job length units,
// before the instrument's scale factor.
#include "instruments/Measurement.h"

class XyzShot : public Measurement
{
    DECLARE_SERIAL(XyzShot)
public:
    XyzShot() = default;

    // The record of Measurement, version byte 0, the reading.
    void Serialize(CArchive& ar) override;
    // reading = inverse(placement) x point / scale factor.
    void SetToPoint(const Vector& point) override;
    // The packet's point is the reading in inches.
    void FillMeasData(VXIPMeasData& data) const override;
    void SetFromMeasData(const VXIPMeasData& data) override;
    void CopyFrom(const Measurement& other) override;
    // The record in the measurement dialog (labels X, Y, Z); true when the point must be recomputed:
    // the use flag or a coordinate changed.
    bool Edit() override;
    void ScaleLengths(double factor) override;
    void GetListText(CString& text) const override;
    void GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const override;

    // A reserved hook: nothing.
    virtual void ReservedShotHook(int, int) {}

    const Vector& GetReading() const { return m_reading; }
    void SetReading(const Vector& reading) { m_reading = reading; }

protected:
    double InchesToUnits() const;

    Vector m_reading;
};
