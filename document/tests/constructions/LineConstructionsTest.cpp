// Lines from picks through the selection bodies: two points, mutual perpendicular, point to line,
// cylinder axis, frame axes, parallel through a point, cross product and from a vector group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/TheoShot.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/dialogs/DShotSelDlg.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace line_constructions_test
{

// Direction counts: a line with its ends swapped fails. The null check comes first because callers
// pass the result of a dynamic_cast, and it leaves this helper but not the calling test.
void ExpectEnds(const Line* line, const Vector& begin, const Vector& end)
{
    ASSERT_NE(line, nullptr);
    Vector b, e;
    line->GetEndPoints(b, e);
    EXPECT_LT(b.Distance(begin), 1e-9) << b.x << " " << b.y << " " << b.z;
    EXPECT_LT(e.Distance(end), 1e-9) << e.x << " " << e.y << " " << e.z;
}

// The tests share one pattern: create objects, Pick them in order, queue answers for any dialog,
// Run the operation, then look at the objects appended to the active collection.
class LineConstructions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // The index from FindOrCreateGroup is combined with the collection's reference to look the
        // group up again. The plain pointer is kept for adding points and is not deleted here.
        group = &*doc.GetDatabase().GetTargetGroup(BlobRef(doc.GetDatabase().GetActiveCollection()->GetRef(),
                                                           Objects().FindOrCreateGroup("G", false)));
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    unsigned long Count() { return Objects().GetSize(); }

    TargetRef Point(const char* name, const Vector& at) { return TargetRef(group->GetRef(), group->AddTarget(at, name, 0.0)); }

    // The reference is read after Add, once the line has its place in the collection.
    BlobRef AddLine(const char* name, const Vector& begin, const Vector& end)
    {
        auto* line = new Line;
        line->SetName(name);
        line->SetFromPoints(begin, end);
        Objects().Add(line);
        return line->GetRef();
    }

    // Returns the object that was passed in, so a test can go on setting it up after it has joined
    // the collection.
    template <class T> T& Add(T* object, const char* name)
    {
        object->SetName(name);
        Objects().Add(object);
        return *object;
    }

    // Pointers let object, target and instrument references share one list through their common
    // base. The list order becomes the selection index, which decides the role or direction in
    // several operations.
    void Pick(std::initializer_list<const CollectionRef*> picks)
    {
        // Clearing first keeps picks of an earlier, longer selection from remaining behind the new
        // ones.
        doc.m_pSelection->Clear();
        int i = 0;
        for (const CollectionRef* pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, *pick);
    }

    // The operation name and the mode are passed separately, so a test must give a matching pair.
    // The selection stays in the document and can be used by a second Run.
    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    void AnswerLength(const char* length)
    {
        // This queues the answer and must come before the Run that opens the box. The handler
        // captures the pointer, not the text, so the string must live until then, as a literal
        // does.
        host.AnswerModal<DAskUser>([length](DAskUser& box) {
            platform::UserActions::Type(box, olmarek::IDC_ASK_VALUE, length);
            platform::UserActions::Click(box, IDOK);
        });
    }

    // Gives null when the object at that index is not a line, which ExpectEnds reports as a
    // failure.
    Line* LineAt(unsigned long i) { return dynamic_cast<Line*>(Objects().GetAt(BlobIndex(int(i)))); }
    // New objects are appended, so this is the line just made, provided that nothing else was
    // added after it.
    Line* Last() { return LineAt(Count() - 1); }

    // Declared before the document and the view, so it is constructed before them and destroyed
    // after them.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Container* group = nullptr;
};

