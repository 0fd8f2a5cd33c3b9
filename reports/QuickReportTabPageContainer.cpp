#include "reports/QuickReportTabPageContainer.h"

IMPLEMENT_DYNAMIC(QuickReportTabPageContainer, CExtTabPageContainerFlatWnd)
