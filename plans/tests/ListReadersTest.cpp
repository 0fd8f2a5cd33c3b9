/*
 * Checks how a plan step reads its list arguments, turning names into references to points,
 * vectors, objects and instruments of the job, or into plain texts. The fixture makes a small job
 * the current document and adds one step that already has three arguments, so the first argument a
 * test appends has index 3. The tests fill arguments with names, call a reader of the step with an
 * index, and compare what it found. Readers of object names also report through two flags whether
 * some names were found and whether some were missing, which is separate from their return value.
 */
#include "PlanTestSupport.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPNameArguements.h"

#include <gtest/gtest.h>

namespace
{

// A reference list of the given type code whose entries are name arguments.
class NameList : public MPArguement
{
public:
    // The list gets its MPArgReturnArgList here, and Add relies on that class when it casts
    // m_value. "Enter" is the one mode it is defined with.
    explicit NameList(int typeCode) { Define(typeCode, "Names", {"Enter"}, {}, new MPArgReturnArgList); }
    template <class Entry> void Add(const char* text)
    {
        auto* entry = new Entry;
        entry->SetValueText(text);
        // The entry takes its plan and step from the list, so the list must have both before
        // anything is added. AddList sets them before it returns.
        entry->SetWrapper(GetWrapper());
        entry->SetStep(GetStep());
        static_cast<MPArgReturnArgList*>(m_value)->m_entries.Add(entry);
    }
};

class ListReaders : public testing::Test
{
protected:
    ListReaders()
    {
        // The document is made current before the job is filled, and stays so until the
        // destructor.
        SetCurrentDoc(&document);
        auto* part = new Collection;
        part->SetName("Part");
        document.GetDatabase().AddCollection(part);
        auto* group = new Container;
        group->SetName("Nominals");
        group->AddTarget(Vector(1, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(2, 0, 0), "P2", 0.0);
        part->GetBlobs().Add(group);
        // The step lives in the plan; the fixture keeps only a pointer to it.
        step = &AddCommandStep(plan, 1000);
    }
    // The destructor's body runs before the members are destroyed, so the current document is
    // reset while document still exists.
    ~ListReaders() override { SetCurrentDoc(nullptr); }

    // Appends an empty list to the step. The first list of a test gets index 3 and the second
    // index 4, and the readers are called with these numbers.
    NameList& AddList(int typeCode)
    {
        auto* list = new NameList(typeCode);
        list->SetWrapper(&plan);
        list->SetStep(step);
        step->AddArgument(list);
        return *list;
    }

    // Members are destroyed in reverse order, so the plan and its steps go before the document.
    CTDoc document;
    MPWrapper plan;
    MPStep* step = nullptr;
};

TEST_F(ListReaders, NamesFoundAndMissingAreBothReported)
{
    NameList& points = AddList(143);
    points.Add<MPPointNameArguement>("Part::Nominals::P1");
    points.Add<MPPointNameArguement>("Part::Nominals::P9");
    points.Add<MPPointNameArguement>("Part::Nominals::P2");
    BKWObArray<TargetRef> found;
    bool some = false, missing = false;
    // P9 is not in the group, but it does not end the reading: P2, which comes after it, is still
    // found. True means that the argument could be read as a list, not that every name was found.
    ASSERT_TRUE(step->GetPointNameList(3, found, some, missing));
    EXPECT_EQ(found.GetSize(), 2u);
    EXPECT_TRUE(some);
    EXPECT_TRUE(missing);

    NameList& groups = AddList(503);
    groups.Add<MPCollectionObjectNameArguement>("Part::Nominals");
    BKWObArray<BlobRef> objects;
    // The flags are passed on with their old values, and missing is still true from the points.
    // The reader has to set both anew for the checks below to hold.
    ASSERT_TRUE(step->GetGroupList(4, objects, some, missing));
    EXPECT_EQ(objects.GetSize(), 1u);
    EXPECT_TRUE(some);
    EXPECT_FALSE(missing);
    // Read as frames, the point group is not found: the class of the object counts.
    ASSERT_TRUE(step->GetFrameList(4, objects, some, missing));
    // No name fits, yet the call itself succeeded. The flags alone tell the caller that nothing
    // was found.
    EXPECT_FALSE(some);
    EXPECT_TRUE(missing);
    EXPECT_FALSE(step->GetGroupList(0, objects, some, missing)); // a plain text is no list
}

TEST_F(ListReaders, AnInstrumentNotInTheJobLeavesTheReferenceUnchanged)
{
    auto* name = new MPCollectionObjectNameArguement;
    name->SetWrapper(&plan);
    name->SetStep(step);
    step->AddArgument(name);
    // Index 4 differs from the 0 in the texts, so a reader that wrote a half resolved reference
    // would be noticed.
    const InstrumentRef before(document.GetDatabase().GetAt(0)->GetRef(), InstrumentIndex(4));
    // The three texts fail in different ways: a collection without that instrument, an index that
    // is no number, and a collection that does not exist.
    for (const char* text : {"Part::0", "Part::x", "Nowhere::0"}) {
        SCOPED_TRACE(text);
        name->SetValueText(text);
        // Each round starts from a fresh copy, so one text cannot hide what another has changed.
        InstrumentRef instrument = before;
        EXPECT_FALSE(step->GetInstrumentRef(3, instrument));
        EXPECT_TRUE(instrument == before);
    }
}

// A type whose value class is not fixed may yield a value of another class; it is not read as a text.
TEST_F(ListReaders, AValueOfAnotherClassIsNotReadAsTheWantedOne)
{
    struct NumberUnderATextType : MPArguement {
        NumberUnderATextType() { Define(160, "View Name", {"Enter View Name"}, {}, new MPArgReturnInt); }
    };
    auto* number = new NumberUnderATextType;
    number->SetWrapper(&plan);
    number->SetStep(step);
    step->AddArgument(number);
    EXPECT_EQ(step->GetArgumentAs<MPArgReturnString>(3, 160, true), nullptr);
    // The same index and type code succeed with the integer class, so it is the class of the value
    // that made the first call return null.
    EXPECT_NE(step->GetArgumentAs<MPArgReturnInt>(3, 160, true), nullptr);
}

TEST_F(ListReaders, VectorNamesResolveToTheirGroupsVectors)
{
    auto* vectors = new VectorContainer;
    vectors->SetName("Devs");
    vectors->AddNamedVector("V1", Vector(), Vector(0, 0, 1));
    vectors->AddNamedVector("V2", Vector(), Vector(0, 0, 2));
    document.GetDatabase().GetAt(0)->GetBlobs().Add(vectors);

    NameList& names = AddList(371);
    names.Add<MPVectorNameArguement>("Part::Devs::V2");
    names.Add<MPVectorNameArguement>("Part::Nominals::P1"); // a point group holds no vectors
    BKWObArray<VectorRef> found;
    bool some = false, missing = false;
    ASSERT_TRUE(step->GetVectorNameList(3, found, some, missing));
    ASSERT_EQ(found.GetSize(), 1u);
    // Both positions count from 0. Nominals was added to the collection first, so Devs is object
    // 1, and V2 is the second vector in Devs.
    EXPECT_EQ(found[0].GetBlobIndex().GetIndex(), 1);
    EXPECT_EQ(found[0].GetVectorIndex().GetIndex(), 1);
    EXPECT_TRUE(some);
    EXPECT_TRUE(missing);
}

// A vector name list may be a point name list: each point name reads as collection, vector group, vector.
TEST_F(ListReaders, AVectorNameListReferringToAPointNameListResolvesItsNamesAsVectors)
{
    auto* vectors = new VectorContainer;
    vectors->SetName("Devs");
    vectors->AddNamedVector("V1", Vector(), Vector(0, 0, 1));
    document.GetDatabase().GetAt(0)->GetBlobs().Add(vectors);
    NameList& points = AddList(143);
    points.Add<MPPointNameArguement>("Part::Devs::V1");
    points.Add<MPPointNameArguement>("Part::Devs::V7");
    // NameList knows only the mode "Enter", so the list that is to refer to another one is made by
    // MakeArgument.
    MPArguement* names = MakeArgument(371);
    names->SetWrapper(&plan);
    names->SetStep(step);
    step->AddArgument(names);
    names->SetMode(0, 0, "Reference", nullptr);
    // Step 0, argument 3 is the point name list appended just before. The referring list itself is
    // argument 4, which is the index read below.
    ASSERT_TRUE(names->SetReference(0, 3));

    BKWObArray<VectorRef> found;
    bool some = false, missing = false;
    ASSERT_TRUE(step->GetVectorNameList(4, found, some, missing));
    ASSERT_EQ(found.GetSize(), 1u);
    // "Part::Devs::V1" leads to the first vector of Devs. V7 is not there and sets missing without
    // ending the reading.
    EXPECT_EQ(found[0].GetVectorIndex().GetIndex(), 0);
    EXPECT_TRUE(some);
    EXPECT_TRUE(missing);
}

TEST_F(ListReaders, TextListsComeFromEntriesOrFromTextLists)
{
    NameList& texts = AddList(510);
    texts.Add<MPStringArguement>("A");
    texts.Add<MPStringArguement>("B");
    CStringArray lines;
    ASSERT_TRUE(step->GetStringList(3, 510, lines));
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[1], CString("B"));
    EXPECT_FALSE(step->GetStringList(0, 510, lines)); // a plain text is neither
    // The failed call has left the two lines of the earlier reading in place; it neither clears
    // nor extends the array.
    EXPECT_EQ(lines.GetSize(), 2);
}

} // namespace
