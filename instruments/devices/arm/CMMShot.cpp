/*
 * Keeps joint values beside a measured point and carries them through archives, measurement
 * packets, copies and unit changes. In these the base class handles its own part first and the
 * joint data follows. For a simulation SaveReading must come first: PerturbReading draws around
 * the joints it saved, and RestoreReading puts them back.
 */
#include "instruments/devices/arm/CMMShot.h"

#include "document/CTDoc.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/arm/Link.h"
#include "olmarek/packets/VXIPMeasDataCMM.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CMMShot, XyzShot, 0)

CMM* CMMShot::GetArm() const
{
    return DYNAMIC_DOWNCAST(CMM, m_instrument);
}

void CMMShot::Serialize(CArchive& ar)
{
    XyzShot::Serialize(ar);
    BYTE version = kVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    // A version 0 record holds no offset; reading one regardless would consume bytes that belong
    // to the joint values.
    if (version >= 1)
        m_probeOffset.Serialize(ar);
    m_joints.Serialize(ar);
}

void CMMShot::FillMeasData(VXIPMeasData& data) const
{
    XyzShot::FillMeasData(data);
    if (auto* arm = DYNAMIC_DOWNCAST(VXIPMeasDataCMM, &data))
        arm->m_joints = m_joints;
}

void CMMShot::SetFromMeasData(const VXIPMeasData& data)
{
    XyzShot::SetFromMeasData(data);
    if (auto* arm = DYNAMIC_DOWNCAST(VXIPMeasDataCMM, &data))
        m_joints = arm->m_joints;
}

void CMMShot::CopyFrom(const Measurement& other)
{
    XyzShot::CopyFrom(other);
    if (auto* shot = DYNAMIC_DOWNCAST(CMMShot, &other)) {
        m_joints = shot->m_joints;
        m_hasProbeOffset = shot->m_hasProbeOffset;
        m_probeOffset = shot->m_probeOffset;
    }
}

void CMMShot::ScaleLengths(double factor)
{
    XyzShot::ScaleLengths(factor);
    if (CMM* arm = GetArm()) {
        for (int i = 0; i < m_joints.GetSize(); ++i) {
            // Rotary joints hold angles and stay as they are: at factor 25.4 a linear value of 2
            // becomes 50.8, while 30 degrees remains 30.
            const Link* link = arm->GetJointLink(i);
            if (link && !link->IsRotary())
                m_joints[i] *= factor;
        }
    }
    if (m_hasProbeOffset)
        m_probeOffset *= factor;
}

void CMMShot::SaveReading()
{
    // Cleared first, so that failing kinematics do not leave an older offset marked as known.
    m_hasProbeOffset = false;
    m_savedJoints = m_joints;
    Transform forward;
    CMM* arm = GetArm();
    if (arm && arm->ForwardKinematics(m_joints, forward)) {
        m_probeOffset = forward.GetInverse() * m_reading;
        m_hasProbeOffset = true;
    }
}

void CMMShot::PerturbReading()
{
    CMM* arm = GetArm();
    CTDoc* document = GetDocument();
    if (!arm || !document)
        return;
    // Draws start from the saved value, so repeated calls do not accumulate: 30 with an
    // uncertainty of 0.01 and a draw of 1.5 gives 30.015.
    for (int i = 0; i < m_joints.GetSize() && i < m_savedJoints.GetSize(); ++i)
        if (const Link* link = arm->GetJointLink(i))
            m_joints[i] = m_savedJoints[i] + document->GetRandomGenerator().GaussianRandom() * link->m_jointUncertainty;
}

void CMMShot::RestoreReading()
{
    m_joints = m_savedJoints;
}

void CMMShot::GetListText(CString& text) const
{
    XyzShot::GetListText(text);
    for (int i = 0; i < m_joints.GetSize(); ++i)
        text.AppendFormat("J%d=%f ", i, m_joints[i]);
}
