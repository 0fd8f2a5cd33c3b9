/*
 * Checks how a job finds points, objects, point groups, feature checks, datums and instruments,
 * mostly by name. The shared fixture builds two collections whose names clash on purpose across
 * kinds and collections, so a lookup that takes the wrong match returns a different reference.
 * Results are references made of positions, so the order in which the fixture adds things fixes
 * the expected values. Many tests fill the output with a value that fits nothing in the job and
 * expect a failed lookup to leave it alone. Further tests cover highlighting, creating a group on
 * demand, point weather and the redraw after an instrument disconnects.
 */
#include "document/CTDoc.h"

#include "document/database/BlobRef.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeatureCheckRef.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "olmarek/Vector.h"
#include "olmarek/WeatherMan.h"
#include "testsupport/app/TestJob.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// References go by position, counted from 0: Obj(0, 2) is the third object of the first
// collection.
BlobRef Obj(int collection, int object)
{
    return BlobRef(CollectionIndex(collection), BlobIndex(object));
}

// Adds the position of the point within its group: Point(0, 0, 1) is N2 in the fixture's job.
TargetRef Point(int collection, int group, int target)
{
    return TargetRef(CollectionIndex(collection), BlobIndex(group), TargetIndex(target));
}

// A measurement that carries a temperature reading, or none.
class WeatherShot : public Measurement
{
public:
    // Zero stands for no reading, so this helper cannot make a measurement of 0 degrees
    // Fahrenheit.
    WeatherShot(bool active, double fahrenheit = 0)
    {
        SetActive(active);
        if (fahrenheit != 0)
            m_weather.SetTemperature(fahrenheit);
    }
};

// "Alpha": group "Nominal" (N1..N3), plane "Datum", empty group "Datum", a second group "Nominal"
// (X1). "Beta", the active collection: group "Scan" (S1, S2), plane "Plane".
class FindByName : public testing::Test
{
protected:
    // The order of these calls sets the positions used throughout. In Alpha, collection 0, the
    // first "Nominal" is 0, the plane "Datum" 1, the group "Datum" 2 and the second "Nominal" 3.
    // In Beta, collection 1, "Scan" is 0 and "Plane" 1. Inserting anything in between would shift
    // the expected references.
    void SetUp() override
    {
        Collection& alpha = AddCollection("Alpha");
        AddGroup(alpha, "Nominal", {"N1", "N2", "N3"});
        AddObject<TestPlane>(alpha, "Datum");
        AddGroup(alpha, "Datum", {});
        AddGroup(alpha, "Nominal", {"X1"});
        Collection& beta = AddCollection("Beta");
        AddGroup(beta, "Scan", {"S1", "S2"});
        AddObject<TestPlane>(beta, "Plane");
        // A blank collection name therefore means index 1, which tells it apart from a lookup that
        // falls back to the first collection.
        database().SetActiveCollection(CollectionRef(CollectionIndex(1)));
    }

    CollectionArray& database() { return doc.GetDatabase(); }
    // The collection is created here and handed to the database. The reference returned stays in
    // use while SetUp fills it.
    Collection& AddCollection(const char* name)
    {
        auto* collection = new Collection;
        collection->SetName(name);
        database().AddCollection(collection);
        return *collection;
    }
    // Adds at the end of the object list, so the new object's index equals the number of objects
    // before the call.
    template <class T> T& AddObject(Collection& collection, const char* name)
    {
        auto* object = new T;
        object->SetName(name);
        collection.GetBlobs().Add(object);
        return *object;
    }
    // The points lie at (1, 0, 0), (2, 0, 0) ...
    void AddGroup(Collection& collection, const char* name, std::initializer_list<const char*> points)
    {
        Container& group = AddObject<Container>(collection, name);
        double x = 0;
        for (const char* point : points)
            group.AddTarget(Vector(++x, 0, 0), point, 0.0);
    }

    CTDoc doc;
};

} // namespace

