// The unique-name rules of the typed lists, as a table: each list kind, the names it holds, the
// name asked for and the name it gives.
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionPictures.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "document/database/items/CollectionVXDocs.h"
#include "objects/Container.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/charts/WiggleOpt.h"
#include "testsupport/app/TestJob.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

namespace
{

// Builds a heap item of any listed type. The constexpr branches compile only the calls that suit
// T, so a type without SetOptions or SetAnnotationName can still be used here.
template <class T> T* Named(const char* name)
{
    auto* item = new T;
    if constexpr (std::is_same_v<T, Wiggle>)
        item->SetOptions(WiggleOptRun());
    if constexpr (std::is_base_of_v<Annotation, T>)
        item->SetAnnotationName(name);
    else
        item->SetName(name);
    // The caller gets a raw pointer, and every use below passes it straight to a list or wrapper.
    return item;
}

// Fills the list of a fresh collection with the names and asks it for a unique name.
template <class Item, class List>
std::function<CString(const std::vector<const char*>&, const char*)> Rule(List& (Collection::*list)() const)
{
    // Only the pointer to the getter is captured. Wrapping the lambda in std::function hides the
    // list's type, which lets lists of different classes share one table column.
    return [list](const std::vector<const char*>& names, const char* wanted) {
        // A new collection for every call keeps the names of one row out of the next.
        Collection collection;
        for (const char* name : names)
            (collection.*list)().Add(Named<Item>(name));
        return (collection.*list)().MakeUniqueName(wanted);
    };
}

// The list text serves only the failure message; makeUnique decides which list is really
// exercised.
struct Case {
    const char* list;
    std::function<CString(const std::vector<const char*>&, const char*)> makeUnique;
    std::vector<const char*> existing;
    const char* wanted;
    const char* expected;
};

TEST(UniqueNames, EachListFollowsItsRule)
{
    // Three rules show up here. The first appends "*" until the name is free, ignoring case: with
    // "chart 1*" taken, "Chart 1" becomes "Chart 1**". Embedded files put the "*" in front, which
    // leaves the extension intact. Pictures count upwards: "Picture 1" tries 2, finds it taken and
    // gives 3, while "Shot" has no number and gets 1. The result keeps the case of the name asked
    // for, as "note*" shows.
    const Case cases[] = {
        {"charts", Rule<Wiggle>(&Collection::GetCharts), {"Chart 1"}, "Chart 1", "Chart 1*"},
        {"charts", Rule<Wiggle>(&Collection::GetCharts), {"Chart 1", "chart 1*"}, "Chart 1", "Chart 1**"},
        {"charts", Rule<Wiggle>(&Collection::GetCharts), {"Chart 1"}, "Chart 2", "Chart 2"},
        {"annotations", Rule<Annotation>(&Collection::GetAnnotations), {"Note"}, "note", "note*"},
        {"dynamic reports", Rule<VXDynamicReport>(&Collection::GetDynamicReports), {"R"}, "R", "R*"},
        {"report documents", Rule<VXReportDoc>(&Collection::GetReports), {"R"}, "R", "R*"},
        {"report items", Rule<VXReport>(&Collection::GetReportTemplates), {"R"}, "R", "R*"},
        {"documents", Rule<VXDoc>(&Collection::GetVXDocs), {"VXDoc 1"}, "VXDoc 1", "VXDoc 1*"},
        {"crib sheets", Rule<CribSheet>(&Collection::GetCribSheets), {"C"}, "C", "C*"},
        {"embedded files", Rule<EmbeddedFile>(&Collection::GetEmbeddedFiles), {"a.txt", "*a.txt"}, "a.txt", "**a.txt"},
        {"pictures", Rule<PictureItem>(&Collection::GetPictures), {"Picture 1", "Picture 2"}, "Picture 1", "Picture 3"},
        {"pictures", Rule<PictureItem>(&Collection::GetPictures), {"Shot"}, "Shot", "Shot1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.makeUnique(c.existing, c.wanted), CString(c.expected)) << c.list << " asked for " << c.wanted;
}

TEST(UniqueNames, ObjectsCollideOnlyWithObjectsOfTheirKind)
{
    // The kind limits which objects count as collisions. The increment flag chooses between
    // counting up and appending "*".
    struct ObjectCase {
        const char* wanted;
        const CRuntimeClass* kind;
        BOOL increment;
        const char* expected;
    };
    TestJob job;
    Collection& collection = job.AddCollection("A");
    // These names block the first candidate of both styles: G2 stops the first increment of G1,
    // and G1* stops the first appended star.
    job.AddGroup(collection, "G1");
    job.AddGroup(collection, "G2");
    job.AddGroup(collection, "G1*");
    job.AddObject<TestPlane>(collection, "P1");
    job.AddObject<TestSlopedPlane>(collection, "Sloped");
    const ObjectCase cases[] = {
        {"G1", RUNTIME_CLASS(Container), TRUE, "G3"},    // G2 is taken too: the second increment
        {"G1", RUNTIME_CLASS(Container), FALSE, "G1**"}, // one "*" at a time while taken
        {"P1", RUNTIME_CLASS(Container), TRUE, "P1"},    // only a plane has the name
        {"P1", RUNTIME_CLASS(TestPlane), TRUE, "P2"},
        {"Sloped", RUNTIME_CLASS(TestPlane), FALSE, "Sloped*"}, // a derived kind collides
        {"G1", RUNTIME_CLASS(TestPlane), FALSE, "G1"},
    };
    for (const ObjectCase& c : cases) {
        // Asking for a name adds no object, so all the cases see the same five names and their
        // order does not matter.
        EXPECT_EQ(collection.GetBlobs().MakeUniqueName(c.wanted, c.kind, c.increment), CString(c.expected))
            << c.wanted << " as " << c.kind->m_lpszClassName;
    }
    // The group shortcut has to agree with the general call for the Container kind in the first
    // two cases.
    EXPECT_EQ(collection.GetBlobs().MakeUniqueGroupName("G1", TRUE), CString("G3"));
    EXPECT_EQ(collection.GetBlobs().MakeUniqueGroupName("G1", FALSE), CString("G1**"));
}

TEST(UniqueNames, RelationshipsIncrementOrAppend)
{
    RelationshipWrapper relationships;
    // One relationship is enough to show both styles, since "Dist2" and "Dist1*" are both free.
    relationships.AddRelationship(Named<Relationship>("Dist1"));
    EXPECT_EQ(relationships.MakeUniqueName("Dist1", true), CString("Dist2"));
    EXPECT_EQ(relationships.MakeUniqueName("Dist1", false), CString("Dist1*"));
    EXPECT_EQ(relationships.MakeUniqueName("Other", true), CString("Other"));
}

TEST(UniqueNames, SearchesFindTheFirstMatchByTheJobsNameRule)
{
    TestJob job;
    Collection& collection = job.AddCollection("A");
    // The plane takes index 0 and the group index 1. Their names differ only in case and outer
    // blanks, which the lookup ignores, so "TWIN" fits both.
    job.AddObject<TestPlane>(collection, "Twin");
    job.AddGroup(collection, " twin ");
    // The start value 7 matches no object here, so a search that reports success without writing
    // its result is noticed.
    BlobIndex found(7);
    EXPECT_TRUE(collection.GetBlobs().FindByName("TWIN", found));
    EXPECT_EQ(found.GetIndex(), 0) << "the lower index wins";
    // The same name now gives index 1, because the plane at index 0 is passed over when only
    // groups are wanted.
    EXPECT_TRUE(collection.GetBlobs().FindGroup("Twin", found));
    EXPECT_EQ(found.GetIndex(), 1);
    BlobIndex untouched(7);
    EXPECT_FALSE(collection.GetBlobs().FindGroup("Nothing", untouched));
    EXPECT_EQ(untouched.GetIndex(), 7) << "no match leaves the output alone";
    // A class matches objects derived from it, so the plane and the group both answer to Blob. It
    // does not work the other way: a plain TestPlane is no TestSlopedPlane.
    EXPECT_TRUE(collection.GetBlobs().HasObjectOfClass(RUNTIME_CLASS(Blob)));
    EXPECT_FALSE(collection.GetBlobs().HasObjectOfClass(RUNTIME_CLASS(TestSlopedPlane)));
}

} // namespace
