#pragma once
// A polar measurement record: the angles of a TheoShot and the distance (job units, before the
// instrument's scale factor; negative when the shot has no distance).
#include "instruments/devices/theo/TheoShot.h"

class EDMShot : public TheoShot
{
    DECLARE_SERIAL(EDMShot)
public:
    EDMShot() = default;
    // The angle part, the distance and the saved distance.
    EDMShot& operator=(const EDMShot& other);

    // The TheoShot record, version byte 0, the distance.
    void Serialize(CArchive& ar) override;
    // The angles, and the range divided by the scale factor.
    void SetToPoint(const Vector& point) override;
    // The packet's distance is in inches.
    void FillMeasData(VXIPMeasData& data) const override;
    void SetFromMeasData(const VXIPMeasData& data) override;
    void CopyFrom(const Measurement& other) override;
    // The record in the measurement dialog, the distance shown only when there is one.
    bool Edit() override;
    void ScaleLengths(double factor) override;
    void SaveReading() override;
    // The angle noise, then the distance noise of the instrument's distance errors.
    void PerturbReading() override;
    void RestoreReading() override;
    void GetListText(CString& text) const override;
    void GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const override;

    double GetDistance() const { return m_distance; }
    void SetDistance(double distance) { m_distance = distance; }

private:
    double m_distance = -1.0;
    double m_savedDistance = 0.0;
};
