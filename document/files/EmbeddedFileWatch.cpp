// The opened copy of an embedded file, watched: its saves become the file's content again.
#include "document/files/EmbeddedFile.h"

#include "document/CTDoc.h"
#include "olmarek/ui/DWarnOnce.h"

void EmbeddedFile::EmbeddedFileChangeEvent::OnFileChanged()
{
    m_file.ReimportChangedCopy();
}

bool EmbeddedFile::WatchCopy(const CString& path)
{
    return m_watcher.InitiateFileTracking(path);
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
    if (!m_watcher.IsTracking() || !m_watcher.CheckForFileModification())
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
