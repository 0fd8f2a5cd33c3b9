#pragma once
// The watch of the auto-correspond mode: the live point against the matched nominal.
#include "instruments/WatchPointBase.h"

class WatchAutoCorrespondProximityTrigger : public WatchPointBase
{
    DECLARE_SERIAL(WatchAutoCorrespondProximityTrigger)
public:
    WatchAutoCorrespondProximityTrigger() = default;
    ~WatchAutoCorrespondProximityTrigger() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
};
