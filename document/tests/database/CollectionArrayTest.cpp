// The object database's own services: the default job, adding, removing, duplicating, renaming and
// reordering collections, lookups that throw on bad indices and validity tests that do not.
#include "document/database/CollectionArray.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumRef.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "testsupport/app/TestJob.h"

#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

// A collection and the document own what they hold: a copy would free it twice.
static_assert(!std::is_copy_constructible_v<Collection> && !std::is_copy_assignable_v<Collection>);
static_assert(!std::is_copy_constructible_v<CTDoc> && !std::is_copy_assignable_v<CTDoc>);

namespace
{

// A reference that counts how often the database calls its hook.
class CountingBlobRef : public BlobRef
{
public:
    using BlobRef::BlobRef;
    void OnInvalidReference() override { ++hooks; }
    int hooks = 0;
};

std::vector<std::string> Names(const CollectionArray& database)
{
    std::vector<std::string> names;
    for (unsigned long i = 0; i < database.GetSize(); ++i)
        names.push_back(database.GetAt(i)->GetName().GetString());
    return names;
}

CollectionRef Ref(int index)
{
    return CollectionRef(CollectionIndex(index));
}

// A job with collections A to E; every collection holds a reference to every other one.
class FiveCollections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C", "D", "E"})
            job.AddCollection(name);
    }
    TestJob job;
};

TEST(CollectionArrayDefault, ANewJobHasOneActiveCollectionFiledInTheRootFolder)
{
    CTDoc doc;
    CollectionArray& database = doc.GetDatabase();
    database.CreateDefaultCollection();
    database.CreateDefaultCollection(); // the default job replaces whatever was there
    EXPECT_EQ(Names(database), (std::vector<std::string>{"A"}));
    EXPECT_EQ(database.GetActiveCollection(), database.GetAt(0));
    CollectionRefFolderItem* entry = nullptr;
    EXPECT_TRUE(doc.GetRootFolder().FindCollectionEntry(Ref(0), entry));
}

TEST(CollectionArrayDefault, ReorderedCollectionsKeepTheirFolderEntries)
{
    CTDoc doc;
    CollectionArray& database = doc.GetDatabase();
    database.CreateDefaultCollection();
    database.FindOrCreateCollection("B");
    CollectionFolder& root = doc.GetRootFolder();
    CollectionRefFolderItem* first = nullptr;
    ASSERT_TRUE(root.FindCollectionEntry(Ref(0), first));
    CollectionRefFolderItem* second = nullptr;
    if (!root.FindCollectionEntry(Ref(1), second)) {
        ASSERT_TRUE(root.AddCollectionRef(Ref(1)));
        ASSERT_TRUE(root.FindCollectionEntry(Ref(1), second));
    }

    database.ChangeCollectionOrder(Ref(0), 1);
    ASSERT_EQ(Names(database), (std::vector<std::string>{"B", "A"}));
    // Each entry still files the collection it filed before.
    EXPECT_EQ(first->GetCollectionRef(), Ref(1));
    EXPECT_EQ(second->GetCollectionRef(), Ref(0));
}

TEST_F(FiveCollections, TheLastCollectionIsNeverRemoved)
{
    TestJob single;
    single.AddCollection("Only");
    EXPECT_FALSE(single.database.RemoveCollection(Ref(0)));
    EXPECT_FALSE(job.database.RemoveCollection(Ref(5)));
    EXPECT_FALSE(job.database.RemoveCollection(Ref(-1)));
    EXPECT_EQ(job.database.GetSize(), 5u);

    CString error;
    BKWObArray<CollectionRef> all;
    all.Add(new CollectionRef(Ref(0)));
    EXPECT_FALSE(single.database.DeleteCollections(all, error));
    EXPECT_EQ(error, CString("Cannot delete the last collection.  There must always be at least one collection."));
    EXPECT_EQ(single.database.GetSize(), 1u);

    // The message is given in the operator's language.
    ScratchFolder folder;
    const std::string path = folder / "language.txt";
    ScratchFolder::Write(path, "Cannot delete the last collection.  There must always be at least one collection.\t"
                               "Die letzte Sammlung bleibt.\n");
    ASSERT_TRUE(BKWLang.LoadLanguage(path.c_str()));
    EXPECT_FALSE(single.database.DeleteCollections(all, error));
    BKWLang.Unload();
    EXPECT_EQ(error, CString("Die letzte Sammlung bleibt."));
}

TEST_F(FiveCollections, RemovalRenumbersCollectionsAndKeepsTheActiveOne)
{
    job.database.SetActiveCollection(Ref(3));
    ASSERT_TRUE(job.database.RemoveCollection(Ref(1)));
    EXPECT_EQ(Names(job.database), (std::vector<std::string>{"A", "C", "D", "E"}));
    for (unsigned long i = 0; i < job.database.GetSize(); ++i)
        EXPECT_EQ(job.database.GetAt(i)->GetIndex().GetIndex(), int(i));
    EXPECT_EQ(job.database.GetActiveCollection()->GetName(), CString("D"));

    ASSERT_TRUE(job.database.RemoveCollection(job.database.GetActiveCollectionRef()));
    EXPECT_EQ(job.database.GetActiveCollection()->GetName(), CString("A")) << "collection 0 becomes active";
}

