// Frames, circles and planes from picks through the selection bodies: the frame with X tipped through
// a point, the average of object frames, a circle centred at a point, a mirror plane and bounding planes.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace frames_circles_planes_test
{

// Runs the construction commands on scripted picks and checks the object each one adds. A test
// places points, planes or frames, stores their refs in the document's selection with Pick, and
// lets Run hand the command's name and mode to SelectionBodies. The result is read back from the
// end of a collection's object list, so positions in that list matter. Four of the tests then run
// the command again with picks it must refuse: they queue the answer to the message box first,
// then expect an unchanged object count and a used-up answer.
void ExpectVector(const Vector& actual, const Vector& expected, double tolerance = 1e-9)
{
    // The length of the difference is compared, not each coordinate. A NaN coordinate also fails,
    // because no comparison with NaN is true.
    EXPECT_LT(actual.Distance(expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

class FromPicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests may take an active
        // collection and the group for granted.
        ASSERT_TRUE(doc.OnNewDocument());
        group = &GroupIn(Objects(), "G");
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    unsigned long Count() { return Objects().GetSize(); }
    // Needs at least one object. After a command that adds several objects this gives the final
    // one, so the bounding plane test indexes from the old count instead.
    Blob* Last() { return Objects().GetAt(BlobIndex(int(Count()) - 1)); }

    // The cast is unchecked: the name must belong to a point group or be new in that collection.
    Container& GroupIn(CollectionBlobs& blobs, const char* name)
    {
        return *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, false)));
    }

    // Without a container the point goes into group "G" of the active collection. The returned ref
    // joins the group's ref with what AddTarget gives for the point, so it can be picked directly.
    TargetRef Point(const char* name, const Vector& at, Container* in = nullptr)
    {
        Container& target = in ? *in : *group;
        return TargetRef(target.GetRef(), target.AddTarget(at, name, 0.0));
    }

    // Names and places the object before the collection receives it; nothing here deletes it
    // afterwards. Only an origin and a Z direction can be given, so a test that needs a full
    // rotation sets the transform again through the returned reference.
    template <class T> T& Add(T* object, const char* name, const Vector& origin = {}, const Vector& z = {0, 0, 1})
    {
        object->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        object->SetTransform(placement);
        Objects().Add(object);
        return *object;
    }

    // Slots are filled from 0 in list order, and the commands depend on that order: origin before
    // clock point, instrument before direct and mirrored point. Pointers are taken because the
    // refs are of different derived types, which a list of base values would slice.
    void Pick(std::initializer_list<const CollectionRef*> picks)
    {
        doc.m_pSelection->Clear();
        int i = 0;
        for (const CollectionRef* pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, *pick);
    }

    // The name and the mode must belong to the same command. The refusal cases ignore the result
    // and judge by the object count and the message box.
    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Declared first, so it is destroyed last and the scripted answers outlive the document and
    // the view.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Container* group = nullptr;
};

