// The typed item lists of a collection: adding gives an item its place, deletion and exchange
// renumber, and the object list also sets layers and the job's modified flag.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumRef.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotateText.h"
#include "reports/charts/WiggleOpt.h"
#include "testsupport/app/TestJob.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace
{

// A Wiggle gets its options before its name. The compile-time test keeps that call out of the
// other item types, which need not have SetOptions. The caller hands the new item to a list.
template <class T> T* Named(const char* name)
{
    auto* item = new T;
    if constexpr (std::is_same_v<T, Wiggle>)
        item->SetOptions(WiggleOptRun());
    item->SetName(name);
    return item;
}

// A check that refers to datums and keeps its references as checks do.
class DatumUser : public FeatureCheckBase
{
public:
    // Exchanges the two datums in both directions. The second test must be an else: a reference
    // just changed from a to b would otherwise be changed straight back.
    void ReplaceDatum(const DatumRef& a, const DatumRef& b) override
    {
        if (uses == a)
            uses = b;
        else if (uses == b)
            uses = a;
    }
    DatumRef uses;
};

TEST(ItemLists, DeletionRenumbersTheItemsBehind)
{
    Collection collection;
    for (const char* name : {"Chart 1", "Chart 2", "Chart 3"})
        collection.GetCharts().Add(Named<Wiggle>(name));
    // "Chart 2" moves from 1 to 0 and "Chart 3" from 2 to 1. Both keep the same list as their
    // owner.
    collection.GetCharts().DeleteAt(ChartIndex(0));
    ASSERT_EQ(collection.GetCharts().GetSize(), 2u);
    for (int i = 0; i < 2; ++i) {
        Wiggle* chart = collection.GetCharts().GetAt(ChartIndex(i));
        EXPECT_EQ(chart->GetIndex().GetIndex(), i);
        EXPECT_EQ(chart->GetOwner(), &collection.GetCharts());
    }
    // Index 2 was valid until the deletion and is now one past the end. An index out of range
    // throws, both here and for a negative one.
    EXPECT_THROW(collection.GetCharts().DeleteAt(ChartIndex(2)), CInvalidArgException);
    EXPECT_THROW(collection.GetCharts().GetAt(ChartIndex(-1)), CInvalidArgException);
}

TEST(ItemLists, AnExchangeGivesBothItemsTheirNewIndices)
{
    Collection collection;
    for (const char* name : {"a", "b", "c"})
        collection.GetEmbeddedFiles().Add(Named<EmbeddedFile>(name));
    CollectionEmbeddedFiles& files = collection.GetEmbeddedFiles();
    // With three items, index 3 is just past the end. Swap answers false for it, where DeleteAt
    // and GetAt of the chart list throw.
    EXPECT_FALSE(files.Swap(EmbeddedFileIndex(0), EmbeddedFileIndex(3)));
    EXPECT_EQ(files.GetAt(EmbeddedFileIndex(0))->GetName(), CString("a")) << "a refused exchange changes nothing";
    // "a" and "c" change places, and the indices stored in the items must follow their new
    // positions.
    ASSERT_TRUE(files.Swap(EmbeddedFileIndex(0), EmbeddedFileIndex(2)));
    EXPECT_EQ(files.GetAt(EmbeddedFileIndex(0))->GetName(), CString("c"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(files.GetAt(EmbeddedFileIndex(i))->GetIndex().GetIndex(), i);
}

TEST(ItemLists, ADatumExchangeKeepsEveryCheckOnItsDatum)
{
    TestJob job;
    Collection& a = job.AddCollection("A");
    Collection& b = job.AddCollection("B");
    a.GetDatums().Add(Named<DatumBase>("A"));
    a.GetDatums().Add(Named<DatumBase>("B"));
    // This check sits beside the datums it refers to, and the next one is in another collection.
    // Both must follow the exchange.
    auto* first = new DatumUser;
    first->uses = DatumRef(a.GetRef(), DatumIndex(0));
    a.GetFeatureChecks().Add(first);
    auto* elsewhere = new DatumUser;
    elsewhere->uses = DatumRef(a.GetRef(), DatumIndex(1));
    b.GetFeatureChecks().Add(elsewhere);

    // Datum "A" moves to 1 and "B" to 0. The first reference changes from 0 to 1 and the other
    // from 1 to 0, so each still leads to the datum it had before.
    ASSERT_TRUE(a.GetDatums().Swap(DatumIndex(0), DatumIndex(1)));
    EXPECT_EQ(job.database.GetDatum(first->uses)->GetName(), CString("A"));
    EXPECT_EQ(job.database.GetDatum(elsewhere->uses)->GetName(), CString("B"));

    // The first check's reference is at 1 after the exchange above. If a refused exchange reached
    // the checks, this reference could change although no datum had moved.
    EXPECT_FALSE(a.GetDatums().Swap(DatumIndex(0), DatumIndex(-1)));
    EXPECT_EQ(first->uses.GetDatumIndex().GetIndex(), 1) << "a refused exchange is not broadcast";
}

TEST(ItemLists, ObjectsGoOnLayerZeroAndMarkTheJobModifiedUnlessTheyAreTheWorldFrame)
{
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    // Cleared once the collection exists, so the flag reflects only the objects added below.
    doc.SetModifiedFlag(FALSE);

    // This is a plane, not a frame, and its name has blanks and small letters. It still counts as
    // the world frame, so the name decides and is compared loosely.
    auto* world = Named<TestPlane>(" world ");
    collection.GetBlobs().Add(world);
    EXPECT_FALSE(doc.IsModified()) << "adding the world frame leaves the job without changes";

    auto* plane = Named<TestPlane>("Plane");
    // The plane comes with layers 3 and 5. Adding it to the list replaces both with layer 0 alone.
    plane->GetLayerData().AddLayer(3, true);
    plane->GetLayerData().AddLayer(5, false);
    // The world object holds position 0, so the plane gets 1, both as the returned index and in
    // the object itself.
    BlobIndex index = collection.GetBlobs().Add(plane);
    EXPECT_EQ(index.GetIndex(), 1);
    EXPECT_EQ(plane->GetIndex().GetIndex(), 1);
    EXPECT_EQ(plane->GetOwnerList(), &collection.GetBlobs());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(plane->GetLayerData().GetLayerIds().GetSize(), 1);
    EXPECT_EQ(plane->GetLayerData().GetLayerIds()[0], 0u);
}

} // namespace

// A report item whose output goes to a document finds it by name, or makes it with exactly that name.
TEST(ItemLists, FindOrCreateMakesOneReportOfTheNameAndFindsItAfterwards)
{
    Collection collection;
    // This report takes index 0, so a newly made "Results" must land at 1.
    collection.GetDynamicReports().Add(Named<VXDynamicReport>("Summary"));
    VXDynamicReportIndex first, again, existing;
    collection.GetDynamicReports().FindOrCreate("Results", first);
    // The second request finds the report made by the first. Three requests therefore leave two
    // reports and not four.
    collection.GetDynamicReports().FindOrCreate("Results", again);
    collection.GetDynamicReports().FindOrCreate("Summary", existing);
    ASSERT_EQ(collection.GetDynamicReports().GetSize(), 2u);
    EXPECT_EQ(first.GetIndex(), 1);
    EXPECT_EQ(again.GetIndex(), 1);
    EXPECT_EQ(existing.GetIndex(), 0);
    EXPECT_EQ(collection.GetDynamicReports().GetAt(first)->GetName(), "Results");
}

TEST(ItemLists, ADatumAnnotationIsFoundByItsLabelAndOtherAnnotationsAreSkipped)
{
    Collection collection;
    CollectionAnnotations& annotations = collection.GetAnnotations();
    // A text annotation at index 0 is also called "B", but it is of another kind and must not
    // answer a search for a datum label.
    auto* text = new AnnotateText;
    text->SetAnnotationName("B");
    annotations.Add(text);
    // The labels land at 1, 2 and 3. "b" equals "B" when case is ignored, so the search has to
    // stop at the earlier one.
    for (const char* label : {"A", "B", "b"}) {
        auto* datum = new AnnotateDatum;
        datum->m_upperText = label;
        annotations.Add(datum);
    }
    struct Case {
        const char* label;
        int found; // -1: not found
    } cases[] = {{"A", 1}, {"a", 1}, {" B ", 2}, {"C", -1}};
    for (const Case& c : cases) {
        // " B " passes over the text at 0 and gives 2, the first datum that fits. For "C" the
        // starting value 7 must remain.
        AnnotationIndex found(7);
        EXPECT_EQ(annotations.FindDatumAnnotation(c.label, found), c.found >= 0) << c.label;
        EXPECT_EQ(found.GetIndex(), c.found >= 0 ? c.found : 7) << c.label;
    }
}
