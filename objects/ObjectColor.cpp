#include "objects/ObjectColor.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ObjectColor, CObject, 0)

ObjectColor::ObjectColor(int red, int green, int blue) : m_color(RGB(red, green, blue)) {}

ObjectColor& ObjectColor::operator=(const ObjectColor& other)
{
    m_color = other.m_color;
    return *this;
}

ObjectColor& ObjectColor::SetColorRef(COLORREF color)
{
    m_color = color;
    return *this;
}

void ObjectColor::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_color;
    } else {
        BYTE version;
        ar >> version >> m_color;
    }
}
