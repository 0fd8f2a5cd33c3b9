#include "instruments/devices/robot/Deflection.h"

#include "instruments/devices/robot/DRobotDialogs.h"
#include "instruments/devices/robot/KEnt.h"
#include "instruments/devices/robot/Rob.h"
#include "platform/archive/CArchive.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(DeflectionElement, CObject, 0)
IMPLEMENT_SERIAL(DeflectionWrapper, CObject, 0)

namespace
{
constexpr double kBeamPi = 3.14159265358979323846;

void SerializeVersionZero(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

// A turn by fixed XYZ angles in degrees, without translation.
Transform Turn(const Vector& degrees)
{
    Transform turn;
    turn.SetRotation(degrees);
    return turn;
}
} // namespace

void DeflectionElement::Serialize(CArchive& ar)
{
    SerializeVersionZero(ar);
    if (ar.IsStoring())
        ar << m_on << m_linkWeight << m_jointWeight << m_modulus;
    else
        ar >> m_on >> m_linkWeight >> m_jointWeight >> m_modulus;
    m_section.Serialize(ar);
    m_stiffness.Serialize(ar);
}

void DeflectionElement::CopyFrom(const DeflectionElement& other)
{
    m_on = other.m_on;
    m_linkWeight = other.m_linkWeight;
    m_jointWeight = other.m_jointWeight;
    m_modulus = other.m_modulus;
    m_section = other.m_section;
    m_stiffness = other.m_stiffness;
}

void DeflectionElement::ComputeDeflection()
{
    m_jointRotation = Vector();
    m_beamRotation = Vector();
    m_beamOffset = Vector();
    if (!m_on)
        return;
    const Vector& f = m_outboardForceLocal;
    const Vector& m = m_outboardMomentLocal;
    const Vector& q = m_loadPerLengthLocal;
    const double lx = std::fabs(m_segmentLocal.x);
    const double ly = std::fabs(m_segmentLocal.y);
    const double ei = m_modulus * m_section.z;
    if (ei != 0.0) {
        const double lx2 = lx * lx, lx3 = lx2 * lx, lx4 = lx3 * lx;
        const double ly2 = ly * ly, ly3 = ly2 * ly, ly4 = ly3 * ly;
        // Tip force, tip moment and distributed load on a cantilever.
        m_beamOffset.y = f.y * lx3 / (3 * ei) + m.z * lx2 / (2 * ei) + q.y * lx4 / (8 * ei);
        m_beamOffset.z = f.z * lx3 / (3 * ei) - m.y * lx2 / (2 * ei) + q.z * lx4 / (8 * ei);
        m_beamOffset.x = f.x * ly3 / (3 * ei) + m.z * ly2 / (2 * ei) + q.x * ly4 / (8 * ei);
        m_beamRotation.z = f.y * lx2 / (2 * ei) + f.x * ly2 / (2 * ei) + m.z * lx / ei + m.z * ly / ei +
                           q.y * lx3 / (6 * ei) + q.x * ly3 / (6 * ei);
        m_beamRotation.y = -f.z * lx2 / (2 * ei) + m.y * lx / ei - q.z * lx3 / (6 * ei);
    }
    m_jointRotation =
        Vector(m_stiffness.x / m_stiffnessScale * m_momentLocal.x, m_stiffness.y / m_stiffnessScale * m_momentLocal.y,
               m_stiffness.z / m_stiffnessScale * m_momentLocal.z);
}

bool DeflectionElement::EditProperties()
{
    DDeflectionElement dialog;
    dialog.m_on = m_on;
    dialog.m_izz = m_section.z;
    dialog.m_kzz = m_stiffness.z;
    dialog.m_linkWeight = m_linkWeight;
    dialog.m_jointWeight = m_jointWeight;
    dialog.m_modulus = m_modulus;
    if (dialog.DoModal() != IDOK)
        return false;
    m_on = dialog.m_on;
    m_section = Vector(0, 0, dialog.m_izz);
    m_stiffness = Vector(0, 0, dialog.m_kzz);
    m_linkWeight = dialog.m_linkWeight;
    m_jointWeight = dialog.m_jointWeight;
    m_modulus = dialog.m_modulus;
    return true;
}

void DeflectionWrapper::CopyFrom(const DeflectionWrapper& other)
{
    m_enabled = other.m_enabled;
    m_gravity = other.m_gravity;
}

void DeflectionWrapper::Serialize(CArchive& ar)
{
    SerializeVersionZero(ar);
    if (ar.IsStoring())
        ar << m_enabled;
    else
        ar >> m_enabled;
    m_gravity.Serialize(ar);
}

void DeflectionWrapper::SetDefaultParameters()
{
    struct Defaults {
        double k, jointWeight, linkWeight, izz;
    };
    const Defaults table[6] = {{880000, 90.56, 116.2, 73.74}, {1620000, 129.76, 34.58, 62.59},
                               {880000, 86.39, 60.67, 16.07}, {290000, 0, 0, 0},
                               {290000, 39.99, 10.08, 14.11}, {290000, 37.77, 20.0, 0}};
    if (!m_robot)
        return;
    for (int joint = 0; joint < 6; ++joint) {
        DeflectionElement& element = m_robot->GetLink(joint)->GetDeflection();
        element.m_on = 0;
        element.m_stiffness = Vector(0, 0, element.m_stiffnessScale / (table[joint].k * kBeamPi / 226.08));
        element.m_jointWeight = table[joint].jointWeight;
        element.m_linkWeight = table[joint].linkWeight;
        element.m_section = Vector(0, table[joint].izz, table[joint].izz);
    }
}

void DeflectionWrapper::Apply()
{
    if (!m_robot || m_robot->GetEntityCount() == 0 || !m_enabled)
        return;
    ComputeLoads();
    for (int i = 0; i < m_robot->GetEntityCount(); ++i)
        m_robot->GetEntity(i)->GetDeflection().ComputeDeflection();
    ApplyDeflections();
}

void DeflectionWrapper::ComputeLoads()
{
    const int n = m_robot->GetEntityCount();
    DeflectionElement& tool = m_robot->GetEntity(n - 1)->GetDeflection();
    tool.m_force = Vector();
    tool.m_moment = Vector();
    for (int i = n - 2; i >= 0; --i) {
        KEnt& entity = *m_robot->GetEntity(i);
        DeflectionElement& e = entity.GetDeflection();
        const DeflectionElement& next = m_robot->GetEntity(i + 1)->GetDeflection();
        e.m_segment = m_robot->GetEntity(i + 1)->GetChainTransform().GetTranslation() -
                      entity.GetChainTransform().GetTranslation();
        const double length = e.m_segment.Length();
        e.m_outboardForce = next.m_force;
        e.m_outboardMoment = next.m_moment;
        e.m_loadPerLength = length != 0.0 ? m_gravity * (e.m_linkWeight / length) : Vector();
        e.m_force = e.m_outboardForce + e.m_loadPerLength * length + m_gravity * e.m_jointWeight;
        e.m_moment = e.m_outboardMoment + e.m_segment.Cross(e.m_outboardForce) +
                     (e.m_segment * 0.5).Cross(e.m_loadPerLength * length);
        if (e.m_on) {
            Transform local = entity.GetChainTransform();
            local.SetTranslation(Vector());
            local.Invert();
            e.m_outboardForceLocal = local.MultiplyRot(e.m_outboardForce);
            e.m_outboardMomentLocal = local.MultiplyRot(e.m_outboardMoment);
            e.m_loadPerLengthLocal = local.MultiplyRot(e.m_loadPerLength);
            e.m_segmentLocal = local.MultiplyRot(e.m_segment);
            e.m_momentLocal = local.MultiplyRot(e.m_moment);
        }
    }
}

void DeflectionWrapper::ApplyDeflections()
{
    // The deflected placements are worked out apart from the entities' own, so that the base's and the
    // tool's stored placements do not take the deflection again on the next pass.
    const int n = m_robot->GetEntityCount();
    std::vector<Transform> placements;
    for (int i = 0; i < n; ++i)
        placements.push_back(m_robot->GetEntity(i)->GetTransform());
    for (int i = 0; i + 1 < n; ++i) {
        const DeflectionElement& e = m_robot->GetEntity(i)->GetDeflection();
        const Vector kept = placements[std::size_t(i)].GetTranslation();
        placements[std::size_t(i)] = placements[std::size_t(i)] * Turn(e.m_jointRotation);
        placements[std::size_t(i)].SetTranslation(kept);
        const Vector before = placements[std::size_t(i) + 1].GetTranslation();
        placements[std::size_t(i) + 1] = Turn(e.m_beamRotation * (180.0 / kBeamPi)) * placements[std::size_t(i) + 1];
        placements[std::size_t(i) + 1].SetTranslation(before + e.m_beamOffset);
    }
    Transform accumulated;
    for (int i = 0; i < n; ++i) {
        accumulated = accumulated * placements[std::size_t(i)];
        m_robot->GetEntity(i)->SetChainTransform(accumulated);
    }
    // The links rebuild their transforms from their parameters on every pass: they keep the deflected
    // ones until then.
    for (int i = 0; i < n; ++i)
        if (KEnt* entity = m_robot->GetEntity(i); entity->IsKindOf(RUNTIME_CLASS(KEntLink)))
            entity->SetTransform(placements[std::size_t(i)]);
}