TEST_F(FindByName, FindsPointsByTheirThreeNames)
{
    struct Case {
        const char* collection;
        const char* group;
        const char* point;
        bool found;
        TargetRef expected;
        double x;
    };
    const Case cases[] = {
        {"Alpha", "Nominal", "N2", true, Point(0, 0, 1), 2},
        {"", "Scan", "S2", true, Point(1, 0, 1), 2},      // blank: the active collection
        {"   ", " scan", "s1 ", true, Point(1, 0, 0), 1}, // blank, and names compare as names
        {"alpha", "NOMINAL", "X1", false, {}, 0},         // only the first group of a name is searched
        {"Alpha", "Datum", "N1", false, {}, 0},           // the group exists but lacks the point
        {"Beta", "Plane", "S1", false, {}, 0},            // a plane is no point group
        {"Gamma", "Scan", "S1", false, {}, 0},            // no such collection
        {"", "Nominal", "N1", false, {}, 0},              // not in the active collection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + "::" + c.group + "::" + c.point);
        // No collection, group or point 9 exists here, so any write to the output on a failed
        // lookup would show.
        const TargetRef untouched = Point(9, 9, 9);
        TargetRef found = untouched;
        // The fixture's points have x of 1 or more, so -1 marks a position that was not filled in.
        Vector position(-1, -1, -1);
        ASSERT_EQ(doc.FindTarget(c.collection, c.group, c.point, &position, &found), c.found);
        // On success both outputs are filled together; on failure neither may change.
        if (c.found) {
            EXPECT_EQ(found, c.expected);
            EXPECT_EQ(position.x, c.x);
        } else {
            EXPECT_EQ(found, untouched);
            EXPECT_EQ(position.x, -1);
        }
        // Both output pointers may be left out, and the answer must be the same without them.
        EXPECT_EQ(doc.FindTarget(c.collection, c.group, c.point), c.found); // without outputs
    }
}

TEST_F(FindByName, FindsObjectsByNameAndKind)
{
    struct Case {
        const char* collection;
        const char* name;
        // Null admits any kind. Otherwise the object must be of this class or derived from it, and
        // objects of the right name but the wrong kind are passed over.
        const CRuntimeClass* kind;
        bool found;
        BlobRef expected;
    };
    const Case cases[] = {
        {"Alpha", "Datum", nullptr, true, Obj(0, 1)},                  // the first of the name
        {"Alpha", "datum", RUNTIME_CLASS(Container), true, Obj(0, 2)}, // the first of the kind
        {"Alpha", "Datum", RUNTIME_CLASS(TestPlane), true, Obj(0, 1)},
        {"Alpha", "Nominal", RUNTIME_CLASS(Blob), true, Obj(0, 0)}, // a base class admits all
        {"", "Plane", nullptr, true, Obj(1, 1)},
        {"", "Plane", RUNTIME_CLASS(Container), false, {}}, // a plane is no point group
        {"Beta", "Datum", nullptr, false, {}},
        {"Delta", "Plane", nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + "::" + c.name);
        // This reference fits no object, so a failed search must return it as it went in.
        BlobRef found = Obj(9, 9);
        ASSERT_EQ(doc.FindObject(c.collection, c.name, c.kind, found), c.found);
        EXPECT_EQ(found, c.found ? c.expected : Obj(9, 9));
    }
}

TEST_F(FindByName, ActiveCollectionLookUps)
{
    BlobRef found = Obj(9, 9);
    // Blanks around the name and differences in case do not count, so " plane " finds "Plane".
    ASSERT_TRUE(doc.FindObjectInActiveCollection(" plane ", nullptr, found));
    EXPECT_EQ(found, Obj(1, 1));
    ASSERT_TRUE(doc.FindGroupInActiveCollection("SCAN", found));
    EXPECT_EQ(found, Obj(1, 0));

    // The successful lookups above wrote to the reference, so it is reset before the failures are
    // checked.
    found = Obj(9, 9);
    EXPECT_FALSE(doc.FindGroupInActiveCollection("Plane", found));
    EXPECT_FALSE(doc.FindObjectInActiveCollection("Nominal", nullptr, found)); // Alpha is not active
    EXPECT_EQ(found, Obj(9, 9));

    // Once Alpha is active the same calls search Alpha. The plane "Datum" at 1 comes first but is
    // no group, so the answer is the group at 2.
    database().SetActiveCollection(CollectionRef(CollectionIndex(0)));
    ASSERT_TRUE(doc.FindGroupInActiveCollection("Datum", found));
    EXPECT_EQ(found, Obj(0, 2));
}