TEST_F(LineConstructions, PointAndLinePicksMakeTheirLines)
{
    const TargetRef p = Point("P", {1, 2, 3}), q = Point("Q", {4, 6, 3});
    Pick({&p, &q});
    ASSERT_TRUE(Run("CTDoc::OnConstructLines2Points", SelectionMode::ConstructLines2Points));
    ExpectEnds(Last(), {1, 2, 3}, {4, 6, 3});
    EXPECT_FALSE(Last()->GetName().IsEmpty());

    // The X axis and the line x = 2, z = 5 along Y: the shortest segment runs from (2, 0, 0) up to (2, 0, 5).
    const BlobRef xAxis = AddLine("LX", {-3, 0, 0}, {7, 0, 0});
    const BlobRef skew = AddLine("LY", {2, -4, 5}, {2, 9, 5});
    Pick({&xAxis, &skew});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesMutualPerpendicular", SelectionMode::ConstructLinesMutualPerpendicular));
    // The line starts on the first pick, the X axis. Swapping the picks would be expected to swap
    // the ends.
    ExpectEnds(Last(), {2, 0, 0}, {2, 0, 5});

    // Parallel lines: the perpendicular from the first line's begin point.
    const BlobRef parallel = AddLine("LP", {10, 3, 4}, {20, 3, 4});
    // The foot (-3, 3, 4) lies outside the second segment, which covers x = 10 to 20, so that line
    // counts as endless. The length is 5, from offsets 3 and 4.
    Pick({&xAxis, &parallel});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesMutualPerpendicular", SelectionMode::ConstructLinesMutualPerpendicular));
    ExpectEnds(Last(), {-3, 0, 0}, {-3, 3, 4});

    // From P to its foot on the X axis, whatever the line's extent.
    Pick({&p, &xAxis});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesBetweenAPointAndALine", SelectionMode::ConstructLinesBetweenAPointAndALine));
    ExpectEnds(Last(), {1, 2, 3}, {1, 0, 0});

    // Through Q with LY's direction and length 13.
    Pick({&skew, &q});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesParallelToLineThroughPoint",
                    SelectionMode::ConstructLinesParallelToLineThroughPoint));
    // LY runs from y = -4 to y = 9, which gives the length 13 along +Y. Added to Q = (4, 6, 3),
    // this ends at y = 19.
    ExpectEnds(Last(), {4, 6, 3}, {4, 19, 3});
    EXPECT_EQ(Last()->GetName(), "LY-Q-Parallel");
    EXPECT_TRUE(Last()->IsArrowDrawn());
    // The same picks are still selected. The second line finds its name taken and gets a star, so
    // both lines can stay in the collection.
    Run("CTDoc::OnConstructLinesParallelToLineThroughPoint", SelectionMode::ConstructLinesParallelToLineThroughPoint);
    EXPECT_EQ(Last()->GetName(), "LY-Q-Parallel*");
}

TEST_F(LineConstructions, CylinderAxisAndFrameAxes)
{
    auto& cylinder = Add(new Cylinder, "C");
    // The ends differ just in z, so the expected line also proves the direction, from the first
    // end to the second.
    cylinder.SetAxisEndPoints({1, 1, 0}, {1, 1, 8});
    cylinder.UpdateGeometry();
    const BlobRef cylinderRef = cylinder.GetRef();
    Pick({&cylinderRef});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesCenterOfCylinder", SelectionMode::ConstructLinesCenterOfCylinder));
    ExpectEnds(Last(), {1, 1, 0}, {1, 1, 8});

    // A frame at (5, 0, 0) turned a quarter about Z: the arrows run along its stored axes X = (0, 1, 0),
    // Y = (-1, 0, 0), Z = (0, 0, 1), as long as the operator says; a left-handed frame's the same.
    auto& frame = Add(new Frame, "F");
    Transform placement;
    placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    placement.SetTranslation(Vector(5, 0, 0));
    frame.SetTransform(placement);
    const BlobRef frameRef = frame.GetRef();
    // Declared outside the loop because the cancel check at the end compares with the count from
    // the last pass.
    unsigned long before = 0;
    // The expected ends are the same in both passes, so a Z arrow flipped for the left-handed
    // frame would fail.
    for (const bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
        frame.SetLeftHanded(leftHanded);
        frame.UpdateGeometry();
        Pick({&frameRef});
        before = Count();
        AnswerLength("2.5");
        ASSERT_TRUE(Run("CTDoc::OnConstructLinesAlongFrameAxes", SelectionMode::ConstructLinesAlongFrameAxes));
        // The lines are appended in the order X, Y, Z, so they sit at before, before + 1 and
        // before + 2.
        ASSERT_EQ(Count(), before + 3);
        const char* names[3] = {"F X", "F Y", "F Z"};
        // Each end is the origin plus 2.5 times the stored axis: for Y, (5, 0, 0) + 2.5 * (-1, 0,
        // 0) = (2.5, 0, 0).
        const Vector ends[3] = {{5, 2.5, 0}, {2.5, 0, 0}, {5, 0, 2.5}};
        for (unsigned long i = 0; i < 3; ++i) {
            ExpectEnds(LineAt(before + i), {5, 0, 0}, ends[i]);
            // Just the first three characters are compared, because the lines of the first pass
            // still exist during the second and the full names may differ.
            EXPECT_EQ(LineAt(before + i)->GetName().Left(3), names[i]);
            EXPECT_TRUE(LineAt(before + i)->IsArrowDrawn());
        }
    }
    // Cancelling the length makes nothing.
    host.AnswerModal<DAskUser>([](DAskUser& box) { platform::UserActions::Click(box, IDCANCEL); });
    Run("CTDoc::OnConstructLinesAlongFrameAxes", SelectionMode::ConstructLinesAlongFrameAxes);
    // The value of before dates from the last pass, which added three lines, so the cancelled run
    // must leave the count at before + 3.
    EXPECT_EQ(Count(), before + 3);
    // Fails if a queued answer is left over, which proves that the length box did open in the
    // cancelled run too.
    host.VerifyAllAnswersUsed();
}

