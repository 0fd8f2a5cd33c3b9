#pragma once
// The framework's file over a connected blocking socket: an archive on it stores to or loads from the
// connection. Write sends every byte; Read waits for bytes and returns 0 once the peer has closed.
// A failed send or receive throws CFileException. The socket is not owned.
#include "platform/core/CFile.h"

class CSocket;

class CSocketFile : public CFile
{
public:
    explicit CSocketFile(CSocket* socket, bool archiveCompatible = true);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return 0; }
    void SetLength(ULONGLONG length) override;
    ULONGLONG GetPosition() const override { return 0; }
    void Flush() override {}
    void Close() override { m_socket = nullptr; }
    void Abort() override { m_socket = nullptr; }
    bool IsSeekable() const override { return false; }

private:
    CSocket* m_socket;
};
