#pragma once
// The job's settings for the arrows the 3-D view draws for watch items: which components get an
// arrow, and how a deviation maps to an arrow length on screen (from the minimum pixels at the
// minimum deviation to the maximum pixels at the maximum deviation). Not kept in the job file.
#include "platform/core/CObject.h"

class CTView;
class Transform;
class Vector;

class WatchArrowWrapper : public CObject
{
    DECLARE_SERIAL(WatchArrowWrapper)
public:
    WatchArrowWrapper() = default;
    WatchArrowWrapper(const WatchArrowWrapper& other) : CObject() { CopyFrom(other); }
    WatchArrowWrapper& operator=(const WatchArrowWrapper&) = delete;
    ~WatchArrowWrapper() override = default;

    void SetDefaults();
    void CopyFrom(const WatchArrowWrapper& other);
    bool operator==(const WatchArrowWrapper& other) const;

    // The "Watch Window Arrow Settings" dialog on a copy; true, with the copy taken over, on OK.
    bool EditSettings();

    // The arrow length in job units for a deviation, at a view scale in pixels per job unit; signed
    // as the deviation.
    double ArrowLength(double deviation, double pixelsPerUnit) const;

    // The arrows of one watch item, all ending at the head (the nominal): the whole deviation, and
    // one along each axis of the reporting frame by the sign of that component, each shaft in the
    // colour of its tolerance state (magnitude, X, Y, Z). Drawn in view/render/items/.
    void DrawArrows(CTView& view, const Transform& frame, const Vector& head, const Vector& tail,
                    const int states[4]) const;
    // One arrow ending at the anchor: a shaft and a cone, half transparent.
    void DrawArrow(CTView& view, const Vector& anchor, const Vector& arrow, COLORREF shaft, COLORREF head) const;

    // Version byte 0, pixel minimum and maximum, minimum and maximum deviation, the four switches.
    void Serialize(CArchive& ar) override;

    UINT m_nMinimumPixels = 50;
    UINT m_nMaximumPixels = 500;
    double m_dMinimumLength = 0.0;
    double m_dMaximumLength = 2.0;
    int m_bArrowX = 1;
    int m_bArrowY = 1;
    int m_bArrowZ = 1;
    int m_bArrowMagnitude = 0;
};
