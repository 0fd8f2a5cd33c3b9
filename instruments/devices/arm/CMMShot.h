#pragma once
// An arm's measurement record: the measured point in the arm's frame (the XyzShot reading) with the arm's
// joint values at the time of the reading. While a reading is saved for an uncertainty simulation the
// point is also known in the probe frame, so that perturbed joints move it.
#include "instruments/devices/xyz/XyzShot.h"
#include "olmarek/GenVec.h"

class CMM;

class CMMShot : public XyzShot
{
    DECLARE_SERIAL(CMMShot)
public:
    static constexpr BYTE kVersion = 1;

    CMMShot() = default;

    // The XyzShot record, version byte 1, the probe offset (from 1), the joint values.
    void Serialize(CArchive& ar) override;
    void FillMeasData(VXIPMeasData& data) const override;
    void SetFromMeasData(const VXIPMeasData& data) override;
    void CopyFrom(const Measurement& other) override;
    // The reading and, when the arm is known, the values of its linear joints; the probe offset while known.
    void ScaleLengths(double factor) override;
    // The probe offset from the forward kinematics of the joints; the flag says whether it is known.
    void SaveReading() override;
    // Every joint with a link moves from its saved value by a normal draw times its uncertainty.
    void PerturbReading() override;
    void RestoreReading() override;
    void GetListText(CString& text) const override;

    CMM* GetArm() const;
    const GenVec& GetJoints() const { return m_joints; }
    void SetJoints(const GenVec& joints) { m_joints = joints; }
    bool HasProbeOffset() const { return m_hasProbeOffset; }
    const Vector& GetProbeOffset() const { return m_probeOffset; }
    void SetProbingTransform(const Transform& pose) { m_probingDirection.SetProbingTransform(pose); }

private:
    GenVec m_joints;
    GenVec m_savedJoints;
    bool m_hasProbeOffset = false;
    Vector m_probeOffset;
};
