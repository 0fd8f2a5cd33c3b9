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
    m_highlightColor = other.m_highlightColor;
    m_bRightAligned = other.m_bRightAligned;
    m_font = other.m_font;
    m_nFixedHeight = other.m_nFixedHeight;
    m_bUseFixedHeight = other.m_bUseFixedHeight;
    m_textColor = other.m_textColor;
    m_fillColor = other.m_fillColor;
    m_bFilled = other.m_bFilled;
    m_borderColor = other.m_borderColor;
    m_bBordered = other.m_bBordered;
    m_fMargin = other.m_fMargin;
    m_lines.Copy(other.m_lines);
    m_topLeft = other.m_topLeft;
    m_bottomRight = other.m_bottomRight;
    m_tagFillColor = other.m_tagFillColor;
    m_tagHighlightColor = other.m_tagHighlightColor;
    m_strTopTag = other.m_strTopTag;
    m_bTopTagHighlighted = other.m_bTopTagHighlighted;
    m_strBottomTag = other.m_strBottomTag;
    m_bBottomTagHighlighted = other.m_bBottomTagHighlighted;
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
           << m_bBordered << m_fMargin << m_bHighlighted << m_highlightColor;
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_bVisible >> m_textColor >> m_fillColor >> m_bFilled >> m_borderColor >>
            m_bBordered >> m_fMargin;
        if (version >= 1)
            ar >> m_bHighlighted >> m_highlightColor;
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
