#include "reports/CalloutSPC.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutSPC, CalloutPoint, 0)

void CalloutSPC::CopyFrom(const Callout& other)
{
    CalloutPoint::CopyFrom(other);
    const auto* same = DYNAMIC_DOWNCAST(CalloutSPC, &other);
    if (!same)
        return;
    m_nChartKind = same->m_nChartKind;
    m_strTitle = same->m_strTitle;
    m_boxSize = same->m_boxSize;
    m_values = same->m_values;
}

void CalloutSPC::Serialize(CArchive& ar)
{
    CalloutPoint::Serialize(ar);
    SerializeKindVersion(ar, 0);
    if (ar.IsStoring())
        ar << LONG(m_nChartKind) << m_strTitle << m_boxSize;
    else
        ar >> m_nChartKind >> m_strTitle >> m_boxSize;
    m_values.Serialize(ar);
}
