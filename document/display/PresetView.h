#pragma once
// A stored view: rotation, optionally zoom (scale and centre with the window size of the time)
// and optionally the display mode.
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/Vector2D.h"

class PresetView : public CObject
{
    DECLARE_SERIAL(PresetView)
public:
    PresetView() { Reset(); }
    PresetView(const PresetView& other) : CObject() { Copy(other); }
    PresetView& operator=(const PresetView& other)
    {
        Copy(other);
        return *this;
    }
    ~PresetView() override = default;

    // Name "undefined", rotation (-70, -45, -15), no zoom, scale 50, no display mode.
    void Reset();
    void Copy(const PresetView& other);
    bool operator==(const PresetView& other) const;
    // Keeps the picture when the job's lengths are multiplied by the factor.
    void ScaleUnits(double factor);
    // Re-expresses the view after the whole model was moved by the transform.
    void ApplyTransform(const Transform& motion);

    // Version byte 2, name, zoom flag, window size, scale, centre, display-mode flag and mode,
    // rotation. The zoom fields are read from version 1, the display mode from version 2.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    Vector m_rotation; // degrees
    BOOL m_bRestoreZoom;
    int m_nWindowWidth;
    int m_nWindowHeight;
    double m_viewScale;
    Vector2D m_viewCenter;
    BOOL m_hasDisplayMode;
    BYTE m_displayMode;
};
