#include "reports/outputs/database/TAdapters.h"

#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

#include <cmath>

IMPLEMENT_SERIAL(TAdapters, CRecordset, 0)

TAdapters::TAdapters(CDatabase* database) : CRecordset(database)
{
    m_nFields = 15;
    m_nDefaultType = snapshot;
}

CString TAdapters::GetDefaultConnect()
{
    const CWinApp* app = AfxGetApp();
    return "ODBC;DSN=" + (app ? app->GetProfileString(kSettingsSection, kAdapterDataSource, "") : CString());
}

void TAdapters::DoFieldExchange(CFieldExchange* exchange)
{
    RFX_Text(exchange, "[AdapterID]", m_AdapterID);
    RFX_Text(exchange, "[Type]", m_Type);
    RFX_Text(exchange, "[Description]", m_Description);
    RFX_Double(exchange, "[BaseX]", m_BaseX);
    RFX_Double(exchange, "[BaseY]", m_BaseY);
    RFX_Double(exchange, "[BaseZ]", m_BaseZ);
    RFX_Double(exchange, "[BaseRX]", m_BaseRX);
    RFX_Double(exchange, "[BaseRY]", m_BaseRY);
    RFX_Double(exchange, "[BaseRZ]", m_BaseRZ);
    RFX_Double(exchange, "[P1X]", m_P1X);
    RFX_Double(exchange, "[P1Y]", m_P1Y);
    RFX_Double(exchange, "[P1Z]", m_P1Z);
    RFX_Double(exchange, "[P2X]", m_P2X);
    RFX_Double(exchange, "[P2Y]", m_P2Y);
    RFX_Double(exchange, "[P2Z]", m_P2Z);
}

void TAdapters::Serialize(CArchive& ar)
{
    double* const values[] = {&m_BaseX, &m_BaseY, &m_BaseZ, &m_BaseRX, &m_BaseRY, &m_BaseRZ,
                              &m_P1X,   &m_P1Y,   &m_P1Z,   &m_P2X,    &m_P2Y,    &m_P2Z};
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_AdapterID << m_Type << m_Description;
        for (const double* value : values)
            ar << *value;
        return;
    }
    BYTE version = 0;
    ar >> version >> m_AdapterID >> m_Type >> m_Description;
    for (double* value : values)
        ar >> *value;
}

void TAdapters::CopyFrom(const TAdapters& other)
{
    m_AdapterID = other.m_AdapterID;
    m_Type = other.m_Type;
    m_Description = other.m_Description;
    m_BaseX = other.m_BaseX;
    m_BaseY = other.m_BaseY;
    m_BaseZ = other.m_BaseZ;
    m_BaseRX = other.m_BaseRX;
    m_BaseRY = other.m_BaseRY;
    m_BaseRZ = other.m_BaseRZ;
    m_P1X = other.m_P1X;
    m_P1Y = other.m_P1Y;
    m_P1Z = other.m_P1Z;
    m_P2X = other.m_P2X;
    m_P2Y = other.m_P2Y;
    m_P2Z = other.m_P2Z;
}

Transform TAdapters::BaseTransform() const
{
    Transform base;
    base.SetTranslation(m_BaseX, m_BaseY, m_BaseZ);
    base.SetRotation(Vector(m_BaseRX, m_BaseRY, m_BaseRZ));
    return base;
}

bool TAdapters::ExtendPoint(const Vector& first, const Vector& second, Vector& tip) const
{
    Vector direction = first - second;
    direction.Normalize();
    direction.Scale(std::fabs(m_BaseX));
    tip = direction + first;
    return true;
}

bool TAdapters::LocateFromThreePoints(const Vector& first, const Vector& second, const Vector& third,
                                      Vector& location) const
{
    Vector x = second - first;
    x.Normalize();
    const Vector e = third - first;
    Vector d = e.Cross(x);
    Vector c = d.Cross(x);
    // The axes of a rotation: unit length, whatever the spacing of the points.
    d.Normalize();
    c.Normalize();
    Transform measured;
    measured.SetRotation(x, c, d);
    measured.SetTranslation(first);
    Transform base = BaseTransform();
    base.Invert();
    Transform placed;
    placed.Multiply(measured, base);
    location = placed.GetTranslation();
    return true;
}

bool TAdapters::GetAdapterPoint(const Transform& transform, int kind, Vector& point) const
{
    Transform placed;
    placed.Multiply(transform, BaseTransform());
    if (kind == 1)
        point = placed.GetTranslation();
    else if (kind == 2)
        point = placed.Multiply(Vector(m_P1X, m_P1Y, m_P1Z));
    else if (kind == 3)
        point = placed.Multiply(Vector(m_P2X, m_P2Y, m_P2Z));
    return true;
}
