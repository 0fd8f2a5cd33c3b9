// The password record of jobs and plans: the slow form written now, the older forms still read,
// and damaged records refused.
#include <gtest/gtest.h>

#include "document/settings/JobPassword.h"
#include "olmarek/HashGen.h"

namespace {

// Records of the digest text of "pw" under the salt 00 01 .. 0f, computed outside the program.
const char kFastRecord[] =
    "#PWH1$000102030405060708090a0b0c0d0e0f$d2f7f39139d39cda123c5d4476edce3682ce32fa02da6c9cdfdd760c2167fd65";
const char kSlowRecord1000[] =
    "#PWK1$1000$000102030405060708090a0b0c0d0e0f$b09af0982853bb604a37c070367c3510064cbbeb8d9e44f39b30c9cf5e3b05cb";

TEST(JobPasswordRecord, NewRecordsAreSlowSaltedAndCarryTheirIterationCount)
{
    const CString digest = HashGen::Execute("secret");
    const CString first = MakeJobPasswordRecord(digest), second = MakeJobPasswordRecord(digest);
    EXPECT_EQ(first.Left(6), CString("#PWK1$"));
    EXPECT_EQ(JobPasswordRecordIterations(first), kJobPasswordIterations);
    EXPECT_FALSE(JobPasswordRecordNeedsUpgrade(first));
    EXPECT_NE(first, second); // a new salt each time
    EXPECT_TRUE(JobPasswordRecordAccepts(first, digest));
    EXPECT_TRUE(JobPasswordRecordAccepts(second, digest));
    EXPECT_FALSE(JobPasswordRecordAccepts(first, HashGen::Execute("Secret")));
    EXPECT_FALSE(JobPasswordRecordAccepts(first, ""));
    EXPECT_EQ(first.Find(digest), -1);
}

TEST(JobPasswordRecord, OlderFormsOpenWithTheRightPasswordOnlyAndAskForAnUpgrade)
{
    const CString right = HashGen::Execute("pw"), wrong = HashGen::Execute("pW");
    const struct {
        const char* what;
        CString record;
    } cases[] = {
        {"older program's digest text", right},
        {"salted SHA-256 record", kFastRecord},
        {"slow record with fewer iterations", kSlowRecord1000},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(JobPasswordRecordAccepts(c.record, right)) << c.what;
        EXPECT_FALSE(JobPasswordRecordAccepts(c.record, wrong)) << c.what;
        EXPECT_FALSE(JobPasswordRecordAccepts(c.record, "")) << c.what;
        EXPECT_TRUE(JobPasswordRecordNeedsUpgrade(c.record)) << c.what;
    }
    EXPECT_EQ(JobPasswordRecordIterations(kSlowRecord1000), 1000u);
    EXPECT_EQ(JobPasswordRecordIterations(kFastRecord), std::nullopt);
}

TEST(JobPasswordRecord, DamagedRecordsAreRefusedWithoutWork)
{
    const CString right = HashGen::Execute("pw");
    const std::string salt = "000102030405060708090a0b0c0d0e0f";
    const std::string key = "b09af0982853bb604a37c070367c3510064cbbeb8d9e44f39b30c9cf5e3b05cb";
    const std::string damaged[] = {
        "#PWK1$0$" + salt + "$" + key,                     // no iterations
        "#PWK1$01000$" + salt + "$" + key,                 // leading zero
        "#PWK1$10000001$" + salt + "$" + key,              // more than a reader will spend
        "#PWK1$99999999999999999999$" + salt + "$" + key,  // overflowing count
        "#PWK1$$" + salt + "$" + key,                      // count missing
        "#PWK1$1000" + salt + "$" + key,                   // separator missing
        "#PWK1$1000$" + salt.substr(2) + "$" + key,        // short salt
        "#PWK1$1000$" + salt + "$" + key.substr(1),        // short digest
        "#PWK1$1000$" + salt + "$" + key + "0",            // long digest
        "#PWK1$1000$" + salt + "$B09af0982853bb604a37c070367c3510064cbbeb8d9e44f39b30c9cf5e3b05cb", // not lower case
        "#PWK1$1000$" + salt + "$" + key.substr(0, 63) + "g",
        "#PWH1$" + salt + "$" + key.substr(1),             // marked fast record, short digest
        "#PWK1$",
        "abc",                                             // of no form: not a digest text either
        std::string(63, 'A'),                              // a digest text one digit short
        std::string(64, 'a'),                              // a digest text in lower case
    };
    for (const std::string& record : damaged) {
        EXPECT_FALSE(JobPasswordRecordAccepts(record, right)) << record;
        EXPECT_FALSE(JobPasswordRecordAccepts(record, record)) << record; // never taken for a digest text
        EXPECT_EQ(JobPasswordRecordIterations(record), std::nullopt) << record;
        EXPECT_TRUE(JobPasswordRecordNeedsUpgrade(record)) << record;
    }
}

} // namespace
