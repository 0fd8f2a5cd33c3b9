#include "platform/print/PrintStatusTemplate.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"

namespace
{
const platform::DialogRegistration printStatusTemplate([] {
    return platform::DialogTemplate(platform::kPrintStatusDialog, "Printing", CRect(0, 0, 133, 95))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_VISIBLE)
        .Static(-1, "Now Printing", SS_CENTER, CRect(0, 9, 133, 17))
        .Static(platform::kPrintStatusDocument, "", SS_CENTER, CRect(0, 19, 133, 27))
        .Static(platform::kPrintStatusPrinter, "", SS_CENTER, CRect(0, 29, 133, 37))
        .Static(platform::kPrintStatusPort, "", SS_CENTER, CRect(0, 39, 133, 47))
        .Static(platform::kPrintStatusPage, "", SS_CENTER, CRect(0, 49, 133, 57))
        .DefButton(IDCANCEL, "Cancel", 0, CRect(46, 74, 86, 88));
});
} // namespace
