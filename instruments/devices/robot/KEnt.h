#pragma once
// The kinematic entities of a robot's chain: a base, links described by modified Denavit-Hartenberg
// parameters, and a tool. Each holds its placement relative to the previous entity, the chain transform
// the robot's forward kinematics give it, and a deflection element, and hands its parameters to a
// robot calibration as calibration variables.
#include "instruments/devices/robot/Deflection.h"
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"

class CalibrationVariableSet;

class KEnt : public CObject
{
    DECLARE_SERIAL(KEnt)
public:
    KEnt();
    KEnt(const KEnt& other) : CObject() { KEnt::CopyFrom(other); }
    KEnt& operator=(const KEnt& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~KEnt() override = default;

    // Version byte 0, name, deflection element, transform.
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const KEnt& other);
    // A link rebuilds its transform from its parameters; others keep theirs.
    virtual void UpdateTransform() {}
    // Translations of both transforms times the factor (links: their lengths instead).
    virtual void ScaleLengths(double factor);
    // The entity's property dialog; true on OK.
    virtual bool EditProperties();
    // Empties the set, names it after the entity and appends the entity's variables.
    virtual void AddCalibrationVariables(CalibrationVariableSet& set) const;
    virtual void ApplyCalibrationVariables(const CalibrationVariableSet& set);

    DeflectionElement& GetDeflection() { return m_deflection; }
    const DeflectionElement& GetDeflection() const { return m_deflection; }
    const Transform& GetTransform() const { return m_transform; }
    void SetTransform(const Transform& transform) { m_transform = transform; }
    const Transform& GetChainTransform() const { return m_chainTransform; }
    void SetChainTransform(const Transform& transform) { m_chainTransform = transform; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

protected:
    DeflectionElement m_deflection;
    Transform m_transform;
    Transform m_chainTransform;
    CString m_name;

public:
    // The first steps of the entity's length and angle variables in a calibration.
    double m_lengthStep = 0.001;
    double m_angleStep = 0.001;
};

class KEntBase : public KEnt
{
    DECLARE_SERIAL(KEntBase)
public:
    // Turned (0, 0, -90) at construction.
    KEntBase();
    // The entity's record, then version byte 1.
    void Serialize(CArchive& ar) override;
};

class KEntTool : public KEnt
{
    DECLARE_SERIAL(KEntTool)
public:
    KEntTool() = default;
    // The entity's record, then version byte 0.
    void Serialize(CArchive& ar) override;
};

class KEntLink : public KEnt
{
    DECLARE_SERIAL(KEntLink)
public:
    static constexpr BYTE kVersion = 3;

    KEntLink() = default;
    KEntLink(const KEntLink& other) : KEnt() { KEntLink::CopyFrom(other); }
    KEntLink& operator=(const KEntLink& other)
    {
        CopyFrom(other);
        return *this;
    }

    // The entity's record, then version byte 3, alpha, a, d, theta, theta offset, the two constants
    // (from 1), the joint uncertainty (from 2), the limits and their flag (from 3).
    void Serialize(CArchive& ar) override;
    void CopyFrom(const KEnt& other) override;
    // T = RotX(alpha) TransX(a) RotZ(theta + offset) TransZ(d).
    void UpdateTransform() override;
    // a, d and the first constant times the factor, the second times its square.
    void ScaleLengths(double factor) override;
    bool EditProperties() override;
    void AddCalibrationVariables(CalibrationVariableSet& set) const override;
    void ApplyCalibrationVariables(const CalibrationVariableSet& set) override;

    // Joint limits (all true while disabled); the joint angle is theta + theta offset.
    bool IsJointValueAllowed(double theta) const;
    bool IsWithinLimits() const { return IsJointValueAllowed(m_theta); }
    // A joint outside its range may only move back into it.
    bool IsMoveAllowed(double delta) const;
    // Where the joint angle lies between the limits, 0 at the lower one.
    double GetLimitFraction() const;

    double m_alpha = 0.0;
    double m_a = 0.0;
    double m_d = 0.0;
    double m_theta = 0.0;
    double m_thetaOffset = 0.0;
    double m_constant1 = 10.0;
    double m_constant2 = 3.0;
    LONG m_limitsEnabled = 1;
    double m_lowerLimit = -180.0;
    double m_upperLimit = 180.0;
    double m_jointUncertainty = 1.0 / 60.0;
};
