/*
 * Moves values, strings and object graphs between memory and a CFile through one buffer, in the
 * direction fixed at construction. Storing appends at m_end and passes whole blocks to the file;
 * loading consumes from m_pos to m_end and refills when the bytes run out. Classes and objects
 * draw their numbers from one sequence, and later mentions are written as these numbers, so
 * loading must meet them in the order of storing. Lengths and counts are checked against the
 * remaining data before memory is reserved. Close reports a failed last write, which the
 * destructor swallows.
 */
#include "platform/archive/CArchive.h"

#include "platform/archive/TextEncoding.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr DWORD kBigClassTag = 0x80000000;
// Keeps the numbers below kBigClassTag, whose bit tells a class from an object.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
constexpr std::size_t kMaxClassNameLength = 63;
// Reading an object recurses through its Serialize, so this limit ends deep nesting with an
// exception before the call stack runs out.
constexpr int kMaxObjectDepth = 1000;
// Without a known length, a stream may announce at most this many bytes in one string or count.
constexpr ULONGLONG kUnknownStreamLimit = 256ull << 20;
} // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file), m_loading(mode & load), m_noFlushOnDelete(mode & bNoFlushOnDelete)
{
    if (!file)
        throw CInvalidArgException("archive without a file");
    m_fileName = file->GetFilePath();
    const auto size = std::size_t(std::max(bufferSize, 512));
    if (m_loading) {
        m_buffer.resize(size);
    } else {
        m_block = size;
        // The extra kMaxRun bytes lie behind the block. Once WriteBlock has left less than one
        // block in the buffer, a run of up to kMaxRun bytes fits without another check.
        m_buffer.resize(size + kMaxRun);
        m_storeRoom = m_buffer.size();
    }
    if (m_loading && file->IsSeekable()) {
        ULONGLONG length = file->GetLength();
        ULONGLONG position = file->GetPosition();
        // A position behind the end counts as nothing left; the unsigned difference would
        // otherwise wrap to a huge number.
        m_fileBytesLeft = length > position ? length - position : 0;
        m_fileKnowsLength = true;
    }
    m_loadMap.resize(1); // index 0 is the null reference
}

CArchive::~CArchive()
{
    if (!m_closed && !m_loading && !m_noFlushOnDelete) {
        try {
            Flush();
        } catch (...) {
            // A destructor cannot report; callers that care call Close().
        }
    }
}

void CArchive::Flush()
{
    if (m_loading || m_closed)
        return;
    if (m_end) {
        m_file->Write(m_buffer.data(), UINT(m_end));
        // Cleared only after Write has returned, so the bytes are still held if it throws.
        m_end = 0;
    }
}

void CArchive::Close()
{
    Flush();
    m_closed = true;
}

void CArchive::Abort()
{
    // Drops what is buffered. Marking the archive closed also keeps the destructor from writing.
    m_end = 0;
    m_pos = 0;
    m_closed = true;
}

void CArchive::ThrowError(int cause, const CString& message) const
{
    CString text = message;
    if (!m_fileName.IsEmpty())
        text += " (" + m_fileName + ")";
    throw CArchiveException(CArchiveException::Cause(cause), text, m_fileName);
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (m_loading)
        ThrowError(CArchiveException::readOnly, "Cannot write to an archive that is loading.");
    if (count == 0)
        return;
    auto* p = static_cast<const BYTE*>(buffer);
    // With a block of 4096 bytes, 100 of them buffered, a write of 9000 first copies 3996 to
    // complete the block. The next round writes that block, sends 4096 bytes straight from the
    // caller, and the last 908 stay in the buffer.
    while (count) {
        WriteBlock();
        if (m_end == 0 && count >= m_block) { // whole blocks straight from the caller
            const auto whole = UINT(count - count % m_block);
            m_file->Write(p, whole);
            p += whole;
            count -= whole;
            continue;
        }
        // WriteBlock has left m_end below m_block, so n is at least 1 and the loop advances.
        const auto n = UINT(std::min<std::size_t>(count, m_block - m_end));
        std::memcpy(m_buffer.data() + m_end, p, n);
        m_end += n;
        p += n;
        count -= n;
    }
}

