// The bridge's settings record and the address field.
#include "platform/core/CMemFile.h"
#include "surveylink/IPAddressField.h"
#include "surveylink/Surveylink.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// The base record: version 0, host, pick name, port.
Golden BaseRecord()
{
    // The derived part of the record follows these fields and starts with a version byte of its
    // own, which the tests append.
    return Golden().Byte(0).String("10.1.2.3").String("Job A").Dword(4321);
}

TEST(SurveylinkSettings, TheRecordReadsBackAndMatchesItsLayout)
{
    Surveylink stored;
    stored.m_host = "10.1.2.3";
    stored.m_pickName = "Job A";
    stored.m_port = 4321;
    stored.collectionName = "Hull";
    stored.groupName = "Frames";
    stored.targetName = "q7";
    stored.diderireAddress = IPAddressField(192, 168, 0, 42);
    RecordBytes bytes = Store(stored);
    // Version 1 adds the address after the three strings, as four plain bytes in dotted order.
    EXPECT_EQ(bytes, BaseRecord().Byte(1).String("Hull").String("Frames").String("q7").Bytes({192, 168, 0, 42}).bytes());

    Surveylink read;
    Load(bytes, read);
    EXPECT_EQ(read.m_host, "10.1.2.3");
    EXPECT_EQ(read.m_port, 4321u);
    EXPECT_EQ(read.collectionName, "Hull");
    EXPECT_EQ(read.targetName, "q7");
    EXPECT_EQ(read.diderireAddress.ToString(), "192.168.0.42");
    // A record cut off at any point has to throw, so a damaged file cannot pass for a shorter
    // valid one.
    EXPECT_TRUE(EveryPrefixThrows<Surveylink>(bytes));
}

TEST(SurveylinkSettings, AnOldRecordWithEightBitStringsKeepsTheDefaultAddress)
{
    // Version 0, strings in the 8-bit form: a length byte and the characters.
    RecordBytes bytes = BaseRecord().Byte(0).bytes();
    for (const char* text : {"C1", "Main", "p9"}) {
        // The one-byte form suits only strings shorter than 255 characters, because 0xFF announces
        // a longer length field.
        bytes.push_back(BYTE(std::strlen(text)));
        bytes.insert(bytes.end(), text, text + std::strlen(text));
    }
    Surveylink read;
    Load(bytes, read);
    EXPECT_EQ(read.collectionName, "C1");
    EXPECT_EQ(read.targetName, "p9");
    // A version 0 record ends after the target name, so the address keeps the value the object was
    // built with.
    EXPECT_EQ(read.diderireAddress.ToString(), "127.0.0.1");
}

TEST(SurveylinkSettings, ACorruptStringLengthEndsTheReadWithoutAllocatingIt)
{
    // A UTF-16 string that claims 0x7FFFFFFF characters in a stream of a few bytes.
    RecordBytes bytes = BaseRecord().Byte(1).bytes();
    for (BYTE b : {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})
        bytes.push_back(b);
    Surveylink read;
    // No characters follow the length, so the read must end in an archive exception and not in a
    // failed allocation.
    EXPECT_THROW(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
}

TEST(SurveylinkSettings, AddressTextsThatAreNotFourOctetsAreRefused)
{
    struct Case {
        const char* text;
        const char* result;
    };
    // A null result marks a text that must be refused. Surrounding blanks are accepted; empty,
    // missing, extra, non-numeric or too large parts are not.
    const Case cases[] = {{"10.0.0.5", "10.0.0.5"},   {" 255.255.255.0 ", "255.255.255.0"},
                          {"256.1.1.1", nullptr},      {"1.2.3", nullptr},
                          {"1.2.3.4.5", nullptr},      {"a.b.c.d", nullptr},
                          {"1..2.3", nullptr},         {"", nullptr}};
    for (const Case& c : cases) {
        IPAddressField field(9, 9, 9, 9);
        EXPECT_EQ(field.FromString(c.text), c.result != nullptr) << c.text;
        EXPECT_EQ(field.ToString(), c.result ? c.result : "9.9.9.9") << c.text;
    }
}

} // namespace
