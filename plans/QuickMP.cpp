#include "plans/QuickMP.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(QuickMP, CObject, 0)

QuickMP& QuickMP::operator=(const QuickMP& other)
{
    m_nKind = other.m_nKind;
    m_strCollection = other.m_strCollection;
    m_strPlanName = other.m_strPlanName;
    m_strFilePath = other.m_strFilePath;
    m_strMenuText = other.m_strMenuText;
    return *this;
}

bool QuickMP::operator==(const QuickMP& other) const
{
    return m_nKind == other.m_nKind && m_strCollection == other.m_strCollection &&
           m_strPlanName == other.m_strPlanName && m_strFilePath == other.m_strFilePath &&
           m_strMenuText == other.m_strMenuText;
}

void QuickMP::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(1) << LONG(m_nKind) << m_strCollection << m_strPlanName << m_strFilePath << m_strMenuText;
        return;
    }
    LONG version;
    ar >> version >> m_nKind >> m_strCollection >> m_strPlanName >> m_strFilePath;
    if (version != 0)
        ar >> m_strMenuText;
}
