#include "gdt/PRCMarkupItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PRCMarkupItem, CObject, 0)
IMPLEMENT_SERIAL(PRCMarkupMatrix, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupMatrixEnd, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupColor, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupFont, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupText, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupPolyline, PRCMarkupItem, 0)

void PRCMarkupMatrix::Serialize(CArchive& ar)
{
    m_transform.Serialize(ar);
}

void PRCMarkupColor::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << DWORD(m_color);
    else {
        DWORD color;
        ar >> color;
        m_color = COLORREF(color);
    }
}

void PRCMarkupFont::Serialize(CArchive& ar)
{
    int* const values[] = {&m_size, &m_bold, &m_italic, &m_underlined, &m_struckOut,
                           &m_overlined, &m_stretched, &m_wired, &m_fixedWidth};
    if (ar.IsStoring()) {
        ar << m_familyName;
        for (int* value : values)
            ar << LONG(*value);
    } else {
        ar >> m_familyName;
        for (int* value : values) {
            LONG read;
            ar >> read;
            *value = int(read);
        }
    }
}

void PRCMarkupText::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_text << m_width << m_height << m_textScale;
    else
        ar >> m_text >> m_width >> m_height >> m_textScale;
}

void PRCMarkupPolyline::Serialize(CArchive& ar)
{
    m_points.SerializeObArray(ar);
}
