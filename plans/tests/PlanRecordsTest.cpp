/*
 * Checks the stored form of menu bindings byte by byte against records written by hand, and the
 * rules of the slot table that holds them. The record tests go both ways: an object is stored and
 * compared with expected bytes, then loaded back, and a record cut short at any point must throw.
 * The last test stays in memory and runs as one sequence, so its later checks depend on the
 * earlier assignments.
 */
#include "testsupport/platform/StoredRecord.h"
#include "plans/QuickMPAssignments.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The first number is the record's version, the second the kind; then come collection, plan name,
// file path and menu text.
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

    // A version 0 record has no menu text: it reads with an empty one.
    QuickMP v0;
    // Set beforehand to prove that loading an old record empties the field and does not merely
    // leave it alone.
    v0.m_strMenuText = "before";
    Load(Golden().Int(0).Int(1).String("A").String("plan").String(""), v0);
    EXPECT_EQ(v0.m_strCollection, CString("A"));
    EXPECT_EQ(v0.m_strPlanName, CString("plan"));
    EXPECT_EQ(v0.m_strMenuText, CString());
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
    // Only the start is compared here: the leading number and the count of two holders.
    RecordBytes head = Golden().Int(0).Word(2);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    QuickMPAssignments read;
    Load(bytes, read);
    ASSERT_EQ(read.m_holders.GetSize(), 2u);
    EXPECT_EQ(read.m_holders[0].m_nSlot, 7);
    EXPECT_EQ(read.m_holders[0].m_binding.m_strPlanName, CString("inspect"));
    // A holder whose slot was never set reads back with slot 1.
    EXPECT_EQ(read.m_holders[1].m_nSlot, 1);
    EXPECT_TRUE(EveryPrefixThrows<QuickMPAssignments>(bytes));

    QuickMPHolder one;
    one.m_nSlot = 3;
    // After the holder's own 0 and its slot 3 comes the complete record of its binding: version 1,
    // kind 1 for embedded, four empty strings.
    EXPECT_EQ(Store(one), Golden().Int(0).Int(3).Int(1).Int(1).String("").String("").String("").String("").bytes());
}

// One holder per slot: a second assignment of a slot replaces the first.
TEST(QuickMPAssignments, ASlotHoldsItsLastBindingAndTheTextNamesIt)
{
    QuickMPAssignments assignments;
    QuickMP first, second;
    first.m_strCollection = "A", first.m_strPlanName = "Inspect.mp";
    second.m_nKind = QuickMP::file, second.m_strFilePath = "/plans/probe.mp";
    EXPECT_EQ(assignments.Assign(3, first), 0u);
    EXPECT_EQ(assignments.Assign(5, first), 1u);
    // The old holder of slot 3 goes and the new one is added behind slot 5, so the index is 1
    // again and the slots list as 5, 3.
    EXPECT_EQ(assignments.Assign(3, second), 1u);
    std::vector<int> slots;
    EXPECT_EQ(assignments.GetSlots(slots), 2);
    EXPECT_EQ(slots, (std::vector<int>{5, 3}));
    QuickMP bound;
    ASSERT_TRUE(assignments.Get(3, bound));
    EXPECT_EQ(bound.GetText(), CString("/plans/probe.mp"));
    ASSERT_TRUE(assignments.Get(5, bound));
    EXPECT_EQ(bound.GetText(), CString("A::Inspect.mp"));
    assignments.Unassign(5);
    EXPECT_FALSE(assignments.IsAssigned(5));
    EXPECT_TRUE(assignments.IsAssigned(3));
    assignments.Clear();
    EXPECT_EQ(assignments.GetSlots(slots), 0);
}

} // namespace
