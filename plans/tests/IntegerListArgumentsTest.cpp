// Integer and instrument id lists, and the collection instrument lists that take their entries from
// an instrument id list.
#include "PlanTestSupport.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/level/DigitalLevel.h"
#include "plans/arguments/MPArgReturnIntList.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPIntListArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPRefListArguements.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Checks integer list arguments on their own, then a collection instrument list that refers to an
// instrument id list. SetIntegers replaces what a list itself holds and Integers reads back a
// value, so a test can tell a list's own integers from those GetValue finds through a reference.
// The InstrumentIdLists fixture puts the id list on step 0 and the network command on step 1.
// Asking the instrument list for its value turns the integers into entries of its own list, and
// these are then read as instruments or stored with the plan.
void SetIntegers(MPArguement& list, std::initializer_list<int> values)
{
    IntArray& integers = static_cast<MPArgReturnIntList*>(list.GetOwnValue())->m_value;
    integers.RemoveAll();
    for (int value : values)
        integers.Add(value);
}

// Gives an empty vector for a value of another kind, so a wrong type shows up as a failed
// comparison and not as a crash.
std::vector<int> Integers(MPArgReturn* value)
{
    std::vector<int> integers;
    if (auto* list = ValueAs<MPArgReturnIntList>(value))
        for (INT_PTR i = 0; i < list->m_value.GetSize(); ++i)
            integers.push_back(list->m_value[i]);
    return integers;
}

TEST(IntegerListArguments, TheFactoryMakesBothKindsWithTheirModesAndOwnReferenceType)
{
    const struct {
        int typeCode;
        const char* className;
        const char* typeName;
    } cases[] = {{113, "MPIntListArguement", "Integer List"}, {131, "MPInstIDListArguement", "Instrument ID List"}};
    for (const auto& c : cases) {
        // The factory hands over a bare pointer, which the test has to delete.
        std::unique_ptr<MPArguement> list(MakeArgument(c.typeCode));
        EXPECT_STREQ(list->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(list->GetTypeCode(), c.typeCode);
        EXPECT_EQ(list->GetTypeName(), CString(c.typeName));
        EXPECT_EQ(list->GetMode(), CString("Enter Values"));
        ASSERT_EQ(list->GetAllowedModes().GetSize(), 2);
        EXPECT_EQ(list->GetAllowedModes()[1], CString("Reference"));
        // An instrument id list does not refer to a plain integer list, though both hold integers.
        ASSERT_EQ(list->GetAcceptedReferenceTypes().GetSize(), 1);
        EXPECT_EQ(int(list->GetAcceptedReferenceTypes()[0]), c.typeCode);
        EXPECT_TRUE(ValueAs<MPArgReturnIntList>(list->GetOwnValue()));
    }
}

// At most two integers are shown, and a third or later one is replaced by dots: 7, 8, 9 reads "7,
// 8,.....".
TEST(IntegerListArguments, TheCellShowsTheFirstTwoIntegersAndNeverTakesText)
{
    const struct {
        std::initializer_list<int> values;
        const char* shown;
    } cases[] = {{{}, ""}, {{7}, "7"}, {{7, -8}, "7, -8"}, {{7, 8, 9}, "7, 8,....."}};
    MPIntListArguement list;
    for (const auto& c : cases) {
        SetIntegers(list, c.values);
        EXPECT_EQ(list.GetDisplayText(), CString(c.shown)) << c.shown;
    }
    EXPECT_FALSE(list.SetValueText("4"));
    // Relies on the last case above having left 7, 8, 9 in the list: the refused text must not
    // have changed them.
    EXPECT_EQ(list.GetDisplayText(), CString("7, 8,....."));
}

TEST(IntegerListArguments, AReferencingListShowsItsReferenceAndClonesTheReferencedIntegers)
{
    MPWrapper plan;
    MPStep& first = AddCommandStep(plan, 1000);
    MPStep& second = AddCommandStep(plan, 1000);
    auto* source = new MPInstIDListArguement;
    source->SetWrapper(&plan);
    source->SetStep(&first);
    // The index comes from AddArgument, so the test does not depend on how many arguments command
    // 1000 already has.
    const int sourceIndex = first.AddArgument(source);
    auto* referring = new MPInstIDListArguement;
    referring->SetWrapper(&plan);
    referring->SetStep(&second);
    second.AddArgument(referring);
    SetIntegers(*source, {4, 2, 6});
    // A different own value makes the source visible: 1 would mean the reference was not followed.
    SetIntegers(*referring, {1});
    ASSERT_TRUE(referring->SetReference(0, sourceIndex));
    referring->SetMode(0, 0, "Reference", nullptr);
    CString reference;
    reference.Format("Ref {S0 A%d}", sourceIndex);
    EXPECT_EQ(referring->GetDisplayText(), reference);
    EXPECT_EQ(Integers(referring->GetValue()), (std::vector<int>{4, 2, 6}));

    std::unique_ptr<MPArguement> copy(referring->Clone());
    EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, "MPInstIDListArguement");
    // The clone takes 4, 2, 6 into its own value, not the 1 that the referring list held. It keeps
    // the mode text "Reference" but no longer refers to anything.
    EXPECT_EQ(Integers(copy->GetOwnValue()), (std::vector<int>{4, 2, 6}));
    EXPECT_EQ(copy->GetMode(), CString("Reference"));
    EXPECT_FALSE(copy->IsReference());
}

