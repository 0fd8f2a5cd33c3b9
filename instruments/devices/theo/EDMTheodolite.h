#pragma once
// An angle instrument that also measures the distance (total station, or a tracker reporting polar
// readings); records EDMShot, each giving a point by itself. Distance errors: a constant (job units) and
// a proportional part (a ratio).
#include "instruments/devices/theo/Theodolite.h"

class EDMShot;

class EDMTheodolite : public Theodolite
{
    DECLARE_SERIAL(EDMTheodolite)
public:
    EDMTheodolite() = default;

    // The Instrument record, version byte 3, angle uncertainties, distance constant and proportional error;
    // version 0 has three unused values first, versions below 3 hold degrees, below 2 no proportional error.
    void Serialize(CArchive& ar) override;

    // The telescope part of the model, as last posed; false with fewer than four parts.
    bool GetHeadTransform(Transform& head) override;
    // Across the line of sight horizontally and vertically, then along it (not turned into world axes).
    bool GetMeasurementUncertainty(const MeasurementIndex& index, Vector& uncertainty) override;
    int CopyParametersFrom(const Instrument& other) override;
    Measurement* MakeMeasurementToPoint(const Vector& point) override;
    Measurement* NewMeasurement() override;
    VXIPMeasData* NewMeasData() override;
    bool StoreCurrentReading(const CString& collection, const CString& group, const CString& target) override;
    void EditUncertaintyParameters() override;
    void GetLiveReadingText(CString& text) override;
    int RayToTargetEDM(const Measurement& record, Ray& ray) override;
    int RayToTarget(const MeasurementIndex& index, Ray& ray) override;
    int PointAtTargetEDM(const Measurement& record, Vector& point) override;
    int PointAtTarget(const MeasurementIndex& index, Vector& point) override;
    // The angle parts, then part 4 shown at the live 6-D frame while one is valid.
    void UpdateModelPose() override;
    bool ScaleLengths(double factor) override;
    int GetJointCount() const override { return 3; }
    void GetJointNames(CStringArray& names) const override;
    double GetJointValue(int joint) override;
    void SetJointValue(int joint, double value) override;

    double GetDistanceConstant() const { return m_distanceConstant; }
    double GetDistanceProportional() const { return m_distanceProportional; }
    void SetDistanceErrors(double constant, double proportional)
    {
        m_distanceConstant = constant;
        m_distanceProportional = proportional;
    }

protected:
    // Every ray, the live one included, is as long as its distance.
    double DrawnRayLength(const Measurement& record, bool live) const override;

private:
    EDMShot* LiveEDMShot();

    double m_distanceConstant = 0.0;
    double m_distanceProportional = 0.0;
};