void CArchive::WriteBlock()
{
    // m_end may stand beyond m_block, since runs and short strings use the extra room. With a
    // block of 4096 and m_end at 4100, one block is written and the last 4 bytes move to the
    // front. With less than a block buffered, nothing happens.
    std::size_t written = 0;
    for (; m_end - written >= m_block; written += m_block)
        m_file->Write(m_buffer.data() + written, UINT(m_block));
    if (written) {
        m_end -= written;
        std::memmove(m_buffer.data(), m_buffer.data() + written, m_end);
    }
}

void CArchive::FillBuffer()
{
    // Unread bytes move to the front and the file fills the space behind them. Pointers into the
    // buffer are stale afterwards. The end of the file shows as an unchanged number of unread
    // bytes, which the callers test for.
    std::size_t left = m_end - m_pos;
    if (left && m_pos)
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, left);
    m_pos = 0;
    m_end = left;
    UINT got = m_file->Read(m_buffer.data() + m_end, UINT(m_buffer.size() - m_end));
    m_end += got;
    // Limited to what is left, so a file that has grown since the archive was opened cannot make
    // the counter wrap.
    if (m_fileKnowsLength)
        m_fileBytesLeft -= std::min<ULONGLONG>(got, m_fileBytesLeft);
}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (!m_loading)
        ThrowError(CArchiveException::writeOnly, "Cannot read from an archive that is storing.");
    auto* p = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        // A request at least as large as the buffer bypasses it once the buffered bytes are used
        // up. With a buffer of 4096 holding 1000, a read of 10000 copies 1000 and reads the other
        // 9000 directly. A result below count means that the file gave no more.
        if (m_pos == m_end) {
            std::size_t want = count - done;
            if (want >= m_buffer.size()) {
                UINT got = m_file->Read(p + done, UINT(want));
                if (m_fileKnowsLength)
                    m_fileBytesLeft -= std::min<ULONGLONG>(got, m_fileBytesLeft);
                done += got;
                if (got == 0)
                    break;
                continue;
            }
            FillBuffer();
            if (m_pos == m_end)
                break;
        }
        std::size_t n = std::min<std::size_t>(count - done, m_end - m_pos);
        std::memcpy(p + done, m_buffer.data() + m_pos, n);
        m_pos += n;
        done += UINT(n);
    }
    return done;
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    if (Read(buffer, count) != count)
        ThrowError(CArchiveException::endOfFile, "Unexpected end of file.");
}

ULONGLONG CArchive::BytesLeft() const
{
    if (!m_fileKnowsLength)
        return kUnknownStreamLimit;
    // Bytes already fetched from the file but not consumed count as left too.
    return m_fileBytesLeft + (m_end - m_pos);
}

void CArchive::EnsureAvailable(ULONGLONG bytes, const char* what)
{
    // Called before memory is reserved for a stated length, so a damaged length ends in an
    // exception and not in a huge allocation.
    if (bytes > BytesLeft())
        ThrowError(CArchiveException::endOfFile,
                   CString("Unexpected end of file: ") + what + " is longer than the data that follows.");
}

