#pragma once
// A watch that shows the frame built from three instruments' live points.
#include "instruments/WatchItem.h"

class Watch3PtFrame : public WatchItem
{
    DECLARE_SERIAL(Watch3PtFrame)
public:
    Watch3PtFrame() = default;
    ~Watch3PtFrame() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
