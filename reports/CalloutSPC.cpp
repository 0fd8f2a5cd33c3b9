/*
 * Stores and copies the chart settings and values that this callout adds to a point callout, whose
 * part is always handled first.
 */
#include "reports/CalloutSPC.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutSPC, CalloutPoint, 0)

void CalloutSPC::CopyFrom(const Callout& other)
{
    CalloutPoint::CopyFrom(other);
    // Any other kind of callout hands over just the point callout's part; chart and values stay as
    // they are.
    const auto* same = DYNAMIC_DOWNCAST(CalloutSPC, &other);
    if (!same)
        return;
    m_chartKind = same->m_chartKind;
    m_title = same->m_title;
    m_boxSize = same->m_boxSize;
    m_values = same->m_values;
}

void CalloutSPC::Serialize(CArchive& ar)
{
    CalloutPoint::Serialize(ar);
    SerializeKindVersion(ar, 0);
    if (ar.IsStoring())
        ar << LONG(m_chartKind) << m_title << m_boxSize;
    else
        ar >> m_chartKind >> m_title >> m_boxSize;
    m_values.Serialize(ar);
}
