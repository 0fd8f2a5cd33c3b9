// The opened copy of an embedded file, watched: its saves become the file's content again.
#include "document/files/EmbeddedFile.h"

#include "document/CTDoc.h"
#include "olmarek/ui/DWarnOnce.h"

#include <filesystem>
#include <system_error>

EmbeddedFile::~EmbeddedFile()
{
    m_watcher.KillTrackedProcess();
}

void EmbeddedFile::EmbeddedFileChangeEvent::OnFileChanged()
{
    m_file.ReimportChangedCopy();
}

void EmbeddedFile::EmbeddedFileChangeEvent::OnTrackingEnded()
{
    StopTracking();
    m_file.ReimportChangedCopy();
    std::error_code error;
    std::filesystem::remove(GetTrackedPath().str(), error);
}

bool EmbeddedFile::WatchCopy(const CString& path)
{
    return m_watcher.InitiateFileTracking(path);
}

bool EmbeddedFile::WatchCopy(const CString& path, platform::Process editor)
{
    return m_watcher.InitiateFileAndProcessTracking(path, std::move(editor));
}

void EmbeddedFile::StopWatchingCopy()
{
    m_watcher.StopTracking();
}

CString EmbeddedFile::GetWatchedCopy() const
{
    return m_watcher.IsTracking() ? m_watcher.GetTrackedPath() : CString();
}

void EmbeddedFile::ReimportChangedCopy()
{
    if (!m_watcher.CheckForFileModification())
        return;
    if (!ImportFromFile(m_watcher.GetTrackedPath(), true))
        return;
    m_watcher.ResetFileModificationTime();
    CString text;
    text.Format("Embedded file automatically updated: %s", GetFullName().GetString());
    if (CTDoc* doc = GetCurrentDoc())
        doc->AddLogEntry(text, LogEntry::eReferenceChange);
    DWarnOnce notice("EMBEDDEDFILERELOAD");
    notice.Warn(text);
}
