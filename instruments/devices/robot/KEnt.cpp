#include "instruments/devices/robot/KEnt.h"

#include "instruments/devices/robot/CalibrationVariable.h"
#include "instruments/devices/robot/DRobotDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(KEnt, CObject, 0)
IMPLEMENT_SERIAL(KEntBase, KEnt, 0)
IMPLEMENT_SERIAL(KEntTool, KEnt, 0)
IMPLEMENT_SERIAL(KEntLink, KEnt, 0)

namespace
{
constexpr double kDhDegreesToRadians = 3.14159265358979323846 / 180.0;

void SerializeEntityVersion(CArchive& ar, BYTE written)
{
    if (ar.IsStoring()) {
        ar << written;
    } else {
        BYTE version;
        ar >> version;
    }
}
} // namespace

KEnt::KEnt() = default;

void KEnt::Serialize(CArchive& ar)
{
    SerializeEntityVersion(ar, 0);
    if (ar.IsStoring())
        ar << m_name;
    else
        ar >> m_name;
    m_deflection.Serialize(ar);
    m_transform.Serialize(ar);
}

void KEnt::CopyFrom(const KEnt& other)
{
    if (this == &other)
        return;
    m_name = other.m_name;
    m_transform = other.m_transform;
    m_chainTransform = other.m_chainTransform;
    m_deflection.CopyFrom(other.m_deflection);
}

void KEnt::ScaleLengths(double factor)
{
    m_transform.SetTranslation(m_transform.GetTranslation() * factor);
    m_chainTransform.SetTranslation(m_chainTransform.GetTranslation() * factor);
}

bool KEnt::EditProperties()
{
    DKEntProperties dialog(m_transform);
    if (dialog.DoModal() != IDOK)
        return false;
    m_transform = dialog.GetEditedTransform();
    return true;
}

void KEnt::AddCalibrationVariables(CalibrationVariableSet& set) const
{
    set.m_name = m_name;
    set.Clear();
    Vector translation, rotation;
    m_transform.GetTranslationRotation(translation, rotation);
    using V = CalibrationVariable;
    set.Add(new V(BKWLang.Get("X"), V::kX, translation.x, m_lengthStep, true));
    set.Add(new V(BKWLang.Get("Y"), V::kY, translation.y, m_lengthStep, true));
    set.Add(new V(BKWLang.Get("Z"), V::kZ, translation.z, m_lengthStep, true));
    set.Add(new V(BKWLang.Get("Rx"), V::kRx, rotation.x, m_angleStep, false));
    set.Add(new V(BKWLang.Get("Ry"), V::kRy, rotation.y, m_angleStep, false));
    set.Add(new V(BKWLang.Get("Rz"), V::kRz, rotation.z, m_angleStep, false));
}

void KEnt::ApplyCalibrationVariables(const CalibrationVariableSet& set)
{
    Vector translation, rotation;
    m_transform.GetTranslationRotation(translation, rotation);
    double* components[] = {&translation.x, &translation.y, &translation.z, &rotation.x, &rotation.y, &rotation.z};
    for (unsigned long i = 0; i < set.GetCount(); ++i) {
        const CalibrationVariable& variable = set[i];
        if (variable.m_vary && variable.m_kind >= CalibrationVariable::kX &&
            variable.m_kind <= CalibrationVariable::kRz)
            *components[variable.m_kind - 1] = variable.m_value;
    }
    m_transform.SetTranslationRotation(translation, rotation);
}

KEntBase::KEntBase()
{
    m_transform.SetRotation(0, 0, -90);
}

void KEntBase::Serialize(CArchive& ar)
{
    KEnt::Serialize(ar);
    SerializeEntityVersion(ar, 1);
}

void KEntTool::Serialize(CArchive& ar)
{
    KEnt::Serialize(ar);
    SerializeEntityVersion(ar, 0);
}

void KEntLink::Serialize(CArchive& ar)
{
    KEnt::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_alpha << m_a << m_d << m_theta << m_thetaOffset << m_constant1 << m_constant2
           << m_jointUncertainty << m_lowerLimit << m_upperLimit << m_limitsEnabled;
        return;
    }
    BYTE version;
    ar >> version >> m_alpha >> m_a >> m_d >> m_theta >> m_thetaOffset;
    const KEntLink defaults;
    m_constant1 = defaults.m_constant1;
    m_constant2 = defaults.m_constant2;
    m_jointUncertainty = defaults.m_jointUncertainty;
    m_lowerLimit = defaults.m_lowerLimit;
    m_upperLimit = defaults.m_upperLimit;
    m_limitsEnabled = defaults.m_limitsEnabled;
    if (version >= 1)
        ar >> m_constant1 >> m_constant2;
    if (version >= 2)
        ar >> m_jointUncertainty;
    if (version >= 3)
        ar >> m_lowerLimit >> m_upperLimit >> m_limitsEnabled;
}