TEST_F(LineConstructions, CrossProductOfTwoDirections)
{
    // Planes z = 0 (normal +Z, origin (0, 0, 0)) and x = 3 (normal +X, origin (3, 2, 5)): the normal rays
    // come closest at (0, 0, 5) and (0, 2, 5), midway (0, 1, 5); Z x X = +Y.
    doc.m_frameAxisLengths = Vector(10, 10, 7);
    // The axis lengths set above differ in the third value, so the expected length of 7 shows
    // which of them is used.
    auto& flat = Add(new Plane, "A");
    Transform placement;
    placement.Set(Vector(0, 0, 0), Vector(0, 0, 1));
    flat.SetTransform(placement);
    auto& wall = Add(new Plane, "B");
    placement.Set(Vector(3, 2, 5), Vector(1, 0, 0));
    wall.SetTransform(placement);
    const BlobRef a = flat.GetRef(), b = wall.GetRef();
    // The order sets the sign: A then B gives Z x X = +Y, while the reverse would point along -Y.
    Pick({&a, &b});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesCrossProduct", SelectionMode::ConstructLinesCrossProduct));
    // Starts at the midpoint (0, 1, 5) and runs 7 along +Y to y = 8. B's closest point at x = 0
    // lies 3 behind its origin, so its normal counts in both directions.
    ExpectEnds(Last(), {0, 1, 5}, {0, 8, 5});
    EXPECT_EQ(Last()->GetName(), "A <cross> B");

    // An object without a direction is named in the refusal; nothing is made.
    const BlobRef grouped = group->GetRef();
    const unsigned long before = Count();
    // The refusal is queued before the run and names G, the group made in SetUp, which is the
    // second pick.
    host.AnswerMessageBox(IDOK, "Object 'G' does not have direction information.");
    Pick({&a, &grouped});
    Run("CTDoc::OnConstructLinesCrossProduct", SelectionMode::ConstructLinesCrossProduct);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(LineConstructions, OneLinePerVectorNamedUniquelyInTheGroupsCollection)
{
    auto& vectors = Add(new VectorContainer(&doc), "VG");
    vectors.AddVector(new GVector("V1", {0, 0, 0}, {1, 0, 0}));
    // The third argument is a displacement, not an end point: (1, 2, 3) + (0, 0, -2) gives the end
    // (1, 2, 1) expected below. For V1, which starts at the origin, the two readings would look
    // the same.
    vectors.AddVector(new GVector("V2", {1, 2, 3}, {0, 0, -2}));
    // This line occupies the name V1 beforehand, so the line made from the first vector has to
    // become "V1*", while V2 is free and stays as it is.
    AddLine("V1", {0, 0, 0}, {0, 1, 0});
    const BlobRef ref = vectors.GetRef();
    // Counted after the helper line was added, so the new lines start at exactly this index, in
    // the order of the vectors.
    const unsigned long before = Count();
    Pick({&ref});
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesFromVectorGroup", SelectionMode::ConstructLinesFromVectorGroup));
    ASSERT_EQ(Count(), before + 2);
    ExpectEnds(LineAt(before), {0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(LineAt(before)->GetName(), "V1*");
    ExpectEnds(LineAt(before + 1), {1, 2, 3}, {1, 2, 1});
    EXPECT_EQ(LineAt(before + 1)->GetName(), "V2");
}

TEST_F(LineConstructions, ALineFollowsTheMeanSightingOfChosenShots)
{
    // A theodolite at (1, 1, 0) with two angle-only shots of P, towards (4, 5, 0) and (5, 4, 0): the
    // mean sighting runs along (1, 1, 0) from the station.
    auto* theodolite = new Theodolite;
    Transform station;
    station.SetTranslation(Vector(1, 1, 0));
    theodolite->SetPlacement(station);
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    const InstrumentRef instrument(active.GetRef(), active.GetInstruments().Add(theodolite));
    const TargetRef point = Point("P", {4, 4, 0});
    // Seen from the station, the aims are (3, 4, 0) and (4, 3, 0), both 5 long. Their unit
    // directions (0.6, 0.8) and (0.8, 0.6) average to (0.7, 0.7), which is the diagonal.
    for (const Vector& aim : {Vector(4, 5, 0), Vector(5, 4, 0)}) {
        auto* shot = new TheoShot;
        shot->SetInstrument(theodolite);
        shot->SetToPoint(aim);
        const MeasurementRef ref(instrument, MeasurementIndex(int(theodolite->GetMeasurements().Add(shot))));
        // The shot is stored with the theodolite, and the point gets a reference to it. Both links
        // are set up here, and the dialog is expected to list two shots.
        doc.GetDatabase().GetTarget(point)->GetMeasurementList().Add(new MeasurementRef(ref));
    }
    // Queues a single answer, so it is called again before the second run.
    const auto chooseBoth = [this] {
        host.AnswerModal<DShotSelDlg>([](DShotSelDlg& dialog) {
            auto* list = static_cast<CListBox*>(dialog.GetDlgItem(DShotSelDlg::IDC_SHOTS));
            ASSERT_EQ(list->GetCount(), 2);
            // Both entries are selected in turn. With one shot alone, the line would follow that
            // shot's direction instead of the diagonal.
            list->SetSel(0);
            list->SetSel(1);
            platform::UserActions::Click(dialog, IDOK);
        });
    };
    // Component of the unit vector along (1, 1, 0): 0.5 + 0.5 = 1, so multiplying by a length
    // gives a line of that length.
    const double r = std::sqrt(0.5);
    // Not computed: one metre in job units.
    const double metre = CTDoc::UnitConversionFactor(0, doc.m_nUnits);
    // The instrument goes first and the point second. This selection serves both the uncomputed
    // and the computed run.
    Pick({&instrument, &point});
    chooseBoth();
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesFromInstrumentShot", SelectionMode::ConstructLinesFromInstrumentShot));
    ExpectEnds(Last(), {1, 1, 0}, Vector(1, 1, 0) + Vector(r, r, 0) * metre);
    EXPECT_TRUE(Last()->IsArrowDrawn());
    // Computed: as far as the point.
    doc.GetDatabase().GetTarget(point)->SetComputed(true);
    chooseBoth();
    ASSERT_TRUE(Run("CTDoc::OnConstructLinesFromInstrumentShot", SelectionMode::ConstructLinesFromInstrumentShot));
    // The point lies on the mean direction, 3 * sqrt(2), about 4.243, from the station, so the
    // line ends exactly on it.
    ExpectEnds(Last(), {1, 1, 0}, {4, 4, 0});

    // Another kind of instrument is refused.
    const InstrumentRef plain(active.GetRef(), active.GetInstruments().Add(new Instrument));
    // Counted after both successful runs, so the refused run must leave the number of objects
    // unchanged.
    const unsigned long before = Count();
    host.AnswerMessageBox(IDOK, "This option not available with this instrument type!");
    Pick({&plain, &point});
    Run("CTDoc::OnConstructLinesFromInstrumentShot", SelectionMode::ConstructLinesFromInstrumentShot);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

} // namespace line_constructions_test