// Strings: an optional UTF-16 marker (0xFF, 0xFFFE), then a BYTE, WORD or DWORD length, or after a
// DWORD 0xFFFFFFFF a 64-bit one.
namespace {
// The longest header: 3 bytes of marker, then 1, 2, 4 and 8 bytes of length fields.
constexpr std::size_t kMaxStringHeader = 18;

std::size_t FormatStringHeader(std::size_t length, BYTE (&header)[kMaxStringHeader])
{
    std::size_t n = 0;
    // Writes the low byte first, so 0xFFFEFF gives the bytes FF FE FF. Length 5 yields FF FE FF
    // 05; length 300 yields FF FE FF FF 2C 01.
    auto put = [&](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header[n++] = BYTE(value >> (8 * i));
    };
    put(0xFFFEFF, 3);
    if (length < 0xFF) {
        put(length, 1);
    } else {
        put(0xFF, 1);
        // 0xFFFE itself takes the DWORD form, because in a WORD that value is the UTF-16 marker.
        if (length < 0xFFFE) {
            put(length, 2);
        } else {
            put(0xFFFF, 2);
            if (length < 0xFFFFFFFF) {
                put(length, 4);
            } else {
                put(0xFFFFFFFF, 4);
                put(length, 8);
            }
        }
    }
    return n;
}

std::uint64_t LoadWord(const void* bytes)
{
    // Copying with memcpy permits any alignment, which the overlapping reads below need.
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

void StoreWord(void* bytes, std::uint64_t word) { std::memcpy(bytes, &word, sizeof word); }

bool IsAscii(std::string_view text)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    const std::size_t n = text.size();
    if (n < 8)
        return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // The strict comparison leaves one to eight bytes for the final word. A text of 20 bytes is
    // tested at offsets 0, 8 and 12, without touching a byte beyond its end.
    for (std::size_t i = 0; i + 8 < n; i += 8)
        if (LoadWord(text.data() + i) & kHighBits)
            return false;
    return !(LoadWord(text.data() + n - 8) & kHighBits); // the last eight, overlapping
}

// Four bytes, each followed by a zero byte: four UTF-16LE units.
std::uint64_t Widen4(std::uint64_t bytes)
{
    // The upper four bytes must be zero on entry. 0x44434241 becomes 0x0000444300004241 here and
    // 0x0044004300420041 in the next step.
    bytes = (bytes | bytes << 16) & 0x0000FFFF0000FFFFull;
    return (bytes | bytes << 8) & 0x00FF00FF00FF00FFull;
}

// The low bytes of four UTF-16LE units.
std::uint64_t Narrow4(std::uint64_t units)
{
    // Undoes Widen4, provided that the high byte of each unit is zero: 0x0044004300420041 becomes
    // 0x0000444300004241, then 0x44434241.
    units = (units | units >> 8) & 0x0000FFFF0000FFFFull;
    return (units | units >> 16) & 0xFFFFFFFFull;
}

// ASCII text as UTF-16LE units, eight at a time.
void WidenAscii(const char* text, std::size_t count, BYTE* out)
{
    auto widen8 = [&](std::size_t i) {
        const std::uint64_t word = LoadWord(text + i);
        StoreWord(out + 2 * i, Widen4(word & 0xFFFFFFFFull));
        StoreWord(out + 2 * i + 8, Widen4(word >> 32));
    };
    if (count < 8) {
        for (std::size_t i = 0; i < count; ++i) {
            out[2 * i] = BYTE(text[i]);
            out[2 * i + 1] = 0;
        }
        return;
    }
    // Twelve characters are widened at offsets 0 and 4. The overlap rewrites four units with the
    // same values, and exactly 2 * count bytes of out are touched.
    for (std::size_t i = 0; i + 8 < count; i += 8)
        widen8(i);
    widen8(count - 8); // the last eight, overlapping
}

// Copies the leading UTF-16LE units below 0x80 as characters, eight at a time; returns how many it
// copied. At least readable bytes may be read from units.
std::size_t NarrowAscii(const BYTE* units, std::size_t count, std::size_t readable, char* out)
{
    auto narrow8 = [&](std::size_t i) {
        const std::uint64_t low = LoadWord(units + 2 * i);
        const std::uint64_t high = LoadWord(units + 2 * i + 8);
        // The mask covers bits 7 to 15 of each unit, so a unit of 0x80 or more stops the block
        // before anything is stored.
        if ((low | high) & 0xFF80FF80FF80FF80ull)
            return false;
        StoreWord(out + i, Narrow4(low) | Narrow4(high) << 32);
        return true;
    };
    std::size_t i = 0;
    if (count < 8 && readable >= 16) {
        // The units and what follows them in one go; the units beyond the count are masked off.
        const std::uint64_t low = LoadWord(units);
        const std::uint64_t high = LoadWord(units + 8);
        // For three units the low mask keeps 48 bits and the high mask none. Four or more take the
        // constant, since a shift by 64 bits would be undefined.
        const std::uint64_t lowMask = count >= 4 ? ~0ull : (1ull << (16 * count)) - 1;
        const std::uint64_t highMask = count > 4 ? (1ull << (16 * (count - 4))) - 1 : 0;
        if (!(((low & lowMask) | (high & highMask)) & 0xFF80FF80FF80FF80ull)) {
            std::uint64_t chars = Narrow4(low & lowMask) | Narrow4(high & highMask) << 32;
            // Exactly count characters, in pieces of four, two and one.
            if (count & 4) {
                std::memcpy(out, &chars, 4);
                out += 4;
                chars >>= 32;
            }
            if (count & 2) {
                std::memcpy(out, &chars, 2);
                out += 2;
                chars >>= 16;
            }
            if (count & 1)
                *out = char(chars);
            return count;
        }
    }
    if (count >= 8) {
        while (i + 8 < count && narrow8(i))
            i += 8;
        if (i + 8 >= count && narrow8(count - 8)) // the last eight, overlapping
            return count;
    }
    // Takes over after a block that failed, or for a short text with fewer than 16 readable bytes,
    // and finds the exact unit at which the ASCII part ends.
    for (; i < count && units[2 * i + 1] == 0 && units[2 * i] < 0x80; ++i)
        out[i] = char(units[2 * i]);
    return i;
}
} // namespace

