#pragma once
// A temporary file of a given prefix and extension in the system's temporary folder, created empty
// and, when asked, removed again with the object.
#include "platform/core/CString.h"

class CTempFile
{
public:
    CTempFile(const char* prefix, const char* extension, bool removeOnDestroy);
    ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    // Empty when no file could be created.
    const CString& GetPathName() const { return m_path; }

private:
    CString m_path;
    bool m_remove;
};
