#include "plans/MPControlBar.h"

IMPLEMENT_DYNAMIC(MPControlBar, CVXControlBar)
