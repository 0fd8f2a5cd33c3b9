#pragma once
// Base of the watches that read the live point against a nominal point, judged per component
// against a vector tolerance: the item's own, or the one the nominal point carries.
#include "document/database/BlobRef.h"
#include "instruments/WatchItem.h"
#include "objects/VectorTolerance.h"

class WatchPointBase : public WatchItem
{
    DECLARE_SERIAL(WatchPointBase)
public:
    enum State { magnitudeState = 0, xState, yState, zState };

    WatchPointBase() = default;
    ~WatchPointBase() override = default;

    // The item's part, version byte 0, the own vector tolerance.
    void Serialize(CArchive& ar) override;

    // The difference a - b and the distance; in Cartesian mode each component's magnitude and the
    // distance are judged by the point tolerance (when set and its frame has the reporting frame's
    // axes) or the own one.
    void RefreshForPoints(const Vector& a, const Vector& b, bool negate) override;
    // The own tolerance's dialog; the tolerance is on while any limit is.
    void EditTolerance() override;

    // Both give the item's own vector tolerance.
    virtual VectorTolerance& GetTolerance() { return m_tolerance; }
    virtual const VectorTolerance& GetDefaultTolerance() const { return m_tolerance; }
    // A point's tolerance, defined relative to the frame object; on until cleared.
    virtual void SetPointTolerance(const BlobRef& frame, const VectorTolerance& tolerance);
    virtual void ClearPointTolerance() { m_bPointToleranceOn = 0; }

    VectorTolerance m_tolerance;
    // Magnitude, X, Y, Z: -1 no limit applies, 1 within, 0 out of tolerance.
    int m_states[4] = {-1, -1, -1, -1};
    int m_bPointToleranceOn = 0;
    BlobRef m_pointToleranceFrame;
    VectorTolerance m_pointTolerance;

protected:
    // The arrow of the family while the window is open: from the live point to the nominal.
    bool ArrowTo(const Vector& nominal, Vector& tail, Vector& head, int states[4]) const;
};
