#pragma once
// Base of the watches that read the live point against a nominal point, judged per component
// against a vector tolerance.
#include "instruments/WatchItem.h"
#include "objects/VectorTolerance.h"

class WatchPointBase : public WatchItem
{
    DECLARE_SERIAL(WatchPointBase)
public:
    WatchPointBase() = default;
    ~WatchPointBase() override = default;

    // The item's part, version byte 0, the own vector tolerance.
    void Serialize(CArchive& ar) override;

    VectorTolerance m_tolerance;
};
