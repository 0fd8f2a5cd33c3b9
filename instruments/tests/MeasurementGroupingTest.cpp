// Instrument > Measurement Grouping through its selection bodies: groups combined into one composite
// group whose points carry every measurement of their name, and a group dissected into one group
// per measuring instrument.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/ui/AskUser.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace measurement_grouping_test
{

// Runs the combine and dissect commands on groups of fabricated tracker measurements and checks
// the points, positions and record counts they leave. A test first measures into named groups,
// then queues the answer to the name dialog, and then calls Run, which selects the groups by name
// and starts the command with the fixture's job and view. The order matters: the groups have to
// exist before they can be selected, and the dialog opens while the command is running. Results
// are looked up by name again afterwards.
class MeasurementGrouping : public ::testing::Test
{
protected:
    // The tracker measures the point of the group at the position, as a live measurement does.
    void Measure(XYZDevice& tracker, const char* group, const char* point, const Vector& at)
    {
        // The names go on before the record is added, so that by then it already says which
        // collection, group and point it belongs to.
        Measurement* record = tracker.MakeMeasurementToPoint(at);
        record->SetNames(job.ActiveCollection().GetName(), group, point);
        tracker.AddMeasurement(record, true);
    }
    Container* Group(const char* name)
    {
        // Gives null both when the name is absent and when the object found is not a Container.
        // Run dereferences the result at once, so a test has to measure into a group before it
        // selects it.
        BlobIndex found;
        CollectionBlobs& objects = job.ActiveCollection().GetBlobs();
        return objects.FindGroup(name, found) ? dynamic_cast<Container*>(objects.GetAt(found)) : nullptr;
    }
    Target* Point(Container& group, const char* name)
    {
        // Null when the group has no point of that name; ExpectAt reports this as a failure,
        // whereas calls made directly on the result need the point to exist.
        TargetIndex index;
        return group.GetTargets().FindTarget(name, index) ? group.GetTargets().GetTarget(index) : nullptr;
    }
    // The operator accepts the offered name after checking it, or gives another.
    void AnswerName(const char* offered, const char* given = nullptr)
    {
        // Only queued here and run when the dialog opens, after this method has returned. The
        // pointers are captured as they are, so they must outlive the call; string literals do.
        job.host.AnswerModal<DAskUser>([offered, given](DAskUser& ask) {
            EXPECT_EQ(ask.m_strText, CString(offered));
            if (given)
                ask.m_strText = given;
            // Without this the dialog would stay open and the command would not get its name.
            ask.EndDialog(IDOK);
        });
    }
    bool Run(const char* operation, SelectionMode mode, std::initializer_list<const char*> groups)
    {
        // Starts from an empty selection, then fills the slots from 0 in list order. A name given
        // twice takes two slots, which the cancel test uses to combine A with itself.
        SelectionWrapper& selection = *job.doc.m_pSelection;
        selection.Clear();
        int i = 0;
        for (const char* name : groups)
            selection.SetSelectedRefAt(i++, Group(name)->GetRef());
        SelectionBodyCall call(job.doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }
    static void ExpectAt(const Target* point, const Vector& expected)
    {
        // A failed ASSERT returns from this helper only. That keeps the lines below from
        // dereferencing null, but the calling test carries on.
        ASSERT_NE(point, nullptr);
        EXPECT_LT(point->GetPosition()->Distance(expected), 1e-9)
            << point->GetName() << " at " << point->GetPosition()->x << " " << point->GetPosition()->y << " "
            << point->GetPosition()->z;
    }

    InstrumentTestJob job;
    CTView view;
};

TEST_F(MeasurementGrouping, CombinedGroupsShareTheirPointsOfTheSameName)
{
    XYZDevice& tracker = job.AddTracker();
    // P1 is in both groups, P2 in A alone and P3 in B alone, so the composite should hold three
    // points, with P1 as the shared one.
    Measure(tracker, "A", "P1", Vector(0, 0, 0));
    Measure(tracker, "A", "P2", Vector(10, 0, 0));
    Measure(tracker, "B", "P1", Vector(2, 4, 0));
    Measure(tracker, "B", "P3", Vector(0, 10, 0));

    // The name offered is the names of the selected groups joined with a plus sign.
    AnswerName("A+B");
    ASSERT_TRUE(Run("CTDoc::OnInstrumentMeasurementGroupingCombineGroupsForBundling",
                    SelectionMode::InstrumentMeasurementGroupingCombineGroupsForBundling, {"A", "B"}));
    job.host.VerifyAllAnswersUsed();
    EXPECT_TRUE(job.host.Failures().empty());

    Container* composite = Group("A+B");
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->GetTargets().GetSize(), 3ul);
    // P1 from both groups: one point with both measurements, at their mean.
    ExpectAt(Point(*composite, "P1"), Vector(1, 2, 0));
    // One measurement came from A at (0, 0, 0) and one from B at (2, 4, 0); halfway between them
    // lies the (1, 2, 0) expected above.
    EXPECT_EQ(Point(*composite, "P1")->GetMeasurementList().GetSize(), 2ul);
    ExpectAt(Point(*composite, "P2"), Vector(10, 0, 0));
    ExpectAt(Point(*composite, "P3"), Vector(0, 10, 0));
    // The sources keep their own.
    EXPECT_EQ(Point(*Group("A"), "P1")->GetMeasurementList().GetSize(), 1ul);
    // B's own P1 stays where B measured it, so the averaging moved the composite's point and not
    // its source.
    ExpectAt(Point(*Group("B"), "P1"), Vector(2, 4, 0));
    EXPECT_EQ(tracker.GetMeasurements().GetSize(), 1ul + 4 + 4); // the live record, the four and their copies
}

TEST_F(MeasurementGrouping, CombineOffersAnUnusedNameAndCancelChangesNothing)
{
    XYZDevice& tracker = job.AddTracker();
    Measure(tracker, "A", "P1", Vector(0, 0, 0));
    Measure(tracker, "A+A", "P1", Vector(0, 0, 0));
    // Counted after both groups are in place, so that one more object in the collection can only
    // have come from the command.
    const unsigned long objects = job.ActiveCollection().GetBlobs().GetSize();

    job.host.AnswerModal<DAskUser>([](DAskUser& ask) {
        // Joining A with A gives "A+A", which the second measurement has already taken as a group
        // name, so a star is appended to make it unused.
        EXPECT_EQ(ask.m_strText, CString("A+A*"));
        ask.EndDialog(IDCANCEL);
    });
    // The return value is left untested; what counts here is that cancelling leaves the collection
    // and the tracker as they were.
    Run("CTDoc::OnInstrumentMeasurementGroupingCombineGroupsForBundling",
        SelectionMode::InstrumentMeasurementGroupingCombineGroupsForBundling, {"A", "A"});
    job.host.VerifyAllAnswersUsed();
    EXPECT_TRUE(job.host.Failures().empty());
    EXPECT_EQ(job.ActiveCollection().GetBlobs().GetSize(), objects);
    // The live record and the two measured ones. Copies for a composite would have raised the
    // count.
    EXPECT_EQ(tracker.GetMeasurements().GetSize(), 3ul);
}

// A list naming something other than a point group makes nothing and asks nothing.
TEST_F(MeasurementGrouping, CombineRefusesAListWithAnythingButPointGroups)
{
    auto* plane = new Plane;
    plane->SetName("P");
    job.ActiveCollection().GetBlobs().Add(plane);
    const unsigned long before = job.ActiveCollection().GetBlobs().GetSize();
    // The first reference leads to a real object of the wrong type, the second to index 99, far
    // beyond the few objects made here. Each gets a list of its own, so one refusal cannot hide
    // the other.
    for (const BlobRef& other : {plane->GetRef(), BlobRef(job.ActiveCollection().GetRef(), BlobIndex(99))}) {
        BKWObArray<BlobRef> groups;
        groups.Add(other);
        // Called on the document directly, without a selection and without a queued dialog answer,
        // because a refused list should not get as far as asking for a name.
        EXPECT_FALSE(job.doc.CombineGroups(groups));
    }
    EXPECT_EQ(job.ActiveCollection().GetBlobs().GetSize(), before);
}

TEST_F(MeasurementGrouping, DissectMakesOneGroupPerInstrumentWithOnlyItsMeasurements)
{
    XYZDevice& first = job.AddTracker();
    XYZDevice& second = job.AddTracker();
    // The second tracker sees each point 4 higher in z than the first. The z of a dissected point
    // therefore tells whose measurement it carries, while a point holding both lies at 2.
    Measure(first, "Wing", "P1", Vector(0, 0, 0));
    Measure(second, "Wing", "P1", Vector(0, 0, 4));
    Measure(first, "Wing", "P2", Vector(10, 0, 0));
    Measure(second, "Wing", "P2", Vector(10, 0, 4));
    const CString collection = job.ActiveCollection().GetName();

    // The dialog offers the name of the selected group, and what the operator types becomes the
    // start of the new names: "G" leads to "G-Inst", the collection name, "::" and the instrument
    // number.
    AnswerName("Wing", "G");
    ASSERT_TRUE(Run("CTDoc::OnInstrumentMeasurementGroupingDissectGroupsForBestFit",
                    SelectionMode::InstrumentMeasurementGroupingDissectGroupsForBestFit, {"Wing"}));
    job.host.VerifyAllAnswersUsed();
    EXPECT_TRUE(job.host.Failures().empty());

    struct Case {
        int instrument;
        double z;
    };
    // Instrument numbers count from 0 in the order the trackers were added, so 0 is the one that
    // measured at z = 0 and 1 the one at z = 4.
    for (const Case& c : {Case{0, 0.0}, Case{1, 4.0}}) {
        CString name;
        name.Format("G-Inst %s::%d", collection.GetString(), c.instrument);
        Container* group = Group(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->GetTargets().GetSize(), 2ul);
        ExpectAt(Point(*group, "P1"), Vector(0, 0, c.z));
        ExpectAt(Point(*group, "P2"), Vector(10, 0, c.z));
        // A single measurement shows that the other instrument's was left out, and not merely
        // outweighed in the position.
        EXPECT_EQ(Point(*group, "P1")->GetMeasurementList().GetSize(), 1ul);
    }
    // The dissected group keeps both instruments' measurements.
    EXPECT_EQ(Point(*Group("Wing"), "P1")->GetMeasurementList().GetSize(), 2ul);
    // The mean of z = 0 and z = 4, as before the command.
    ExpectAt(Point(*Group("Wing"), "P1"), Vector(0, 0, 2));
}

} // namespace measurement_grouping_test
