#pragma once
// A digital level's record: the height of one point in the level's own frame, divided by the level's
// scale factor. It gives no ray and no point; the network and the point's tree read the elevation.
#include "instruments/Measurement.h"

class LevelShot : public Measurement
{
    DECLARE_SERIAL(LevelShot)
public:
    LevelShot() = default;

    // The Measurement record, version byte 0, the elevation.
    void Serialize(CArchive& ar) override;
    void SetToPoint(const Vector& point) override;
    void CopyFrom(const Measurement& other) override;
    // "Level Measurement"; true when the point must be computed again.
    bool Edit() override;
    void ScaleLengths(double factor) override;
    void SaveReading() override;
    // The saved elevation plus the level's elevation noise.
    void PerturbReading() override;
    void RestoreReading() override;
    void GetListText(CString& text) const override;
    // (0, 0, elevation) as Cartesian values.
    void GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const override;

    double GetElevation() const { return m_elevation; }
    void SetElevation(double elevation) { m_elevation = elevation; }

private:
    double m_elevation = 0.0;
    double m_savedElevation = 0.0;
};
