/*
 * Hands back the document's first connected instrument through the caller's reference; the message
 * box appears only when the search fails.
 */
#include "objects/LiveInstrument.h"

#include "document/CTDoc.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

bool FindLiveInstrumentForWatch(CTDoc& document, InstrumentRef& found)
{
    if (document.FindFirstConnectedInstrument(found))
        return true;
    AfxMessageBox(BKWLang.Get("There are no live instruments!"), MB_OK);
    return false;
}
