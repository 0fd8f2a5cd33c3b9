#pragma once
// The file a save writes in full before it takes the document file's place: "<file>.<8 hex
// digits>.tmp" beside it, made by this save alone and held from its making to its rename, so
// that two programs saving one file never write one temporary file, and a temporary file that
// nobody holds was left by a save that was killed.
#include "platform/core/CString.h"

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

    // The temporary files of saves of the target found beside it, held or not.
    static std::vector<CString> FindAll(const CString& target);

private:
    CString m_strPath;
    int m_fd = -1;
};

} // namespace platform
