#include "document/display/GridOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(GridOptions, CObject, 0)

GridOptions::GridOptions()
{
    SetDefaults();
}

void GridOptions::SetDefaults()
{
    // Languages that need it keep their own face; every other one gets Arial.
    const CString& face = BKWLang.GetFontName();
    m_font.SetFaceName(face == "Lucida Sans Unicode" ? face : CString("Arial")).SetSize(8).SetBold(true).SetItalic(false);
    m_textColor = 0;
    m_backgroundColor = 0xFFFFFF;
    m_nValue1 = 4;
    m_nValue2 = 4;
}

void GridOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2);
        m_font.Serialize(ar);
        ar << m_textColor << m_backgroundColor << LONG(m_nValue1) << LONG(m_nValue2) << LONG(m_nValue3);
        m_columnWidths.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    m_font.Serialize(ar);
    ar >> m_textColor >> m_backgroundColor >> m_nValue1 >> m_nValue2;
    if (version >= 1)
        ar >> m_nValue3;
    if (version >= 2)
        m_columnWidths.Serialize(ar);
}
