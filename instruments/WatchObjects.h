#pragma once
// A watch that reads the live point against objects and surfaces.
#include "instruments/WatchItem.h"

class WatchObjects : public WatchItem
{
    DECLARE_SERIAL(WatchObjects)
public:
    WatchObjects() = default;
    ~WatchObjects() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
