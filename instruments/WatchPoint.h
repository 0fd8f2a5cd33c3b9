#pragma once
// A watch that reads the live point against one fixed nominal point.
#include "instruments/WatchPointBase.h"

class WatchPoint : public WatchPointBase
{
    DECLARE_SERIAL(WatchPoint)
public:
    WatchPoint() = default;
    ~WatchPoint() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
