#pragma once
// A watch that shows a list of text lines.
#include "instruments/WatchItem.h"

class WatchText : public WatchItem
{
    DECLARE_SERIAL(WatchText)
public:
    WatchText() = default;
    ~WatchText() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