TEST_F(FindByName, FindsFeatureChecks)
{
    // The third name equals the first when case and outer blanks are ignored, so the lookup has to
    // settle on the first, at index 0.
    for (const char* name : {"Flatness", "Position", "flatness "}) {
        auto* check = new FeatureCheckBase;
        check->SetName(name);
        database().GetAt(0)->GetFeatureChecks().Add(check);
    }
    auto* check = new FeatureCheckBase;
    check->SetName("Runout");
    database().GetAt(1)->GetFeatureChecks().Add(check);

    FeatureCheckRef found;
    ASSERT_TRUE(doc.FindFeatureCheck("Alpha", "FLATNESS", found));
    EXPECT_EQ(found, FeatureCheckRef(CollectionRef(CollectionIndex(0)), FeatureCheckIndex(0)));
    ASSERT_TRUE(doc.FindFeatureCheck("", "Runout", found));
    EXPECT_EQ(found, FeatureCheckRef(CollectionRef(CollectionIndex(1)), FeatureCheckIndex(0)));
    // "Position" exists in Alpha, but a blank collection searches only the active Beta. The
    // reference keeps the "Runout" result through this failure and the next.
    EXPECT_FALSE(doc.FindFeatureCheck("", "Position", found));
    EXPECT_FALSE(doc.FindFeatureCheck("Gamma", "Position", found));
    EXPECT_EQ(found, FeatureCheckRef(CollectionRef(CollectionIndex(1)), FeatureCheckIndex(0)));
}

TEST_F(FindByName, DatumsAndChecksComeWithTheirOwnCollection)
{
    // Alpha gets datum "A" and Beta gets "B", both at index 0, and each collection gets a check of
    // the same name. A search in the wrong collection would return the wrong reference.
    for (int c : {0, 1}) {
        auto* datum = new DatumBase;
        datum->SetName(c == 0 ? "A" : "B");
        database().GetAt(unsigned(c))->GetDatums().Add(datum);
        auto* check = new FeatureCheckBase;
        check->SetName("Flatness");
        database().GetAt(unsigned(c))->GetFeatureChecks().Add(check);
    }
    // Beta's second datum gets its name after it has been added. It differs from Alpha's "A" only
    // in case.
    database().GetAt(1)->GetDatums().Add(new DatumBase);
    database().GetAt(1)->GetDatums().GetAt(DatumIndex(1))->SetName("a");

    DatumRef datum;
    ASSERT_TRUE(database().FindDatum("Alpha", "a", datum));
    EXPECT_EQ(datum, DatumRef(CollectionIndex(0), DatumIndex(0)));
    // "A" matches Beta's "a" at index 1. Alpha also has a datum of that name, but it is not the
    // active collection.
    ASSERT_TRUE(database().FindDatum("", "A", datum)); // the active collection's
    EXPECT_EQ(datum, DatumRef(CollectionIndex(1), DatumIndex(1)));
    EXPECT_FALSE(database().FindDatum("Alpha", "B", datum));
    EXPECT_EQ(datum, DatumRef(CollectionIndex(1), DatumIndex(1)));

    // Both parts of this reference start out wrong, collection 0 and index 7. The list has to fill
    // in its own collection, 1, as well as the index, 0.
    FeatureCheckRef check(CollectionIndex(0), FeatureCheckIndex(7));
    ASSERT_TRUE(database().GetAt(1)->GetFeatureChecks().FindByName("FLATNESS", check));
    EXPECT_EQ(check, FeatureCheckRef(CollectionIndex(1), FeatureCheckIndex(0)));
    // "Runout" is not among the checks of this test, and the earlier result must survive the
    // failed search.
    EXPECT_FALSE(database().GetAt(0)->GetFeatureChecks().FindByName("Runout", check));
    EXPECT_EQ(check, FeatureCheckRef(CollectionIndex(1), FeatureCheckIndex(0)));
}

