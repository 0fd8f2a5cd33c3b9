#include "reports/ReportOptionsAxis.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ReportOptionsAxis, CObject, 0)

ReportOptionsAxis::ReportOptionsAxis()
{
    CopyFrom(GetDefault());
}

ReportOptionsAxis& ReportOptionsAxis::GetDefault()
{
    static ReportOptionsAxis defaults{InitialValues{}};
    return defaults;
}

void ReportOptionsAxis::CopyFrom(const ReportOptionsAxis& other)
{
    m_bShowNormal = other.m_bShowNormal;
    m_bShowProjectedAngles = other.m_bShowProjectedAngles;
}

bool ReportOptionsAxis::operator==(const ReportOptionsAxis& other) const
{
    return m_bShowNormal == other.m_bShowNormal && m_bShowProjectedAngles == other.m_bShowProjectedAngles;
}

void ReportOptionsAxis::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_bShowProjectedAngles) << LONG(m_bShowNormal);
    } else {
        BYTE version;
        ar >> version >> m_bShowProjectedAngles >> m_bShowNormal;
    }
}
