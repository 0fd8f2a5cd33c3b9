// The object database in the job file: collections with their typed lists, stored with the
// collection's version and read back with every owner and index set again.
#include <type_traits>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/database/items/CollectionPictures.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/measuring/CollectionInstruments.h"
#include "objects/Container.h"
#include "objects/OneD.h"
#include "plans/EmbeddedMP.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/charts/WiggleOpt.h"

#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

// Checks the stored form of the object database in both directions: whole jobs are written and
// read back, and records built byte by byte are compared with what a collection writes or fed to
// its reader. Named makes the items and BuildJob spreads them over three collections, so that
// every kind of list it fills has something to lose. StoreDatabase turns a database into bytes
// that can be compared, cut short or loaded into another one. The remaining tests cover older and
// newer versions, malformed counts and entries, a record without collections and the compressed
// content of embedded files.
template <class T> T* Named(const char* name)
{
    auto* item = new T;
    // A compile-time branch is needed here: with a plain if, the options call would have to
    // compile for every item class.
    if constexpr (std::is_same_v<T, Wiggle>)
        item->SetOptions(WiggleOptIndivXMovingR());
    // Annotations are named through a method of their own; the branch not taken is never compiled
    // for the given class.
    if constexpr (std::is_base_of_v<Annotation, T>)
        item->SetAnnotationName(name);
    else
        item->SetName(name);
    return item;
}

// A job of three collections whose lists hold one or two items each; the second is active.
void BuildJob(CollectionArray& database)
{
    const char* names[] = {"A", "B", "C"};
    for (const char* name : names) {
        auto* collection = new Collection;
        collection->SetName(name);
        database.AddCollection(collection);
    }
    // The references are taken after all three collections have been added, so no later addition
    // can move the entries about.
    Collection& a = *database.GetAt(0);
    a.GetBlobs().Add(Named<Container>("Group 1"));
    // A plain Blob follows a Container in the same list, so reading has to restore each entry's
    // own class and not one class for the whole list.
    a.GetBlobs().Add(Named<Blob>("Thing"));
    a.GetCharts().Add(Named<Wiggle>("Chart 1"));
    a.GetVXDocs().Add(Named<VXDoc>("Doc"));
    a.GetEmbeddedMPs().Add(Named<EmbeddedMP>("plan.mp"));
    EmbeddedFile* drawing = Named<EmbeddedFile>("drawing.pdf");
    // The content is 3000 equal bytes, so the comparison after loading covers both its length and
    // its values.
    drawing->SetContent(std::vector<BYTE>(3000, 0x5A));
    a.GetEmbeddedFiles().Add(drawing);
    a.GetReportTemplates().Add(Named<VXReport>("Report"));
    a.GetCribSheets().Add(Named<CribSheet>("Crib"));
    a.GetReports().Add(Named<VXReportDoc>("Grid"));
    a.GetAnnotations().Add(Named<Annotation>("Note"));
    a.GetFeatureChecks().Add(Named<FeatureCheckBase>("Check"));
    a.GetDatums().Add(Named<DatumBase>("Datum A"));
    a.GetPictures().Add(Named<PictureItem>("Photo"));
    a.GetDynamicReports().Add(Named<VXDynamicReport>("Layout"));
    a.GetRelationships().AddRelationship(Named<Relationship>("Distance"));
    a.GetOneDs().Add(Named<OneD>("Series"));
    a.GetCallouts().Add(Named<CalloutPageView>("Page"));
    a.GetNoteLines().Add("first note");
    // Only this collection is collapsed, so the loaded job has to show both states of the flag.
    a.SetExpanded(false);

    Collection& c = *database.GetAt(2);
    // The archive has already written the class Container for the first collection, so these
    // entries test the reference back to a known class.
    c.GetBlobs().Add(Named<Container>("Group 2"));
    c.GetBlobs().Add(Named<Container>("Group 3"));
    c.GetAnnotations().Add(Named<Annotation>("Note 2"));
    c.GetAnnotations().Add(Named<Annotation>("Note 3"));
    // The middle collection is made active, because index 1 can be mistaken neither for a default
    // of 0 nor for the last entry.
    database.SetActiveCollection(database.GetAt(1)->GetRef());
}

RecordBytes StoreDatabase(CollectionArray& database)
{
    return StoreRecord([&](CArchive& ar) { database.Serialize(ar); });
}

