#pragma once
// The colour of one job item: a COLORREF (0x00BBGGRR), red by default.
#include "platform/core/CObject.h"

class Vector;

class ObjectColor : public CObject
{
    DECLARE_SERIAL(ObjectColor)
public:
    ObjectColor() = default;
    // Keeps the low 8 bits of each channel.
    ObjectColor(int red, int green, int blue);
    ObjectColor(const ObjectColor& other) : CObject(), m_color(other.m_color) {}
    ObjectColor& operator=(const ObjectColor& other);
    ~ObjectColor() override = default;

    int operator==(const ObjectColor& other) const { return m_color == other.m_color ? 1 : 0; }

    COLORREF GetColorRef() const { return m_color; }
    ObjectColor& SetColorRef(COLORREF color);
    int GetRed() const { return GetRValue(m_color); }
    int GetGreen() const { return GetGValue(m_color); }
    int GetBlue() const { return GetBValue(m_color); }
    // The channels as doubles 0 to 255.
    void GetRGB(double& red, double& green, double& blue) const;
    // The channels scaled to 0 to 1.
    void GetColorVector(Vector& rgb) const;
    // The OpenGL material of the colour: ambient and diffuse the colour (alpha 1), specular white,
    // shininess 75, emission black.
    void GetMaterial(float ambientAndDiffuse[4], float specular[4], float& shininess, float emission[4]) const;
    // The colour chooser, open in full, on the current colour: 1 when a colour was chosen (it
    // replaces this one), 0 when cancelled. Callers refresh the view themselves.
    int ChooseColor();

    // Version byte 0 (read and not tested), then the COLORREF.
    void Serialize(CArchive& ar) override;

private:
    COLORREF m_color = 255;
};
