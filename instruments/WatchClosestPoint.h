#pragma once
// A watch that reads the live point against the nearest point of some groups and points.
#include "instruments/WatchPointBase.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"

class WatchClosestPoint : public WatchPointBase
{
    DECLARE_SERIAL(WatchClosestPoint)
public:
    WatchClosestPoint() { SetupColumns(); }
    ~WatchClosestPoint() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    // Three components, the distance and the names of the point found.
    void SetupColumns() override;
    // The nearest point against the live point, the distance still to go; a search that finds
    // nothing keeps the last text.
    void Refresh() override;
    bool GetArrow(Vector& tail, Vector& head, int states[4]) const override
    {
        return ArrowTo(m_nominal, tail, head, states);
    }

    Vector m_nominal;
    BKWObArray<BlobRef> m_groups;
    BKWObArray<TargetRef> m_points;
};