TEST(DatabaseStorage, AJobReadsBackWithEveryItemInItsPlace)
{
    CollectionArray original;
    BuildJob(original);
    RecordBytes bytes = StoreDatabase(original);

    CollectionArray loaded;
    Load(bytes, loaded);
    // The count is asserted because the checks below take collections by index and dereference
    // them.
    ASSERT_EQ(loaded.GetSize(), 3u);
    EXPECT_EQ(loaded.GetActiveCollectionRef().GetCollectionIndex().GetIndex(), 1);
    for (unsigned long i = 0; i < loaded.GetSize(); ++i) {
        // The owner must be the loaded database itself, since the pointer held by the original
        // would belong to another object.
        EXPECT_EQ(loaded.GetAt(i)->GetCollectionArray(), &loaded);
        EXPECT_EQ(loaded.GetAt(i)->GetIndex().GetIndex(), int(i));
    }

    Collection& a = *loaded.GetAt(0);
    EXPECT_EQ(a.GetName(), CString("A"));
    ASSERT_EQ(a.GetBlobs().GetSize(), 2u);
    // The two entries differ in class: the first must come back as a Container and the second as
    // something that is not one.
    EXPECT_TRUE(a.GetBlobs().GetAt(BlobIndex(0))->IsKindOf(RUNTIME_CLASS(Container)));
    EXPECT_FALSE(a.GetBlobs().GetAt(BlobIndex(1))->IsKindOf(RUNTIME_CLASS(Container)));
    EXPECT_EQ(a.GetBlobs().GetAt(BlobIndex(1))->GetName(), CString("Thing"));
    // The owner list and the index are checked on the second entry, where an index left at 0 would
    // show.
    EXPECT_EQ(a.GetBlobs().GetAt(BlobIndex(1))->GetOwnerList(), &a.GetBlobs());
    EXPECT_EQ(a.GetBlobs().GetAt(BlobIndex(1))->GetIndex().GetIndex(), 1);
    EXPECT_EQ(a.GetCharts().GetAt(ChartIndex(0))->GetName(), CString("Chart 1"));
    EXPECT_EQ(a.GetVXDocs().GetAt(VXDocIndex(0))->GetName(), CString("Doc"));
    EXPECT_TRUE(a.GetEmbeddedMPs().GetAt(EmbeddedFileIndex(0))->IsKindOf(RUNTIME_CLASS(EmbeddedMP)));
    EXPECT_EQ(a.GetEmbeddedFiles().GetAt(EmbeddedFileIndex(0))->GetName(), CString("drawing.pdf"));
    EXPECT_EQ(a.GetEmbeddedFiles().GetAt(EmbeddedFileIndex(0))->GetContent(), std::vector<BYTE>(3000, 0x5A));
    EXPECT_EQ(a.GetReportTemplates().GetAt(ReportIndex(0))->GetName(), CString("Report"));
    EXPECT_EQ(a.GetCribSheets().GetAt(CribSheetIndex(0))->GetName(), CString("Crib"));
    EXPECT_EQ(a.GetReports().GetAt(VXReportDocIndex(0))->GetName(), CString("Grid"));
    EXPECT_EQ(a.GetAnnotations().GetAt(AnnotationIndex(0))->GetAnnotationName(), CString("Note"));
    EXPECT_EQ(a.GetFeatureChecks().GetAt(FeatureCheckIndex(0))->GetName(), CString("Check"));
    EXPECT_EQ(a.GetDatums().GetAt(DatumIndex(0))->GetName(), CString("Datum A"));
    EXPECT_EQ(a.GetPictures().GetAt(PictureIndex(0))->GetName(), CString("Photo"));
    EXPECT_EQ(a.GetDynamicReports().GetAt(VXDynamicReportIndex(0))->GetName(), CString("Layout"));
    EXPECT_EQ(a.GetRelationships().GetAt(0)->GetName(), CString("Distance"));
    EXPECT_EQ(a.GetRelationships().GetAt(0)->GetWrapper(), &a.GetRelationships());
    EXPECT_EQ(a.GetOneDs().GetAt(0)->GetName(), CString("Series"));
    EXPECT_EQ(a.GetCallouts().GetAt(CalloutViewIndex(0))->GetName(), CString("Page"));
    ASSERT_EQ(a.GetNoteLines().GetSize(), 1);
    EXPECT_EQ(a.GetNoteLines()[0], CString("first note"));
    EXPECT_FALSE(a.IsExpanded());
    // Nothing in the job sets this flag for the second collection, so it comes back with the
    // expanded state of a new collection.
    EXPECT_TRUE(loaded.GetAt(1)->IsExpanded());

    Collection& c = *loaded.GetAt(2);
    ASSERT_EQ(c.GetAnnotations().GetSize(), 2u);
    EXPECT_EQ(c.GetAnnotations().GetAt(AnnotationIndex(1))->GetIndex().GetIndex(), 1);
    EXPECT_EQ(c.GetAnnotations().GetAt(AnnotationIndex(1))->GetCollectionAnnotations(), &c.GetAnnotations());

    // Comparing a second storing with the first also catches a field that is lost in loading but
    // that no check above looks at.
    EXPECT_EQ(StoreDatabase(loaded), bytes) << "storing the loaded job gives the same bytes";
}