// A job with two instruments in its active collection and a plan whose first step carries an
// instrument id list; the second step is the network command, whose first argument is a collection
// instrument list.
class InstrumentIdLists : public testing::Test
{
protected:
    InstrumentIdLists()
    {
        // The document is made current before the collection and instruments are created. The
        // destructor clears it again before the members are destroyed, so no pointer to a dead
        // document stays behind.
        SetCurrentDoc(&document);
        document.GetDatabase().CreateDefaultCollection();
        // Two instruments give the valid ids 0 and 1; the tests use other numbers, such as 7, for
        // instruments that do not exist.
        for (int i = 0; i < 2; ++i)
            document.GetDatabase().GetActiveCollection()->GetInstruments().Add(new DigitalLevel);
        MPStep& first = AddCommandStep(plan, 1000);
        ids = new MPInstIDListArguement;
        ids->SetWrapper(&plan);
        ids->SetStep(&first);
        idsIndex = first.AddArgument(ids);
        network = &AddCommandStep(plan, 2650);
    }
    ~InstrumentIdLists() override { SetCurrentDoc(nullptr); }

    MPArguement& Instruments() { return *network->GetArgumentAt(0); }
    MPArgReturnArgList& Entries() { return *static_cast<MPArgReturnArgList*>(Instruments().GetOwnValue()); }
    // Writes each entry as collection::object, so an entry without a collection reads "::3". An
    // entry of another kind gives "?", and a value that is not an argument list gives no names.
    std::vector<CString> EntryNames(MPArgReturn* value)
    {
        std::vector<CString> names;
        auto* list = dynamic_cast<MPArgReturnArgList*>(value);
        for (unsigned long i = 0; list && i < list->m_entries.GetSize(); ++i) {
            auto* name = dynamic_cast<MPArgReturnCollectionObjectName*>(list->m_entries[i].GetValue());
            names.push_back(name ? name->m_value.m_collection + "::" + name->m_value.m_object : CString("?"));
        }
        return names;
    }

    CTDoc document;
    MPWrapper plan;
    MPInstIDListArguement* ids = nullptr;
    int idsIndex = -1;
    MPStep* network = nullptr;
};

TEST_F(InstrumentIdLists, TheIntegersBecomeEntriesOfTheActiveCollectionOnceEachTime)
{
    ASSERT_STREQ(Instruments().GetRuntimeClass()->m_lpszClassName, "MPCollectionInstrumentIDRefListArguement");
    // This entry must vanish: converting the referenced integers replaces the list's own entries.
    AddListEntry<MPCollectionInstrumentIDArguement>(*network, 0, "Other::9");
    SetIntegers(*ids, {3, 5});
    ASSERT_TRUE(Instruments().SetReference(0, idsIndex));
    Instruments().SetMode(0, 0, "Reference", nullptr);

    EXPECT_EQ(EntryNames(Instruments().GetValue()), (std::vector<CString>{"::3", "::5"}));
    EXPECT_EQ(Instruments().GetValue(), Instruments().GetOwnValue()) << "the value is the list's own";
    // A second read rebuilds the entries and does not append to them, so there are still two.
    EXPECT_EQ(EntryNames(Instruments().GetValue()), (std::vector<CString>{"::3", "::5"})) << "not four entries";
    for (unsigned long i = 0; i < Entries().m_entries.GetSize(); ++i) {
        MPArguement& entry = Entries().m_entries[i];
        EXPECT_STREQ(entry.GetRuntimeClass()->m_lpszClassName, "MPCollectionInstrumentIDArguement");
        EXPECT_EQ(entry.GetMode(), CString("Enter Value"));
        // Converted entries are tied to the plan and to the step of the instrument list, not to
        // the step that holds the integers.
        EXPECT_EQ(entry.GetWrapper(), &plan);
        EXPECT_EQ(entry.GetStep(), network);
    }
    CStringArray rows;
    Instruments().GetValueTextList(rows);
    EXPECT_EQ(rows.GetSize(), 2);
}