void KEntLink::CopyFrom(const KEnt& other)
{
    KEnt::CopyFrom(other);
    auto* link = DYNAMIC_DOWNCAST(KEntLink, &other);
    if (!link || link == this)
        return;
    m_alpha = link->m_alpha;
    m_a = link->m_a;
    m_d = link->m_d;
    m_theta = link->m_theta;
    m_thetaOffset = link->m_thetaOffset;
    m_constant1 = link->m_constant1;
    m_constant2 = link->m_constant2;
    m_limitsEnabled = link->m_limitsEnabled;
    m_lowerLimit = link->m_lowerLimit;
    m_upperLimit = link->m_upperLimit;
    m_jointUncertainty = link->m_jointUncertainty;
}

void KEntLink::UpdateTransform()
{
    const double t = (m_theta + m_thetaOffset) * kDhDegreesToRadians;
    const double al = m_alpha * kDhDegreesToRadians;
    const double ct = std::cos(t), st = std::sin(t), ca = std::cos(al), sa = std::sin(al);
    const double matrix[4][4] = {
        {ct, -st, 0, m_a}, {st * ca, ct * ca, -sa, -sa * m_d}, {st * sa, ct * sa, ca, ca * m_d}, {0, 0, 0, 1}};
    m_transform.Set(matrix);
}

void KEntLink::ScaleLengths(double factor)
{
    m_a *= factor;
    m_d *= factor;
    m_constant1 *= factor;
    m_constant2 *= factor * factor;
}

bool KEntLink::EditProperties()
{
    DLinkProperties dialog(*this);
    return dialog.DoModal() == IDOK;
}

void KEntLink::AddCalibrationVariables(CalibrationVariableSet& set) const
{
    set.m_name = m_name;
    set.Clear();
    using V = CalibrationVariable;
    set.Add(new V(BKWLang.Get("Alpha i-1"), V::kAlpha, m_alpha, m_angleStep, false));
    set.Add(new V(BKWLang.Get("A i-1"), V::kA, m_a, m_lengthStep, true));
    set.Add(new V(BKWLang.Get("D"), V::kD, m_d, m_lengthStep, true));
    set.Add(new V(BKWLang.Get("Theta Offset"), V::kThetaOffset, m_thetaOffset, m_angleStep, false));
    set.Add(new V(BKWLang.Get("Joint Weight(lbs)"), V::kJointWeight, m_deflection.m_jointWeight, m_angleStep, false));
    set.Add(new V(BKWLang.Get("Joint Stiffness K(deg/100Kinlb)"), V::kJointStiffness, m_deflection.m_stiffness.z,
                  m_angleStep, false));
    set.Add(new V(BKWLang.Get("Link Weight(lbs)"), V::kLinkWeight, m_deflection.m_linkWeight, m_angleStep, false));
    set.Add(
        new V(BKWLang.Get("Link Beam Defl. I(in^4)"), V::kLinkInertia, m_deflection.m_section.z, m_angleStep, false));
}

void KEntLink::ApplyCalibrationVariables(const CalibrationVariableSet& set)
{
    for (unsigned long i = 0; i < set.GetCount(); ++i) {
        const CalibrationVariable& variable = set[i];
        switch (variable.m_kind) {
        case CalibrationVariable::kAlpha:
            m_alpha = variable.m_value;
            break;
        case CalibrationVariable::kA:
            m_a = variable.m_value;
            break;
        case CalibrationVariable::kD:
            m_d = variable.m_value;
            break;
        case CalibrationVariable::kThetaOffset:
            m_thetaOffset = variable.m_value;
            break;
        case CalibrationVariable::kLinkInertia:
            m_deflection.m_section.z = variable.m_value;
            break;
        case CalibrationVariable::kJointStiffness:
            m_deflection.m_stiffness.z = variable.m_value;
            break;
        case CalibrationVariable::kJointWeight:
            m_deflection.m_jointWeight = variable.m_value;
            break;
        case CalibrationVariable::kLinkWeight:
            m_deflection.m_linkWeight = variable.m_value;
            break;
        default:
            break;
        }
    }
}

bool KEntLink::IsJointValueAllowed(double theta) const
{
    if (!m_limitsEnabled)
        return true;
    const double angle = theta + m_thetaOffset;
    return m_lowerLimit <= angle && angle <= m_upperLimit;
}

bool KEntLink::IsMoveAllowed(double delta) const
{
    if (!m_limitsEnabled)
        return true;
    const double b = m_theta + m_thetaOffset;
    const double c = b + delta;
    if (m_lowerLimit <= b && b <= m_upperLimit)
        return m_lowerLimit <= c && c <= m_upperLimit;
    if (b > m_upperLimit)
        return c <= b;
    if (b < m_lowerLimit)
        return c >= b;
    return true;
}

double KEntLink::GetLimitFraction() const
{
    if (m_upperLimit == m_lowerLimit)
        return 0.0;
    return (m_theta + m_thetaOffset - m_lowerLimit) / (m_upperLimit - m_lowerLimit);
}
