#pragma once
// How measurement shots are drawn: which shots, their colours, and the length of angle-only shots.
#include "platform/core/CObject.h"

class ShotGraphicsOptions : public CObject
{
    DECLARE_SERIAL(ShotGraphicsOptions)
public:
    enum Mode { lastShotOnly = 0, allShots = 1, activeOnly = 2, inactiveOnly = 3 };

    ShotGraphicsOptions() = default;
    ~ShotGraphicsOptions() override = default;

    bool IsLastShotOnly() const { return m_nMode == lastShotOnly; }
    bool IsActiveOnly() const { return m_nMode == activeOnly; }
    bool IsInactiveOnly() const { return m_nMode == inactiveOnly; }
    // Multiplies the default length (the job's length unit changed).
    void Scale(double factor) { m_dDefaultLength *= factor; }

    // "Graphical Depiction of Shots" on the five values; true after OK, which takes them back
    // (DShotGraphics.cpp).
    bool EditDialog();

    // Version byte 0 (not tested), default length, mode, then the active, inactive and current colours.
    void Serialize(CArchive& ar) override;

    double m_dDefaultLength = 200.0;
    int m_nMode = lastShotOnly;
    COLORREF m_activeColor = RGB(128, 128, 128);
    COLORREF m_inactiveColor = RGB(255, 0, 0);
    COLORREF m_currentColor = RGB(0, 255, 0);
};