TEST_F(InstrumentIdLists, TheStepsInstrumentReaderFindsTheIdsOfTheActiveCollection)
{
    // Ids 1 and 0 exist and 7 does not. The reader skips 7, keeps the order of the others and sets
    // both flags, since found and missing do not exclude each other.
    SetIntegers(*ids, {1, 7, 0});
    ASSERT_TRUE(Instruments().SetReference(0, idsIndex));
    BKWObArray<InstrumentRef> instruments;
    bool found = false, missing = false;
    ASSERT_TRUE(network->GetInstrumentList(0, instruments, found, missing));
    ASSERT_EQ(instruments.GetSize(), 2u);
    const CollectionRef active = document.GetDatabase().GetActiveCollection()->GetRef();
    EXPECT_EQ(*instruments.GetAt(0), InstrumentRef(active, InstrumentIndex(1)));
    EXPECT_EQ(*instruments.GetAt(1), InstrumentRef(active, InstrumentIndex(0)));
    EXPECT_TRUE(found);
    EXPECT_TRUE(missing) << "no instrument 7";

    // An empty id list gives an empty list: nothing found, nothing missing.
    SetIntegers(*ids, {});
    BKWObArray<InstrumentRef> none;
    // Both flags are still true from the first call, so this also shows that the reader clears
    // them itself.
    ASSERT_TRUE(network->GetInstrumentList(0, none, found, missing));
    EXPECT_EQ(none.GetSize(), 0u);
    EXPECT_FALSE(found);
    EXPECT_FALSE(missing);
}

// The id is read as "%d" reads it: a name that begins with a number names that instrument.
TEST_F(InstrumentIdLists, AnInstrumentIdIsTheLeadingNumberOfItsName)
{
    // The first two names both read as 1. "x1" has no leading number and -1 names no instrument,
    // so these two only set the missing flag.
    for (const char* name : {"::1mm", "::1", "::x1", "::-1"})
        AddListEntry<MPCollectionInstrumentIDArguement>(*network, 0, name);
    BKWObArray<InstrumentRef> instruments;
    bool found = false, missing = false;
    ASSERT_TRUE(network->GetInstrumentList(0, instruments, found, missing));
    // Two names for the same instrument give two references; duplicates are not merged.
    ASSERT_EQ(instruments.GetSize(), 2u);
    EXPECT_EQ(*instruments.GetAt(0), *instruments.GetAt(1));
    EXPECT_TRUE(found);
    EXPECT_TRUE(missing);
}

TEST_F(InstrumentIdLists, AReferenceToAnotherInstrumentListGivesItsEntriesUnchanged)
{
    MPStep& other = AddCommandStep(plan, 2650);
    AddListEntry<MPCollectionInstrumentIDArguement>(other, 0, "::1");
    AddListEntry<MPCollectionInstrumentIDArguement>(other, 0, "Other::4");
    AddListEntry<MPCollectionInstrumentIDArguement>(*network, 0, "::0");
    // Step 2 is the second network command, and argument 0 is its instrument list.
    ASSERT_TRUE(Instruments().SetReference(2, 0));
    // Between lists of the same kind nothing is converted: the value is the very object the other
    // step holds, so the own list need not be overwritten.
    EXPECT_EQ(Instruments().GetValue(), other.GetArgumentAt(0)->GetOwnValue());
    EXPECT_EQ(EntryNames(Instruments().GetValue()), (std::vector<CString>{"::1", "Other::4"}));
    EXPECT_EQ(EntryNames(&Entries()), (std::vector<CString>{"::0"})) << "the own list is left as it was";
}

TEST_F(InstrumentIdLists, TheIdListAndTheConvertedEntriesAreStoredWithThePlan)
{
    SetIntegers(*ids, {3, 5, -2});
    ASSERT_TRUE(Instruments().SetReference(0, idsIndex));
    // This read has to come before saving, because it is what converts the integers into the
    // entries that get stored.
    ASSERT_EQ(EntryNames(Instruments().GetValue()).size(), 3u);
    ScratchFolder folder;
    const CString path = (folder / "ids.mp").c_str();
    ASSERT_TRUE(plan.SaveToFile(path));

    MPWrapper read;
    ASSERT_TRUE(read.LoadFromFile(path));
    const CString again = (folder / "again.mp").c_str();
    ASSERT_TRUE(read.SaveToFile(again));
    // Saving the loaded plan again must give the same content, which would expose anything lost or
    // changed in reading.
    EXPECT_EQ(ScratchFolder::Read(again.GetString()), ScratchFolder::Read(path.GetString()));
    MPArguement& readIds = *read.GetStepAt(0)->GetArgumentAt(idsIndex);
    EXPECT_STREQ(readIds.GetRuntimeClass()->m_lpszClassName, "MPInstIDListArguement");
    EXPECT_EQ(Integers(readIds.GetOwnValue()), (std::vector<int>{3, 5, -2}));
    EXPECT_EQ(readIds.GetDisplayText(), CString("3, 5,....."));
    // The entries made from the integers were stored with the list and come back before any run.
    MPArguement& readInstruments = *read.GetStepAt(1)->GetArgumentAt(0);
    // Reads the own value on purpose, since GetValue could build the entries anew from the ids and
    // hide that they had not been stored.
    EXPECT_EQ(EntryNames(readInstruments.GetOwnValue()), (std::vector<CString>{"::3", "::5", "::-2"}));
}

} // namespace
