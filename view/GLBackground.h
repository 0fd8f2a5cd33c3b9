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

    BOOL m_bSolid;
    BOOL m_bVertical;
    COLORREF m_startColor;
    COLORREF m_endColor;
    COLORREF m_solidColor;
    COLORREF m_highlightColor;
};