void CArchive::WriteStringLength(std::size_t length)
{
    BYTE header[kMaxStringHeader];
    Write(header, UINT(FormatStringHeader(length, header)));
}

// Takes UTF-16 units or plain ASCII characters, whose value is already their unit.
// WriteStringLength must come first: it writes the header and throws on a loading archive. Filling
// may run into the room behind the block, which the next WriteBlock brings down again.
template <class Units>
void CArchive::WriteUtf16(const Units& units)
{
    std::size_t done = 0;
    while (done < units.size()) {
        WriteBlock();
        std::size_t n = std::min(units.size() - done, (m_buffer.size() - m_end) / 2);
        BYTE* out = m_buffer.data() + m_end;
        for (std::size_t i = 0; i < n; ++i) {
            auto unit = char16_t(units[done + i]);
            out[2 * i] = BYTE(unit & 0xFF);
            out[2 * i + 1] = BYTE(unit >> 8);
        }
        m_end += 2 * n;
        done += n;
    }
}

CArchive& CArchive::operator<<(const CString& s)
{
    std::string_view text = s.view();
    if (!IsAscii(text)) {
        // The header counts UTF-16 units, not UTF-8 bytes: a single "é" has two bytes but is
        // stored with length 1. The text must therefore be converted before the header is written.
        std::u16string wide = platform::Utf8ToUtf16(text);
        WriteStringLength(wide.size());
        WriteUtf16(wide);
        return *this;
    }
    // Most strings are short names: header and units go into the buffer at once.
    if (text.size() < 0xFF && m_end + 4 + 2 * text.size() <= m_storeRoom) {
        // A name of five characters takes 4 + 10 bytes here. m_end may pass m_block, as
        // m_storeRoom includes the extra room.
        BYTE* out = m_buffer.data() + m_end;
        const BYTE header[4] = {0xFF, 0xFE, 0xFF, BYTE(text.size())};
        std::memcpy(out, header, sizeof header);
        WidenAscii(text.data(), text.size(), out + sizeof header);
        m_end += sizeof header + 2 * text.size();
        return *this;
    }
    WriteStringLength(text.size());
    WriteUtf16(text);
    return *this;
}

bool CArchive::Buffer(std::size_t bytes)
{
    // Gathers that many unread bytes in one piece without consuming them. A false answer loses
    // nothing: whatever was fetched can still be read in smaller steps.
    if (bytes > m_buffer.size())
        return false;
    // Repeated because a file may return fewer bytes than asked for before its end.
    while (m_end - m_pos < bytes) {
        std::size_t before = m_end - m_pos;
        FillBuffer();
        if (m_end - m_pos == before)
            return false;
    }
    return true;
}

void CArchive::MakeRoom(std::size_t bytes)
{
    if (m_loading)
        ThrowError(CArchiveException::readOnly, "Cannot write to an archive that is loading.");
    if (bytes > kMaxRun)
        throw CInvalidArgException("archive run longer than its limit");
    // Leaves less than one block in the buffer, hence at least kMaxRun free bytes behind m_end.
    WriteBlock();
}

const BYTE* CArchive::BufferRun(std::size_t bytes)
{
    if (!m_loading)
        ThrowError(CArchiveException::writeOnly, "Cannot read from an archive that is storing.");
    if (bytes > kMaxRun)
        throw CInvalidArgException("archive run longer than its limit");
    // The position stays where it is, so the caller has to advance it. The pointer holds until the
    // buffer is next refilled; null means that the data ends before the run does.
    return Buffer(bytes) ? m_buffer.data() + m_pos : nullptr;
}

