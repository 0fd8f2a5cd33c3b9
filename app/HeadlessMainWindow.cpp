#include "app/HeadlessMainWindow.h"

#include "app/PostedPlanResult.h"
#include "document/CTDoc.h"

HeadlessMainWindow::HeadlessMainWindow()
{
    MapMessage(CTDoc::kMsgPlanResult, [](WPARAM result, LPARAM) { return TakePostedPlanResult(result); });
}

bool HeadlessMainWindow::Create()
{
    return CreateEx(0, nullptr, "Veltrane", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0) != FALSE;
}
