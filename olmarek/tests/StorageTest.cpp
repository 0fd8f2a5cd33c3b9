/*
 * Checks how objects and raw bytes are stored and read back: through the compressor, memory files,
 * single-object files and the array helpers. Data flows from an archive into a compressor and on
 * into a memory file, and returns the same way. Closing follows that direction, archive first and
 * compressor second, because each may still hold data for the next. Other tests feed damaged or
 * short data and expect an exception or a zero result with the old state kept.
 */
#include "olmarek/BKWCByteArray.h"
#include "olmarek/BKWSerialize.h"
#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "olmarek/ObArrayHelper.h"
#include "olmarek/Transform.h"

#include "platform/core/Exceptions.h"

#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace
{

// The fixed seed gives the same bytes on each call, so a test can compare against a second sample
// of the same size. Two bytes of three follow i / 7, cut to a byte, and repeat in runs; each third
// one is random.
std::vector<BYTE> SampleBytes(std::size_t size)
{
    std::mt19937 random(7);
    std::vector<BYTE> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = i % 3 == 0 ? BYTE(random()) : BYTE(i / 7); // partly compressible
    return bytes;
}

// A negative level leaves the compressor at its own default.
std::vector<BYTE> Compress(const std::vector<BYTE>& plain, int level = -1)
{
    CMemFile target;
    CFileCompressor compressor(&target);
    if (level >= 0)
        compressor.SetLevel(level);
    {
        CArchive ar(&compressor, CArchive::store);
        // An empty vector may have a null data pointer, so nothing is written for size 0; closing
        // still has to produce a readable stream.
        if (!plain.empty())
            ar.Write(plain.data(), UINT(plain.size()));
        // Closing hands the archive's buffered bytes to the compressor, which must still be open
        // to take them.
        ar.Close();
    }
    // Closing the compressor completes the stream. Detaching the bytes before this would return a
    // cut one.
    compressor.Close();
    return target.Detach();
}

// The caller must know the plain size, since ReadExact throws if the stream holds fewer bytes. The
// packed bytes are taken by value so that they can be moved into the source file.
std::vector<BYTE> Decompress(std::vector<BYTE> packed, std::size_t expected)
{
    CMemFile source(std::move(packed));
    CFileCompressor compressor(&source);
    CArchive ar(&compressor, CArchive::load);
    std::vector<BYTE> plain(expected);
    ar.ReadExact(plain.data(), UINT(expected));
    ar.Close();
    compressor.Close();
    return plain;
}

TEST(CFileCompressor, RoundTripsWhatAnArchiveWrites)
{
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(4096), std::size_t(300000)}) {
        std::vector<BYTE> plain = SampleBytes(size);
        std::vector<BYTE> packed = Compress(plain, 9);
        EXPECT_EQ(plain, Decompress(packed, size)) << size;
        // Only the large sample must shrink; for tiny inputs the overhead of the format can
        // outweigh the saving.
        if (size == 300000) {
            EXPECT_LT(packed.size(), size);
        }
    }
}

TEST(CFileCompressor, ObjectsTravelThroughACompressedArchive)
{
    Transform t;
    t.SetTranslationRotation(Vector(1, 2, 3), Vector(4, 5, 6));
    CMemFile target;
    {
        CFileCompressor compressor(&target);
        CArchive ar(&compressor, CArchive::store);
        // Storing through a pointer also records the object's class, which lets the reader create
        // it. The string behind it shows that reading the object stops at the right place.
        ar << &t << CString("after");
        ar.Close();
        compressor.Close();
    }
    // Writing left the position at the end; without going back there would be nothing to read.
    target.SeekToBegin();
    CFileCompressor compressor(&target);
    CArchive ar(&compressor, CArchive::load);
    Transform* back = nullptr;
    CString text;
    // The archive allocates the object, and the test owns it from here on.
    ar >> back >> text;
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(t, *back);
    EXPECT_EQ(CString("after"), text);
    delete back;
}

TEST(CFileCompressor, DamagedStreamsAreClearErrors)
{
    std::vector<BYTE> plain = SampleBytes(50000);
    std::vector<BYTE> packed = Compress(plain);

    std::vector<BYTE> flipped = packed;
    // Inverts four bits of one byte in the middle, leaving the length unchanged.
    flipped[flipped.size() / 2] ^= 0x55;
    EXPECT_THROW(Decompress(flipped, plain.size()), CFileException);

    std::vector<BYTE> cut(packed.begin(), packed.begin() + std::ptrdiff_t(packed.size() / 2));
    try {
        Decompress(cut, plain.size());
        // Reached only if no exception came; without it, a cut stream read as complete would pass
        // the test.
        FAIL() << "a cut stream was read";
    } catch (const CFileException& e) {
        EXPECT_EQ(CFileException::invalidFile, e.m_cause);
        EXPECT_NE(nullptr, std::strstr(e.what(), "ends early"));
    }

    std::vector<BYTE> garbage = {'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'};
    EXPECT_THROW(Decompress(garbage, 8), CFileException);
}