namespace {
// A string's length in characters, and whether they are UTF-16 units or bytes.
ULONGLONG ReadStringHeader(CArchive& ar, bool& wide)
{
    wide = false;
    BYTE b;
    WORD w;
    DWORD length = 0;
    // The bytes FF FE FF 05 read as b = 0xFF, w = 0xFFFE and then b = 5: five UTF-16 units. A lone
    // 05 means five single-byte characters.
    ar >> b;
    if (b < 0xFF)
        return b;
    ar >> w;
    if (w == 0xFFFE) {
        wide = true;
        ar >> b;
        if (b < 0xFF)
            return b;
        // From here the marked and the unmarked header share the same steps up to the longer
        // length fields.
        ar >> w;
    }
    if (w < 0xFFFF)
        return w;
    ar >> length;
    if (length < 0xFFFFFFFF)
        return length;
    ULONGLONG longLength = 0;
    ar >> longLength;
    return longLength;
}
} // namespace

CArchive& CArchive::operator>>(CString& s)
{
    bool wide = true;
    DWORD length;
    // The usual header, a UTF-16 marker and a BYTE length, is taken in one step.
    const BYTE* header = m_buffer.data() + m_pos;
    if (m_end - m_pos >= 4 && header[0] == 0xFF && header[1] == 0xFE && header[2] == 0xFF && header[3] < 0xFF) {
        // wide keeps its initial true, because the marker has just been matched.
        length = header[3];
        m_pos += 4;
    } else {
        const ULONGLONG stated = ReadStringHeader(*this, wide);
        if (stated > ULONGLONG(std::numeric_limits<int>::max())) {
            // More than a string holds: the archive's end, when it holds less, else too long.
            const ULONGLONG most = std::numeric_limits<ULONGLONG>::max() / 2;
            // Above most, doubling would wrap: 2^63 units would come out as 0 bytes and pass as
            // available. The largest value stands in for the product.
            EnsureAvailable(wide ? (stated > most ? std::numeric_limits<ULONGLONG>::max() : 2 * stated) : stated,
                            "a string");
            ThrowError(CArchiveException::genericException, "String too long for the archive.");
        }
        length = DWORD(stated);
    }
    // The length is at most 2147483647 here, so the byte count is at most 4294967294 and still
    // fits the UINT that ReadExact takes.
    ULONGLONG bytes = ULONGLONG(length) * (wide ? 2 : 1);
    std::vector<BYTE> raw;
    const BYTE* data;
    std::size_t readable;
    if (m_end - m_pos >= bytes || Buffer(std::size_t(bytes))) {
        data = m_buffer.data() + m_pos;
        // Counts up to the end of the buffer's memory, not of its valid data: NarrowAscii may load
        // bytes beyond the string and masks them off. It must be taken before m_pos moves.
        readable = m_buffer.size() - m_pos;
        m_pos += std::size_t(bytes);
    } else {
        // The string does not fit the buffer or the file ends early; the check comes before raw is
        // enlarged.
        EnsureAvailable(bytes, "a string");
        raw.resize(std::size_t(bytes));
        ReadExact(raw.data(), UINT(bytes));
        data = raw.data();
        readable = raw.size();
    }
    if (!wide) {
        s = CString(platform::Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data), length)));
        return *this;
    }
    // Most strings are ASCII: their characters go straight into the string's own buffer.
    if (length <= DWORD(std::numeric_limits<int>::max()) &&
        NarrowAscii(data, length, readable, s.GetBufferSetLength(int(length))) == length)
        return *this;
    // A unit of 0x80 or more stopped the short way. s then holds an incomplete text, which the
    // assignment below replaces as a whole.
    std::u16string text(length, u'\0');
    for (DWORD i = 0; i < length; ++i)
        text[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    s = CString(platform::Utf16ToUtf8(text));
    return *this;
}

DWORD CArchive::CheckedCount(WORD first, UINT minBytesPerElement)
{
    // The caller has already read the WORD; 0xFFFF announces a DWORD count behind it. A list of
    // 1000 elements of at least 8 bytes is refused unless 8000 bytes are left. The product is
    // formed in 64 bits, so it cannot wrap.
    DWORD count = first;
    if (first == 0xFFFF)
        *this >> count;
    if (count)
        EnsureAvailable(ULONGLONG(count) * std::max<UINT>(minBytesPerElement, 1), "a list");
    return count;
}

