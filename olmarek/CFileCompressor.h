#pragma once
// A file over another file that compresses what is written to it and decompresses what is read from it
// (a zlib stream). An archive on it stores or loads compressed data. One compressor either writes or reads;
// Close finishes a written stream, or checks the rest of a read one, and leaves the underlying file open.
// A damaged or cut stream is reported as CFileException (invalidFile) when it is read or, for damage the
// stream's checksum reveals, at the latest by Close. Reading holds only small fixed buffers, whatever the
// stream announces.
#include "platform/core/CFile.h"

#include <memory>

class CFileCompressor : public CFile
{
public:
    // The underlying file is not owned; it must outlive the compressor.
    explicit CFileCompressor(CFile* file);
    ~CFileCompressor() override;

    // Compression level 0 (none) to 9 (smallest); set before the first write.
    void SetLevel(int level);

    bool Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG length) override;
    // Bytes read or written so far, uncompressed.
    ULONGLONG GetPosition() const override;
    void Flush() override {}
    void Close() override;
    void Abort() override;
    bool IsSeekable() const override { return false; }

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};
