#include "instruments/ScaleBarWrapper.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_DYNAMIC(ScaleBarWrapper, CObject)

void ScaleBarWrapper::RemoveAll()
{
    m_bars.DeleteAll();
    m_types.DeleteAll();
}

void ScaleBarWrapper::ScaleLengths(double factor)
{
    for (unsigned long i = 0; i < m_bars.GetSize(); ++i)
        m_bars[i].ScaleLengths(factor);
    for (unsigned long i = 0; i < m_types.GetSize(); ++i)
        m_types[i].ScaleLengths(factor);
}

void ScaleBarWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_bars.SerializeObArray(ar);
    m_types.SerializeObArray(ar);
}