void CArchive::CheckMapCount() const
{
    if (m_mapCount >= kMaxMapCount)
        ThrowError(CArchiveException::badIndex, "Too many objects in the archive.");
}

void CArchive::ReserveObjects(std::size_t count)
{
    if (!m_loading)
        m_storeMap.Reserve(m_mapCount + count);
}

void CArchive::MapObject(const CObject* object)
{
    if (!object)
        return;
    // Gives the object the next number without writing or reading anything, so that later
    // references to it resolve. Loading has to do this at the same point as storing, or the
    // numbers that follow no longer match.
    CheckMapCount();
    if (m_loading) {
        m_loadMap.push_back(const_cast<CObject*>(object));
        ++m_mapCount;
    } else if (m_storeMap.Insert(object, m_mapCount)) {
        ++m_mapCount;
    }
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    if (!cls->IsSerializable())
        ThrowError(CArchiveException::badClass, CString("Class is not serialisable: ") + cls->m_lpszClassName);
    // Index 0 means that the class has not been stored yet. Remembering the last class spares the
    // map lookup for a row of objects of one class.
    DWORD index = cls == m_lastStoredClass ? m_lastStoredClassIndex : m_storeMap.Find(cls);
    if (index) {
        m_lastStoredClass = cls;
        m_lastStoredClassIndex = index;
        // Small numbers share a WORD with the class bit; larger ones follow as a DWORD behind the
        // escape tag.
        if (index < kBigObjectTag)
            *this << WORD(kClassTag | index);
        else
            *this << kBigObjectTag << DWORD(kBigClassTag | index);
        return;
    }
    // On first use the schema and the name are written, the name without a terminator, and the
    // class then takes a number of its own.
    std::size_t nameLength = std::strlen(cls->m_lpszClassName);
    *this << kNewClassTag << WORD(cls->m_wSchema) << WORD(nameLength);
    Write(cls->m_lpszClassName, UINT(nameLength));
    CheckMapCount();
    m_lastStoredClass = cls;
    m_lastStoredClassIndex = m_mapCount;
    m_storeMap.Insert(cls, m_mapCount++);
}

void CArchive::SerializeClass(const CRuntimeClass* cls)
{
    if (IsStoring())
        WriteClass(cls);
    else
        ReadClass(cls);
}

