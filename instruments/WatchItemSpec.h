#pragma once
// A watch that uses the base read-out unchanged.
#include "instruments/WatchItem.h"

class WatchItemSpec : public WatchItem
{
    DECLARE_SERIAL(WatchItemSpec)
public:
    WatchItemSpec() = default;
    ~WatchItemSpec() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
