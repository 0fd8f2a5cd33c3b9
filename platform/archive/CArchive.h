#pragma once
// The framework's binary archive: little-endian scalars, counted UTF-16 strings, and object
// references with class tags and back-references. Reading treats every count, length and index
// as hostile: a bad stream ends in CArchiveException, never in a crash or a huge allocation.
#include "platform/archive/PointerIndexMap.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

class CFile;
class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };
    // A buffer for archives of whole files: fewer, larger reads and writes.
    static constexpr int kFileArchiveBuffer = 1 << 16;
    // Storing a whole file: the archive hands the file blocks of its buffer's size, which the page
    // cache takes in large pages.
    static constexpr int kFileStoreBlock = 1 << 22;

    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }
    const CString& GetFileName() const { return m_fileName; }
    void SetFileName(const CString& name) { m_fileName = name; }
    void Flush();
    void Close();
    // Drops what is buffered and detaches from the file without writing.
    void Abort();

    // Raw bytes. Read returns fewer bytes only at the end of the stream.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Reads exactly count bytes or throws endOfFile.
    void ReadExact(void* buffer, UINT count);

    // Runs of scalars, stored exactly as the same scalars one by one.
    template <class T>
    void WriteArray(const T* values, std::size_t count)
    {
        static_assert(std::is_arithmetic_v<T>);
        Write(values, UINT(count * sizeof(T))); // little-endian host
    }
    template <class T>
    void ReadArray(T* values, std::size_t count)
    {
        static_assert(std::is_arithmetic_v<T>);
        ReadExact(values, UINT(count * sizeof(T)));
    }

    CArchive& operator<<(BYTE v) { return WriteScalar(v); }
    CArchive& operator<<(char v) { return WriteScalar(v); }
    CArchive& operator<<(WORD v) { return WriteScalar(v); }
    CArchive& operator<<(SHORT v) { return WriteScalar(v); }
    CArchive& operator<<(DWORD v) { return WriteScalar(v); }
    CArchive& operator<<(LONG v) { return WriteScalar(v); }
    CArchive& operator<<(LONGLONG v) { return WriteScalar(v); }
    CArchive& operator<<(ULONGLONG v) { return WriteScalar(v); }
    CArchive& operator<<(float v) { return WriteScalar(v); }
    CArchive& operator<<(double v) { return WriteScalar(v); }
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const char* s) { return *this << CString(s); }
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }
    // Widths that differ between Windows and Linux, and bool, must be written explicitly.
    CArchive& operator<<(bool) = delete;
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;

    CArchive& operator>>(BYTE& v) { return ReadScalar(v); }
    CArchive& operator>>(char& v) { return ReadScalar(v); }
    CArchive& operator>>(WORD& v) { return ReadScalar(v); }
    CArchive& operator>>(SHORT& v) { return ReadScalar(v); }
    CArchive& operator>>(DWORD& v) { return ReadScalar(v); }
    CArchive& operator>>(LONG& v) { return ReadScalar(v); }
    CArchive& operator>>(LONGLONG& v) { return ReadScalar(v); }
    CArchive& operator>>(ULONGLONG& v) { return ReadScalar(v); }
    CArchive& operator>>(float& v) { return ReadScalar(v); }
    CArchive& operator>>(double& v) { return ReadScalar(v); }
    CArchive& operator>>(CString& s);
    CArchive& operator>>(bool&) = delete;
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;

    // Fixed-size fields straight through the buffer, the position held by a small local writer or
    // reader instead of the archive, so that it stays in a register. A run is at most kMaxRun bytes.
    static constexpr std::size_t kMaxRun = 512;
    class RunWriter {
    public:
        template <class T>
        RunWriter& operator<<(T v)
        {
            static_assert(std::is_arithmetic_v<T>);
            std::memcpy(m_out, &v, sizeof v); // little-endian host
            m_out += sizeof v;
            return *this;
        }
        template <std::size_t N>
        RunWriter& Put(const std::array<BYTE, N>& bytes)
        {
            std::memcpy(m_out, bytes.data(), N);
            m_out += N;
            return *this;
        }

    private:
        friend class CArchive;
        explicit RunWriter(BYTE* out) : m_out(out) {}
        BYTE* m_out;
    };
    class RunReader {
    public:
        // False when the stream did not hold the bytes asked for.
        explicit operator bool() const { return m_in != nullptr; }
        template <class T>
        RunReader& operator>>(T& v)
        {
            static_assert(std::is_arithmetic_v<T>);
            std::memcpy(&v, m_in, sizeof v);
            m_in += sizeof v;
            return *this;
        }
        // Steps over bytes equal to run; false, without moving, when they differ.
        template <std::size_t N>
        bool Skip(const std::array<BYTE, N>& run)
        {
            if (std::memcmp(m_in, run.data(), N) != 0)
                return false;
            m_in += N;
            return true;
        }

    private:
        friend class CArchive;
        explicit RunReader(const BYTE* in) : m_in(in) {}
        const BYTE* m_in;
    };
    // Storing: a writer of the next bytes (flushing first when they do not fit); EndRun takes what it
    // wrote, which must be no more than asked for.
    RunWriter BeginWriteRun(std::size_t bytes)
    {
        if (bytes > kMaxRun || m_end + bytes > m_storeRoom) [[unlikely]]
            MakeRoom(bytes);
        return RunWriter(m_buffer.data() + m_end);
    }
    void EndRun(const RunWriter& run) { m_end = std::size_t(run.m_out - m_buffer.data()); }
    // Loading: a reader of the next bytes (refilling the buffer when needed), which consumes nothing
    // until EndRun; a null reader when the stream holds fewer bytes.
    RunReader BeginReadRun(std::size_t bytes)
    {
        if (m_loading && bytes <= kMaxRun && m_end - m_pos >= bytes) [[likely]]
            return RunReader(m_buffer.data() + m_pos);
        return RunReader(BufferRun(bytes));
    }
    void EndRun(const RunReader& run) { m_pos = std::size_t(run.m_in - m_buffer.data()); }

    // Element counts: a WORD, or 0xFFFF and a DWORD.
    void WriteCount(DWORD count)
    {
        if (count < 0xFFFF)
            *this << WORD(count);
        else
            *this << WORD(0xFFFF) << count;
    }
    // Reads a count and checks that the stream can hold that many elements of at least
    // minBytesPerElement bytes each.
    DWORD ReadCount(UINT minBytesPerElement = 1)
    {
        WORD first;
        *this >> first;
        return first ? CheckedCount(first, minBytesPerElement) : 0; // most lists of a point are empty
    }

    // Object references: null, a back-reference, or a class tag and the object's own record.
    void WriteObject(const CObject* object);
    // A hint from a loop that writes many objects: the object it will write a few steps later.
    [[gnu::always_inline]] void WillWriteObject(const CObject* object) const { m_storeMap.Prefetch(object); }
    // Reads an object reference shared with other holders: null, an object read before or a new one;
    // the object must be of the requested class (or any when null).
    CObject* ReadObject(const CRuntimeClass* requested);
    // Reads a reference to an object read before, of the requested class; null and a new object are
    // refused before anything is made.
    CObject* ReadObjectReference(const CRuntimeClass* requested);
    // Whether a reference read for an owner may be null.
    enum class Empty { allowed, refused };
    // Reads a new object of the requested class for a caller that takes ownership. A back-reference is
    // refused without looking at the object it names, so that no object ends up with two owners or is
    // reached after its first owner deleted it; a null reference is refused unless allowed.
    CObject* ReadOwnedObject(const CRuntimeClass* requested, Empty empty)
    {
        // Mostly the object follows one of its class, which is the class asked for: the WORD tag of
        // that class, checked in line, leads straight to the new object's record.
        if (requested == m_lastLoadedClass.cls && m_lastLoadedClassIndex && m_lastLoadedClassIndex < kBigObjectTag &&
            m_end - m_pos >= sizeof(WORD)) [[likely]] {
            WORD tag;
            std::memcpy(&tag, m_buffer.data() + m_pos, sizeof tag);
            if (tag == WORD(kClassTag | m_lastLoadedClassIndex)) {
                m_pos += sizeof tag;
                return ReadNewObject(m_lastLoadedClass);
            }
        }
        return ReadOwnedObjectSlowly(requested, empty);
    }
    void WriteClass(const CRuntimeClass* cls);
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr,
                                   DWORD* objectTag = nullptr);
    void SerializeClass(const CRuntimeClass* cls);
    // Loading: whether the next bytes begin an object of the class, as its class's first record or
    // the tag of the class read before; reads nothing. For layouts that changed without a version.
    bool NextObjectIsOfClass(const CRuntimeClass* cls);
    // Storing: makes room in the reference map for count more objects, when the caller knows about how
    // many it will write.
    void ReserveObjects(std::size_t count);
    // Enters an object in the reference map without writing or reading it.
    void MapObject(const CObject* object);
    // The schema of the object being read; reading resets it.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_objectSchema = schema; }

    // Loading: objects read while it lives are dropped by their reader. When it ends, their entries in
    // the reference map are cleared, so that a later reference to them is refused instead of
    // reaching a deleted object.
    class DroppedObjects {
    public:
        explicit DroppedObjects(CArchive& ar) : m_archive(ar), m_mark(ar.m_loadMap.size()) {}
        ~DroppedObjects() { m_archive.ForgetObjectsFrom(m_mark); }
        DroppedObjects(const DroppedObjects&) = delete;
        DroppedObjects& operator=(const DroppedObjects&) = delete;

    private:
        CArchive& m_archive;
        std::size_t m_mark;
    };

    // Bytes that are certainly left to read (a large number when the file cannot tell).
    ULONGLONG BytesLeft() const;
    // Throws endOfFile unless the stream can still hold the given number of bytes.
    void EnsureAvailable(ULONGLONG bytes, const char* what);
    [[noreturn]] void ThrowError(int cause, const CString& message) const;

    CDocument* m_pDocument = nullptr;

