#include "reports/TextBox.h"

#include "olmarek/SerializeLOGFONT.h"
#include "platform/archive/CArchive.h"

#include <cstring>

IMPLEMENT_SERIAL(TextBox, CObject, 0)

TextBox::TextBox()
{
    m_font.lfHeight = -16;
    m_font.lfWeight = FW_BOLD;
    m_font.lfCharSet = ANSI_CHARSET;
    m_font.lfOutPrecision = 3;      // stroke precision
    m_font.lfClipPrecision = 2;     // stroke precision
    m_font.lfQuality = 1;           // draft
    m_font.lfPitchAndFamily = 0x22; // variable pitch, Swiss family
    std::strcpy(m_font.lfFaceName, "Arial");
}

TextBox& TextBox::operator=(const TextBox& other)
{
    m_bCentred = other.m_bCentred;
    m_strName = other.m_strName;
    m_bVisible = other.m_bVisible;
    m_bHighlighted = other.m_bHighlighted;
    m_highlightColour = other.m_highlightColour;
    m_bRightAligned = other.m_bRightAligned;
    m_font = other.m_font;
    m_fixedHeight = other.m_fixedHeight;
    m_useFixedHeight = other.m_useFixedHeight;
    m_textColor = other.m_textColor;
    m_fillColor = other.m_fillColor;
    m_bFilled = other.m_bFilled;
    m_borderColor = other.m_borderColor;
    m_bBordered = other.m_bBordered;
    m_fMargin = other.m_fMargin;
    m_lines.Copy(other.m_lines);
    m_topLeft = other.m_topLeft;
    m_bottomRight = other.m_bottomRight;
    m_tagFillColour = other.m_tagFillColour;
    m_tagHighlightColour = other.m_tagHighlightColour;
    m_topTag = other.m_topTag;
    m_topTagHighlighted = other.m_topTagHighlighted;
    m_bottomTag = other.m_bottomTag;
    m_bottomTagHighlighted = other.m_bottomTagHighlighted;
    return *this;
}

void TextBox::SetLineCount(int n)
{
    m_lines.RemoveAll();
    for (int i = 0; i < n; ++i)
        m_lines.Add(" ");
}

void TextBox::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(3) << m_strName << m_bVisible << m_textColor << m_fillColor << m_bFilled << m_borderColor
           << m_bBordered << m_fMargin << m_bHighlighted << m_highlightColour;
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_bVisible >> m_textColor >> m_fillColor >> m_bFilled >> m_borderColor >>
            m_bBordered >> m_fMargin;
        if (version >= 1)
            ar >> m_bHighlighted >> m_highlightColour;
        if (version == 2) {
            DWORD dropped;
            ar >> dropped;
        }
    }
    SerializeLOGFONT(ar, m_font);
    m_topLeft.Serialize(ar);
    m_bottomRight.Serialize(ar);
    m_lines.Serialize(ar);
}
