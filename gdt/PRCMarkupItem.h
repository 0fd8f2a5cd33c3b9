#pragma once
// The drawing items of an imported 3D-PDF markup, in drawing order: a matrix opens a placement that the
// next matrix end closes; colours and fonts hold until the next one; texts and polylines are drawn.
// Every item is stored behind a version byte 0 and scales its lengths with the job's unit.
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"
#include "platform/core/WinTypes.h"

class PRCMarkupItem : public CObject
{
    DECLARE_SERIAL(PRCMarkupItem)
public:
    void Serialize(CArchive& ar) override;
    // Multiplies the item's lengths by the factor; nothing for items without lengths.
    virtual void Scale(const double& factor);
};

class PRCMarkupMatrix : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupMatrix)
public:
    void Serialize(CArchive& ar) override;
    // The translation only; the rotation keeps its unit axes.
    void Scale(const double& factor) override;
    Transform m_matrix;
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
    static constexpr int kStyleFlags = 8;
    void Serialize(CArchive& ar) override;
    CString m_familyName;
    int m_size = 0;
    int m_styleFlags[kStyleFlags] = {0, 0, 0, 0, 0, 0, 0, 0};
};

class PRCMarkupText : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupText)
public:
    void Serialize(CArchive& ar) override;
    void Scale(const double& factor) override;
    CString m_text;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_size = 1.0; // the scale at which the glyphs are drawn
};

class PRCMarkupPolyline : public PRCMarkupItem
{
    DECLARE_SERIAL(PRCMarkupPolyline)
public:
    void Serialize(CArchive& ar) override;
    void Scale(const double& factor) override;
    BKWObArray<Vector> m_points;
};
