#include "instruments/devices/theo/TheoShot.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "instruments/devices/DEDMTheoShot.h"
#include "instruments/devices/theo/Theodolite.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/RandomDataGenerator.h"
#include "olmarek/Ray.h"
#include "olmarek/packets/VXIPMeasDataTheo.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(TheoShot, Measurement, 0)

TheoShot& TheoShot::operator=(const TheoShot& other)
{
    Measurement::CopyFrom(other);
    m_savedHorizontal = other.m_savedHorizontal;
    m_savedVertical = other.m_savedVertical;
    m_horizontal = other.m_horizontal;
    m_vertical = other.m_vertical;
    m_angularError = other.m_angularError;
    m_linearError = other.m_linearError;
    return *this;
}

void TheoShot::Serialize(CArchive& ar)
{
    Measurement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_horizontal << m_vertical << m_angularError << m_linearError;
        return;
    }
    BYTE version;
    ar >> version >> m_horizontal >> m_vertical;
    if (version >= 1)
        ar >> m_angularError >> m_linearError;
}

void TheoShot::AnglesOf(const Vector& local, double& horizontal, double& vertical)
{
    Vector spherical;
    local.XYZtoRTP(spherical);
    horizontal = UnwrapAngle(360.0 - spherical.y);
    vertical = UnwrapAngle(spherical.z);
}

Vector TheoShot::DirectionOf(double horizontal, double vertical)
{
    return Vector::RTPtoXYZ(1.0, 360.0 - horizontal, vertical);
}

void TheoShot::SetToPoint(const Vector& point)
{
    if (m_instrument)
        AnglesOf(m_instrument->GetPlacement().GetInverse() * point, m_horizontal, m_vertical);
}

void TheoShot::FillMeasData(VXIPMeasData& data) const
{
    if (auto* angles = DYNAMIC_DOWNCAST(VXIPMeasDataTheo, &data)) {
        angles->m_horizontal = m_horizontal;
        angles->m_vertical = m_vertical;
    }
}

void TheoShot::SetFromMeasData(const VXIPMeasData& data)
{
    Measurement::SetFromMeasData(data);
    if (auto* angles = DYNAMIC_DOWNCAST(VXIPMeasDataTheo, &data)) {
        m_horizontal = angles->m_horizontal;
        m_vertical = angles->m_vertical;
    }
}

void TheoShot::CopyFrom(const Measurement& other)
{
    Measurement::CopyFrom(other);
    if (auto* angles = DYNAMIC_DOWNCAST(TheoShot, &other)) {
        m_horizontal = angles->m_horizontal;
        m_vertical = angles->m_vertical;
    }
}

namespace
{
double TheoShotRounded(double value)
{
    return std::round(value * 1e8) / 1e8;
}
} // namespace

bool TheoShot::Edit()
{
    return EditWithDistance(nullptr);
}

bool TheoShot::EditWithDistance(double* distance)
{
    const double before[3] = {m_horizontal, m_vertical, distance ? *distance : 0.0};
    const bool wasActive = IsActive();
    const bool wasDrawn = GetDrawMe();
    DEDMTheoShot dialog;
    GetDetailLines(dialog.m_detailLines);
    dialog.m_active = wasActive ? 1 : 0;
    dialog.m_drawMe = wasDrawn ? 1 : 0;
    dialog.m_planarOffset = GetPlanarOffset();
    dialog.m_radialOffset = GetRadialOffset();
    dialog.m_value1 = before[0];
    dialog.m_value2 = before[1];
    dialog.m_value3 = before[2];
    dialog.m_showValue3 = distance && *distance >= 0.0;
    if (dialog.DoModal() != IDOK)
        return false;

    SetActive(dialog.m_active != 0);
    SetDrawMe(dialog.m_drawMe != 0);
    SetOffsets(dialog.m_planarOffset, dialog.m_radialOffset);
    m_horizontal = dialog.m_value1;
    m_vertical = dialog.m_value2;
    const double after[3] = {m_horizontal, m_vertical, dialog.m_value3};
    const int shown = dialog.m_showValue3 ? 3 : 2;
    if (dialog.m_showValue3)
        *distance = dialog.m_value3;
    // A total station's values count as changed only when they differ from what the dialog showed.
    const auto shownBefore = [distance](double value) {
        return distance ? RoundToDisplayPrecision(value) : TheoShotRounded(value);
    };
    bool changed = false;
    for (int i = 0; i < shown && !changed; ++i)
        changed = TheoShotRounded(after[i]) != shownBefore(before[i]);
    if (IsActive() != wasActive || changed)
        return true;
    CTDoc* document = GetDocument();
    if (GetDrawMe() != wasDrawn && document && document->m_bShowInstrumentShots)
        document->UpdateView();
    return false;
}

bool TheoShot::GetPointingErrors(double& angular, double& linear) const
{
    angular = m_angularError;
    linear = m_linearError;
    return true;
}

bool TheoShot::GetProbingVector(Vector& direction) const
{
    if (Measurement::GetProbingVector(direction))
        return true;
    Ray ray;
    if (!m_instrument || !m_instrument->RayToTargetTheo(*this, ray))
        return false;
    direction = ray.GetNormal();
    return true;
}

void TheoShot::SaveReading()
{
    m_savedHorizontal = m_horizontal;
    m_savedVertical = m_vertical;
}

void TheoShot::PerturbAngles()
{
    static RandomDataGenerator unbound;
    CTDoc* document = GetDocument();
    RandomDataGenerator& random = document ? document->GetRandomGenerator() : unbound;
    const auto* owner = DYNAMIC_DOWNCAST(Theodolite, m_instrument);
    const double horizontalSeconds = owner ? owner->GetHorizontalUncertainty() : 0.0;
    const double verticalSeconds = owner ? owner->GetVerticalUncertainty() : 0.0;
    const double pointing = m_angularError < 0.0 ? 0.0 : m_angularError;
    m_horizontal = m_savedHorizontal + random.GaussianRandom() * (horizontalSeconds / 3600.0 + pointing);
    m_vertical = m_savedVertical + random.GaussianRandom() * (verticalSeconds / 3600.0 + pointing);
}

void TheoShot::PerturbReading()
{
    PerturbAngles();
}

void TheoShot::RestoreReading()
{
    m_horizontal = m_savedHorizontal;
    m_vertical = m_savedVertical;
}

void TheoShot::GetListText(CString& text) const
{
    text.AppendFormat("%s%f  %s%f", BKWLang.Get("Theta=").GetString(), m_horizontal,
                      BKWLang.Get("Phi=").GetString(), m_vertical);
    Measurement::GetListText(text);
}

void TheoShot::GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const
{
    values[0] = m_horizontal;
    values[1] = m_vertical;
    values[2] = -1.0;
    time = GetTimeText();
    user = m_user;
    active = BKWLang.Get(IsActive() ? "Yes" : "No");
    xyz = 0;
}

double TheoShot::InchesToUnits() const
{
    CTDoc* document = GetDocument();
    return document ? document->InchesToUnitsFactor() : 1.0;
}
