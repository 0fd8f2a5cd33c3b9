#pragma once
// The MP bar: the docking bar that shows the measurement plan windows as tab pages.
#include "controls/CVXControlBar.h"

class MPControlBar : public CVXControlBar {
    DECLARE_DYNAMIC(MPControlBar)
protected:
    // Only the default window procedure: the bar does not fit its tab container when it is moved
    // or resized.
    void OnWindowPosChanged(WINDOWPOS* pos) override;
};
