#pragma once
// A watch that shows a frame transform.
#include "instruments/WatchItem.h"

class WatchFrameToFrame : public WatchItem
{
    DECLARE_SERIAL(WatchFrameToFrame)
public:
    WatchFrameToFrame() = default;
    ~WatchFrameToFrame() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