private:
    // Scalars go through the buffer in line; the rare flush or refill is out of line and takes or
    // returns the value, so that the caller's loop keeps its values in registers.
    template <class T>
    CArchive& WriteScalar(T v)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (m_end + sizeof v <= m_storeRoom) [[likely]] { // little-endian host
            std::memcpy(m_buffer.data() + m_end, &v, sizeof v);
            m_end += sizeof v;
        } else {
            WriteScalarSlowly(v);
        }
        return *this;
    }
    template <class T>
    [[gnu::noinline, gnu::cold]] void WriteScalarSlowly(T v)
    {
        Write(&v, sizeof v);
    }
    template <class T>
    CArchive& ReadScalar(T& v)
    {
        if (m_end - m_pos >= sizeof v) [[likely]] {
            T value;
            std::memcpy(&value, m_buffer.data() + m_pos, sizeof value);
            m_pos += sizeof value;
            v = value;
        } else {
            v = ReadScalarSlowly<T>();
        }
        return *this;
    }
    template <class T>
    [[gnu::noinline, gnu::cold]] T ReadScalarSlowly()
    {
        T value;
        ReadExact(&value, sizeof value);
        return value;
    }
    // The rest of a count whose first WORD is not 0, checked against the stream.
    DWORD CheckedCount(WORD first, UINT minBytesPerElement);
    void FillBuffer();
    // Storing: writes the buffer's whole blocks and moves the rest to the front.
    void WriteBlock();
    void CheckMapCount() const;
    void WriteStringLength(std::size_t length);
    void ForgetObjectsFrom(std::size_t entry);
    // An object reference; an owner's refuses back-references.
    enum class Holder { shared, owner, earlier };
    CObject* ReadReference(const CRuntimeClass* requested, Holder holder);
    CObject* ReadOwnedObjectSlowly(const CRuntimeClass* requested, Empty empty);
    struct LoadedClass;
    // Makes an object of the class, enters it in the reference map and reads its record; on a
    // failure the object and what it read are dropped.
    CObject* ReadNewObject(LoadedClass loaded);
    template <class Units>
    void WriteUtf16(const Units& units);
    // Loading: makes the next bytes stand in the buffer; false when they cannot.
    bool Buffer(std::size_t bytes);
    // The slow halves of the runs: a flush before a write run, a refill before a read run.
    void MakeRoom(std::size_t bytes);
    const BYTE* BufferRun(std::size_t bytes);

    // Tags of the object references.
    static constexpr WORD kClassTag = 0x8000;
    static constexpr WORD kBigObjectTag = 0x7FFF;
    struct LoadedClass {
        const CRuntimeClass* cls = nullptr;
        UINT schema = 0;
    };

    CFile* m_file;
    bool m_loading;
    bool m_noFlushOnDelete;
    bool m_closed = false;
    CString m_fileName;
    std::vector<BYTE> m_buffer;
    std::size_t m_pos = 0; // next byte to read from the buffer
    std::size_t m_end = 0; // end of valid bytes in the buffer (loading) or bytes held (storing)
    std::size_t m_storeRoom = 0; // the buffer's size when storing, 0 when loading
    std::size_t m_block = 0; // storing: the file is written in blocks of this size; a run may spill past one
    ULONGLONG m_fileBytesLeft = 0;
    bool m_fileKnowsLength = false;
    UINT m_objectSchema = UINT(-1);
    int m_depth = 0;

    // Storing: index of each written class and object. Loading: the object of each index (null
    // for the null reference, classes and dropped objects) and, apart, the few classes by index.
    // Objects mostly follow others of their class: the last class written or read is kept at hand.
    PointerIndexMap m_storeMap;
    const CRuntimeClass* m_lastStoredClass = nullptr;
    DWORD m_lastStoredClassIndex = 0;
    std::vector<CObject*> m_loadMap;
    std::unordered_map<DWORD, LoadedClass> m_loadedClasses;
    DWORD m_lastLoadedClassIndex = 0; // 0: none yet
    LoadedClass m_lastLoadedClass;
    DWORD m_mapCount = 1;
};

// Reads an object reference of a class derived from T into a T pointer.
template <class T>
    requires std::is_base_of_v<CObject, T>
CArchive& operator>>(CArchive& ar, T*& object)
{
    object = static_cast<T*>(ar.ReadObject(T::GetThisClass()));
    return ar;
}

// Reads a new object of class T or one derived from it, owned by the caller (see ReadOwnedObject).
template <class T>
    requires std::is_base_of_v<CObject, T>
std::unique_ptr<T> ReadOwned(CArchive& ar, CArchive::Empty empty = CArchive::Empty::refused)
{
    return std::unique_ptr<T>(static_cast<T*>(ar.ReadOwnedObject(T::GetThisClass(), empty)));
}

// The framework's archive operators for its small structures.
CArchive& operator<<(CArchive& ar, const POINT& p);
CArchive& operator>>(CArchive& ar, POINT& p);
CArchive& operator<<(CArchive& ar, const SIZE& s);
CArchive& operator>>(CArchive& ar, SIZE& s);
CArchive& operator<<(CArchive& ar, const RECT& r);
CArchive& operator>>(CArchive& ar, RECT& r);
