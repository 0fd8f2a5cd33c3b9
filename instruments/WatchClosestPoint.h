#pragma once
// A watch that reads the live point against the nearest point of some groups and points.
#include "instruments/WatchPointBase.h"

class WatchClosestPoint : public WatchPointBase
{
    DECLARE_SERIAL(WatchClosestPoint)
public:
    WatchClosestPoint() = default;
    ~WatchClosestPoint() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
