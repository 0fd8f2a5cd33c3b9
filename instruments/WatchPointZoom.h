#pragma once
// A point watch that also steers the 3-D view ("Point with View Zooming"): with every refresh the
// view centres on the watched point and zooms so that the live point stays in the window, closing in
// as the live point approaches. Within the arrows' full-length deviation the zoom holds and the
// watch arrows show the rest. Its stored form and its configuration are those of the point watch.
#include "instruments/WatchPoint.h"

class WatchPointZoom : public WatchPoint
{
    DECLARE_SERIAL(WatchPointZoom)
public:
    WatchPointZoom() = default;
    ~WatchPointZoom() override = default;

    // The point watch's read-out, then the views zoom on the watched point.
    void Refresh() override;

    // The half-width, in job units, of the region the view shows around the watched point: the
    // distance to the live point, never less than the arrows' full-length deviation (and never less
    // than 0.01 inch).
    double ZoomRadius() const;
};
