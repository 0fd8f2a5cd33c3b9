#include "olmarek/CMemFileSer.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

#include <algorithm>

IMPLEMENT_SERIAL(CMemFileSer, CMemFile, 0)

namespace
{
// Content is read in pieces, so that a hostile count costs no more memory than the bytes actually there.
constexpr DWORD kReadPiece = 64 * 1024;
} // namespace

CMemFileSer::CMemFileSer(UINT) {}

void CMemFileSer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const std::vector<BYTE>& data = Data();
        if (data.size() > 0xFFFFFFFFu)
            ar.ThrowError(CArchiveException::genericException, "A memory file is too large to store.");
        ar << DWORD(data.size());
        if (!data.empty())
            ar.Write(data.data(), UINT(data.size()));
        return;
    }
    DWORD length;
    ar >> length;
    ar.EnsureAvailable(length, "a memory file");
    std::vector<BYTE> data;
    while (data.size() < length) {
        std::size_t piece = std::min<std::size_t>(kReadPiece, length - data.size());
        std::size_t at = data.size();
        data.resize(at + piece);
        ar.ReadExact(data.data() + at, UINT(piece));
    }
    Attach(std::move(data));
}

CArchive& operator<<(CArchive& ar, CMemFileSer& file)
{
    file.Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, CMemFileSer& file)
{
    file.Serialize(ar);
    return ar;
}
