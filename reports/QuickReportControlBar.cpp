#include "reports/QuickReportControlBar.h"

IMPLEMENT_DYNAMIC(QuickReportControlBar, CVXControlBar)
