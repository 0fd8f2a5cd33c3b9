#pragma once
// The display material of one part of an instrument's 3-D model.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

// A material as OpenGL takes it: each colour channel and alpha over 255, the shininess as is.
struct GLMaterialArrays {
    float ambientAndDiffuse[4];
    float specular[4];
    float shininess;
    float emission[4];
};

class Material : public CObject
{
    DECLARE_SERIAL(Material)
public:
    Material() = default;
    Material(const Material& other) : CObject() { Copy(other); }
    Material& operator=(const Material& other)
    {
        Copy(other);
        return *this;
    }
    ~Material() override = default;

    void Copy(const Material& other);
    bool operator==(const Material& other) const;
    GLMaterialArrays ToGLArrays() const;

    // Version byte 0 (not tested), name, diffuse colour and alpha, specular colour and alpha,
    // shininess, emission colour and alpha.
    void Serialize(CArchive& ar) override;

    COLORREF m_diffuseColor = RGB(0, 0, 255);
    BYTE m_diffuseAlpha = 255;
    COLORREF m_specularColor = RGB(255, 255, 255);
    BYTE m_specularAlpha = 255;
    BYTE m_shininess = 75;
    COLORREF m_emissionColor = RGB(0, 0, 0);
    BYTE m_emissionAlpha = 255;
    CString m_strName;
};
