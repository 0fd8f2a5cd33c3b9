#include "document/display/CGXFont.h"

#include "platform/archive/CArchive.h"

void CGXFont::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_strFaceName << m_dSize << BYTE(m_bBold) << BYTE(m_bItalic) << BYTE(m_bUnderline)
           << BYTE(m_bStrikeOut);
        return;
    }
    BYTE version, bold, italic;
    ar >> version >> m_strFaceName >> m_dSize >> bold >> italic;
    m_bBold = bold != 0;
    m_bItalic = italic != 0;
    m_bUnderline = m_bStrikeOut = false;
    if (version >= 1) {
        BYTE underline, strikeOut;
        ar >> underline >> strikeOut;
        m_bUnderline = underline != 0;
        m_bStrikeOut = strikeOut != 0;
    }
}
