#include "document/ProgramServices.h"

#include "platform/ui/CWinApp.h"

ProgramServices* ProgramServices::Get()
{
    return dynamic_cast<ProgramServices*>(AfxGetApp());
}
