#pragma once
// A watch that shows a frame transform, once both of its frame inputs are set; it is made only as the
// kind of a stored watch configuration.
#include "instruments/WatchItem.h"
#include "olmarek/Transform.h"

class Frame;

class WatchFrameToFrame : public WatchItem
{
    DECLARE_SERIAL(WatchFrameToFrame)
public:
    WatchFrameToFrame() { SetupColumns(); }
    ~WatchFrameToFrame() override = default;

    // The base's part, then version byte 0. Neither the transform nor the inputs are stored.
    void Serialize(CArchive& ar) override;
    // Eight rows: X, Y, Z, d, Rx, Ry, Rz, Theta.
    void SetupColumns() override;
    // With the window open and both frame inputs set: the frame transform.
    void Refresh() override;

    Transform m_frameTransform;
    // Not owned.
    const Frame* m_frameInputs[2] = {};
};