TEST(DatabaseStorage, ACollectionRecordHoldsItsListsInTheOrderOfItsVersion)
{
    Collection collection;
    collection.SetName("A");
    collection.GetNoteLines().Add("n");
    collection.GetOneDs().Add(Named<OneD>("D"));
    // An empty list takes three bytes, a version byte of 0 and a count word of 0.
    auto emptyList = [](Golden& g) { g.Byte(0).Word(0); };
    Golden expected;
    // The record starts with the collection's version, 12, followed by its name.
    expected.Byte(12).String("A");
    emptyList(expected);                           // charts
    emptyList(expected);                           // documents
    emptyList(expected);                           // embedded plans,
    // The embedded plans take four bytes when empty, the usual three and this one; leaving it out
    // would shift everything after it.
    expected.Byte(0);                              // with their second version byte
    emptyList(expected);                           // embedded files
    expected.Byte(1);                              // expanded
    for (int list = 0; list < 8; ++list)           // report items, crib sheets, report documents, annotations,
        emptyList(expected);                       // feature checks, datums, pictures, dynamic reports
    // The notes have no version byte: the count word comes directly and the texts follow.
    expected.Word(1).String("n");                  // notes
    emptyList(expected);                           // instruments
    emptyList(expected);                           // relationships
    emptyList(expected);                           // objects
    // This list has no version byte either, so 1 is its count. Then 0xFFFF announces a class not
    // yet seen in the archive, 0 is its schema and 4 the length of the name "OneD", whose letters
    // follow without a terminator.
    expected.Word(1).Word(0xFFFF).Word(0).Word(4); // 1-D data: one object with its class tag
    for (char c : std::string("OneD"))
        expected.Byte(BYTE(c));
    expected.Byte(0).String("D").Word(0).Word(0);
    emptyList(expected); // callout views

    RecordBytes bytes = Store(collection);
    EXPECT_EQ(bytes, expected.bytes());
    // The record is also cut after each possible length, and every shortened copy must fail to
    // load instead of giving a half-filled collection.
    EXPECT_TRUE(EveryPrefixThrows<Collection>(bytes));
}

TEST(DatabaseStorage, AnOlderCollectionLeavesTheListsItDidNotHaveEmpty)
{
    auto emptyList = [](Golden& g) { g.Byte(0).Word(0); };
    Golden version4;
    // The version byte decides which lists the reader expects, so the record below has to hold
    // exactly those of version 4.
    version4.Byte(4).String("Old");
    emptyList(version4); // charts
    emptyList(version4); // documents
    emptyList(version4); // embedded plans
    version4.Byte(0);
    // The list starts with its version 0 and a count of 1; after the new class mark and the schema
    // comes 12, the number of letters in "EmbeddedFile".
    version4.Byte(0).Word(1).Word(0xFFFF).Word(0).Word(12); // embedded files: one
    for (char c : std::string("EmbeddedFile"))
        version4.Byte(BYTE(c));
    version4.Byte(1).String("f.txt").Word(0).Dword(0); // the file's record: version, name, notes, content
    // The notes follow the embedded files directly: this version has neither the expanded flag nor
    // the eight lists that stand between them in a version 12 record.
    version4.Word(0);                                  // notes
    for (int list = 0; list < 3; ++list)               // instruments, relationships, objects
        emptyList(version4);
    // The 1-D data has no version byte, so its empty form is a single word, unlike the callout
    // views after it, which take the usual three bytes.
    version4.Word(0); // 1-D data
    emptyList(version4);

    Collection collection;
    Load(version4, collection);
    EXPECT_EQ(collection.GetName(), CString("Old"));
    EXPECT_EQ(collection.GetEmbeddedFiles().GetAt(EmbeddedFileIndex(0))->GetName(), CString("f.txt"));
    EXPECT_TRUE(collection.IsExpanded()) << "the expanded flag is stored from version 5 on";
    EXPECT_EQ(collection.GetAnnotations().GetSize(), 0u);

    RecordBytes newer = Store(collection);
    // The first byte of a collection record is its version, so this changes the announced version
    // and leaves the contents as version 12 wrote them.
    newer[0] = 13;
    Collection future;
    Load(newer, future);
    EXPECT_EQ(future.GetName(), CString("Old")) << "a version above 12 reads as 12";
}

