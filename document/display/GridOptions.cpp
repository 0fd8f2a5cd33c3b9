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
    // Read whole before anything changes.
    BYTE version;
    ar >> version;
    CGXFont font;
    font.Serialize(ar);
    COLORREF text = 0, background = 0;
    int value1 = 0, value2 = 0, value3 = m_nValue3;
    ar >> text >> background >> value1 >> value2;
    if (version >= 1)
        ar >> value3;
    CDWordArray widths;
    if (version >= 2)
        widths.Serialize(ar);
    m_font = font;
    m_textColor = text;
    m_backgroundColor = background;
    m_nValue1 = value1;
    m_nValue2 = value2;
    m_nValue3 = value3;
    if (version >= 2)
        m_columnWidths.Copy(widths);
}
