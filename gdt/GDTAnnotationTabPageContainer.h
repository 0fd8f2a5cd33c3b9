#pragma once
// The tab container of the GD&T annotation bar.
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class GDTAnnotationTabPageContainer : public CExtTabPageContainerFlatWnd {
    DECLARE_DYNAMIC(GDTAnnotationTabPageContainer)
};
