/*
 * Runs the name lookups, wildcard and class searches, counts and measurement queries of a job's
 * collection array against one small job with known contents. The fixture builds that job anew for
 * each of its tests, and the helpers turn bare numbers into references, so most expectations
 * compare zero-based positions. Those positions follow from the order in which the setup adds
 * collections and objects, so an insertion in the middle shifts expected values throughout. One
 * test builds a whole document instead, because it checks the folder tree, and the last one
 * scripts the answer to a message box.
 */
#include "document/database/CollectionArray.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/app/TestJob.h"

#include <gtest/gtest.h>

namespace
{
// Both numbers are zero-based positions: Obj(0, 2) is the third object of the first collection.
BlobRef Obj(int collection, int object)
{
    return BlobRef(CollectionIndex(collection), BlobIndex(object));
}

// Positions start at zero while the point names start at 1, so "P12" in "Actual" is Point(0, 1,
// 11).
TargetRef Point(int collection, int group, int target)
{
    return TargetRef(CollectionIndex(collection), BlobIndex(group), TargetIndex(target));
}

// Collections "Alpha", "Beta", "Beta " (the same name to the name comparison) and "Gamma"; Alpha
// holds the groups "Nominal" (N1..N3) and "Actual" (P1..P12) and the planes "Plane" and "Nominal".
class NameServices : public testing::Test
{
protected:
    // The order of the calls fixes the indices used below. Collections: Alpha 0, Beta 1, "beta "
    // 2, Gamma 3. In Alpha: group "Nominal" 0, "Actual" 1, "Plane" 2, the sloped plane 3. In Gamma
    // the plane comes first, so the group "Scan" has index 1.
    void SetUp() override
    {
        Collection& alpha = job.AddCollection("Alpha");
        job.AddGroup(alpha, "Nominal", 3, "N");
        job.AddGroup(alpha, "Actual", 12, "P");
        job.AddObject<TestPlane>(alpha, "Plane");
        // The asterisk is an ordinary character of this stored name. It makes the name one
        // character longer than "Nominal", so the pattern "Nominal?" matches this plane and not
        // the groups.
        job.AddObject<TestSlopedPlane>(alpha, "Nominal*");
        job.AddGroup(job.AddCollection("Beta"), "Nominal", 2, "B");
        // Equal to "Beta" in the name comparison, but left without objects, so the tests can tell
        // which of the two a search reached.
        job.AddCollection("beta ");
        Collection& gamma = job.AddCollection("Gamma");
        job.AddObject<TestPlane>(gamma, "Plane");
        job.AddGroup(gamma, "Scan", 2, "S");
        // The last collection is made active, so a result for a blank name cannot be mistaken for
        // a fallback to index 0.
        job.database.SetActiveCollection(CollectionRef(CollectionIndex(3)));
    }

    TestJob job;
};
} // namespace

TEST_F(NameServices, FindsCollectionsByName)
{
    // Starts unset, so the expectations hold only if the search really writes its result.
    CollectionRef found(CollectionIndex(-1));
    // An empty name and one of blanks alone both stand for the active collection.
    for (const char* blank : {"", "   "}) {
        ASSERT_TRUE(job.database.FindCollection(blank, found));
        EXPECT_EQ(found, CollectionRef(CollectionIndex(3)));
    }
    ASSERT_TRUE(job.database.FindCollection(" BETA", found));
    EXPECT_EQ(found, CollectionRef(CollectionIndex(1))); // the lower of two equal names wins
    // Index 7 does not exist in this job; it shows that a failed search leaves the caller's
    // reference as it was.
    found = CollectionRef(CollectionIndex(7));
    EXPECT_FALSE(job.database.FindCollection("Delta", found));
    EXPECT_EQ(found, CollectionRef(CollectionIndex(7)));
}

// A free name comes back unchanged, and a blank one is replaced by the first free single letter.
// For a taken name the test does not fix the spelling of the result, only that it differs and is
// not in use.
TEST_F(NameServices, MakesCollectionNamesUnique)
{
    EXPECT_EQ(job.database.MakeUniqueCollectionName("Delta"), "Delta");
    EXPECT_EQ(job.database.MakeUniqueCollectionName(""), "A");
    job.AddCollection("A");
    // The lower-case "b" also blocks "B", since names compare without case. With "A" and "b"
    // present, the next free letter is "C".
    job.AddCollection("b");
    EXPECT_EQ(job.database.MakeUniqueCollectionName(" "), "C");
    const CString next = job.database.MakeUniqueCollectionName("Gamma");
    CollectionRef found;
    EXPECT_NE(next, "Gamma");
    EXPECT_FALSE(job.database.FindCollection(next, found));
}

