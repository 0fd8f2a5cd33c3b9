#pragma once
// The tab container of the report bar.
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

class QuickReportTabPageContainer : public CExtTabPageContainerFlatWnd {
    DECLARE_DYNAMIC(QuickReportTabPageContainer)
};
