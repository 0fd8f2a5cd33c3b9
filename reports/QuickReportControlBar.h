#pragma once
// The report bar: the docking bar that shows quick reports as tab pages.
#include "controls/CVXControlBar.h"

class QuickReportControlBar : public CVXControlBar {
    DECLARE_DYNAMIC(QuickReportControlBar)
};
