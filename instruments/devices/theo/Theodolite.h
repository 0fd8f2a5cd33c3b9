#pragma once
// An instrument that measures two angles to a target and no distance (records TheoShot): a point comes
// from intersecting the rays of several shots. Angle uncertainties are one standard deviation in arc
// seconds.
#include "instruments/Instrument.h"

class TheoShot;

class Theodolite : public Instrument
{
    DECLARE_SERIAL(Theodolite)
public:
    Theodolite() = default;

    // The Instrument record, version byte 2, both uncertainties; versions 0 and 1 held degrees, version 0
    // two unused values before them.
    void Serialize(CArchive& ar) override;

    int CopyParametersFrom(const Instrument& other) override;
    Measurement* MakeMeasurementToPoint(const Vector& point) override;
    Measurement* NewMeasurement() override;
    VXIPMeasData* NewMeasData() override;
    bool StoreCurrentReading(const CString& collection, const CString& group, const CString& target) override;
    void EditUncertaintyParameters() override;
    void GetLiveReadingText(CString& text) override;
    // The live ray, then the stored rays (TheodoliteDraw.cpp).
    void DrawObservations() override;
    int RayToTargetTheo(const Measurement& record, Ray& ray) override;
    int RayToTargetEDM(const Measurement& record, Ray& ray) override;
    int RayToTarget(const MeasurementIndex& index, Ray& ray) override;
    // Angles alone give no point.
    int PointAtTargetEDM(const Measurement& record, Vector& point) override;
    int PointAtTarget(const MeasurementIndex& index, Vector& point) override;
    // Base and stand take the placement, the alidade turns by H, the telescope tilts by V.
    void UpdateModelPose() override;
    int GetJointCount() const override { return 2; }
    void GetJointNames(CStringArray& names) const override;
    double GetJointValue(int joint) override;
    void SetJointValue(int joint, double value) override;

    // Adds the offset (degrees) to H of every record, the live one included, logs it and tells the
    // interface program; false, after telling the operator, when it could not be told.
    bool OffsetAzimuth(double offset);

    double GetHorizontalUncertainty() const { return m_horizontalUncertainty; }
    double GetVerticalUncertainty() const { return m_verticalUncertainty; }
    void SetAngleUncertainties(double horizontal, double vertical)
    {
        m_horizontalUncertainty = horizontal;
        m_verticalUncertainty = vertical;
    }

protected:
    // The live record, made when missing.
    TheoShot* LiveShot();
    // The length a record's ray is drawn with, negative for the default length: the live ray has the
    // default, a stored one reaches its point's computed position (TheodoliteDraw.cpp).
    virtual double DrawnRayLength(const Measurement& record, bool live) const;
    // Poses parts 0 to 3 from the placement and the live angles.
    void PoseAngleParts();

    double m_horizontalUncertainty = 0.5;
    double m_verticalUncertainty = 0.5;
};
