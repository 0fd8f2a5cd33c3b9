#pragma once
// The framework's exceptions, thrown and caught by value.
#include "platform/core/CString.h"

#include <exception>

class CException : public std::exception {
public:
    explicit CException(CString message = "") : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.GetString(); }
    const CString& GetErrorMessage() const { return m_message; }

protected:
    CString m_message;
};

class CArchiveException : public CException {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    CArchiveException(Cause cause, CString message, CString fileName = "")
        : CException(std::move(message)), m_cause(cause), m_strFileName(std::move(fileName))
    {
    }
    Cause m_cause;
    CString m_strFileName;
};

class CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    CFileException(Cause cause = none, CString message = "", CString fileName = "")
        : CException(std::move(message)), m_cause(cause), m_strFileName(std::move(fileName))
    {
    }
    static Cause CauseFromErrno(int err);
    Cause m_cause;
    CString m_strFileName;
};

class CMemoryException : public CException {
public:
    CMemoryException() : CException("Out of memory.") {}
};

class CInvalidArgException : public CException {
public:
    explicit CInvalidArgException(CString message = "Invalid argument.") : CException(std::move(message)) {}
};

class CNotSupportedException : public CException {
public:
    explicit CNotSupportedException(CString message = "Not supported.") : CException(std::move(message)) {}
};

// Thrown to end an operation whose failure the user has already been told of.
class CUserException : public CException {
public:
    CUserException() : CException("") {}
};
