#pragma once
// The GD&T annotation bar: the docking bar that holds the annotation tools.
#include "platform/ui/docking/CExtControlBar.h"

class GDTAnnotationControlBar : public CExtControlBar {
    DECLARE_DYNAMIC(GDTAnnotationControlBar)
};