TEST_F(FindByName, ListsThePointGroupsOfACollection)
{
    CStringArray names;
    // Both outputs start with a stale item, which must be gone afterwards: the lists are replaced,
    // not extended.
    names.Add("left over");
    BKWObArray<BlobRef> groups;
    groups.Add(new BlobRef(Obj(7, 7)));
    // With no collection given, the active one is listed. Its plane is left out, so one group
    // remains.
    doc.ListPointGroups(names, &groups);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], "Scan");
    ASSERT_EQ(groups.GetSize(), 1u);
    EXPECT_EQ(groups[0], Obj(1, 0));

    const CollectionRef alpha(CollectionIndex(0));
    // A reference to Alpha overrides the active collection. Places in the result are not object
    // indices: the plane at 1 is skipped, so groups[1] is object 2 and groups[2] is object 3.
    doc.ListPointGroups(names, &groups, &alpha);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], "Nominal");
    EXPECT_EQ(names[1], "Datum");
    EXPECT_EQ(names[2], "Nominal");
    ASSERT_EQ(groups.GetSize(), 3u);
    EXPECT_EQ(groups[1], Obj(0, 2));
    EXPECT_EQ(groups[2], Obj(0, 3));

    // The references are optional. The count stays 3 and does not become 6, so the names are
    // cleared in this form too.
    doc.ListPointGroups(names, nullptr, &alpha); // names only
    EXPECT_EQ(names.GetSize(), 3);
}

