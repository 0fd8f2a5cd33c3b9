// File > Import > "AIMS TDF": a TDF data set, addressed by its directory, read into the job.
#include "cad/AimsWrapper.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Maps.h"
#include "olmarek/ui/DirectoryChooser.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"

void CTDoc::ImportAIMSTDF()
{
    CString directory;
    if (!DirectoryChooser(GetCurrentView(), BKWLang.Get("AIMS TDF Directory"), directory))
        return;
    ImportTDFFromDirectory(&directory);
}

int CTDoc::ImportTDFFromDirectory(const CString* directory)
{
    CMapPtrToPtr before;
    SnapshotFaceOwners(before);
    int result = 0;
    {
        AimsWrapper aims(*this);
        if (aims.CreateCadModel())
            result = aims.ReadTDFFile(directory);
    }
    RenumberSurfaceFaces(&before);
    return result;
}
