#pragma once
// An instrument that measures heights only. Its records are LevelShots from a level data file or from
// simulated measurements; it has no packet data and no moving head.
#include "instruments/Instrument.h"

class MeasurementIndex;

class DigitalLevel : public Instrument
{
    DECLARE_SERIAL(DigitalLevel)
public:
    DigitalLevel() = default;

    // The Instrument record, version byte 0, the elevation uncertainty.
    void Serialize(CArchive& ar) override;
    // (0, 0, elevation uncertainty).
    bool GetMeasurementUncertainty(const MeasurementIndex& index, Vector& uncertainty) override;
    int CopyParametersFrom(const Instrument& other) override;
    Measurement* MakeMeasurementToPoint(const Vector& point) override;
    Measurement* NewMeasurement() override;
    // "Digital Network Level Uncertainty".
    void EditUncertaintyParameters() override;
    int RayToTarget(const MeasurementIndex& index, Ray& ray) override;
    int PointAtTarget(const MeasurementIndex& index, Vector& point) override;
    // The level model has no moving head: parts 0 and 1 take the placement.
    void UpdateModelPose() override;
    bool ScaleLengths(double factor) override;

    // The elevation of a record; false when the index holds no level record.
    bool GetElevation(const MeasurementIndex& index, double& elevation) const;
    // Reads "<group>, <point>, <elevation>" lines into new records, appending report lines; false at the
    // first bad line (records read before it stay).
    bool ImportLevelData(const CString& path, CStringArray& report);

    // 1 sigma, job length unit.
    double GetElevationUncertainty() const { return m_elevationUncertainty; }
    void SetElevationUncertainty(double sigma) { m_elevationUncertainty = sigma; }

private:
    double m_elevationUncertainty = 0.0;
};
