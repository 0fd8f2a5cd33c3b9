#pragma once
// What the framework's file status query tells of a file (CFile::GetStatus).
#include "platform/core/CString.h"
#include "platform/core/CTime.h"

struct CFileStatus {
    CTime m_ctime;         // creation (the last status change where the file system keeps no birth time)
    CTime m_mtime;         // last write
    CTime m_atime;         // last access
    ULONGLONG m_size = 0;  // bytes
    BYTE m_attribute = 0;  // CFile::Attribute flags
    CString m_szFullName;  // absolute path
};