// The new collection gets index 4, the size before the call, and the active collection stays the
// same. A name that already exists, or a blank one, returns an existing collection, so the size
// grows by one only.
TEST_F(NameServices, FindOrCreateAddsANewCollectionAtTheEnd)
{
    const CollectionRef made = job.database.FindOrCreateCollection("Delta");
    EXPECT_EQ(made, CollectionRef(CollectionIndex(4)));
    EXPECT_EQ(job[4].GetName(), "Delta");
    EXPECT_EQ(job.database.GetActiveCollectionRef(), CollectionRef(CollectionIndex(3)));
    EXPECT_EQ(job.database.FindOrCreateCollection("alpha"), CollectionRef(CollectionIndex(0)));
    EXPECT_EQ(job.database.FindOrCreateCollection(""), CollectionRef(CollectionIndex(3)));
    EXPECT_EQ(job.database.GetSize(), 5u);
}

TEST_F(NameServices, FindsGroupsAndPointsByName)
{
    TargetRef point;
    ASSERT_TRUE(job.database.FindTarget("Alpha", "actual", "p12", point));
    EXPECT_EQ(point, Point(0, 1, 11));
    ASSERT_TRUE(job.database.FindTarget("", "Scan", "S2", point)); // the active collection
    EXPECT_EQ(point, Point(3, 1, 1));
    EXPECT_FALSE(job.database.FindTarget("Gamma", "Plane", "S1", point)); // a plane is no point group
    EXPECT_FALSE(job.database.FindTarget("Alpha", "Actual", "P13", point));
    EXPECT_FALSE(job.database.FindTarget("Delta", "Actual", "P1", point));
    // Still the result of the "S2" search: the three failed searches in between did not touch the
    // output.
    EXPECT_EQ(point, Point(3, 1, 1));

    BlobRef group;
    ASSERT_TRUE(job.database.FindGroup("Beta", "NOMINAL", group));
    EXPECT_EQ(group, Obj(1, 0));

    // The reverse direction, from a point object back to its position. A point that belongs to no
    // group of the job is not found.
    TargetRef byObject;
    ASSERT_TRUE(job.database.FindTargetRef(job.database.GetTarget(Point(3, 1, 0)), byObject));
    EXPECT_EQ(byObject, Point(3, 1, 0));
    Target stranger;
    EXPECT_FALSE(job.database.FindTargetRef(&stranger, byObject));
}

// The name comparison and the wildcard rules as the point searches apply them.
TEST_F(NameServices, WildcardAndNameRules)
{
    // One search with its three patterns and the number of points it must find.
    struct Case {
        const char* collection;
        const char* group;
        const char* point;
        int found;
    } cases[] = {
        {"*", "*", "*", 3 + 12 + 2 + 2},
        {"Alpha", "Actual", "P?", 9},     // "?" is exactly one character
        {"Alpha", "Actual", "P1*", 4},    // P1, P10, P11, P12
        {"alpha", "ACTUAL", "p1?", 3},    // case is ignored
        {" Alpha ", "Actual", " P5 ", 1}, // outer blanks are ignored
        {"Alpha", "Actual", "*2", 2},     // P2, P12
        {"Beta", "*", "*", 2},            // "beta " has no groups
        {"*a", "Nominal", "*", 3 + 2},    // every collection ends in "a"; two have a group "Nominal"
        {"G*", "Plane", "*", 0},          // planes are no point groups
        {"*", "*", "Q*", 0},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, because the search appends and an earlier case would
        // otherwise be counted again.
        BKWObArray<TargetRef> found;
        job.database.FindTargetsByWildcard(c.collection, c.group, c.point, found);
        EXPECT_EQ(int(found.GetSize()), c.found) << c.collection << " / " << c.group << " / " << c.point;
    }
}

TEST_F(NameServices, WildcardSearchesAppendToTheList)
{
    BKWObArray<TargetRef> found;
    // An entry that matches nothing in the job marks what was in the list before the search.
    found.Add(new TargetRef(Point(9, 9, 9)));
    // The result is true although no point matches "X*", so with entries already in the list it
    // does not tell whether this search found one. The size has to be compared for that.
    EXPECT_TRUE(job.database.FindTargetsByWildcard("Alpha", "Nominal", "X*", found)); // nothing new
    EXPECT_EQ(found.GetSize(), 1u);
    EXPECT_TRUE(job.database.FindTargetsByWildcard("Alpha", "Nominal", "N2", found));
    ASSERT_EQ(found.GetSize(), 2u);
    EXPECT_EQ(found[1], Point(0, 0, 1));

    BKWObArray<BlobRef> objects;
    // Matches "Plane" in Alpha, then "Plane" in Gamma, so the second entry is Obj(3, 0).
    EXPECT_TRUE(job.database.FindObjectsByWildcard("*", "Plane", RUNTIME_CLASS(TestPlane), objects));
    ASSERT_EQ(objects.GetSize(), 2u);
    EXPECT_EQ(objects[1], Obj(3, 0));
    BKWObArray<BlobRef> none; // "Nominal?" names the sloped plane only, which is no point group
    EXPECT_FALSE(job.database.FindObjectsByWildcard("*", "Nominal?", RUNTIME_CLASS(Container), none));
    // A null class lifts the class filter, so the sloped plane that was rejected as a container is
    // now found.
    EXPECT_TRUE(job.database.FindObjectsByWildcard("*", "Nominal?", nullptr, none));
    EXPECT_EQ(none.GetSize(), 1u);
}

