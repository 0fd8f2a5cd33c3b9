#include "instruments/devices/theo/EDMShot.h"

#include "document/CTDoc.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/RandomDataGenerator.h"
#include "olmarek/packets/VXIPMeasDataEDMTheo.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(EDMShot, TheoShot, 0)

EDMShot& EDMShot::operator=(const EDMShot& other)
{
    TheoShot::operator=(other);
    m_distance = other.m_distance;
    m_savedDistance = other.m_savedDistance;
    return *this;
}

void EDMShot::Serialize(CArchive& ar)
{
    TheoShot::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_distance;
        return;
    }
    BYTE version;
    ar >> version >> m_distance;
}

void EDMShot::SetToPoint(const Vector& point)
{
    if (!m_instrument)
        return;
    const Vector local = m_instrument->GetPlacement().GetInverse() * point;
    AnglesOf(local, m_horizontal, m_vertical);
    m_distance = local.Length() / m_instrument->GetScaleFactor();
}

void EDMShot::FillMeasData(VXIPMeasData& data) const
{
    TheoShot::FillMeasData(data);
    if (auto* polar = DYNAMIC_DOWNCAST(VXIPMeasDataEDMTheo, &data))
        polar->m_distance = m_distance / InchesToUnits();
}

void EDMShot::SetFromMeasData(const VXIPMeasData& data)
{
    TheoShot::SetFromMeasData(data);
    if (auto* polar = DYNAMIC_DOWNCAST(VXIPMeasDataEDMTheo, &data))
        m_distance = polar->m_distance * InchesToUnits();
}

void EDMShot::CopyFrom(const Measurement& other)
{
    TheoShot::CopyFrom(other);
    if (auto* polar = DYNAMIC_DOWNCAST(EDMShot, &other))
        m_distance = polar->m_distance;
}

bool EDMShot::Edit()
{
    return EditWithDistance(&m_distance);
}

void EDMShot::ScaleLengths(double factor)
{
    Measurement::ScaleLengths(factor);
    m_distance *= factor;
}

void EDMShot::SaveReading()
{
    TheoShot::SaveReading();
    m_savedDistance = m_distance;
}

void EDMShot::PerturbReading()
{
    PerturbAngles();
    static RandomDataGenerator unbound;
    CTDoc* document = GetDocument();
    RandomDataGenerator& random = document ? document->GetRandomGenerator() : unbound;
    const auto* owner = DYNAMIC_DOWNCAST(EDMTheodolite, m_instrument);
    const double constant = owner ? owner->GetDistanceConstant() : 0.0;
    const double proportional = owner ? owner->GetDistanceProportional() : 0.0;
    m_distance = m_savedDistance + random.GaussianRandom() * (m_savedDistance * proportional + constant);
}

void EDMShot::RestoreReading()
{
    TheoShot::RestoreReading();
    m_distance = m_savedDistance;
}

void EDMShot::GetListText(CString& text) const
{
    text.AppendFormat("%s%f  %s%f  %s%f", BKWLang.Get("Theta=").GetString(), m_horizontal,
                      BKWLang.Get("Phi=").GetString(), m_vertical, BKWLang.Get("Z=").GetString(), m_distance);
    Measurement::GetListText(text);
}

void EDMShot::GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const
{
    TheoShot::GetReportFields(values, time, user, active, xyz);
    values[2] = m_distance;
}
