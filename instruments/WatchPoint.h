#pragma once
// A watch that reads the live point against one fixed nominal point.
#include "instruments/WatchPointBase.h"

class WatchPoint : public WatchPointBase
{
    DECLARE_SERIAL(WatchPoint)
public:
    WatchPoint() { SetupColumns(); }
    ~WatchPoint() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    // Three components and the distance.
    void SetupColumns() override;
    // The nominal against the live point.
    void Refresh() override { RefreshForPoints(m_nominal, m_livePoint, false); }
    bool GetArrow(Vector& tail, Vector& head, int states[4]) const override
    {
        return ArrowTo(m_nominal, tail, head, states);
    }

    Vector m_nominal;
};
