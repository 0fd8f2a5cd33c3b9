#pragma once
// The 3-D view's background: a solid colour or a two-colour gradient, and the highlight colour
// that stands out against it.
#include "platform/core/CObject.h"

class GLBackground : public CObject
{
    DECLARE_SERIAL(GLBackground)
public:
    GLBackground() { SetDefaults(); }
    GLBackground(const GLBackground& other) : CObject() { Copy(other); }
    GLBackground& operator=(const GLBackground& other)
    {
        Copy(other);
        return *this;
    }
    ~GLBackground() override = default;

    // A vertical gradient from (100, 100, 180) to (210, 210, 255); black solid colour, white highlight.
    void SetDefaults();
    void Copy(const GLBackground& other);
    bool operator==(const GLBackground& other) const;

    // Version byte 0 (not tested), solid, vertical, then the solid, start, end and highlight colours.
    void Serialize(CArchive& ar) override;

    // The highlight colour becomes the inverse of the main colour; returns it.
    COLORREF UpdateContrastColor();
    // Whether the colour is one the background shows: the solid colour, or a gradient colour.
    bool UsesColor(COLORREF color) const;
    // The mean of the channels (of both gradient colours) below 127.
    bool IsDark() const;
    // Solid white with a black highlight.
    void SetSolidWhite();
    // The "Background" dialog on this background; true, and the edit kept, on OK (DGLBackground.cpp).
    bool EditDialog();

    // ---- Drawing (view/render/GLBackgroundDraw.cpp) ----
    // The solid colour of a solid background, else the gradient's start colour.
    COLORREF GetMainColor() const { return m_bSolid ? m_solidColor : m_startColor; }
    // The colour that stands out against the background (the highlight colour).
    COLORREF GetContrastColor() const { return m_highlightColor; }
    // Clears the colour and depth buffers and paints the gradient just inside the far plane of the
    // orthographic volume given (with an identity model-view matrix).
    void Draw(double left, double right, double top, double bottom, double nearZ, double farZ) const;
    // ---- end of drawing ----

    BOOL m_bSolid;
    BOOL m_bVertical;
    COLORREF m_startColor;
    COLORREF m_endColor;
    COLORREF m_solidColor;
    COLORREF m_highlightColor;
};

// Each colour byte replaced by 255 minus itself.
COLORREF InvertColor(COLORREF color);

// ---- Drawing (view/render/GLBackgroundDraw.cpp) ----
// Red, green and blue divided by 255, alpha 1.
void ColorToGLFloat4(COLORREF color, float out[4]);
// glColor3f of the three channels divided by 255.
void SetGLColor(COLORREF color);
// ---- end of drawing ----