// Unlike the wildcard searches, this one drops the old entry: 19 references remain, not 20. They
// run by collection, then group, then point, so entry 3 is the first point of "Actual", right
// after the three of "Nominal", and entry 18 is the last point in Gamma.
TEST_F(NameServices, GathersEveryPointAfterEmptyingTheList)
{
    BKWObArray<TargetRef> all;
    all.Add(new TargetRef(Point(9, 9, 9)));
    job.database.GetAllTargetRefs(all);
    ASSERT_EQ(all.GetSize(), 3u + 12u + 2u + 2u);
    EXPECT_EQ(all[0], Point(0, 0, 0));
    EXPECT_EQ(all[3], Point(0, 1, 0));
    EXPECT_EQ(all[18], Point(3, 1, 1));
}

TEST_F(NameServices, FindsObjectsByClass)
{
    BKWObArray<BlobRef> found;
    // The class of the object at this position sets the filter, and derived classes count as
    // matches. The search therefore depends on the sample: a plane also finds sloped planes, a
    // sloped plane does not find plain ones.
    EXPECT_TRUE(job.database.FindObjectsOfSameClass(Obj(0, 2), 0, found));
    ASSERT_EQ(found.GetSize(), 3u); // both planes and the sloped plane derived from the class
    EXPECT_EQ(found[0], Obj(0, 2));
    EXPECT_EQ(found[1], Obj(0, 3));
    EXPECT_EQ(found[2], Obj(3, 0));

    BKWObArray<BlobRef> own;
    EXPECT_TRUE(job.database.FindObjectsOfSameClass(Obj(0, 3), 1, own));
    ASSERT_EQ(own.GetSize(), 1u); // a sloped plane finds only sloped planes

    BKWObArray<BlobRef> groups;
    groups.Add(new BlobRef(Obj(9, 9)));
    // The 1 empties the list first: the marker goes and the four point groups of the job remain.
    // The default reference searches all collections.
    EXPECT_TRUE(job.database.FindObjectsOfClass(CollectionRef(), 1, RUNTIME_CLASS(Container), groups));
    EXPECT_EQ(groups.GetSize(), 4u);
    // The 0 appends instead, and the reference limits the search to Gamma, whose one group "Scan"
    // raises the count from 4 to 5.
    EXPECT_TRUE(
        job.database.FindObjectsOfClass(CollectionRef(CollectionIndex(3)), 0, RUNTIME_CLASS(Container), groups));
    EXPECT_EQ(groups.GetSize(), 5u);
    // Without a class the call fails before it empties the list, even though the 1 asks for that;
    // the five entries stay.
    EXPECT_FALSE(job.database.FindObjectsOfClass(CollectionRef(), 1, nullptr, groups));
    EXPECT_EQ(groups.GetSize(), 5u);
}

TEST_F(NameServices, ObjectsByNamesInTheOrderOfTheNames)
{
    const CollectionBlobs& alpha = job.database[0].GetBlobs();
    CStringArray names;
    // "Missing" adds nothing, and the repeated "Plane" adds its reference a second time. With the
    // entry already in the list that gives 1 + 3 = 4.
    for (const char* name : {"Plane", "Missing", "Actual", "Plane"})
        names.Add(name);
    BKWObArray<BlobRef> found;
    found.Add(new BlobRef(Obj(9, 9))); // kept: the list is not emptied
    alpha.CollectRefsByNames(names, found, nullptr);
    ASSERT_EQ(found.GetSize(), 4u);
    EXPECT_EQ(found[1], Obj(0, 2));
    EXPECT_EQ(found[2], Obj(0, 1));
    EXPECT_EQ(found[3], Obj(0, 2));

    BKWObArray<BlobRef> groups;
    alpha.CollectRefsByNames(names, groups, RUNTIME_CLASS(Container));
    ASSERT_EQ(groups.GetSize(), 1u); // only "Actual" is a point group
    EXPECT_EQ(groups[0], Obj(0, 1));

    BKWObArray<BlobRef> none;
    alpha.CollectRefsByNames(CStringArray(), none, nullptr);
    EXPECT_EQ(none.GetSize(), 0u);
}

