#pragma once
// The framework's buffered text file. In text mode (unless typeBinary) reading drops the carriage
// return of Windows line ends; writing keeps "\n" as it is.
#include "platform/core/CFile.h"

#include <cstdio>

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(const char* fileName, UINT openFlags); // throws CFileException
    ~CStdioFile() override;

    bool Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG length) override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    virtual void WriteString(const char* text);
    // The next line without its line end; false at the end of the file.
    virtual bool ReadString(CString& line);
    // Up to maxChars - 1 characters of the next line, its "\n" included; null at the end of the file.
    virtual char* ReadString(char* buffer, UINT maxChars);

    FILE* m_pStream = nullptr;

private:
    FILE* Stream() const; // throws when the file is not open
    void FlushStream() const;
    bool m_text = true;
};
