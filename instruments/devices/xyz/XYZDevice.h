#pragma once
// An instrument whose interface program reports measured points as Cartesian coordinates in the
// instrument's own frame (laser trackers and the like). Its records are UncertXyzShot; a world point
// is placement x (reading x scale factor).
#include "instruments/Instrument.h"

#include <memory>

class VXIPNetworkElementList;

class XYZDevice : public Instrument
{
    DECLARE_SERIAL(XYZDevice)
public:
    XYZDevice();
    ~XYZDevice() override;

    // The Instrument record, then version byte 2; version 1 is followed by the elements old jobs kept
    // on the plain device.
    void Serialize(CArchive& ar) override;

    bool GetMeasurementUncertainty(const MeasurementIndex& index, Vector& uncertainty) override;
    Measurement* MakeMeasurementToPoint(const Vector& point) override;
    Measurement* NewMeasurement() override;
    VXIPMeasData* NewMeasData() override;
    bool StoreCurrentReading(const CString& collection, const CString& group, const CString& target) override;
    void GetLiveReadingText(CString& text) override;
    int RayToTarget(const MeasurementIndex& index, Ray& ray) override;
    int PointAtTargetXYZ(const Measurement& record, Vector& point) override;
    int PointAtTarget(const MeasurementIndex& index, Vector& point) override;
    // The XYZ model has no moving head: parts 0 and 1 take the placement.
    void UpdateModelPose() override;

    // The element list of an old job (version 1), or none.
    const VXIPNetworkElementList* GetLegacyElements() const { return m_legacyElements.get(); }
    // Hands the old element list over; the device keeps none.
    std::unique_ptr<VXIPNetworkElementList> TakeLegacyElements();

private:
    std::unique_ptr<VXIPNetworkElementList> m_legacyElements;
};
