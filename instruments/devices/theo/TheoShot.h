#pragma once
// An angle measurement record: horizontal angle H (clockwise seen from above, 0 along the instrument's +X)
// and vertical zenith angle V (0 straight up, above 180 in face II), in degrees, with the pointing errors
// the point computation leaves in it.
#include "instruments/Measurement.h"

class Ray;

class TheoShot : public Measurement
{
    DECLARE_SERIAL(TheoShot)
public:
    TheoShot() = default;
    // The measurement part, the saved angles, the angles and both pointing errors.
    TheoShot& operator=(const TheoShot& other);

    // The record of Measurement, version byte 1, H, V, angular and linear pointing error; version 0 holds
    // only the angles.
    void Serialize(CArchive& ar) override;
    // The angles of the world point seen from the instrument; the scale factor plays no part.
    void SetToPoint(const Vector& point) override;
    void FillMeasData(VXIPMeasData& data) const override;
    void SetFromMeasData(const VXIPMeasData& data) override;
    void CopyFrom(const Measurement& other) override;
    // The record in the measurement dialog, distance hidden; true when the use flag or an angle changed.
    bool Edit() override;
    bool GetPointingErrors(double& angular, double& linear) const override;
    // Without a probing direction: the direction of the record's ray.
    bool GetProbingVector(Vector& direction) const override;
    void SaveReading() override;
    // Gaussian noise of the instrument's angle uncertainties plus the angular pointing error.
    void PerturbReading() override;
    void RestoreReading() override;
    void GetListText(CString& text) const override;
    void GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const override;

    // Angles as the instrument sees a point in its own frame.
    static void AnglesOf(const Vector& local, double& horizontal, double& vertical);
    // The unit direction in the instrument's own frame of a pair of angles.
    static Vector DirectionOf(double horizontal, double vertical);

    double GetHorizontal() const { return m_horizontal; }
    double GetVertical() const { return m_vertical; }
    void SetAngles(double horizontal, double vertical)
    {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    double GetAngularError() const { return m_angularError; }
    double GetLinearError() const { return m_linearError; }
    void SetPointingErrors(double angular, double linear)
    {
        m_angularError = angular;
        m_linearError = linear;
    }

protected:
    // The dialog on this record with the given distance field; true when the use flag or a shown value
    // changed; distance is written back only when shown.
    bool EditWithDistance(double* distance);
    // The angle noise of a Monte-Carlo trial, from the document's generator.
    void PerturbAngles();
    double InchesToUnits() const;

    double m_savedHorizontal = 0.0;
    double m_savedVertical = 0.0;
    double m_horizontal = 180.0;
    double m_vertical = 0.0;
    double m_angularError = 0.0;
    double m_linearError = 0.0;
};
