#pragma once
// An instrument that measures no coordinates: its interface program delivers named sensor readings,
// stored as AuxShot records on the points the operator names. Its watch windows show the live readings.
#include "instruments/Instrument.h"

class AuxiliaryDevice : public Instrument
{
    DECLARE_SERIAL(AuxiliaryDevice)
public:
    AuxiliaryDevice() = default;

    // The Instrument record, then version byte 0.
    void Serialize(CArchive& ar) override;
    // "Instrument Properties": OK sets whether the device's measurements are used.
    void ShowProperties() override;
    // An empty record of this device; the point is ignored.
    Measurement* MakeMeasurementToPoint(const Vector& point) override;
    Measurement* NewMeasurement() override;
    VXIPMeasData* NewMeasData() override;
    // A copy of the live record's readings stored on the named point; true.
    bool StoreCurrentReading(const CString& collection, const CString& group, const CString& target) override;
    // The live readings, one line each, in every open watch window.
    void UpdateWatchWindows() override;
    // No uncertainties, no rays, no points, no moving parts.
    void EditUncertaintyParameters() override {}
    int RayToTarget(const MeasurementIndex&, Ray&) override { return 0; }
    int PointAtTarget(const MeasurementIndex&, Vector&) override { return 0; }
    void UpdateModelPose() override {}
};