TEST(CFileCompressor, ReadingPastTheEndOfTheStreamIsEndOfFile)
{
    std::vector<BYTE> packed = Compress(SampleBytes(10));
    // The stream is intact but holds 10 bytes, not 11. That is the archive's end-of-file error,
    // distinct from the CFileException for damaged data.
    EXPECT_THROW(Decompress(packed, 11), CArchiveException);
}

TEST(CFileCompressor, OneDirectionAndNoSeeking)
{
    CMemFile target;
    CFileCompressor compressor(&target);
    BYTE b = 1;
    // The first write fixes the direction. From then on reading and changing the level are both
    // refused.
    compressor.Write(&b, 1);
    EXPECT_THROW(compressor.Read(&b, 1), CNotSupportedException);
    EXPECT_THROW(compressor.SetLevel(3), CInvalidArgException);
    EXPECT_THROW(compressor.Seek(0, CFile::begin), CNotSupportedException);
    EXPECT_FALSE(compressor.IsSeekable());
    // The position counts plain bytes, here the one written, whatever the compressor has passed on
    // so far.
    EXPECT_EQ(1u, compressor.GetPosition());
}

TEST(CMemFileSer, RecordHoldsTheWholeContent)
{
    CMemFileSer file(1024);
    std::vector<BYTE> content = SampleBytes(200000);
    file.Write(content.data(), UINT(content.size()));
    std::vector<BYTE> bytes = StoreRecord([&](CArchive& ar) { ar << file; });
    // The record is a four-byte length followed by the content: 4 + 200000 bytes.
    EXPECT_EQ(4 + content.size(), bytes.size());

    CMemFileSer back;
    LoadRecord(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(content, back.Data());
    EXPECT_EQ(0u, back.GetPosition());
}

TEST(CMemFileSer, AnnouncedLengthBeyondTheDataIsRefused)
{
    // The length claims almost 4 GiB, but one byte follows. The load must throw and leave the file
    // empty.
    std::vector<BYTE> hostile = StoreRecord([](CArchive& ar) { ar << DWORD(0xFFFFFFF0u) << BYTE(1); });
    CMemFileSer back;
    EXPECT_THROW(LoadRecord(hostile, [&](CArchive& ar) { ar >> back; }), CArchiveException);
    EXPECT_EQ(0u, back.GetLength());
}

TEST(CMemFileSer, CompressedContentReadsBackThroughAnUnknownLengthStream)
{
    // As an embedded file stores itself: a memory file record written through a compressor.
    CMemFileSer original;
    std::vector<BYTE> content = SampleBytes(70000);
    original.Write(content.data(), UINT(content.size()));
    CMemFileSer stored;
    {
        CFileCompressor compressor(&stored);
        CArchive ar(&compressor, CArchive::store);
        ar << original;
        ar.Close();
        compressor.Close();
    }
    stored.SeekToBegin();
    // The record is now read from a source that cannot seek, so its length prefix cannot be
    // checked against a file size beforehand.
    CFileCompressor compressor(&stored);
    CArchive ar(&compressor, CArchive::load);
    CMemFileSer back;
    ar >> back;
    EXPECT_EQ(content, back.Data());
}

TEST(BKWSerialize, BoolAsOneByte)
{
    bool yes = true, no = false;
    std::vector<BYTE> bytes = StoreRecord([&](CArchive& ar) {
        BKWSerialize::SerializeboolAsBYTE(ar, yes);
        BKWSerialize::SerializeboolAsBYTE(ar, no);
        ar << BYTE(7);
    });
    EXPECT_EQ((std::vector<BYTE>{1, 0, 7}), bytes);
    // The start values are the opposite of what is expected, so a load that did nothing would
    // fail. The third byte is 7, which shows that nonzero values other than 1 also read as true.
    bool a = false, b = true, c = false;
    LoadRecord(bytes, [&](CArchive& ar) {
        BKWSerialize::SerializeboolAsBYTE(ar, a);
        BKWSerialize::SerializeboolAsBYTE(ar, b);
        BKWSerialize::SerializeboolAsBYTE(ar, c);
    });
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
}

// Gives each test a directory of its own, removed with all its content afterwards, so files left
// by a failed test do not disturb the next.
class ObjectFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("olmarek-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

TEST_F(ObjectFile, WritesAndReadsOneObject)
{
    CString path = (m_dir / "object.bin").string();
    Transform t;
    t.SetRotation(1, 2, 3);
    ASSERT_EQ(1, BKWSerialize::WriteUsingSerialize(path, &t));
    // No file with the added ".tmp" ending may remain after a successful write.
    EXPECT_FALSE(std::filesystem::exists(std::string(path) + ".tmp"));
    Transform back;
    ASSERT_EQ(1, BKWSerialize::ReadUsingSerialize(path, &back));
    EXPECT_EQ(t, back);
}

TEST_F(ObjectFile, FailuresAreReportedAndKeepTheOldFile)
{
    CString path = (m_dir / "object.bin").string();
    Transform t;
    ASSERT_EQ(1, BKWSerialize::WriteUsingSerialize(path, &t));
    CString error;
    EXPECT_EQ(0, BKWSerialize::ReadUsingSerialize((m_dir / "missing.bin").string().c_str(), &t, &error));
    EXPECT_FALSE(error.IsEmpty());

    // A short file does not hold a transform.
    {
        CFile cut((m_dir / "cut.bin").string().c_str(), CFile::modeCreate | CFile::modeWrite);
        double one = 1.0;
        // Eight bytes are written, the size of one double, so reading runs out of data partway.
        cut.Write(&one, sizeof one);
    }
    EXPECT_EQ(0, BKWSerialize::ReadUsingSerialize((m_dir / "cut.bin").string().c_str(), &t));

    EXPECT_EQ(0, BKWSerialize::WriteUsingSerialize((m_dir / "no-such-dir" / "x.bin").string().c_str(), &t, &error));
    EXPECT_TRUE(std::filesystem::exists(std::string(path)));
}

TEST(ObArrayHelper, CopyMakesAnIndependentObjectOfTheSameClass)
{
    Transform t;
    t.SetTranslation(1, 2, 3);
    // Copying through the base pointer must still give a Transform, so the class has to come from
    // the object at run time, not from the pointer type.
    const CObject* source = &t;
    CObject* copy = ObArrayHelper::Copy(source);
    ASSERT_NE(nullptr, copy);
    ASSERT_EQ(RUNTIME_CLASS(Transform), copy->GetRuntimeClass());
    EXPECT_EQ(t, *static_cast<Transform*>(copy));
    // The caller owns the copy.
    delete copy;

    Transform* typed = ObArrayHelper::Copy(&t);
    EXPECT_NE(&t, typed);
    EXPECT_EQ(t, *typed);
    delete typed;
    EXPECT_EQ(nullptr, ObArrayHelper::Copy(static_cast<const CObject*>(nullptr)));

    // This class cannot be created from its runtime class, so the copy is refused with an
    // exception instead of returning null.
    CMemFile notCreatable;
    EXPECT_THROW(ObArrayHelper::Copy(static_cast<const CObject*>(&notCreatable)), CNotSupportedException);
}

TEST(ObArrayHelper, DuplicatesAndIdentifiers)
{
    CDWordArray ids;
    for (DWORD id : {7u, 3u, 7u, 9u, 3u})
        ids.Add(id);
    // The result is the number removed: 7, 3, 7, 9, 3 loses the second 7 and the second 3. The
    // first occurrences keep their order.
    EXPECT_EQ(2, ObArrayHelper::RemoveDuplicates(ids));
    ASSERT_EQ(3, ids.GetSize());
    EXPECT_EQ(7u, ids[0]);
    EXPECT_EQ(3u, ids[1]);
    EXPECT_EQ(9u, ids[2]);

    CString identifier;
    // The identifier lists the numbers in ascending order although the array holds 7, 3, 9, so the
    // order of the input does not show in it.
    EXPECT_TRUE(ObArrayHelper::FormIdentifier(ids, identifier));
    EXPECT_EQ(CString("3,7,9"), identifier);
    // An empty array has no identifier: the call fails and clears the text from before.
    EXPECT_FALSE(ObArrayHelper::FormIdentifier(CDWordArray(), identifier));
    EXPECT_TRUE(identifier.IsEmpty());
}

TEST(BKWCByteArray, CopiesAndStoresAsAByteArray)
{
    BKWCByteArray flags;
    flags.Add(1);
    flags.Add(0);
    BKWCByteArray copy = flags;
    // Changing the copy must not reach the original, so the two may not share their storage.
    copy[1] = 5;
    EXPECT_EQ(0, flags[1]);
    BKWCByteArray back;
    LoadRecord(StoreRecord([&](CArchive& ar) { copy.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(2, back.GetSize());
    EXPECT_EQ(5, back[1]);
    // The class must be registered under its name so that it can be found at run time.
    EXPECT_EQ(RUNTIME_CLASS(BKWCByteArray), CRuntimeClass::FromName("BKWCByteArray"));
}

} // namespace
