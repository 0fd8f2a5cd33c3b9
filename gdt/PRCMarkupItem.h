#pragma once
// The drawing items of an imported 3D-PDF markup, in drawing order: a matrix opens a placement that the
// next matrix end closes; colours and fonts hold until the next one; texts and polylines are drawn.
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"
#include "platform/core/WinTypes.h"

class PRCMarkupItem : public CObject
{
    DECLARE_SERIAL(PRCMarkupItem)
public:
    void Serialize(CArchive&) override {}
};

class PRCMarkupMatrix : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupMatrix)
public:
    void Serialize(CArchive& ar) override;
    Transform m_transform;
};

class PRCMarkupMatrixEnd : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupMatrixEnd)
};

class PRCMarkupColor : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupColor)
public:
    void Serialize(CArchive& ar) override;
    COLORREF m_color = 0;
};

class PRCMarkupFont : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupFont)
public:
    void Serialize(CArchive& ar) override;
    CString m_familyName;
    int m_size = 0;
    int m_bold = 0, m_italic = 0, m_underlined = 0, m_struckOut = 0;
    int m_overlined = 0, m_stretched = 0, m_wired = 0, m_fixedWidth = 0;
};

class PRCMarkupText : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupText)
public:
    void Serialize(CArchive& ar) override;
    CString m_text;
    double m_width = 0;
    double m_height = 0;
    double m_textScale = 1.0; // the scale at which the glyphs are drawn
};

class PRCMarkupPolyline : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupPolyline)
public:
    void Serialize(CArchive& ar) override;
    BKWObArray<Vector> m_points;
};