TEST_F(FindByName, GathersThePointsOfNamedGroupsInTheOrderOfTheNames)
{
    CStringArray names;
    for (const char* name : {"datum", "Missing", "Nominal", "Datum", "Nominal"})
        names.Add(name);
    BKWObArray<TargetRef> points;
    // Unlike the lists of ListPointGroups, this array is added to, and the point already in it
    // must stay in front.
    points.Add(new TargetRef(Point(7, 7, 7)));
    database().GetAt(0)->GetBlobs().CollectTargetRefsOfGroups(names, points);
    // The empty "Datum" group (not the plane) adds nothing, a missing name is skipped, and only the first
    // "Nominal" group is found each time it is named.
    const std::vector<TargetRef> expected = {Point(7, 7, 7), Point(0, 0, 0), Point(0, 0, 1), Point(0, 0, 2),
                                             Point(0, 0, 0), Point(0, 0, 1), Point(0, 0, 2)};
    // One point from before and three for each of the two mentions of "Nominal" make seven. A
    // group named twice gives its points twice.
    ASSERT_EQ(points.GetSize(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(points[i], expected[i]) << i;
}

TEST_F(FindByName, HighlightSweepsCoverEveryCollection)
{
    // The sweep reaches groups and planes alike, in the active collection and in the other one.
    doc.HighlightAllObjects(true);
    for (const BlobRef& object : {Obj(0, 0), Obj(0, 1), Obj(0, 3), Obj(1, 0), Obj(1, 1)})
        EXPECT_TRUE(database().GetBlob(object)->IsHighlighted());

    // One point in each collection is highlighted directly, so the clearing below has something to
    // undo in both.
    database().GetTarget(Point(0, 0, 1))->SetHighlighted(true);
    database().GetTarget(Point(1, 0, 0))->SetHighlighted(true);
    doc.ClearPointHighlights();
    EXPECT_FALSE(database().GetTarget(Point(0, 0, 1))->IsHighlighted());
    EXPECT_FALSE(database().GetTarget(Point(1, 0, 0))->IsHighlighted());
    // Clearing the points also takes the highlight off the group that holds them.
    EXPECT_FALSE(database().GetBlob(Obj(1, 0))->IsHighlighted());
    EXPECT_TRUE(database().GetBlob(Obj(1, 1))->IsHighlighted()); // planes keep theirs

    doc.HighlightAllObjects(false);
    EXPECT_FALSE(database().GetBlob(Obj(1, 1))->IsHighlighted());
}

TEST_F(FindByName, GetOrCreateGroupMakesAGroupOnlyWhenNoneHasTheName)
{
    WorkingColorWrapper& working = *doc.m_pWorkingColor;
    // With automatic advance on, the working colour can move on after a new group has used it,
    // which the checks below rely on.
    working.SetAutoAdvance(1);
    const struct {
        const char* name;
        bool newColour;
        int index;
        bool created;
    } cases[] = {
        {"SCAN", true, 0, false},  // the existing group, untouched
        {"Plane", false, 2, true}, // a plane of the name is no point group
        {"Fresh", true, 3, true},
        {"fresh", true, 3, false}, // the group just made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The colour is set again for each case, so an advance in an earlier case cannot be
        // mistaken for one in this case.
        working.SetColor(ObjectColor(1, 2, 3));
        const CollectionBlobs& blobs = database().GetAt(1)->GetBlobs();
        const unsigned long before = blobs.GetSize();

        // Beta starts with two objects, so the group "Plane" lands at 2 and "Fresh" at 3. Asking
        // for "fresh" then returns 3 again and adds nothing.
        EXPECT_EQ(doc.GetOrCreateGroup(c.name, c.newColour), Obj(1, c.index));
        EXPECT_EQ(blobs.GetSize(), before + (c.created ? 1 : 0));
        // The colour moves on only if a group was made and a new colour was asked for. "SCAN" asks
        // for one but makes no group; "Plane" makes a group but asks for none.
        const bool advanced = c.created && c.newColour;
        EXPECT_EQ(working.GetWorkingColor().GetColorRef() != RGB(1, 2, 3), advanced);
        if (c.created) {
            // The cast gives null for an object of another class, so the existing plane cannot
            // pass for the new group.
            auto* group = DYNAMIC_DOWNCAST(Container, blobs.GetAt(BlobIndex(c.index)));
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->GetName(), c.name);
            EXPECT_EQ(group->GetTargets().GetSize(), 0u);
            // The group gets the colour that was current before the advance, whether or not the
            // working colour moves on afterwards.
            EXPECT_EQ(group->GetColor().GetColorRef(), RGB(1, 2, 3));
        }
    }
    EXPECT_EQ(database().GetAt(0)->GetBlobs().GetSize(), 4u); // only the active collection grows
}

TEST_F(FindByName, FindsModelledInstrumentsByTypeAndModel)
{
    struct Added {
        int collection;
        WORD type;
        WORD model;
        int partGroups;
    };
    // An instrument counts as modelled when its graphics hold at least one part group. The entries
    // with 0 groups have matching codes and must still be passed over.
    const Added added[] = {
        {0, 5, 39, 1}, {0, 5, 40, 2}, {0, 8, 42, 0}, {1, 7, 39, 0}, {1, 7, 41, 3}, {1, 5, 41, 2},
    };
    // Kept in the order of adding, so a case can name its expected instrument by its place in the
    // table above.
    std::vector<Instrument*> instruments;
    for (const Added& a : added) {
        auto* instrument = new Instrument;
        instrument->SetTypeCode(a.type);
        instrument->SetModelCode(a.model);
        for (int g = 0; g < a.partGroups; ++g)
            instrument->GetGraphics().AddGroup();
        database().GetAt(a.collection)->GetInstruments().Add(instrument);
        instruments.push_back(instrument);
    }
    const struct {
        bool byType;
        WORD code;
        int expected; // index into the added instruments, -1 for none
    } cases[] = {
        {true, 5, 1},   // the first of the type has a single part group
        {false, 39, 0}, // a single part group is a model
        {true, 7, 4},   // the first of the type has no model
        {false, 41, 4}, // collections and instruments in stored order
        {false, 40, 1}, {true, 8, -1}, {false, 42, -1}, {true, 9, -1}, {false, 43, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byType ? "type " : "model ") << c.code);
        // The two searches share the cases, and a failed one returns null.
        Instrument* found =
            c.byType ? doc.FindModelledInstrumentByType(c.code) : doc.FindModelledInstrumentByModel(c.code);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : instruments[c.expected]);
    }
}

TEST_F(FindByName, FindsAnInstrumentByItsLabelWithoutTheCollectionPart)
{
    CollectionInstruments& instruments = database().GetAt(0)->GetInstruments();
    // Two instruments share the name "Arm", so the index in the label is what tells them apart.
    for (const char* name : {"tracker", "Arm", "Arm"}) {
        auto* instrument = new Instrument;
        instrument->SetName(name);
        instruments.Add(instrument);
    }
    // This is the full label: collection, index and name. The search ignores the collection part
    // and compares the rest without regard to case, but inner spaces count.
    ASSERT_EQ(instruments.GetAt(InstrumentIndex(1))->GetFullName(), "Alpha::1 - Arm");
    const struct {
        const char* label;
        int expected; // -1 for none
    } cases[] = {
        {"Beta::0 - Tracker", 0}, // another collection's label, another case
        {"0 - TRACKER", 0},       // no collection part at all
        {"Tracker", -1},          // the index belongs to the label
        {"Alpha::1 - Arm", 1},    // like-named instruments differ by their index
        {"Alpha::2 - Arm", 2},
        {"Alpha::3 - Arm", -1},
        {"Alpha::1 -  Arm", -1},  // compared exactly, not as names
    };
    for (const auto& c : cases) {
        // Index 9 lies outside the three instruments, so it shows whether a failed search wrote to
        // the output.
        InstrumentIndex found(9);
        EXPECT_EQ(instruments.FindByFullName(c.label, found), c.expected >= 0) << c.label;
        EXPECT_EQ(found.GetIndex(), c.expected >= 0 ? c.expected : 9) << c.label;
    }
}

