#include "instruments/devices/xyz/XyzShot.h"

#include "document/CTDoc.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(XyzShot, Measurement, 0)

void XyzShot::Serialize(CArchive& ar)
{
    Measurement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_reading.Serialize(ar);
}

double XyzShot::InchesToUnits() const
{
    CTDoc* document = GetDocument();
    return document ? document->InchesToUnitsFactor() : 1.0;
}

void XyzShot::SetToPoint(const Vector& point)
{
    if (!m_instrument)
        return;
    m_reading = m_instrument->GetPlacement().GetInverse() * point / m_instrument->GetScaleFactor();
}

void XyzShot::FillMeasData(VXIPMeasData& data) const
{
    if (auto* xyz = DYNAMIC_DOWNCAST(VXIPMeasDataXYZ, &data))
        xyz->m_point = m_reading / InchesToUnits();
}

void XyzShot::SetFromMeasData(const VXIPMeasData& data)
{
    Measurement::SetFromMeasData(data);
    if (auto* xyz = DYNAMIC_DOWNCAST(VXIPMeasDataXYZ, &data)) {
        m_reading = xyz->m_point * InchesToUnits();
        m_reading.Debug("XyzShot reading");
    }
}

void XyzShot::CopyFrom(const Measurement& other)
{
    Measurement::CopyFrom(other);
    if (auto* xyz = DYNAMIC_DOWNCAST(XyzShot, &other))
        m_reading = xyz->m_reading;
}

void XyzShot::ScaleLengths(double factor)
{
    Measurement::ScaleLengths(factor);
    m_reading *= factor;
}

void XyzShot::GetListText(CString& text) const
{
    text.AppendFormat("%s%f  %s%f  %s%f", BKWLang.Get("X="), m_reading.x, BKWLang.Get("Y="), m_reading.y,
                      BKWLang.Get("Z="), m_reading.z);
    Measurement::GetListText(text);
}

void XyzShot::GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const
{
    values[0] = m_reading.x;
    values[1] = m_reading.y;
    values[2] = m_reading.z;
    time = GetTimeText();
    user = m_user;
    active = BKWLang.Get(IsActive() ? "Yes" : "No");
    xyz = 1;
}
