#pragma once
// One OpenGL light of the view; the job holds eight.
#include "olmarek/Vector.h"

class Light : public CObject
{
    DECLARE_SERIAL(Light)
public:
    Light() { SetDefaults(); }
    Light(const Light& other) : CObject() { *this = other; }
    Light& operator=(const Light& other);
    ~Light() override = default;

    // Off; a white-ish directional light from above the viewer's right shoulder.
    void SetDefaults();
    bool operator==(const Light& other) const;

    // Version byte 0 (not tested), on, the three colours each with its alpha, the spot exponent
    // and cutoff, the three attenuations, the position and the spot direction.
    void Serialize(CArchive& ar) override;

    // ---- OpenGL (view/render/LightGL.cpp) ----
    // The ambient, diffuse and specular colours with their alphas, each channel divided by 255.
    void GetGLColors(float ambient[4], float diffuse[4], float specular[4]) const;
    // ---- end of OpenGL ----

    BYTE m_bOn;
    COLORREF m_ambientColor;
    BYTE m_ambientAlpha;
    COLORREF m_diffuseColor;
    BYTE m_diffuseAlpha;
    COLORREF m_specularColor;
    BYTE m_specularAlpha;
    Vector m_position;
    Vector m_spotDirection;
    double m_dSpotExponent;
    double m_dSpotCutoff;
    double m_dConstantAttenuation;
    double m_dLinearAttenuation;
    double m_dQuadraticAttenuation;
};
