#pragma once
// Plan results posted to the main window (CTDoc::WM_VX_MPRESULT) by measuring windows and interface
// programs. The main window owns the posted copy: the running plan takes it; without one it is dropped.
#include "platform/core/WinTypes.h"

LRESULT TakePostedPlanResult(WPARAM result);
