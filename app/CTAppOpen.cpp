// CTApp: how a job file becomes the open job, and new jobs from the default template.
#include "app/CTApp.h"

#include "document/CTDoc.h"
#include "document/files/BackupWrapper.h"
#include "document/files/FileLock.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/CFile.h"
#include "platform/core/CTime.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/ShellRequests.h"
#include "platform/ui/UiHost.h"

#include <filesystem>
#include <iostream>

namespace
{

// Whether the file opens for writing: a regular file (opening a FIFO for writing waits for a reader).
bool OpensForWriting(const CString& path)
{
    if (!platform::IsRegularFile(path))
        return false;
    CFile probe;
    if (!probe.Open(path, CFile::modeWrite | CFile::modeNoTruncate))
        return false;
    probe.Close();
    return true;
}

// A path whose attributes cannot be read counts as read-only.
bool IsReadOnlyFile(const CString& path)
{
    return !platform::FileExists(path) || platform::IsReadOnly(path);
}

} // namespace

// Of two programs opening one job at once, the first to lock it is its holder; to the other it is
// "in use", as a job that cannot be written is.
CDocument* CTApp::OpenDocumentFile(LPCTSTR path)
{
    const CString opened(path);
    const bool writable = OpensForWriting(opened);
    auto* job = dynamic_cast<CTDoc*>(CWinApp::OpenDocumentFile(path));
    if (!job)
        return nullptr;

    const bool readOnly = IsReadOnlyFile(opened);
    const bool held = !job->m_pFileLock->IsHolder();
    const bool inUse = !readOnly && (!writable || held);
    if (readOnly || inUse) {
        const CString renamed = MakeRenamedJobPath(CTime::GetCurrentTime());
        job->SetPathName(renamed);
        CString text;
        text.Format("Renamed to: %s", renamed);
        job->AddLogEntry(text, LogEntry::eOperation);
        job->m_pFileLock->Unlock();
    }
    if (inUse) {
        job->AddLogEntry(BKWLang.Get("File renamed because it was already open by another user."),
                         LogEntry::eOperation);
        CString message;
        message.Format("%s\n%s", opened, BKWLang.Get("File already in use by another user.  Default name assigned."));
        AfxMessageBox(message);
    }
    if (!readOnly)
        job->TakeOpenRestorePoint();
    return job;
}

BOOL CTApp::OnDDECommand(LPTSTR command)
{
    return CWinApp::OnDDECommand(command);
}

// The desktop starts the program with the job to open and nothing else: a copy that runs already
// opens it, and this start ends.
std::optional<int> CTApp::HandOpenToRunningCopy()
{
    const std::vector<CString>& arguments = platform::GetCommandLineArguments();
    if (arguments.size() != 1 || platform::IsCommandLineFlag(arguments[0]) ||
        arguments[0].Right(4).CompareNoCase(".dov") != 0)
        return std::nullopt;
    std::error_code error;
    const std::filesystem::path job = std::filesystem::absolute(arguments[0].str(), error);
    const CString path = error ? arguments[0] : CString(job.string());
    CString reason;
    switch (platform::HandShellRequest(platform::ShellRequestText("open", {path}), &reason)) {
    case platform::ShellRequestHanded::NoRunningCopy:
        return std::nullopt;
    case platform::ShellRequestHanded::Taken:
        return 0;
    case platform::ShellRequestHanded::Waiting:
        std::cerr << "Veltrane: the running copy opens " << path.GetString() << " as soon as it can ("
                  << reason.GetString() << ").\n";
        return 0;
    case platform::ShellRequestHanded::Refused:
        std::cerr << "Veltrane: the running copy did not open " << path.GetString() << ": "
                  << (reason.IsEmpty() ? "it gave no reason" : reason.GetString()) << ".\n";
        return 1;
    case platform::ShellRequestHanded::NotAnswered:
        break;
    }
    std::cerr << "Veltrane: the running copy does not answer; " << path.GetString() << " was not opened.\n";
    return 1;
}

CString CTApp::MakeRenamedJobPath(CTime time) const
{
    CString name;
    name.Format("vx job %s", time.Format("%Y.%m.%d %H.%M"));
    CString path;
    path.Format("%s%s.dov", m_strDataDir, name);
    for (int n = 2; platform::PathExists(path); ++n)
        path.Format("%s%s %d.dov", m_strDataDir, name, n);
    return path;
}

void CTApp::OnFileNew()
{
    const CString templatePath = m_strTemplateDir + "default.dov";
    CFile probe;
    if (m_bCreatingStartupJob || !probe.Open(templatePath, CFile::modeRead)) {
        CWinApp::OnFileNew();
        if (m_pBackups)
            m_pBackups->ClearRestorePoints();
        if (!m_bCreatingStartupJob)
            ApplyNoTemplateUnits();
    } else {
        probe.Close();
        OpenDocumentFile(templatePath);
    }
    m_bCreatingStartupJob = 0;
}

void CTApp::OnFileOpen()
{
    if (m_bClusterMode) {
        AfxMessageBox("You cannot open two files in KLX Mode");
        return;
    }
    platform::FileDialogRequest request;
    request.title = BKWLang.Get("Open");
    request.defaultExt = "dov";
    request.filters = {{"Veltrane File (*.dov)", "*.dov"}, {"All Files (*.*)", "*.*"}};
    if (platform::UiHost::Get().ChooseFile(request) && !request.paths.empty())
        OpenDocumentFile(request.paths.front());
}

void CTApp::OnOpenTemplate()
{
    platform::FileDialogRequest request;
    request.title = BKWLang.Get("Open VX Template File...");
    request.defaultExt = "dov";
    request.fileName = "*.dov";
    request.initialDir = m_strTemplateDir;
    request.flags = OFN_ENABLESIZING;
    request.filters = {{"Veltrane Model (*.dov)", "*.dov"}, {"All Files (*.*)", "*.*"}};
    if (platform::UiHost::Get().ChooseFile(request) && !request.paths.empty())
        OpenDocumentFile(request.paths.front());
}
