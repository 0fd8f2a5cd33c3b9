#include "document/display/CGXFont.h"

#include "platform/archive/CArchive.h"

void CGXFont::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strFaceName << m_dSize << BYTE(m_bBold) << BYTE(m_bItalic);
    } else {
        BYTE version, bold, italic;
        ar >> version >> m_strFaceName >> m_dSize >> bold >> italic;
        m_bBold = bold != 0;
        m_bItalic = italic != 0;
    }
}
