#pragma once
// Plan results posted to the main window (CTDoc::kMsgPlanResult) by measuring windows and interface
// programs. The main window owns the posted copy: the running plan takes it, or the job log notes that
// it was dropped.
#include "platform/core/WinTypes.h"

LRESULT TakePostedPlanResult(WPARAM result);
