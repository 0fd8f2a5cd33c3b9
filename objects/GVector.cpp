/*
 * Stores, copies and measures one named vector whose sign is kept in a flag apart from its
 * components. Serialize reads the members in exactly the order it writes them, led by a version
 * byte.
 */
#include "objects/GVector.h"

#include "platform/archive/CArchive.h"

#include <new>

IMPLEMENT_SERIAL(GVector, CObject, 0)

void GVector::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_name << LONG(m_visible) << LONG(m_spare);
        m_base.Serialize(ar);
        m_vector.Serialize(ar);
        m_notes.Serialize(ar);
        ar << LONG(m_direction);
        return;
    }
    BYTE version;
    LONG visible, spare;
    ar >> version >> m_name >> visible >> spare;
    m_visible = visible;
    m_spare = spare;
    m_base.Serialize(ar);
    m_vector.Serialize(ar);
    m_notes.Serialize(ar);
    // A version 0 record ends before the direction; reading one anyway would consume bytes of
    // whatever follows.
    if (version >= 1) {
        LONG direction;
        ar >> direction;
        m_direction = direction;
    }
    m_highlighted = 0;
}

void GVector::Copy(const GVector& other)
{
    m_visible = other.m_visible;
    m_spare = other.m_spare;
    m_base = other.m_base;
    m_vector = other.m_vector;
    m_direction = other.m_direction;
    m_name = other.m_name;
    for (const CString& line : other.m_notes)
        m_notes.Add(line);
}

GVector* GVector::Clone() const
{
    return new (std::nothrow) GVector(*this);
}

double GVector::GetSignedLength() const
{
    const double length = m_vector.Length();
    // A vector (3,4,0) gives 5, or -5 with the flag at 0.
    return m_direction ? length : -length;
}

void GVector::Scale(double factor)
{
    // The base point scales about the origin too.
    m_base *= factor;
    m_vector *= factor;
}
