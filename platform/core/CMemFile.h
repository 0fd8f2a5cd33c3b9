#pragma once
// A file held in memory.
#include "platform/core/CFile.h"

#include <vector>

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    CMemFile() = default;
    // Empty, with room for that many bytes before it grows.
    explicit CMemFile(UINT initialSize) { m_data.reserve(initialSize); }
    CMemFile(const BYTE* data, UINT size) : m_data(data, data + size) {}
    explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}

    bool Open(const char*, UINT, CFileException* = nullptr) override { return true; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_data.size(); }
    void SetLength(ULONGLONG length) override;
    ULONGLONG GetPosition() const override { return m_position; }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    const std::vector<BYTE>& Data() const { return m_data; }
    // Takes the bytes out, leaving the file empty.
    std::vector<BYTE> Detach();
    void Attach(std::vector<BYTE> data);

private:
    std::vector<BYTE> m_data;
    std::size_t m_position = 0;
};
