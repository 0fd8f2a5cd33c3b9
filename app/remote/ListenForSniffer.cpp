#include "app/remote/ListenForSniffer.h"

#include "app/remote/ServerLog.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "platform/archive/CArchive.h"
#include "platform/net/CSocketFile.h"

#include <sys/socket.h>

IMPLEMENT_DYNAMIC(ListenForSniffer, CSocket)

namespace
{
constexpr UINT kSnifferGrowBytes = 512000;
constexpr UINT kSnifferArchiveBuffer = 4096;

// The job as its file holds it, compressed, written to the connection.
void SendJob(CTDoc& job, CSocket& connection, BKWProgress& progress)
{
    progress.SetMsg(BKWLang.Get("Packing VX Objects..."));
    CMemFileSer packed(kSnifferGrowBytes);
    {
        CArchive ar(&packed, CArchive::store, kSnifferArchiveBuffer);
        ar.m_pDocument = &job;
        job.Serialize(ar);
        ar.Close();
    }

    progress.SetMsg(BKWLang.Get("Compressing job..."));
    CMemFileSer compressed(kSnifferGrowBytes);
    packed.SeekToBegin();
    {
        CFileCompressor compressor(&compressed);
        compressor.SetLevel(9);
        CArchive ar(&compressor, CArchive::store, kSnifferArchiveBuffer);
        ar << packed;
        ar.Close();
        compressor.Close();
    }

    progress.SetMsg(BKWLang.Get("Transmitting compressed job..."));
    compressed.SeekToBegin();
    CSocketFile file(&connection);
    CArchive ar(&file, CArchive::store, kSnifferArchiveBuffer);
    ar << compressed;
    ar.Close();
}
} // namespace

bool ListenForSniffer::Start(UINT port, LPCTSTR localAddress)
{
    if (!Create(port, SOCK_STREAM, FD_ALL_EVENTS, localAddress) && !Create(0, SOCK_STREAM, FD_ALL_EVENTS, localAddress))
        return false;
    return Listen(SOMAXCONN);
}

void ListenForSniffer::OnAccept(int errorCode)
{
    CTDoc* job = GetCurrentDoc();
    if (!job)
        return;
    CSocket::OnAccept(errorCode);
    CSocket connection;
    CString peer;
    if (!Accept(connection, &peer))
        return;
    if (!m_peers.IsAllowed(peer)) {
        LogRemoteRefusal("Remote monitor", "connection from " + peer + " refused");
        connection.Close();
        return;
    }
    if (!HasRight(SecurityRight::SaveJobs)) {
        LogRemoteRefusal("Remote monitor", "connection from " + peer + " refused: the user may not save jobs");
        connection.Close();
        return;
    }
    job->AddLogEntry(BKWLang.Get("Processing Remote Monitor Request."), LogEntry::eStep);
    BKWProgress progress(BKWLang.Get("Processing Remote Monitor Request..."), 0, 0);
    try {
        SendJob(*job, connection, progress);
    } catch (...) {
        // The transfer ends without a word; the job is untouched and the connection closed below.
    }
    progress.Kill();
    connection.Close();
}