TEST(DatabaseStorage, HostileCountsAndEntriesAreRefused)
{
    // Each call reads into a new collection, so an aborted read leaves nothing behind for the next
    // case.
    auto readCollection = [](const RecordBytes& bytes) {
        Collection collection;
        LoadRecord(bytes, [&](CArchive& ar) { collection.Serialize(ar); });
    };
    // A chart list that announces a huge number of charts.
    RecordBytes huge = Golden().Byte(12).String("A").Byte(0).Word(0xFFFF).Dword(0x7FFFFFFF);
    // A count word of 0xFFFF means that the real count follows as a double word, here 0x7FFFFFFF
    // or 2147483647. The record ends right there, so the announced charts cannot be read.
    EXPECT_THROW(readCollection(huge), CArchiveException);
    // A chart list with a null entry.
    RecordBytes null = Golden().Byte(12).String("A").Byte(0).Word(1).Word(0);
    // The count is 1 and the object tag after it is 0, which an archive uses for a null pointer.
    // The list must refuse it, because its users expect every entry to be an object.
    EXPECT_THROW(readCollection(null), CArchiveException);
    // An object list entry of a class that is not an object.
    CollectionBlobs blobs;
    // The entry has the same bytes as the 1-D object in the record test above, so it is well
    // formed and only its class makes it unfit for this list.
    RecordBytes wrongClass = Golden()
                                 .Byte(0)
                                 .Word(1)
                                 .Word(0xFFFF)
                                 .Word(0)
                                 .Word(4)
                                 .Byte('O')
                                 .Byte('n')
                                 .Byte('e')
                                 .Byte('D')
                                 .Byte(0)
                                 .String("D")
                                 .Word(0)
                                 .Word(0);
    EXPECT_THROW(LoadRecord(wrongClass, [&](CArchive& ar) { blobs.Serialize(ar); }), CArchiveException);
    // The refused entry must not stay in the list either.
    EXPECT_EQ(blobs.GetSize(), 0u);

    CollectionArray original;
    BuildJob(original);
    // Three collections have the indexes 0 to 2, so 3 is the first one out of range, and loading
    // has to refuse it.
    original.SetActiveCollection(CollectionRef(CollectionIndex(3)));
    CollectionArray badActive;
    EXPECT_THROW(LoadRecord(StoreDatabase(original), [&](CArchive& ar) { badActive.Serialize(ar); }),
                 CArchiveException);
    // The active index is valid again, so a shortened record can fail only because bytes are
    // missing.
    original.SetActiveCollection(CollectionRef(CollectionIndex(2)));
    EXPECT_TRUE(EveryPrefixThrows(StoreDatabase(original), [](CArchive& ar) {
        // Every shortened record gets a database of its own, so no attempt starts from the remains
        // of another.
        CollectionArray database;
        database.Serialize(ar);
    }));
}

// A record of no collections (no program writes one) reads as a new job's database: the commands
// that add to the active collection find it.
TEST(DatabaseStorage, ARecordWithoutCollectionsReadsWithANewJobsCollection)
{
    CollectionArray empty;
    CollectionArray loaded;
    // The target is filled beforehand, so loading has to replace its three collections and not
    // merely add to an empty database.
    BuildJob(loaded);
    LoadRecord(StoreDatabase(empty), [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 1u);
    // The pointer is asserted because the checks below dereference it.
    ASSERT_NE(loaded.GetActiveCollection(), nullptr);
    EXPECT_EQ(loaded.GetActiveCollection()->GetName(), "A");
    // The job built above also starts with a collection named "A", but that one holds two objects;
    // the count of 0 tells the new collection from a leftover.
    EXPECT_EQ(loaded.GetActiveCollection()->GetBlobs().GetSize(), 0u);
}

TEST(DatabaseStorage, AnEmbeddedFileKeepsItsBytesCompressed)
{
    EmbeddedFile file;
    file.SetName("zeros.bin");
    file.SetContent(std::vector<BYTE>(100000, 0));
    RecordBytes bytes = Store(file);
    // The content alone is 100000 bytes, so a record below 2000 bytes is possible only if it is
    // stored compressed.
    EXPECT_LT(bytes.size(), 2000u);
    EmbeddedFile loaded;
    Load(bytes, loaded);
    EXPECT_EQ(loaded.GetContent(), std::vector<BYTE>(100000, 0));

    EmbeddedFile damaged;
    // The record gives the version, the name, no notes and a content length of 4, then four bytes
    // that are no valid compressed data.
    Load(Golden().Byte(1).String("x").Word(0).Dword(4).Dword(0xDEADBEEF), damaged);
    // Loading the record succeeds and the error appears only here, so the content is unpacked when
    // it is asked for and callers of GetContent must expect an exception.
    EXPECT_THROW(damaged.GetContent(), CException);
}

TEST(DatabaseStorage, ListVersionBytesAreNotTested)
{
    CollectionCharts charts;
    // The lists above are stored with a version byte of 0; a 7 in its place must still load, with
    // the count word after it read as usual.
    Load(Golden().Byte(7).Word(0), charts);
    EXPECT_EQ(charts.GetSize(), 0u);
}

} // namespace
