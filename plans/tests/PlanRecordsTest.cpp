#include "testsupport/platform/StoredRecord.h"
#include "plans/QuickMPAssignments.h"

#include <gtest/gtest.h>

namespace
{

TEST(QuickMPRecord, GoldenBytesAndVersionZero)
{
    QuickMP binding;
    EXPECT_EQ(binding.m_nKind, QuickMP::embedded);
    binding.m_nKind = QuickMP::file;
    binding.m_strFilePath = "p.mp";
    binding.m_strMenuText = "Run";
    RecordBytes expected = Golden().Int(1).Int(2).String("").String("").String("p.mp").String("Run");
    EXPECT_EQ(Store(binding), expected);
    QuickMP read;
    Load(expected, read);
    EXPECT_TRUE(read == binding);
    EXPECT_TRUE(EveryPrefixThrows<QuickMP>(expected));

    QuickMP v0;
    v0.m_strMenuText = "kept";
    Load(Golden().Int(0).Int(1).String("A").String("plan").String(""), v0);
    EXPECT_EQ(v0.m_strCollection, CString("A"));
    EXPECT_EQ(v0.m_strPlanName, CString("plan"));
    EXPECT_EQ(v0.m_strMenuText, CString("kept"));
}

TEST(QuickMPAssignmentsRecord, HoldersRoundTripWithTheirBindings)
{
    QuickMPAssignments assignments;
    auto* holder = new QuickMPHolder;
    holder->m_nSlot = 7;
    holder->m_binding.m_strPlanName = "inspect";
    assignments.m_holders.Add(holder);
    assignments.m_holders.Add(new QuickMPHolder);
    RecordBytes bytes = Store(assignments);
    RecordBytes head = Golden().Int(0).Word(2);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    QuickMPAssignments read;
    Load(bytes, read);
    ASSERT_EQ(read.m_holders.GetSize(), 2u);
    EXPECT_EQ(read.m_holders[0].m_nSlot, 7);
    EXPECT_EQ(read.m_holders[0].m_binding.m_strPlanName, CString("inspect"));
    EXPECT_EQ(read.m_holders[1].m_nSlot, 1);
    EXPECT_TRUE(EveryPrefixThrows<QuickMPAssignments>(bytes));

    QuickMPHolder one;
    one.m_nSlot = 3;
    EXPECT_EQ(Store(one), Golden().Int(0).Int(3).Int(1).Int(1).String("").String("").String("").String("").bytes());
}

} // namespace
