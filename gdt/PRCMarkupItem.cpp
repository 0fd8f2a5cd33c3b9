/*
 * Reads, writes and scales the drawing items of a markup. Each override first calls
 * PRCMarkupItem::Serialize for the version byte and then handles its own fields, in the same order
 * for both directions. Scaling changes the stored values in place, so a second call multiplies
 * again.
 */
#include "gdt/PRCMarkupItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PRCMarkupItem, CObject, 0)
IMPLEMENT_SERIAL(PRCMarkupMatrix, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupMatrixEnd, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupColor, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupFont, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupText, PRCMarkupItem, 0)
IMPLEMENT_SERIAL(PRCMarkupPolyline, PRCMarkupItem, 0)

// Every item starts with a version byte 0; its value is not used when reading.
void PRCMarkupItem::Serialize(CArchive& ar)
{
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}

// Inherited by the matrix end, the colour and the font, whose Scale does nothing.
void PRCMarkupItem::Scale(const double&) {}

void PRCMarkupMatrix::Serialize(CArchive& ar)
{
    PRCMarkupItem::Serialize(ar);
    m_matrix.Serialize(ar);
}

void PRCMarkupMatrix::Scale(const double& factor)
{
    m_matrix.Scale(factor);
}

void PRCMarkupColor::Serialize(CArchive& ar)
{
    PRCMarkupItem::Serialize(ar);
    // The colour travels as a DWORD, which fixes its width in the archive.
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
    PRCMarkupItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_familyName << LONG(m_size);
        for (int flag : m_styleFlags)
            ar << LONG(flag);
        return;
    }
    // Read into locals first so that a short record leaves the item as it was.
    CString family;
    // Slot 0 takes the size and slots 1 to 8 the style flags, matching the order of writing. A
    // change to kStyleFlags changes the record's length.
    LONG values[1 + kStyleFlags];
    ar >> family;
    for (LONG& value : values)
        ar >> value;
    m_familyName = family;
    m_size = int(values[0]);
    for (int i = 0; i < kStyleFlags; ++i)
        m_styleFlags[i] = int(values[1 + i]);
}

void PRCMarkupText::Serialize(CArchive& ar)
{
    PRCMarkupItem::Serialize(ar);
    if (ar.IsStoring())
        ar << m_text << m_width << m_height << m_size;
    else
        ar >> m_text >> m_width >> m_height >> m_size;
}

void PRCMarkupText::Scale(const double& factor)
{
    m_size *= factor;
}

void PRCMarkupPolyline::Serialize(CArchive& ar)
{
    PRCMarkupItem::Serialize(ar);
    m_points.SerializeObArray(ar);
}

void PRCMarkupPolyline::Scale(const double& factor)
{
    // Every vertex is scaled about the origin: with factor 2, (1, 2, 0) becomes (2, 4, 0). An
    // empty polyline stays empty.
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        m_points[i].Scale(factor);
}
