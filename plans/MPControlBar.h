#pragma once
// The MP bar: the docking bar that shows the measurement plan windows as tab pages.
#include "controls/CVXControlBar.h"

class MPControlBar : public CVXControlBar {
    DECLARE_DYNAMIC(MPControlBar)
};
