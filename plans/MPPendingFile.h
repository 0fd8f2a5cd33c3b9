#pragma once
// A file that a running step leaves for the engine to finish when the step's result arrives: embedded in
// the job under the value of one of the step's arguments, or only removed. A file still pending when the
// plan goes is removed with it.
#include "platform/core/CString.h"

#include <cstdio>

class MPPendingFile
{
public:
    MPPendingFile() = default;
    MPPendingFile(const MPPendingFile&) = delete;
    MPPendingFile& operator=(const MPPendingFile&) = delete;
    ~MPPendingFile() { Remove(); }

    // The path and the argument whose embedded-file value takes the file (-1: removed only).
    void Set(const CString& path, int embedArgument)
    {
        Remove();
        m_path = path;
        m_embedArgument = embedArgument;
    }
    bool IsSet() const { return !m_path.IsEmpty(); }
    const CString& GetPath() const { return m_path; }
    int GetEmbedArgument() const { return m_embedArgument; }
    // Deletes the file and forgets it.
    void Remove()
    {
        if (!m_path.IsEmpty())
            std::remove(m_path);
        m_path.Empty();
        m_embedArgument = -1;
    }

private:
    CString m_path;
    int m_embedArgument = -1;
};
