#pragma once
// The file a save writes in full before it takes the document file's place: "<file>.<8 hex
// digits>.tmp" beside it (a long name cut to leave room for the rest), made by this save alone and held from its making to its rename, so
// that two programs saving one file never write one temporary file, and a temporary file that
// nobody holds was left by a save that was killed. It is held with a shared lock and the holder's
// lock (platform/core/ReadLock.h), so that once renamed it is the held document file at once.
// While it exists, a record of it (a link to it in the program's temporary folder) lets the next
// start of the program find it when its save was killed.
#include "platform/core/CString.h"

#include <string>
#include <vector>

namespace platform
{

class SaveTemporary {
public:
    // Throws CFileException when no file can be made beside the target.
    explicit SaveTemporary(const CString& target);
    ~SaveTemporary();
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    const CString& GetPath() const { return m_strPath; }
    // The descriptor that holds the file's locks, now the caller's to close; -1 afterwards.
    int ReleaseDescriptor();

    // The temporary files of saves of the target found beside it, held or not.
    static std::vector<CString> FindAll(const CString& target);
    // Removes the temporary files of saves that were killed, wherever they are, found by their
    // records; those still held (a save under way in another program) stay.
    static void RemoveKilled();

private:
    CString m_strPath;
    std::string m_record;
    int m_fd = -1;
};

} // namespace platform