void CArchive::WriteObject(const CObject* object)
{
    if (!object) {
        *this << kNullTag;
        return;
    }
    // Mostly a new object of the class written last: one probe of the map looks for it and enters it.
    const CRuntimeClass* cls = object->GetRuntimeClass();
    // If the class was the last one stored, WriteClass writes a mere reference and uses no number,
    // so m_mapCount is already the object's own. Otherwise a new class may take that number first,
    // and the object is entered only after WriteClass.
    const bool entered = cls == m_lastStoredClass;
    if (DWORD index = entered ? m_storeMap.FindOrInsert(object, m_mapCount) : m_storeMap.Find(object)) {
        if (index < kBigObjectTag)
            *this << WORD(index);
        else
            *this << kBigObjectTag << index;
        return;
    }
    WriteClass(cls);
    CheckMapCount();
    if (!entered)
        m_storeMap.Insert(object, m_mapCount);
    // The object has its number before its contents are written, so a reference back to it from
    // inside becomes a number and not an endless recursion.
    ++m_mapCount;
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag)
{
    // Returns the class when a new object follows. For a null or an earlier object it returns null
    // and hands the number out through objectTag; a caller without objectTag accepts only a class.
    WORD tag;
    *this >> tag;
    DWORD fullTag;
    if (tag == kBigObjectTag)
        *this >> fullTag;
    else
        fullTag = (DWORD(tag & kClassTag) << 16) | (tag & ~kClassTag);

    if (!(fullTag & kBigClassTag)) {
        if (!objectTag)
            ThrowError(CArchiveException::badIndex, "An object reference stands where a class was expected.");
        *objectTag = fullTag;
        return nullptr;
    }

    const CRuntimeClass* cls;
    UINT classSchema;
    if (tag == kNewClassTag) {
        WORD storedSchema, nameLength;
        *this >> storedSchema >> nameLength;
        if (nameLength > kMaxClassNameLength)
            ThrowError(CArchiveException::badClass, "Class name too long in the archive.");
        // Zero-filled and one longer than the limit, so the name is terminated even at full
        // length.
        char name[kMaxClassNameLength + 1] = {};
        ReadExact(name, nameLength);
        cls = CRuntimeClass::FromName(name);
        if (!cls || !cls->IsSerializable())
            ThrowError(CArchiveException::badClass, CString("Unknown class \"") + name + "\" in the archive.");
        if (storedSchema != cls->m_wSchema)
            ThrowError(CArchiveException::badSchema,
                       CString("Class \"") + name + "\" is stored with a schema this program does not read.");
        classSchema = storedSchema;
        CheckMapCount();
        // A class occupies a slot just as an object does: in a fresh archive the first class
        // becomes 1 and its first object 2.
        m_lastLoadedClassIndex = DWORD(m_loadMap.size());
        m_lastLoadedClass = LoadedClass{cls, classSchema};
        m_loadedClasses.emplace(m_lastLoadedClassIndex, m_lastLoadedClass);
        // The empty slot keeps the numbering in step and makes an object reference to a class
        // number fail in ReadReference.
        m_loadMap.push_back(nullptr);
        ++m_mapCount;
    } else {
        const DWORD index = fullTag & ~kBigClassTag;
        // Number 0 is sent to the map, where no class has it, so it is refused even while nothing
        // has been remembered.
        if (index != m_lastLoadedClassIndex || !index) {
            auto loaded = m_loadedClasses.find(index);
            if (loaded == m_loadedClasses.end())
                ThrowError(CArchiveException::badIndex, "Bad class reference in the archive.");
            m_lastLoadedClassIndex = index;
            m_lastLoadedClass = loaded->second;
        }
        cls = m_lastLoadedClass.cls;
        classSchema = m_lastLoadedClass.schema;
    }
    if (requested && !cls->IsDerivedFrom(requested))
        ThrowError(CArchiveException::badClass, CString("Object of class \"") + cls->m_lpszClassName +
                                                    "\" stands where a \"" + requested->m_lpszClassName +
                                                    "\" was expected.");
    if (schema)
        *schema = classSchema;
    return cls;
}

bool CArchive::NextObjectIsOfClass(const CRuntimeClass* cls)
{
    // Looks ahead without moving the position. The class must match exactly: a derived class, a
    // null and a reference to an earlier object all answer false.
    if (!m_loading || !Buffer(sizeof(WORD)))
        return false;
    WORD tag;
    std::memcpy(&tag, m_buffer.data() + m_pos, sizeof tag);
    if (tag == kNewClassTag) {
        const std::size_t nameLength = std::strlen(cls->m_lpszClassName);
        const std::size_t header = 3 * sizeof(WORD);
        // This call may shift the buffer's contents, which is why the addresses below are formed
        // anew from m_pos. The tag, the schema and the name length come before the name, the
        // length at byte 4.
        if (!Buffer(header + nameLength))
            return false;
        WORD storedLength;
        std::memcpy(&storedLength, m_buffer.data() + m_pos + 2 * sizeof(WORD), sizeof storedLength);
        return storedLength == nameLength &&
               std::memcmp(m_buffer.data() + m_pos + header, cls->m_lpszClassName, nameLength) == 0;
    }
    DWORD index;
    if (tag == kBigObjectTag) {
        DWORD fullTag;
        if (!Buffer(sizeof tag + sizeof fullTag))
            return false;
        std::memcpy(&fullTag, m_buffer.data() + m_pos + sizeof tag, sizeof fullTag);
        if (!(fullTag & kBigClassTag))
            return false;
        index = fullTag & ~kBigClassTag;
    } else if (tag & kClassTag) {
        index = tag & ~kClassTag;
    } else {
        return false;
    }
    auto loaded = m_loadedClasses.find(index);
    return loaded != m_loadedClasses.end() && loaded->second.cls == cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested) { return ReadReference(requested, Holder::shared); }

CObject* CArchive::ReadObjectReference(const CRuntimeClass* requested)
{
    return ReadReference(requested, Holder::earlier);
}

