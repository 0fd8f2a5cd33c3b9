#pragma once
// The colour swatch of the colour tool bar, showing the job's working colour.
#include "platform/ui/CStatic.h"

class WorkingColorControl : public CStatic {
    DECLARE_DYNAMIC(WorkingColorControl)
};
