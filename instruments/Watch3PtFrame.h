#pragma once
// A watch that shows the frame built from three instruments' live points: the first the origin, the
// second on the X axis, the third on the XY plane.
#include "instruments/WatchItem.h"
#include "olmarek/Transform.h"

class Watch3PtFrame : public WatchItem
{
    DECLARE_SERIAL(Watch3PtFrame)
public:
    Watch3PtFrame() { SetupColumns(); }
    ~Watch3PtFrame() override = default;

    // The base's part, then version byte 0. The instruments are not stored.
    void Serialize(CArchive& ar) override;

    // The instruments, not owned, in the order origin, X axis point, XY plane point.
    void SetInstruments(const Instrument* origin, const Instrument* xAxis, const Instrument* xyPlane);
    // Eight rows: X, Y, Z, d, Rx, Ry, Rz, Theta.
    void SetupColumns() override;
    // With the window open and the three instruments set: the frame of their live points.
    void Refresh() override;

    const Transform& GetFrame() const { return m_frame; }

private:
    const Instrument* m_instruments[3] = {};
    Vector m_points[3];
    Transform m_frame;
};