TEST_F(FromPicks, TheTippedFrameKeepsYLevelAndPassesXThroughTheClockPoint)
{
    // From O to C is (3, 0, 4), of length 5, hence X = (0.6, 0, 0.8). Y stays level at (0, 1, 0),
    // and X cross Y gives Z = (-0.8, 0, 0.6).
    const TargetRef origin = Point("O", {1, 1, 1}), clock = Point("C", {4, 1, 5});
    Pick({&origin, &clock});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOriginAnd136",
                    SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOriginAnd136));
    auto* frame = dynamic_cast<Frame*>(Last());
    ASSERT_NE(frame, nullptr);
    Vector x, y, z;
    frame->GetTransform().GetAxes(x, y, z);
    ExpectVector(x, {0.6, 0, 0.8});
    ExpectVector(y, {0, 1, 0});
    ExpectVector(z, {-0.8, 0, 0.6});
    ExpectVector(frame->GetTransform().GetTranslation(), {1, 1, 1});
    ASSERT_GT(frame->GetHistory().GetCount(), 0);

    // A clock point straight above the origin gives no level Y: refused, nothing made.
    const TargetRef above = Point("U", {1, 1, 9});
    // Taken after the extra point exists, so a difference can come only from the command.
    const unsigned long before = Count();
    // The answer has to be queued before the run that opens the box; the check at the end then
    // proves that the box appeared.
    host.AnswerMessageBox(IDOK, "The point to clock X must lie beside the origin");
    Pick({&origin, &above});
    Run("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOriginAnd136",
        SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOriginAnd136);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(FromPicks, TheAverageFrameLiesBetweenTheObjectFrames)
{
    // Frames turned +30 and -30 degrees about Z at (0, 0, 0) and (2, 4, 0): the average is unturned at (1, 2, 0).
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    Transform placement;
    auto& first = Add(new Frame, "A");
    // X is (0.866, 0.5, 0) here and (0.866, -0.5, 0) in the second frame. Their sum points along
    // +X, which is the unturned axis expected below.
    placement.SetAxes(Vector(c, s, 0), Vector(-s, c, 0), Vector(0, 0, 1));
    placement.SetTranslation(Vector(0, 0, 0));
    first.SetTransform(placement);
    auto& second = Add(new Frame, "B");
    placement.SetAxes(Vector(c, -s, 0), Vector(s, c, 0), Vector(0, 0, 1));
    placement.SetTranslation(Vector(2, 4, 0));
    second.SetTransform(placement);
    // Named locals, because Pick takes the addresses of the refs.
    const BlobRef a = first.GetRef(), b = second.GetRef();
    Pick({&a, &b});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameAverageOfOtherObjectFrames",
                    SelectionMode::ConstructFrameAverageOfOtherObjectFrames));
    auto* average = dynamic_cast<Frame*>(Last());
    ASSERT_NE(average, nullptr);
    Vector x, y, z;
    average->GetTransform().GetAxes(x, y, z);
    ExpectVector(x, {1, 0, 0});
    ExpectVector(y, {0, 1, 0});
    ExpectVector(average->GetTransform().GetTranslation(), {1, 2, 0});
    // Fatal, so that the first line is not read from an empty list.
    ASSERT_EQ(average->GetNoteLines().GetSize(), 1);
    EXPECT_EQ(average->GetNoteLines()[0], "From average of 2 object frames");

    const unsigned long before = Count();
    host.AnswerMessageBox(IDOK, "Must select at least 2 objects.");
    Pick({&a});
    Run("CTDoc::OnConstructFrameAverageOfOtherObjectFrames", SelectionMode::ConstructFrameAverageOfOtherObjectFrames);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(FromPicks, ACircleCentredAtAPointLandsInThePointsCollection)
{
    CollectionArray& database = doc.GetDatabase();
    // This collection is not the active one, while the plane goes into the active one. The circle
    // must therefore follow the point, and Last(), which looks in the active collection, can't
    // find it.
    Collection& other = *database.GetCollection(database.FindOrCreateCollection("Other"));
    const TargetRef point = Point("P", {1, 2, 3}, &GroupIn(other.GetBlobs(), "H"));
    const BlobRef plane = Add(new Plane, "N", {0, 0, 0}, {0, 1, 0}).GetRef();
    Pick({&point, &plane});
    ASSERT_TRUE(Run("CTDoc::OnConstructCirclesNormalToObjectCenteredAtPoint",
                    SelectionMode::ConstructCirclesNormalToObjectCenteredAtPoint));
    auto* circle = dynamic_cast<Circle*>(other.GetBlobs().GetAt(BlobIndex(int(other.GetBlobs().GetSize()) - 1)));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetName(), "Circle");
    // No radius is among the picks: 10.0 is what the command supplies by itself.
    EXPECT_DOUBLE_EQ(circle->m_radius, 10.0);
    ExpectVector(circle->GetTransform().GetTranslation(), {1, 2, 3});
    ExpectVector(circle->GetTransform().GetZAxis(), {0, 1, 0});

    // An object without a direction is named in the refusal.
    const BlobRef grouped = group->GetRef();
    const unsigned long before = other.GetBlobs().GetSize();
    // The expected text stops before the type's name, so the test does not depend on that wording.
    host.AnswerMessageBox(IDOK, "Object 'G' of type '");
    Pick({&point, &grouped});
    Run("CTDoc::OnConstructCirclesNormalToObjectCenteredAtPoint",
        SelectionMode::ConstructCirclesNormalToObjectCenteredAtPoint);
    EXPECT_EQ(other.GetBlobs().GetSize(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(FromPicks, TheMirrorPlaneHalvesDirectAndMirroredPoints)
{
    // D = (10, 0, 0), M = (-10, 0, 0): the mirror is x = 0 with normal +X; the sight from the instrument
    // at (-20, 5, 0) through M meets it at (0, -5, 0).
    auto* instrument = new Instrument;
    Transform station;
    station.SetTranslation(Vector(-20, 5, 0));
    instrument->SetPlacement(station);
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    // The instrument must be added first, since its ref is built from what Add returns.
    const InstrumentRef instrumentRef(active.GetRef(), active.GetInstruments().Add(instrument));
    const TargetRef direct = Point("D", {10, 0, 0}), mirrored = Point("M", {-10, 0, 0});
    Pick({&instrumentRef, &direct, &mirrored});
    ASSERT_TRUE(Run("CTDoc::OnConstructPlanesMirrorFrom2MeasuredPoints",
                    SelectionMode::ConstructPlanesMirrorFrom2MeasuredPoints));
    auto* plane = dynamic_cast<Plane*>(Last());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetName(), "Mirror from D, M");
    ExpectVector(plane->GetTransform().GetZAxis(), {1, 0, 0});
    // The origin is where the sight meets the mirror, not the midpoint (0, 0, 0) of D and M. From
    // (-20, 5, 0) the sight runs along (10, -5, 0) and reaches x = 0 after two such steps, at y =
    // 5 - 10 = -5.
    ExpectVector(plane->GetTransform().GetTranslation(), {0, -5, 0});
    // Without uncertainty samples no notes are written.
    EXPECT_EQ(plane->GetNoteLines().GetSize(), 0);

    const unsigned long before = Count();
    host.AnswerMessageBox(IDOK, "must differ from the direct one");
    // The same point twice has no separation, so there is no direction for a normal.
    Pick({&instrumentRef, &direct, &direct});
    Run("CTDoc::OnConstructPlanesMirrorFrom2MeasuredPoints", SelectionMode::ConstructPlanesMirrorFrom2MeasuredPoints);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(FromPicks, BoundingPlanesPassThroughTheOutermostPoints)
{
    // Reference z = 1 facing +Z; the points stand 2, 5 and 3 above it.
    auto& reference = Add(new Plane, "Ref", {0, 0, 1});
    const BlobRef ref = reference.GetRef();
    Pick({&ref});
    // The points go into the separate pointPicks list; the numbered slot holds the reference
    // plane.
    for (const Vector& p : {Vector(0, 0, 3), Vector(4, 1, 6), Vector(-2, 2, 4)})
        doc.m_pSelection->pointPicks.Add(Point("B", p));
    const unsigned long before = Count();
    ASSERT_TRUE(Run("CTDoc::OnConstructPlanesEstablishBoundingPlanesForPoints",
                    SelectionMode::ConstructPlanesEstablishBoundingPlanesForPoints));
    ASSERT_EQ(Count(), before + 2);
    // The new planes follow the old objects, high first: with n objects before, high is at n and
    // low at n + 1.
    auto* high = dynamic_cast<Plane*>(Objects().GetAt(BlobIndex(int(before))));
    auto* low = dynamic_cast<Plane*>(Objects().GetAt(BlobIndex(int(before) + 1)));
    ASSERT_TRUE(high && low);
    EXPECT_EQ(high->GetName(), "Ref High");
    EXPECT_EQ(low->GetName(), "Ref Low");
    // Only the height comes from the points: 1 + 5 = 6 and 1 + 2 = 3. X and Y stay those of the
    // reference origin, although the highest point is at (4, 1, 6).
    ExpectVector(high->GetTransform().GetTranslation(), {0, 0, 6});
    ExpectVector(low->GetTransform().GetTranslation(), {0, 0, 3});
    // The low plane keeps the reference normal and is not turned to face away from the points.
    ExpectVector(low->GetTransform().GetZAxis(), {0, 0, 1});
}

} // namespace frames_circles_planes_test
