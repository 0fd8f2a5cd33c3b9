#include "app/remote/RemoteVXDialogServerWrapper.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"

CString RemoteVXDialogServerWrapper::GetTitle()
{
    if (const CTDoc* job = GetCurrentDoc())
        return job->GetTitle();
    return BKWLang.Get("Untitled");
}
