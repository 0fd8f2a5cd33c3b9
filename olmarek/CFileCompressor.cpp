#include "olmarek/CFileCompressor.h"

#include "platform/core/Exceptions.h"

#include <zlib.h>

namespace
{
constexpr UINT kChunk = 16 * 1024;

[[noreturn]] void ThrowCorrupt(const char* detail)
{
    throw CFileException(CFileException::invalidFile, CString("Compressed data is damaged: ") + detail);
}
} // namespace

struct CFileCompressor::Stream {
    enum Mode { idle, writing, reading, finished };

    CFile* file;
    Mode mode = idle;
    int level = Z_DEFAULT_COMPRESSION;
    bool ended = false;     // reading: the end of the compressed stream was met
    ULONGLONG position = 0; // uncompressed bytes read or written
    z_stream z{};
    BYTE chunk[kChunk];

    explicit Stream(CFile* f) : file(f) {}
    ~Stream() { Release(); }

    void Release()
    {
        if (mode == writing)
            deflateEnd(&z);
        else if (mode == reading)
            inflateEnd(&z);
        mode = finished;
    }

    void Begin(Mode wanted)
    {
        if (mode == wanted)
            return;
        if (mode != idle)
            throw CNotSupportedException("A compressed file is either written or read, once.");
        int result = wanted == writing ? deflateInit(&z, level) : inflateInit(&z);
        if (result != Z_OK)
            throw CMemoryException();
        mode = wanted;
    }

    // Compresses what is waiting with the given flush mode and writes the output to the file.
    void Deflate(int flush)
    {
        int result;
        do {
            z.next_out = chunk;
            z.avail_out = kChunk;
            result = deflate(&z, flush);
            if (result == Z_STREAM_ERROR)
                throw CFileException(CFileException::genericException, "Compression failed.");
            file->Write(chunk, kChunk - z.avail_out);
        } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    }
};

CFileCompressor::CFileCompressor(CFile* file) : m_stream(std::make_unique<Stream>(file))
{
    if (!file)
        throw CInvalidArgException("compressor without a file");
    m_strFileName = file->GetFilePath();
}

CFileCompressor::~CFileCompressor()
{
    try {
        Close();
    } catch (const CException&) {
        // A destructor cannot report; writers that care call Close().
    }
}

void CFileCompressor::SetLevel(int level)
{
    if (m_stream->mode != Stream::idle)
        throw CInvalidArgException("The compression level is set before writing.");
    m_stream->level = level < 0 ? 0 : level > 9 ? 9 : level;
}

bool CFileCompressor::Open(const char*, UINT, CFileException* error)
{
    if (error)
        *error = CFileException(CFileException::genericException, "A compressor works on an open file.");
    return false;
}

UINT CFileCompressor::Read(void* buffer, UINT count)
{
    Stream& s = *m_stream;
    s.Begin(Stream::reading);
    if (s.ended || count == 0)
        return 0;
    s.z.next_out = static_cast<Bytef*>(buffer);
    s.z.avail_out = count;
    while (s.z.avail_out > 0) {
        if (s.z.avail_in == 0) {
            UINT got = s.file->Read(s.chunk, kChunk);
            if (got == 0)
                ThrowCorrupt("the stream ends early");
            s.z.next_in = s.chunk;
            s.z.avail_in = got;
        }
        int result = inflate(&s.z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            s.ended = true;
            break;
        }
        if (result == Z_MEM_ERROR)
            throw CMemoryException();
        if (result != Z_OK)
            ThrowCorrupt(s.z.msg ? s.z.msg : "unreadable stream");
    }
    UINT done = count - s.z.avail_out;
    s.position += done;
    return done;
}

void CFileCompressor::Write(const void* buffer, UINT count)
{
    Stream& s = *m_stream;
    s.Begin(Stream::writing);
    s.z.next_in = static_cast<Bytef*>(const_cast<void*>(buffer));
    s.z.avail_in = count;
    s.Deflate(Z_NO_FLUSH);
    s.position += count;
}

ULONGLONG CFileCompressor::Seek(LONGLONG, UINT)
{
    throw CNotSupportedException("A compressed file cannot seek.");
}

ULONGLONG CFileCompressor::GetLength() const
{
    throw CNotSupportedException("A compressed file does not know its length.");
}

void CFileCompressor::SetLength(ULONGLONG)
{
    throw CNotSupportedException("A compressed file cannot be cut.");
}

ULONGLONG CFileCompressor::GetPosition() const
{
    return m_stream->position;
}

void CFileCompressor::Close()
{
    Stream& s = *m_stream;
    if (s.mode == Stream::reading) {
        // The stream's checksum is only met at its end: read through what the reader left.
        try {
            BYTE rest[kChunk];
            while (Read(rest, kChunk) > 0) {
            }
        } catch (const CException&) {
            s.Release();
            throw;
        }
    }
    if (s.mode == Stream::writing) {
        s.z.avail_in = 0;
        try {
            s.Deflate(Z_FINISH);
        } catch (const CException&) {
            s.Release();
            throw;
        }
    }
    s.Release();
}

void CFileCompressor::Abort()
{
    m_stream->Release();
}
