// The kernel streams on the job archive: the bytes each value takes, a round trip that leaves the
// archive right after the kernel data, streams without an archive, and hostile lengths.
#include "objects/IwSerialize.h"
#include "objects/KernelRecord.h"
#include "platform/archive/CArchive.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace iwserialize_test
{

TEST(IwSerialize, EachValueIsItsRawBytesAndReadsBackInTheSameOrder)
{
    const uint32_t longs[2] = {7, 0xFFFFFFFF};
    const double doubles[2] = {0.5, -2.0};
    // The writer only borrows the archive. The lambda mixes kernel values with one field written
    // directly, so a header, a count or padding added by the writer would shift the last WORD.
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        IwSerializeWrite writer;
        writer.archive = &ar;
        EXPECT_EQ(IW_SUCCESS, writer.BeginWriting());
        EXPECT_EQ(IW_SUCCESS, writer.WriteShort(-3));
        EXPECT_EQ(IW_SUCCESS, writer.WriteBoolean(1));
        EXPECT_EQ(IW_SUCCESS, writer.WriteLong(-5));
        EXPECT_EQ(IW_SUCCESS, writer.WriteDouble(1.25));
        // The arrays are written without their length. The reader below has to pass the same
        // count, 2, or the following values are read from the wrong place.
        EXPECT_EQ(IW_SUCCESS, writer.WriteLongs(longs, 2));
        EXPECT_EQ(IW_SUCCESS, writer.WriteDoubles(doubles, 2));
        EXPECT_EQ(IW_SUCCESS, writer.WriteCharacters("abc", 3));
        EXPECT_EQ(IW_SUCCESS, writer.EndWriting());
        ar << WORD(0xBEEF); // the owner's next field
    });
    // The boolean takes a whole Int and not a byte, and the characters have no terminator.
    const RecordBytes expected = Golden()
                                     .Word(WORD(-3))
                                     .Int(1)
                                     .Int(-5)
                                     .Double(1.25)
                                     .Dword(7)
                                     .Dword(0xFFFFFFFF)
                                     .Double(0.5)
                                     .Double(-2.0)
                                     .Byte('a')
                                     .Byte('b')
                                     .Byte('c')
                                     .Word(0xBEEF);
    EXPECT_EQ(expected, bytes);

    EXPECT_EQ(0u, LoadRecord(bytes, [&](CArchive& ar) {
        IwSerializeRead reader;
        reader.archive = &ar;
        int16_t s = 0;
        int b = 0;
        int32_t l = 0;
        double d = 0;
        uint32_t ls[2] = {};
        double ds[2] = {};
        char cs[3] = {};
        EXPECT_EQ(IW_SUCCESS, reader.BeginReading());
        EXPECT_EQ(IW_SUCCESS, reader.ReadShort(s));
        EXPECT_EQ(IW_SUCCESS, reader.ReadBoolean(b));
        EXPECT_EQ(IW_SUCCESS, reader.ReadLong(l));
        EXPECT_EQ(IW_SUCCESS, reader.ReadDouble(d));
        EXPECT_EQ(IW_SUCCESS, reader.ReadLongs(ls, 2));
        EXPECT_EQ(IW_SUCCESS, reader.ReadDoubles(ds, 2));
        EXPECT_EQ(IW_SUCCESS, reader.ReadCharacters(cs, 3));
        EXPECT_EQ(IW_SUCCESS, reader.EndReading());
        EXPECT_EQ(-3, s);
        EXPECT_EQ(1, b);
        EXPECT_EQ(-5, l);
        EXPECT_EQ(1.25, d);
        EXPECT_EQ(0xFFFFFFFFu, ls[1]);
        EXPECT_EQ(-2.0, ds[1]);
        EXPECT_EQ('c', cs[2]);
        // The owner's field is read straight from the archive. It comes out right only if the
        // reader consumed exactly the kernel bytes and did not read ahead.
        WORD next = 0;
        ar >> next;
        EXPECT_EQ(0xBEEF, next);
    }));
}

TEST(IwSerialize, WithoutAnArchiveNothingMoves)
{
    // The archive pointer is left unset. Beginning and ending still succeed since they transfer
    // nothing, while each value call must answer kNoArchive.
    IwSerializeWrite writer;
    const uint32_t longs[1] = {1};
    const double doubles[1] = {1.0};
    EXPECT_EQ(IW_SUCCESS, writer.BeginWriting());
    EXPECT_EQ(IW_SUCCESS, writer.EndWriting());
    for (IwStatus status : {writer.WriteLongs(longs, 1), writer.WriteDoubles(doubles, 1), writer.WriteCharacters("x", 1),
                            writer.WriteLong(1), writer.WriteBoolean(1), writer.WriteDouble(1.0), writer.WriteShort(1)})
        EXPECT_EQ(kNoArchive, status);

    IwSerializeRead reader;
    // The start values serve as markers: l, b and c are checked afterwards, and a refused read
    // must not have changed them.
    uint32_t ul = 9;
    int32_t l = 9;
    int b = 9;
    double d = 9;
    int16_t s = 9;
    char c = 'z';
    EXPECT_EQ(IW_SUCCESS, reader.BeginReading());
    EXPECT_EQ(IW_SUCCESS, reader.EndReading());
    // ReadLong appears twice, once with the unsigned and once with the signed variable, to cover
    // both overloads.
    for (IwStatus status : {reader.ReadLongs(&ul, 1), reader.ReadDoubles(&d, 1), reader.ReadCharacters(&c, 1),
                            reader.ReadLong(ul), reader.ReadLong(l), reader.ReadBoolean(b), reader.ReadDouble(d),
                            reader.ReadShort(s)})
        EXPECT_EQ(kNoArchive, status);
    EXPECT_EQ(9, l);
    EXPECT_EQ(9, b);
    EXPECT_EQ('z', c);
    // A reader is no writer: the kernel's base refuses.
    EXPECT_EQ(IW_ERR_NOT_SUPPORTED, reader.WriteLong(1));
}

TEST(IwSerialize, KernelRecordsKeepTheirLengthAndRefuseHostileOnes)
{
    // The explicit length is needed because the record contains a zero byte. Built from the
    // literal alone, the string would end after two bytes.
    const std::string record("\x01\x02\x00\x03", 4);
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        KernelRecord::Write(ar, record);
        ar << BYTE(0x5A);
    });
    // A record is its length as an Int followed by the raw bytes, here 4 and then 1, 2, 0, 3. The
    // 0x5A behind it belongs to the owner.
    EXPECT_EQ(RecordBytes(Golden().Int(4).Byte(1).Byte(2).Byte(0).Byte(3).Byte(0x5A)), bytes);
    EXPECT_EQ(0u, LoadRecord(bytes, [&](CArchive& ar) {
        EXPECT_EQ(record, KernelRecord::Read(ar, "test record"));
        BYTE next = 0;
        ar >> next;
        EXPECT_EQ(0x5A, next);
    }));
    // Four bytes follow each length. One length is negative, one is far beyond the data and one is
    // too large by a single byte, which catches a check that is off by one. Each has to end in a
    // CArchiveException.
    for (LONG length : {LONG(-1), LONG(0x7FFFFFFF), LONG(5)}) {
        const RecordBytes hostile = Golden().Int(length).Byte(1).Byte(2).Byte(3).Byte(4);
        EXPECT_THROW(LoadRecord(hostile, [&](CArchive& ar) { KernelRecord::Read(ar, "test record"); }),
                     CArchiveException)
            << length;
    }
}

} // namespace iwserialize_test