TEST_F(NameServices, CountsAndMeasurementQueries)
{
    // Four objects in Alpha, one in Beta, none in "beta " and two in Gamma.
    EXPECT_EQ(job.database.CountBlobs(), 4 + 1 + 2);
    EXPECT_EQ(job.database.CountInstruments(), 0u);
    InstrumentRef first;
    EXPECT_FALSE(job.database.GetFirstInstrument(first));

    auto* instrument = new Instrument;
    // The instrument goes into the third collection, so the search for the first one has to pass
    // two collections that have none.
    job[2].GetInstruments().Add(instrument);
    // Measurements 0 and 1 are active, 2 and 3 are not. The last active one is thus neither the
    // first nor the last of the list.
    for (bool active : {true, true, false, false}) {
        auto* measurement = new Measurement;
        measurement->SetActive(active);
        instrument->GetMeasurements().Add(measurement);
    }
    ASSERT_TRUE(job.database.GetFirstInstrument(first));
    EXPECT_EQ(first, InstrumentRef(CollectionRef(CollectionIndex(2)), InstrumentIndex(0)));
    EXPECT_EQ(job.database.CountInstruments(), 1u);

    Target& point = *job.database.GetTarget(Point(0, 0, 0));
    MeasurementRef last;
    // A point without measurements has no last active one, although the instrument already holds
    // four.
    EXPECT_FALSE(job.database.GetLastActiveMeasurement(Point(0, 0, 0), last));
    // Links the point to all four measurements. The query has to pass over 3 and 2 and arrive at
    // 1.
    for (int i = 0; i < 4; ++i)
        point.GetMeasurementList().Add(new MeasurementRef(first, MeasurementIndex(i)));
    ASSERT_TRUE(job.database.GetLastActiveMeasurement(Point(0, 0, 0), last));
    EXPECT_EQ(last, MeasurementRef(first, MeasurementIndex(1)));
    int active = -1, total = -1;
    EXPECT_TRUE(job.database.CountActiveMeasurements(&point, active, total));
    EXPECT_EQ(active, 2);
    EXPECT_EQ(total, 4);
}

TEST_F(NameServices, AuxiliaryDataByName)
{
    Target& point = *job.database.GetTarget(Point(0, 0, 0));
    for (const char* name : {"Temp", "Gap", "temp "}) {
        auto* reading = new AuxiliaryShotData;
        reading->m_name = name;
        // The value is the position in the list, read before the reading is added: "Temp" gets 0,
        // "Gap" 1 and "temp " 2. It later shows which of the two equal names was found.
        reading->m_value = point.GetAuxiliaryData().GetSize();
        point.GetAuxiliaryData().Add(reading);
    }
    BKWObArray<TargetRef> points;
    points.Add(new TargetRef(Point(0, 0, 0)));
    points.Add(new TargetRef(Point(0, 0, 1)));
    CStringArray names;
    // Already present before the call and equal to "Gap" without case, so only "Temp" is added.
    // "temp " counts as the same name, and the second point has no readings to contribute.
    names.Add("gap");
    EXPECT_TRUE(job.database.CollectAuxDataNames(points, names));
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[1], "Temp");

    AuxiliaryShotData found;
    ASSERT_TRUE(job.database.GetTargetAuxData("TEMP", Point(0, 0, 0), found));
    EXPECT_EQ(found.m_value, 0.0); // the first of the two
    EXPECT_FALSE(job.database.GetTargetAuxData("Temp", Point(0, 0, 1), found));
}

// Uses a whole document because the folder tree belongs to it. The count is compared with the one
// before the call, so the test does not depend on how many collections a new document has.
TEST(NameServicesWithADocument, ANewCollectionIsFiledInTheRootFolder)
{
    CTDoc doc;
    CollectionArray& database = doc.GetDatabase();
    const unsigned long before = database.GetSize();
    const CollectionRef made = database.FindOrCreateCollection("Delta");
    EXPECT_EQ(database.GetSize(), before + 1);
    CollectionRefFolderItem* entry = nullptr;
    EXPECT_TRUE(doc.GetRootFolder().FindCollectionEntry(made, entry));
}

TEST_F(NameServices, ACompositeReportWithoutItemsIsRefused)
{
    job.database.SetAllInCompositeReport(false);
    EXPECT_EQ(job[0].GetBlobs().GetSize(), 4u); // the lent items were not deleted

    // The host must exist before the report is generated, since it answers the message box.
    // Exactly one recorded text shows that the refusal was reported once.
    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDOK, "No items to report");
    job.database.GenerateCompositeReport();
    EXPECT_EQ(host.MessageTexts().size(), 1u);
}
