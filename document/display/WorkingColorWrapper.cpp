#include "document/display/WorkingColorWrapper.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(WorkingColorWrapper, CObject, 0)

WorkingColorWrapper::WorkingColorWrapper()
{
    Reset();
}

void WorkingColorWrapper::Reset()
{
    m_bAutoAdvance = 1;
    m_color = ObjectColor();
    m_palette.Generate();
}

ObjectColor WorkingColorWrapper::GetNewObjectColor()
{
    ObjectColor color = m_color;
    if (m_bAutoAdvance)
        m_color = m_palette.GetNextColor();
    return color;
}

void WorkingColorWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << LONG(m_bAutoAdvance);
        m_palette.Serialize(ar);
    } else {
        BYTE version;
        ar >> version >> m_bAutoAdvance;
        if (version != 0)
            m_palette.Serialize(ar);
    }
    m_color.Serialize(ar);
}