TEST_F(FiveCollections, DeletingSeveralCollectionsAdjustsTheCallersLaterReferences)
{
    BKWObArray<CollectionRef> doomed;
    doomed.Add(new CollectionRef(Ref(1)));
    doomed.Add(new CollectionRef(Ref(3)));
    CString error;
    ASSERT_TRUE(job.database.DeleteCollections(doomed, error));
    EXPECT_EQ(Names(job.database), (std::vector<std::string>{"A", "C", "E"}));
    EXPECT_EQ(doomed[1].GetCollectionIndex().GetIndex(), 2);
    EXPECT_TRUE(error.IsEmpty());
}

TEST_F(FiveCollections, ReorderingMovesOneCollectionAndEveryReferenceFollows)
{
    Collection& c = job[2];
    ReferenceHolder& holder = job.AddObject<ReferenceHolder>(job[0], "Holder");
    holder.objects.Add(new BlobRef(job.AddObject<TestPlane>(c, "Plane").GetRef()));
    job.database.SetActiveCollection(Ref(2));

    job.database.ChangeCollectionOrder(Ref(2), 0);
    EXPECT_EQ(Names(job.database), (std::vector<std::string>{"A", "C", "B", "D", "E"}));
    EXPECT_EQ(job.database.GetAt(1)->GetIndex().GetIndex(), 1);
    EXPECT_EQ(job.database.GetAt(2)->GetIndex().GetIndex(), 2);
    EXPECT_EQ(job.database.GetActiveCollection()->GetName(), CString("C"));
    EXPECT_EQ(job.database.GetBlob(holder.objects[0])->GetName(), CString("Plane"));

    job.database.ChangeCollectionOrder(Ref(1), 1);
    EXPECT_EQ(Names(job.database), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(job.database.GetBlob(holder.objects[0])->GetName(), CString("Plane"));

    for (int order : {2, 3, 7})
        job.database.ChangeCollectionOrder(Ref(2), order);
    job.database.ChangeCollectionOrder(Ref(0), 0);
    job.database.ChangeCollectionOrder(Ref(4), 1);
    EXPECT_EQ(Names(job.database), (std::vector<std::string>{"A", "B", "C", "D", "E"})) << "nothing to do";
}

TEST_F(FiveCollections, RenamingConvertsNamesAndKeepsIndices)
{
    ASSERT_TRUE(job.database.RenameCollection(Ref(1), "Renamed"));
    EXPECT_EQ(job.database.GetAt(1)->GetName(), CString("Renamed"));
    EXPECT_EQ(job.database.GetAt(1)->GetIndex().GetIndex(), 1);
}

TEST_F(FiveCollections, DuplicationCopiesTheObjectsUnderTheirNames)
{
    job.AddGroup(job[0], "Group", 2);
    job.AddGroup(job[0], "Plane");
    job.database.DuplicateCollection(Ref(0));
    ASSERT_EQ(job.database.GetSize(), 6u);
    Collection& copy = job[5];
    EXPECT_EQ(copy.GetName(), CString("A (copy)"));
    ASSERT_EQ(copy.GetBlobs().GetSize(), 2u);
    EXPECT_EQ(copy.GetBlobs().GetAt(BlobIndex(0))->GetName(), CString("Group"));
    EXPECT_EQ(copy.GetBlobs().GetAt(BlobIndex(1))->GetName(), CString("Plane"));
    EXPECT_NE(copy.GetBlobs().GetAt(BlobIndex(0)), job[0].GetBlobs().GetAt(BlobIndex(0)));
    EXPECT_EQ(copy.GetBlobs().GetAt(BlobIndex(1))->GetOwnerList(), &copy.GetBlobs());

    job.database.DuplicateCollection(Ref(0));
    EXPECT_NE(job[6].GetName(), CString("A (copy)")) << "the copy's name is made unique";
}

TEST_F(FiveCollections, LookupsThrowAndValidityTestsCallTheHookOnce)
{
    job.AddObject<TestPlane>(job[1], "Plane");
    EXPECT_THROW(job.database.GetBlob(BlobRef(CollectionIndex(1), BlobIndex(1))), CInvalidArgException);
    EXPECT_THROW(job.database.GetCollection(Ref(5)), CInvalidArgException);
    EXPECT_THROW(job.database.GetRelationship(RelationshipRef(Ref(0), RelationshipIndex(-1))), CInvalidArgException);
    EXPECT_THROW(job.database.GetDatum(DatumRef(Ref(0), DatumIndex(0))), CInvalidArgException);

    struct Case {
        int collection, object;
        bool valid;
        int hooks;
    };
    for (const Case& c : {Case{1, 0, true, 0}, Case{1, 1, false, 1}, Case{-1, 0, false, 0}, Case{9, 0, false, 0}}) {
        CountingBlobRef ref(CollectionIndex(c.collection), BlobIndex(c.object));
        EXPECT_EQ(job.database.IsValidBlobRef(ref), c.valid) << c.collection << ", " << c.object;
        EXPECT_EQ(ref.hooks, c.hooks) << c.collection << ", " << c.object;
    }
    CountingBlobRef plane(CollectionIndex(1), BlobIndex(0));
    EXPECT_FALSE(job.database.IsValidGroupRef(plane)) << "a plane is no point group";
    EXPECT_EQ(plane.hooks, 1);
    CountingBlobRef stale(CollectionIndex(1), BlobIndex(3));
    EXPECT_FALSE(job.database.IsValidGroupRef(stale));
    EXPECT_EQ(stale.hooks, 1) << "the inner test's failure is not hooked twice";

    EXPECT_FALSE(job.database.IsValidRelationshipRef(RelationshipRef(Ref(0), RelationshipIndex(0))));
    job[0].GetRelationships().AddRelationship(new Relationship);
    EXPECT_TRUE(job.database.IsValidRelationshipRef(RelationshipRef(Ref(0), RelationshipIndex(0))));
    EXPECT_FALSE(job.database.IsValidAnnotationRef(AnnotationRef(Ref(0), AnnotationIndex(0))));
}

TEST_F(FiveCollections, AnyReferenceResolvesToItsItem)
{
    Container& group = job.AddGroup(job[2], "Group", 3);
    auto* annotation = new Annotation;
    job[2].GetAnnotations().Add(annotation);
    auto* relationship = new Relationship;
    job[2].GetRelationships().AddRelationship(relationship);

    TargetRef point(group.GetRef(), TargetIndex(2));
    EXPECT_EQ(job.database.GetItem(&point), &group) << "a point reference resolves to its group";
    AnnotationRef annotationRef(Ref(2), AnnotationIndex(0));
    EXPECT_EQ(job.database.GetItem(&annotationRef), annotation);
    RelationshipRef relationshipRef(Ref(2), RelationshipIndex(0));
    EXPECT_EQ(job.database.GetItem(&relationshipRef), relationship);
    CollectionRef collection = Ref(2);
    EXPECT_EQ(job.database.GetItem(&collection), nullptr);
    EXPECT_TRUE(job.database.IsValidTargetRef(point));
    EXPECT_FALSE(job.database.IsValidTargetRef(TargetRef(group.GetRef(), TargetIndex(3))));
}

TEST_F(FiveCollections, SavingAndLoadingKeepsOrderAndActiveCollection)
{
    job.database.SetActiveCollection(Ref(4));
    RecordBytes bytes = StoreRecord([&](CArchive& ar) { job.database.Serialize(ar); });
    CollectionArray loaded;
    Load(bytes, loaded);
    EXPECT_EQ(Names(loaded), Names(job.database));
    EXPECT_EQ(loaded.GetActiveCollection()->GetName(), CString("E"));
}

TEST_F(FiveCollections, ItemsBehindARemovedItemFollowTheirNewPlaces)
{
    Collection& b = job[1];
    job.AddGroup(b, "G0");
    TestPlane& second = job.AddObject<TestPlane>(b, "P1");
    TestPlane& third = job.AddObject<TestPlane>(b, "P2");
    ReferenceHolder& holder = job.AddObject<ReferenceHolder>(job[3], "Holder");
    holder.objects.Add(new BlobRef(third.GetRef()));

    job.database.RemoveBlob(second.GetRef());
    EXPECT_EQ(third.GetIndex().GetIndex(), 1);
    EXPECT_EQ(job.database.GetBlob(holder.objects[0]), &third);

    job.database.RemoveCollection(Ref(0));
    EXPECT_EQ(job.database.GetBlob(holder.objects[0]), &third);
    EXPECT_EQ(holder.GetRef().GetCollectionIndex().GetIndex(), 2);
}

TEST_F(FiveCollections, TheCentroidFrameSitsAtTheMeanOfObjectCentresAndInstrumentPositions)
{
    job.AddGroup(job[0], "Three", 3); // points at x = 1, 2, 3: centre (2, 0, 0)
    job.AddGroup(job[0], "Empty");    // grows no box: contributes the origin
    auto* instrument = new Instrument;
    Transform placement;
    placement.SetTranslation(0, 6, 0);
    instrument->SetPlacement(placement);
    job[0].GetInstruments().Add(instrument);

    Vector centre = job[0].GetCentroidFrame().GetTranslation();
    EXPECT_NEAR(centre.x, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(centre.y, 2.0, 1e-12);
    EXPECT_NEAR(centre.z, 0.0, 1e-12);
}

} // namespace
