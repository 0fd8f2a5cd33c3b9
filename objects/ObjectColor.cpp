/*
 * Keeps a colour as one packed COLORREF and derives every other form from it at the call: separate
 * channels, a scaled vector or OpenGL material arrays. Nothing derived is stored, so assignment,
 * loading and the chooser only have to replace that single value.
 */
#include "objects/ObjectColor.h"

#include "olmarek/Vector.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CColorDialog.h"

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

void ObjectColor::GetRGB(double& red, double& green, double& blue) const
{
    red = GetRed();
    green = GetGreen();
    blue = GetBlue();
}

void ObjectColor::GetMaterial(float ambientAndDiffuse[4], float specular[4], float& shininess,
                              float emission[4]) const
{
    // The float divisor matters: integer division would turn each channel below 255 into 0. A
    // channel of 51 gives 0.2.
    const float colour[4] = {GetRed() / 255.0f, GetGreen() / 255.0f, GetBlue() / 255.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        ambientAndDiffuse[i] = colour[i];
        specular[i] = 1.0f;
        emission[i] = i == 3 ? 1.0f : 0.0f;
    }
    shininess = 75.0f;
}

void ObjectColor::GetColorVector(Vector& rgb) const
{
    GetRGB(rgb.x, rgb.y, rgb.z);
    rgb *= 1.0 / 255.0;
}

void ObjectColor::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_color;
    } else {
        // The byte has to be consumed first, or the colour would be read from the wrong position.
        BYTE version;
        ar >> version >> m_color;
    }
}

int ObjectColor::ChooseColor()
{
    CColorDialog chooser(m_color, CC_FULLOPEN, nullptr);
    if (chooser.DoModal() != IDOK)
        return 0;
    m_color = chooser.GetColor();
    return 1;
}
