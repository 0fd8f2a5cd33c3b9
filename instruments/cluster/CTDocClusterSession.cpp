// CTDoc: the job side of a measurement-cluster session started with a cluster file.
#include "document/CTDoc.h"

#include "document/ProgramServices.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DMCF.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

void CTDoc::NameClusterSessionJob()
{
    ProgramServices* services = ProgramServices::Get();
    if (!services || !services->IsClusterSessionPending())
        return;
    ClusterFile* cluster = services->GetClusterFile();
    CString path;
    path.Format("%sS%05d_veltrane.dov", cluster->m_JobFolder.GetString(), int(cluster->m_EntryID));
    SetPathName(path, FALSE);
    cluster->m_JobFile = path;
}

void CTDoc::BeginClusterSession()
{
    ProgramServices* services = ProgramServices::Get();
    if (!services || !services->IsClusterSessionPending())
        return;
    services->EndClusterSessionPending();
    ClusterFile* cluster = services->GetClusterFile();
    if (!cluster->m_CADFile.IsEmpty() && cluster->m_CADImported == 0) {
        if (!ImportIGESFile(cluster->m_CADFile, true)) {
            CString message;
            message.Format(BKWLang.Get("Unable to open CAD file:\n%s\n"), cluster->m_CADFile.GetString());
            AfxMessageBox(message);
        }
        cluster->m_CADImported = 1;
    }
    auto* bar = new DMCF(*this, *cluster);
    if (!DlgFontCode::PreModelessWithFont(bar, DMCF::IDD)) {
        delete bar;
        return;
    }
    bar->ShowWindow(SW_SHOW);
    SetClusterBar(bar);
}