CObject* CArchive::ReadOwnedObjectSlowly(const CRuntimeClass* requested, Empty empty)
{
    // As an owner the caller gets a new object or null; a reference to one read before is refused,
    // since two owners would both delete it.
    CObject* object = ReadReference(requested, Holder::owner);
    if (!object && empty == Empty::refused)
        ThrowError(CArchiveException::badIndex, CString("An empty object reference stands where a \"") +
                                                    (requested ? requested->m_lpszClassName : "CObject") +
                                                    "\" is required.");
    return object;
}

CObject* CArchive::ReadReference(const CRuntimeClass* requested, Holder holder)
{
    UINT schema = 0;
    DWORD objectTag = 0;
    const CRuntimeClass* cls = ReadClass(requested, &schema, &objectTag);
    if (!cls) {
        // A shared holder accepts null, a new object or an earlier one; an owner accepts null or a
        // new one; the third kind accepts nothing but an object read before.
        if (objectTag == 0 && holder == Holder::earlier)
            ThrowError(CArchiveException::badIndex, "An empty object reference stands where an object read before is required.");
        if (objectTag == 0)
            return nullptr;
        if (holder == Holder::owner)
            ThrowError(CArchiveException::badIndex, "An object of the archive is referenced by two owners.");
        // An empty slot belongs to a class or to an object whose loading failed.
        if (objectTag >= m_loadMap.size() || !m_loadMap[objectTag])
            ThrowError(CArchiveException::badIndex, "Bad object reference in the archive.");
        CObject* object = m_loadMap[objectTag];
        if (requested && !object->IsKindOf(requested))
            ThrowError(CArchiveException::badClass, CString("Object of class \"") +
                                                        object->GetRuntimeClass()->m_lpszClassName +
                                                        "\" referenced where a \"" + requested->m_lpszClassName +
                                                        "\" was expected.");
        return object;
    }
    if (holder == Holder::earlier)
        ThrowError(CArchiveException::badIndex, "A new object stands where an object read before is required.");
    return ReadNewObject(LoadedClass{cls, schema});
}

CObject* CArchive::ReadNewObject(LoadedClass loaded)
{
    if (m_depth >= kMaxObjectDepth)
        ThrowError(CArchiveException::genericException, "Objects nested too deeply in the archive.");
    std::unique_ptr<CObject> object(loaded.cls->CreateObject());
    CheckMapCount();
    std::size_t entry = m_loadMap.size();
    // Entered before Serialize runs, so that the object's own contents can refer back to it.
    m_loadMap.push_back(object.get());
    ++m_mapCount;
    // Objects read inside this one set the schema for themselves, so the outer value has to be put
    // back afterwards.
    UINT savedSchema = m_objectSchema;
    m_objectSchema = loaded.schema;
    ++m_depth;
    try {
        object->Serialize(*this);
    } catch (...) {
        --m_depth;
        ForgetObjectsFrom(entry); // the object and what it read go with it
        throw;
    }
    --m_depth;
    m_objectSchema = savedSchema;
    // From here the caller holds the object. The map keeps a plain pointer, so the object must
    // stay alive as long as the archive may still refer to it.
    return object.release();
}

void CArchive::ForgetObjectsFrom(std::size_t entry)
{
    // The slots are emptied, not removed, so that numbers given out later do not shift.
    for (std::size_t i = entry; i < m_loadMap.size(); ++i)
        m_loadMap[i] = nullptr;
}

UINT CArchive::GetObjectSchema()
{
    // Hands the schema out once; a second call within the same Serialize gets UINT(-1).
    UINT schema = m_objectSchema;
    m_objectSchema = UINT(-1);
    return schema;
}

// For these pairs the order of the members is the stored format, so both directions must list them
// alike.
CArchive& operator<<(CArchive& ar, const POINT& p) { return ar << p.x << p.y; }
CArchive& operator>>(CArchive& ar, POINT& p) { return ar >> p.x >> p.y; }
CArchive& operator<<(CArchive& ar, const SIZE& s) { return ar << s.cx << s.cy; }
CArchive& operator>>(CArchive& ar, SIZE& s) { return ar >> s.cx >> s.cy; }
CArchive& operator<<(CArchive& ar, const RECT& r) { return ar << r.left << r.top << r.right << r.bottom; }
CArchive& operator>>(CArchive& ar, RECT& r) { return ar >> r.left >> r.top >> r.right >> r.bottom; }