TEST_F(FindByName, PointWeatherComesFromTheFirstActiveMeasurementWithAReading)
{
    auto* instrument = new Instrument;
    database().GetAt(1)->GetInstruments().Add(instrument);
    // inactive with a reading, active without, active with 68 F, active with 70 F
    instrument->GetMeasurements().Add(new WeatherShot(false, 50));
    instrument->GetMeasurements().Add(new WeatherShot(true));
    instrument->GetMeasurements().Add(new WeatherShot(true, 68));
    instrument->GetMeasurements().Add(new WeatherShot(true, 70));
    // Names the instrument that holds the four measurements. The point refers to them through this
    // reference and an index from 0 to 3.
    const InstrumentRef owner(CollectionRef(CollectionIndex(1)), InstrumentIndex(0));

    WeatherMan weather;
    Target& point = *database().GetTarget(Point(1, 0, 0));
    // The steps below build on each other: references are added to the same point and none is
    // removed, so their order matters.
    EXPECT_FALSE(doc.GetTargetWeather(Point(1, 0, 0), weather)); // no measurements
    // A point that is gone, and a reference to a record that is gone, give no weather.
    EXPECT_FALSE(doc.GetTargetWeather(Point(7, 0, 0), weather));
    // The instrument has four measurements, so index 9 leads nowhere. The reference stays in the
    // list, and the later searches must get past it.
    point.GetMeasurementList().Add(new MeasurementRef(owner, MeasurementIndex(9)));
    EXPECT_FALSE(doc.GetTargetWeather(Point(1, 0, 0), weather));
    // Measurement 0 has a reading but is inactive, and 1 is active but has no reading. Neither is
    // enough by itself.
    for (int i = 0; i < 2; ++i)
        point.GetMeasurementList().Add(new MeasurementRef(owner, MeasurementIndex(i)));
    EXPECT_FALSE(doc.GetTargetWeather(Point(1, 0, 0), weather));
    // Measurement 3 is added before 2, so the order of the point's list differs from the order of
    // the indices.
    for (int i = 3; i >= 2; --i)
        point.GetMeasurementList().Add(new MeasurementRef(owner, MeasurementIndex(i)));
    ASSERT_TRUE(doc.GetTargetWeather(Point(1, 0, 0), weather));
    double fahrenheit = 0;
    ASSERT_TRUE(weather.GetTemperature(fahrenheit));
    // The list now reads 9, 0, 1, 3, 2. The first active one with a reading is 3, at 70 degrees;
    // going by index would have given 68.
    EXPECT_EQ(fahrenheit, 70); // stored order, not index order
}

TEST_F(FindByName, AnInstrumentThatDisconnectsHasTheViewRedrawn)
{
    // Beta has this one instrument and Alpha has none. Of the four references below, just 1/0
    // leads to an instrument; the others have an index past the end, an empty list or no
    // collection.
    database().GetAt(1)->GetInstruments().Add(new Instrument);
    const struct {
        int collection;
        int instrument;
        bool redrawn;
    } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {5, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.collection << "/" << c.instrument);
        // A redraw still pending from the setup or the case before would look like one caused by
        // this case, so it is carried out first.
        doc.ProcessDeferredUpdates();
        ASSERT_FALSE(doc.IsViewUpdateDeferred());
        doc.OnInstrumentDisconnected(
            InstrumentRef(CollectionRef(CollectionIndex(c.collection)), InstrumentIndex(c.instrument)));
        EXPECT_EQ(doc.IsViewUpdateDeferred(), c.redrawn);
    }
}
