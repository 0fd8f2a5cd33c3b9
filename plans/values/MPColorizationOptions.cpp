#include "plans/values/MPColorizationOptions.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPColorizationOptions, CObject, 0)

void MPColorizationOptions::Serialize(CArchive& ar)
{
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    m_colorOptions.Serialize(ar);
    m_displayOptions.Serialize(ar);
}

void MPColorizationOptions::CopyFrom(const MPColorizationOptions& other)
{
    if (&other == this)
        return;
    m_colorOptions = other.m_colorOptions;
    m_displayOptions.Copy(other.m_displayOptions);
}
