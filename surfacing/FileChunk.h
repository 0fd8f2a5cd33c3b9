#pragma once
// A whole file's bytes carried inside an archive (older job records embedded kernel files so).
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <vector>

class FileChunk : public CObject
{
    DECLARE_SERIAL(FileChunk)
public:
    FileChunk() = default;
    ~FileChunk() override = default;

    void Clear()
    {
        m_buffer.clear();
        m_filled = false;
    }
    // True when the whole file was read, false on a short read; a file that cannot be opened or read
    // raises the framework's file exception.
    bool LoadFromFile(const CString& path);
    // False when the chunk was never filled; otherwise writes the bytes to the file, made or
    // truncated; a file that cannot be made or written raises the framework's file exception.
    bool SaveToFile(const CString& path) const;
    void Serialize(CArchive& ar) override;

    const std::vector<BYTE>& GetBytes() const { return m_buffer; }
    bool IsEmpty() const { return m_buffer.empty(); }

private:
    std::vector<BYTE> m_buffer;
    bool m_filled = false;
};
