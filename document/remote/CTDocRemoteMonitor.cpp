// Monitoring another running copy of the program: its remote-monitor server sends the job as it stands
// in memory (the job file's bytes in a memory file, compressed, in a memory file), which is read here
// in reverse and taken in place of this job.
#include "document/CTDoc.h"

#include "document/ProgramServices.h"
#include "document/ViewHint.h"
#include "document/files/FileLock.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CTime.h"
#include "platform/net/CSocket.h"
#include "platform/net/CSocketFile.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"

namespace
{
constexpr UINT kGrowBytes = 512000;
constexpr UINT kArchiveBuffer = 4096;

// The job's file bytes out of what the server sent. Each memory file's length is checked against the
// stream's limit, and the compressed stream's checksum at its end: a cut or damaged download throws.
void ReceiveJobBytes(CSocket& connection, CMemFileSer& packed, BKWProgress& progress)
{
    progress.SetMsg(BKWLang.Get("Receiving compressed job..."));
    CMemFileSer compressed(kGrowBytes);
    {
        CSocketFile file(&connection);
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        ar >> compressed;
        ar.Close();
    }
    progress.SetMsg(BKWLang.Get("Decompressing job..."));
    compressed.SeekToBegin();
    CFileCompressor compressor(&compressed);
    CArchive ar(&compressor, CArchive::load, kArchiveBuffer);
    ar >> packed;
    ar.Close();
    compressor.Close();
}
} // namespace

void CTDoc::SetRemoteSource(const CString& host, const CString& jobName, UINT port)
{
    m_strRemoteMonitorComputer = host;
    m_strRemoteMonitorJob = jobName;
    m_nRemoteMonitorPort = port;
}

bool CTDoc::ChooseRemoteJob()
{
    ProgramServices* program = ProgramServices::Get();
    return program && program->ChooseRemoteMonitorSource(m_strRemoteMonitorComputer, m_strRemoteMonitorJob, m_nRemoteMonitorPort);
}

bool CTDoc::DownloadRemoteJob()
{
    CSocket connection;
    if (!connection.Create()) {
        AfxMessageBox(BKWLang.Get("Could not create the connection!"), MB_OK);
        return false;
    }
    if (!connection.Connect(m_strRemoteMonitorComputer, m_nRemoteMonitorPort)) {
        AfxMessageBox(BKWLang.Get("Could not Connect to server!"), MB_OK);
        return false;
    }
    // The job is read into a document of its own: a download that breaks off leaves this job as it was.
    CTDoc loaded;
    loaded.m_bBulkOperation = 1;
    BKWProgress progress(BKWLang.Get("Downloading Job from Source Veltrane..."), 0, 0);
    try {
        CMemFileSer packed(kGrowBytes);
        ReceiveJobBytes(connection, packed, progress);
        progress.SetMsg(BKWLang.Get("Loading VX Objects..."));
        packed.SeekToBegin();
        CArchive ar(&packed, CArchive::load, kArchiveBuffer);
        ar.m_pDocument = &loaded;
        loaded.Serialize(ar);
        ar.Close();
    } catch (...) {
        progress.Kill();
        AfxMessageBox(BKWLang.Get("Error while attempting to Remote Monitor another VX."), MB_OK);
        return false;
    }
    progress.Kill();
    connection.Close();

    m_bBulkOperation = 1;
    RefreshAfterDelete(); // the job shown so far goes with the document read on the side
    SwapJobContents(loaded);
    // The copy belongs to no file here: saving it asks for a name instead of overwriting this job's file.
    m_pFileLock->Unlock();
    m_strPathName.Empty();
    SetTitle(m_strRemoteMonitorJob.IsEmpty() ? m_strRemoteMonitorComputer : m_strRemoteMonitorJob);
    SetModifiedFlag(FALSE);
    m_strRemoteMonitorTime = CTime::GetCurrentTime().Format("%H:%M:%S");
    PrepareLoadedJob();
    m_bRemoteMonitorCopy = true;
    RefreshMainFrameCaption(false);
    UpdateAllViews(nullptr, ViewHint::RestoreJobView);
    UpdateTreeAndView();
    return true;
}
