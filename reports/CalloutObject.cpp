/*
 * Archives and copies a callout bound to one object reference; its anchor is left out, being
 * specific to a drawing.
 */
#include "reports/CalloutObject.h"

IMPLEMENT_SERIAL(CalloutObject, Callout, 0)

void CalloutObject::Serialize(CArchive& ar)
{
    Callout::Serialize(ar);
    SerializeKindVersion(ar, 0);
    m_object.Serialize(ar);
}

void CalloutObject::CopyFrom(const Callout& other)
{
    Callout::CopyFrom(other);
    if (const auto* same = DYNAMIC_DOWNCAST(CalloutObject, &other))
        m_object = same->m_object;
}
