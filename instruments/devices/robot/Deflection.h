#pragma once
// The deflection model of a robot: after each kinematic pass the weights of links and joints load the
// chain from the tool back to the base; each joint turns by its torsional compliance and each link bends
// as a cantilever beam, moving the following entity. Units: pounds, inches, in^4, psi; the stiffness is
// in degrees per 100,000 inch-pounds.
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"

class Rob;

class DeflectionElement : public CObject
{
    DECLARE_SERIAL(DeflectionElement)
public:
    DeflectionElement() = default;
    DeflectionElement(const DeflectionElement& other) : CObject() { DeflectionElement::CopyFrom(other); }
    DeflectionElement& operator=(const DeflectionElement& other)
    {
        CopyFrom(other);
        return *this;
    }

    // Version byte 0, on, link weight, joint weight, modulus, section, stiffness.
    void Serialize(CArchive& ar) override;
    // The parameters, not the working values.
    virtual void CopyFrom(const DeflectionElement& other);
    // Joint rotation, beam rotation and beam offset from the local loads; zero while off.
    void ComputeDeflection();
    // "Deflection Element Properties"; true on OK.
    bool EditProperties();

    // Parameters.
    LONG m_on = 0;
    Vector m_section;
    Vector m_stiffness;
    double m_linkWeight = 0.0;
    double m_jointWeight = 0.0;
    double m_modulus = 10300000.0;
    // Working values of the last pass.
    Vector m_outboardForce, m_outboardForceLocal;
    Vector m_outboardMoment, m_outboardMomentLocal;
    Vector m_loadPerLength, m_loadPerLengthLocal;
    Vector m_segment, m_segmentLocal;
    Vector m_moment, m_momentLocal;
    Vector m_force;
    Vector m_jointRotation; // degrees
    Vector m_beamRotation;  // end slopes, radians
    Vector m_beamOffset;
    // The divisor of the stiffness (its unit's "100K").
    double m_stiffnessScale = 100000.0;
};

class DeflectionWrapper : public CObject
{
    DECLARE_SERIAL(DeflectionWrapper)
public:
    DeflectionWrapper() = default;

    void SetRobot(Rob* robot) { m_robot = robot; }
    // Enabled and gravity.
    virtual void CopyFrom(const DeflectionWrapper& other);
    // Version byte 0, enabled, gravity.
    void Serialize(CArchive& ar) override;
    // Bends the chain after a kinematic pass and recomputes the chain transforms.
    void Apply();
    // The default robot's weights, sections and stiffness values, deflection off.
    void SetDefaultParameters();

    LONG m_enabled = 1;
    Vector m_gravity = Vector(0, 0, -1);

private:
    void ComputeLoads();
    void ApplyDeflections();

    Rob* m_robot = nullptr;
};
