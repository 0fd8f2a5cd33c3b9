// Frames, circles and planes from picks through the selection bodies: the frame with X tipped through
// a point, the average of object frames, a circle centred at a point, a mirror plane and bounding planes.
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/constructions/DMakeLeftHandedFrame.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/DCoordinateComponents.h"
#include "fitting/DKnownPointFit.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/kernel/SampleModels.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frames_circles_planes_test
{

// Fixture for operations that run on the document's current selection. A test plants objects and
// points, fills the selection in the order the operation expects, queues the answers for dialogs
// and messages on the host, and then runs the operation by name and mode. Results are read back
// from the end of the collection, and a refusal shows as a message, an unchanged object count or
// both.
class FromPicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        group = &GroupIn(Objects(), "G");
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Counts objects, not targets: a point goes into a group, so adding one after the count was
    // taken does not disturb a later comparison.
    unsigned long Count() { return Objects().GetSize(); }
    // Relies on new objects being appended, so it must be read before anything else is added. The
    // collection must not be empty, or the index would be -1.
    Blob* Last() { return Objects().GetAt(BlobIndex(int(Count()) - 1)); }

    Container& GroupIn(CollectionBlobs& blobs, const char* name)
    {
        // The cast is unchecked and relies on the index from FindOrCreateGroup belonging to a
        // container.
        return *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, false)));
    }

    // Without a container the point goes into the fixture's group G. The reference is built from
    // the index AddTarget returns and not from the name, so many points may share a name such as
    // "P".
    TargetRef Point(const char* name, const Vector& at, Container* in = nullptr)
    {
        Container& target = in ? *in : *group;
        return TargetRef(target.GetRef(), target.AddTarget(at, name, 0.0));
    }

    // Places the object by origin and Z direction only, then adds it to the active collection.
    // With the default Z the left-handed copy test also counts on X and Y being the world axes.
    template <class T> T& Add(T* object, const char* name, const Vector& origin = {}, const Vector& z = {0, 0, 1})
    {
        object->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        object->SetTransform(placement);
        Objects().Add(object);
        return *object;
    }

    // Replaces the whole selection, with the first pick in slot 0. The order matters because the
    // operations read roles from it, for example origin before clock point. Pointers to the base
    // class let one list mix target, object and instrument references.
    void Pick(std::initializer_list<const CollectionRef*> picks)
    {
        doc.m_pSelection->Clear();
        int i = 0;
        for (const CollectionRef* pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, *pick);
    }

    // Builds a new call for each run, so nothing but the document and the view carries over
    // between runs. Runs that are meant to be refused leave the result unchecked and look at the
    // message or the object count instead.
    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Comes before the document and the view so that it outlives both.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Container* group = nullptr;
};

TEST_F(FromPicks, TheTippedFrameKeepsYLevelAndPassesXThroughTheClockPoint)
{
    // From O to C is (3, 0, 4), of length 5, so X is (0.6, 0, 0.8). Y is level and square to it,
    // (0, 1, 0), and Z = X x Y = (-0.8, 0, 0.6).
    const TargetRef origin = Point("O", {1, 1, 1}), clock = Point("C", {4, 1, 5});
    Pick({&origin, &clock});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOriginAnd136",
                    SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOriginAnd136));
    auto* frame = dynamic_cast<Frame*>(Last());
    ASSERT_NE(frame, nullptr);
    Vector x, y, z;
    frame->GetTransform().GetAxes(x, y, z);
    ExpectVectorNear(x, {0.6, 0, 0.8});
    ExpectVectorNear(y, {0, 1, 0});
    ExpectVectorNear(z, {-0.8, 0, 0.6});
    ExpectVectorNear(frame->GetTransform().GetTranslation(), {1, 1, 1});
    // The new frame must also carry a record of how it was made.
    ASSERT_GT(frame->GetHistory().GetCount(), 0);

    // A clock point straight above the origin gives no level Y: refused, nothing made.
    const TargetRef above = Point("U", {1, 1, 9});
    const unsigned long before = Count();
    host.AnswerMessageBox(IDOK, "The point to clock X must lie beside the origin");
    // The offset is (0, 0, 8), with no part in the level plane from which a level Y could be
    // derived.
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
    // One transform serves both frames, so its axes and its translation are both set again before
    // the second use.
    Transform placement;
    auto& first = Add(new Frame, "A");
    // X is (0.866, 0.5, 0) here and (0.866, -0.5, 0) in the second frame; their sum points along
    // (1, 0, 0).
    placement.SetAxes(Vector(c, s, 0), Vector(-s, c, 0), Vector(0, 0, 1));
    placement.SetTranslation(Vector(0, 0, 0));
    first.SetTransform(placement);
    auto& second = Add(new Frame, "B");
    placement.SetAxes(Vector(c, -s, 0), Vector(s, c, 0), Vector(0, 0, 1));
    placement.SetTranslation(Vector(2, 4, 0));
    second.SetTransform(placement);
    const BlobRef a = first.GetRef(), b = second.GetRef();
    Pick({&a, &b});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameAverageOfOtherObjectFrames",
                    SelectionMode::ConstructFrameAverageOfOtherObjectFrames));
    auto* average = dynamic_cast<Frame*>(Last());
    ASSERT_NE(average, nullptr);
    Vector x, y, z;
    average->GetTransform().GetAxes(x, y, z);
    ExpectVectorNear(x, {1, 0, 0});
    ExpectVectorNear(y, {0, 1, 0});
    ExpectVectorNear(average->GetTransform().GetTranslation(), {1, 2, 0});
    ASSERT_EQ(average->GetNoteLines().GetSize(), 1);
    // The number in the note is the number of frames averaged.
    EXPECT_EQ(average->GetNoteLines()[0], "From average of 2 object frames");

    const unsigned long before = Count();
    host.AnswerMessageBox(IDOK, "Must select at least 2 objects.");
    // A single frame is one short of the minimum.
    Pick({&a});
    Run("CTDoc::OnConstructFrameAverageOfOtherObjectFrames", SelectionMode::ConstructFrameAverageOfOtherObjectFrames);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

// Runs the copy once per case on the same source and compares the axes the copy stands for. The
// cases depend on their order, because the dialog's last choice carries over to the next one.
TEST_F(FromPicks, ALeftHandedCopyReversesTheChosenAxis)
{
    auto& source = Add(new Frame, "Datum", {1, 2, 3});
    // Takes the name "Datum LH" in advance, so the dialog has to propose a different one.
    Add(new Frame, "Datum LH");
    const BlobRef ref = source.GetRef();
    // The axis chosen (X) is remembered for the next copy.
    const struct {
        // Zero means no button is clicked, which leaves the axis remembered from the case before;
        // that case must therefore follow the one that clicks X.
        int radio;
        Vector x, y, z;
    } cases[] = {{DMakeLeftHandedFrame::IDC_AXIS_X, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                 {0, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                 {DMakeLeftHandedFrame::IDC_AXIS_Z, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                 {DMakeLeftHandedFrame::IDC_AXIS_Y, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
    // Lives outside the loop and is captured by reference, because the dialog is gone by the time
    // the name is compared.
    CString proposed;
    for (const auto& c : cases) {
        host.AnswerModal<DMakeLeftHandedFrame>([&c, &proposed](DMakeLeftHandedFrame& dialog) {
            proposed = dialog.m_strName;
            if (c.radio)
                platform::UserActions::Click(dialog, c.radio);
            platform::UserActions::Click(dialog, IDOK);
        });
        Pick({&ref});
        ASSERT_TRUE(Run("CTDoc::OnConstructFrameCopyAndMakeLeftHanded", SelectionMode::ConstructFrameCopyAndMakeLeftHanded));
        auto* copy = dynamic_cast<Frame*>(Last());
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(copy->IsLeftHanded());
        EXPECT_NE(proposed, "Datum LH");
        EXPECT_EQ(copy->GetName(), proposed);
        // The axes it stands for: the stored placement with Y reversed.
        Vector x, y, z;
        // The stored axes stay right-handed and the left-handed flag stands for the turned Y. For
        // the X case they are (-1, 0, 0), (0, -1, 0), (0, 0, 1), and negating Y gives the expected
        // (0, 1, 0). For the Y case the stored axes are simply those of the source.
        copy->GetTransform().GetAxes(x, y, z);
        ExpectVectorNear(x, c.x);
        ExpectVectorNear(-y, c.y);
        ExpectVectorNear(z, c.z);
        ExpectVectorNear(copy->GetTransform().GetTranslation(), {1, 2, 3});
    }

    // A left-handed source is refused before the dialog.
    const BlobRef leftHanded = Last()->GetRef();
    const unsigned long before = Count();
    host.AnswerMessageBox(IDOK, "Must use a Right-Handed frame as the source frame.");
    // This is the copy made by the last case, already asserted to be left-handed.
    Pick({&leftHanded});
    Run("CTDoc::OnConstructFrameCopyAndMakeLeftHanded", SelectionMode::ConstructFrameCopyAndMakeLeftHanded);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(FromPicks, TheKnownPointFrameGivesThePointsTheirKnownCoordinates)
{
    // Known X and Y of three points in the plane z = 0, Z kept at 0: the frame is the world turned a
    // quarter about Z and moved, so that P1 (0, 0, 0) has (5, -2), P2 (0, 10, 0) has (15, -2) and
    // P3 (-10, 0, 0) has (5, 8).
    const TargetRef p1 = Point("P1", {0, 0, 0}), p2 = Point("P2", {0, 10, 0}), p3 = Point("P3", {-10, 0, 0});
    // One row per point, X then Y. World +Y runs along the frame's +X, since P1 to P2 adds 10 to
    // X, and world -X runs along its +Y, since P1 to P3 adds 10 to Y.
    const double known[3][2] = {{5, -2}, {15, -2}, {5, 8}};
    host.AnswerModal<DKnownPointFit>([&known, this](DKnownPointFit& dialog) {
        EXPECT_EQ(dialog.m_pDoc, &doc);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                CString value;
                // The values are typed as text such as "-2", the way an operator enters them; the
                // Z fields are left as the dialog opens them.
                value.Format("%g", known[row][column]);
                platform::UserActions::Type(dialog, DKnownPointFit::ValueId(row, column), value);
            }
        }
        platform::UserActions::Click(dialog, IDOK);
    });
    // The residual report opens after the fit and needs its own answer, queued after the one for
    // the entry dialog.
    host.AnswerModal<DResiduals>([](DResiduals& report) { platform::UserActions::Click(report, IDOK); });
    Pick({&p1, &p2, &p3});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrame3PointsThreeKnownPoints", SelectionMode::ConstructFrame3PointsThreeKnownPoints));
    auto* frame = dynamic_cast<Frame*>(Last());
    ASSERT_NE(frame, nullptr);
    // The frame's transform leads from the frame to the world, so its inverse gives the
    // coordinates the points have in the frame.
    const Transform toFrame = frame->GetTransform().GetInverse();
    const Vector worlds[3] = {{0, 0, 0}, {0, 10, 0}, {-10, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const Vector local = toFrame * worlds[i];
        EXPECT_NEAR(local.x, known[i][0], 1e-6);
        EXPECT_NEAR(local.y, known[i][1], 1e-6);
        EXPECT_NEAR(local.z, 0.0, 1e-6);
    }
    host.VerifyAllAnswersUsed();
}

// The check boxes start checked and a click toggles them, so three points begin with nine
// constraints. The dialog must reject bad sets without closing, while a repeated point is refused
// with a message of its own.
TEST_F(FromPicks, TheKnownPointFitRefusesTooFewConstraintsAndRepeatedPoints)
{
    const TargetRef p1 = Point("P1", {0, 0, 0}), p2 = Point("P2", {0, 10, 0}), p3 = Point("P3", {-10, 0, 0});
    const unsigned long before = Count();
    host.AnswerModal<DKnownPointFit>([](DKnownPointFit& dialog) {
        // A row without any checked value, then five checked values: both refused, the dialog stays open.
        for (int column = 0; column < 3; ++column)
            platform::UserActions::Click(dialog, DKnownPointFit::CheckId(0, column));
        // Six values remain checked, 0 + 3 + 3, so the total alone would do; the refusal comes
        // from the first point having none.
        platform::UserActions::Click(dialog, IDOK);
        // Checks one value of the first row again and clears one in each of the others, which
        // leaves 1 + 2 + 2 = 5, one too few.
        platform::UserActions::Click(dialog, DKnownPointFit::CheckId(0, 0));
        platform::UserActions::Click(dialog, DKnownPointFit::CheckId(1, 0));
        platform::UserActions::Click(dialog, DKnownPointFit::CheckId(2, 0));
        platform::UserActions::Click(dialog, IDOK);
        // Must be read before Cancel, which does end the dialog.
        EXPECT_FALSE(dialog.HasEnded());
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    // One answer for each of the two OK clicks, both queued before the run that opens the dialog.
    host.AnswerMessageBox(IDOK, "at least six constraints in total.");
    host.AnswerMessageBox(IDOK, "at least six constraints in total.");
    Pick({&p1, &p2, &p3});
    Run("CTDoc::OnConstructFrame3PointsThreeKnownPoints", SelectionMode::ConstructFrame3PointsThreeKnownPoints);

    host.AnswerMessageBox(IDOK, "Same point selected twice!");
    // The first and the third pick are the same target, so only two distinct points are given.
    Pick({&p1, &p2, &p1});
    Run("CTDoc::OnConstructFrame3PointsThreeKnownPoints", SelectionMode::ConstructFrame3PointsThreeKnownPoints);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

// Plants points whose one known coordinate is exact in a chosen frame, hands over only those
// single values, and checks the frames that come back. More than one frame can satisfy such
// readings, so each result is tested against the values and at least one must have the planted
// origin.
TEST_F(FromPicks, FramesFittedToCoordinateComponentsGiveEveryPointItsKnownValue)
{
    // Points planted in a frame turned 20 degrees about Z and moved to (1, 2, 3): X points at x = 10,
    // Y points at y = 20, Z points at z = 30 in that frame.
    Transform planted;
    planted.SetRotation(Vector(0, 0, 20));
    planted.SetTranslation(Vector(1, 2, 3));
    // Each row fixes only its own axis, 10, 20 or 30, while the other two coordinates vary; the
    // spread within a row is what ties down the frame's rotation.
    const Vector locals[3][3] = {{{10, 0, 0}, {10, 5, 1}, {10, -3, 4}},
                                 {{0, 20, 0}, {4, 20, -2}, {-1, 20, 5}},
                                 {{0, 0, 30}, {3, 1, 30}, {-2, 4, 30}}};
    doc.m_pSelection->Clear();
    // The X points belong in the second stage and the Y points in the first; swapping the two
    // would give the values to the wrong axes. The Z points go into the plain point picks.
    BKWObArray<CollectionRef>* stages[2] = {&doc.m_pSelection->secondStagePicks, &doc.m_pSelection->firstStagePicks};
    for (int axis = 0; axis < 3; ++axis)
        for (const Vector& local : locals[axis]) {
            // Multiplying by the planted transform turns a frame coordinate into the world
            // position that a measurement would give.
            const TargetRef point = Point("P", planted * local);
            // The stage arrays take heap-allocated references, whereas the point picks take the
            // reference itself.
            if (axis < 2)
                stages[axis]->Add(new TargetRef(point));
            else
                doc.m_pSelection->pointPicks.Add(point);
        }
    host.AnswerModal<DCoordinateComponents>([](DCoordinateComponents& dialog) {
        platform::UserActions::Type(dialog, IDC_KNOWN_X, "10");
        platform::UserActions::Type(dialog, IDC_KNOWN_Y, "20");
        platform::UserActions::Type(dialog, IDC_KNOWN_Z, "30");
        platform::UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DResiduals>([](DResiduals& report) { platform::UserActions::Click(report, IDOK); });
    const unsigned long before = Count();
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameFitToCoordinateComponents",
                    SelectionMode::ConstructFrameFitToCoordinateComponents));
    // The nine readings lead to four frames, added one after another behind the objects that were
    // there before.
    ASSERT_EQ(Count(), before + 4);
    bool plantedFound = false;
    for (unsigned long f = before; f < before + 4; ++f) {
        const Transform toFrame = Objects().GetAt(BlobIndex(int(f)))->GetTransform().GetInverse();
        for (int axis = 0; axis < 3; ++axis)
            for (const Vector& local : locals[axis]) {
                const Vector fitted = toFrame * (planted * local);
                // Only the coordinate given for the point is compared; the other two were never
                // handed to the fit and may differ between the solutions.
                EXPECT_NEAR(axis == 0 ? fitted.x : axis == 1 ? fitted.y : fitted.z, axis == 0 ? 10 : axis == 1 ? 20 : 30,
                            1e-6);
            }
        // The product is the planted frame as seen from the fitted one, and its translation
        // vanishes where the two origins coincide.
        plantedFound = plantedFound || (toFrame * planted).GetTranslation().Length() < 1e-6;
    }
    EXPECT_TRUE(plantedFound);
    host.VerifyAllAnswersUsed();
}

TEST_F(FromPicks, CoordinateComponentFitNeedsPointsForEveryAxis)
{
    doc.m_pSelection->Clear();
    // A single X point is enough to get past the check for X, so the message names Y, the next
    // axis without points.
    doc.m_pSelection->secondStagePicks.Add(new TargetRef(Point("X", {1, 0, 0})));
    host.AnswerMessageBox(IDOK, "Not enough points for Y value!");
    Run("CTDoc::OnConstructFrameFitToCoordinateComponents", SelectionMode::ConstructFrameFitToCoordinateComponents);
    host.VerifyAllAnswersUsed();
}

// The point lives in one collection and the direction object in another, which shows that the
// result follows the point.
TEST_F(FromPicks, ACircleCentredAtAPointLandsInThePointsCollection)
{
    CollectionArray& database = doc.GetDatabase();
    Collection& other = *database.GetCollection(database.FindOrCreateCollection("Other"));
    const TargetRef point = Point("P", {1, 2, 3}, &GroupIn(other.GetBlobs(), "H"));
    // Added to the active collection, with its normal along +Y instead of the default +Z, so a
    // circle that ignored the plane would be noticed.
    const BlobRef plane = Add(new Plane, "N", {0, 0, 0}, {0, 1, 0}).GetRef();
    Pick({&point, &plane});
    ASSERT_TRUE(Run("CTDoc::OnConstructCirclesNormalToObjectCenteredAtPoint",
                    SelectionMode::ConstructCirclesNormalToObjectCenteredAtPoint));
    auto* circle = dynamic_cast<Circle*>(other.GetBlobs().GetAt(BlobIndex(int(other.GetBlobs().GetSize()) - 1)));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetName(), "Circle");
    // No radius was picked or asked for, so the circle gets the fixed starting value of 10.
    EXPECT_DOUBLE_EQ(circle->m_radius, 10.0);
    ExpectVectorNear(circle->GetTransform().GetTranslation(), {1, 2, 3});
    ExpectVectorNear(circle->GetTransform().GetZAxis(), {0, 1, 0});

    // An object without a direction is named in the refusal.
    const BlobRef grouped = group->GetRef();
    // Counted in the point's collection, because a circle made by mistake would appear there and
    // not in the active one.
    const unsigned long before = other.GetBlobs().GetSize();
    // The expected text stops before the type's name, so only the object's name is pinned down.
    host.AnswerMessageBox(IDOK, "Object 'G' of type '");
    Pick({&point, &grouped});
    Run("CTDoc::OnConstructCirclesNormalToObjectCenteredAtPoint",
        SelectionMode::ConstructCirclesNormalToObjectCenteredAtPoint);
    EXPECT_EQ(other.GetBlobs().GetSize(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(FromPicks, TheScanPatchCircleReachesTheFarthestOutlinePoint)
{
    // A patch in the plane z = 3 about (1, 2, 3): an inner ring of radius 5 and an outer ring of radius
    // 8, one outer point pushed out to 8.5. The circle goes through the outline (the outer ring) and is
    // widened to reach its farthest point.
    doc.m_pSelection->Clear();
    // Keeps the outer positions so that the radius can be worked out again from the finished
    // circle.
    std::vector<Vector> outer;
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        const Vector direction(std::cos(a), std::sin(a), 0);
        // Inner and outer points are added in turn, so the operation cannot tell the rings apart
        // by their order and has to find the outline itself.
        doc.m_pSelection->pointPicks.Add(Point("I", Vector(1, 2, 3) + direction * 5));
        // The point at k = 4, which is 120 degrees, is the one pushed out.
        outer.push_back(Vector(1, 2, 3) + direction * (k == 4 ? 8.5 : 8));
        doc.m_pSelection->pointPicks.Add(Point("O", outer.back()));
    }
    ASSERT_TRUE(Run("CTDoc::OnConstructCirclesMaximumMaterialConditionFromScanPatch",
                    SelectionMode::ConstructCirclesMaximumMaterialConditionFromScanPatch));
    auto* circle = dynamic_cast<Circle*>(Last());
    ASSERT_NE(circle, nullptr);
    const Vector centre = circle->GetTranslation();
    EXPECT_NEAR(centre.z, 3.0, 1e-6);
    // The pushed point may pull the fitted centre a little away from (1, 2, 3), so only a loose
    // bound is set here.
    EXPECT_LT(centre.Distance({1, 2, 3}), 0.5);
    double farthest = 0;
    for (const Vector& p : outer)
        farthest = std::max(farthest, centre.Distance(p));
    // The radius is measured from the circle's own centre, not from the nominal one, so the
    // farthest outer point lies exactly on the circle.
    EXPECT_NEAR(circle->m_radius, farthest, 1e-9);
    // A fitted plane may face either way, so only the size of the z component counts.
    EXPECT_NEAR(std::fabs(circle->GetTransform().GetZAxis().z), 1.0, 1e-6);

    // Two points fit no plane.
    doc.m_pSelection->pointPicks.DeleteAll();
    doc.m_pSelection->pointPicks.Add(Point("A", {0, 0, 0}));
    doc.m_pSelection->pointPicks.Add(Point("B", {1, 0, 0}));
    const unsigned long before = Count();
    host.AnswerMessageBox(IDOK, "Unable to fit plane of circle points.");
    Run("CTDoc::OnConstructCirclesMaximumMaterialConditionFromScanPatch",
        SelectionMode::ConstructCirclesMaximumMaterialConditionFromScanPatch);
    EXPECT_EQ(Count(), before);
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
    // The instrument's reference joins the collection's reference with the index returned on
    // adding it.
    const InstrumentRef instrumentRef(active.GetRef(), active.GetInstruments().Add(instrument));
    const TargetRef direct = Point("D", {10, 0, 0}), mirrored = Point("M", {-10, 0, 0});
    // The order is instrument, direct point, mirrored point; the normal points from the mirrored
    // to the direct one.
    Pick({&instrumentRef, &direct, &mirrored});
    ASSERT_TRUE(Run("CTDoc::OnConstructPlanesMirrorFrom2MeasuredPoints",
                    SelectionMode::ConstructPlanesMirrorFrom2MeasuredPoints));
    auto* plane = dynamic_cast<Plane*>(Last());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetName(), "Mirror from D, M");
    // D - M = (20, 0, 0), which gives the normal (1, 0, 0), and the plane passes through the
    // midpoint (0, 0, 0).
    ExpectVectorNear(plane->GetTransform().GetZAxis(), {1, 0, 0});
    // The sight runs from (-20, 5, 0) in the direction (10, -5, 0) and reaches x = 0 after two
    // such steps, at (0, -5, 0). The origin is that meeting point and not the midpoint.
    ExpectVectorNear(plane->GetTransform().GetTranslation(), {0, -5, 0});
    // Without uncertainty samples no notes are written.
    EXPECT_EQ(plane->GetNoteLines().GetSize(), 0);

    const unsigned long before = Count();
    host.AnswerMessageBox(IDOK, "must differ from the direct one");
    // The same point twice leaves a zero difference, from which no normal can be taken.
    Pick({&instrumentRef, &direct, &direct});
    Run("CTDoc::OnConstructPlanesMirrorFrom2MeasuredPoints", SelectionMode::ConstructPlanesMirrorFrom2MeasuredPoints);
    EXPECT_EQ(Count(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(FromPicks, TheMirrorPlaneNotesGiveItsSpreadOverTheSamplesInTheJobsUnit)
{
    // Millimetres. The instrument sits on the X axis behind M; M's 300 samples alternate between no
    // shift and 2 inches along +X, which moves the sample plane's origin 1 inch along X without
    // tilting it: origin offsets 0, 1, 0, 1 ... (spread 0.5 inch = 12.7 mm), angles all 0. D's 100
    // zero samples are reused to cover the 300.
    doc.m_nUnits = 2;
    auto* instrument = new Instrument;
    Transform station;
    // With the instrument on the X axis, the sight through M stays on that axis for the shifted
    // samples too, so the plane's origin moves along X alone.
    station.SetTranslation(Vector(-20, 0, 0));
    instrument->SetPlacement(station);
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    const InstrumentRef instrumentRef(active.GetRef(), active.GetInstruments().Add(instrument));
    const TargetRef direct = Point("D", {10, 0, 0}), mirrored = Point("M", {-10, 0, 0});
    for (int k = 0; k < 100; ++k)
        doc.GetDatabase().GetTarget(direct)->GetUncertaintyField().AddSample(Vector());
    // A shifted sample puts M at (-8, 0, 0); the midpoint to D is then x = 1, and the plane's
    // origin moves from 0 to 1.
    for (int k = 0; k < 300; ++k)
        doc.GetDatabase().GetTarget(mirrored)->GetUncertaintyField().AddSample(Vector(k % 2 ? 2 : 0, 0, 0));
    Pick({&instrumentRef, &direct, &mirrored});
    ASSERT_TRUE(Run("CTDoc::OnConstructPlanesMirrorFrom2MeasuredPoints",
                    SelectionMode::ConstructPlanesMirrorFrom2MeasuredPoints));
    auto* plane = dynamic_cast<Plane*>(Last());
    ASSERT_NE(plane, nullptr);
    const CStringArray& notes = plane->GetNoteLines();
    // Checked fatally, because the lines are read by index below.
    ASSERT_EQ(notes.GetSize(), 5);
    EXPECT_EQ(notes[0], "Mirror Plane from 2 Points:");
    double angle = -1, spread = -1;
    char unit[32] = {};
    ASSERT_EQ(sscanf(notes[1].GetString(), "Normal Direction Uncertainty = %lf (deg)", &angle), 1);
    EXPECT_NEAR(angle, 0.0, 1e-9);
    // Two conversions are required, the number and the unit up to the closing bracket; the width
    // 31 leaves room for the terminating zero in the buffer of 32. Dividing by n gives 12.7 and by
    // n - 1 about 12.721, both within the tolerance of 0.03.
    ASSERT_EQ(sscanf(notes[2].GetString(), "Plane Origin Uncertainty = %lf (%31[^)])", &spread, unit), 2);
    // 0.5 inch whether the spread divides by n or by n - 1.
    EXPECT_NEAR(spread, 12.7, 0.03);
    EXPECT_STREQ(unit, "Millimeters");
    EXPECT_EQ(notes[3], "Samples: 300");
    EXPECT_EQ(notes[4], "Millimeters");
}

// Only M gets samples here. A sample that puts both points in one place has no normal, so it must
// be left out of the averages and out of the count that the notes report.
TEST_F(FromPicks, AMirrorSampleWhosePointsCoincideIsLeftOutOfTheSpread)
{
    auto* instrument = new Instrument;
    Transform station;
    station.SetTranslation(Vector(-20, 0, 0));
    instrument->SetPlacement(station);
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    const InstrumentRef instrumentRef(active.GetRef(), active.GetInstruments().Add(instrument));
    // D and M are 20 apart along X, so a shift of (20, 0, 0) lays M exactly on D. The other two
    // shifts give the planes x = 0 and x = 1, which share one normal.
    const TargetRef direct = Point("D", {10, 0, 0}), mirrored = Point("M", {-10, 0, 0});
    // The first sample puts M onto D; the other two give planes parallel to the mirror.
    for (const Vector& shift : {Vector(20, 0, 0), Vector(), Vector(2, 0, 0)})
        doc.GetDatabase().GetTarget(mirrored)->GetUncertaintyField().AddSample(shift);
    Pick({&instrumentRef, &direct, &mirrored});
    ASSERT_TRUE(Run("CTDoc::OnConstructPlanesMirrorFrom2MeasuredPoints",
                    SelectionMode::ConstructPlanesMirrorFrom2MeasuredPoints));
    auto* plane = dynamic_cast<Plane*>(Last());
    ASSERT_NE(plane, nullptr);
    const CStringArray& notes = plane->GetNoteLines();
    ASSERT_EQ(notes.GetSize(), 5);
    double angle = -1;
    ASSERT_EQ(sscanf(notes[1].GetString(), "Normal Direction Uncertainty = %lf (deg)", &angle), 1);
    EXPECT_NEAR(angle, 0.0, 1e-9);
    // Three samples were added and one was left out, so the notes report two.
    EXPECT_EQ(notes[3], "Samples: 2");
}

TEST_F(FromPicks, APlaneIsFittedToEachPickedFace)
{
    // A sheet tilted 30 degrees about X through (1, 2, 5).
    const Vector normal(0, std::sin(M_PI / 6), std::cos(M_PI / 6));
    // The normal is (0, 0.5, 0.866), a unit vector, so the dot product below is the cosine of the
    // angle to the fitted normal.
    auto& flat = Add(new Plane, "Flat", {1, 2, 5}, normal);
    flat.MakeSquareOutline(20);
    // Adds the new surface to the active collection, which is why it can be fetched as the last
    // object right afterwards.
    ASSERT_TRUE(flat.CreateSurface("Sheet", doc.GetDatabase().GetActiveCollection()));
    auto* sheet = dynamic_cast<TrimmedSurf*>(Last());
    ASSERT_NE(sheet, nullptr);
    // The second run picks the same face again; the plain name is then taken, so the new plane has
    // to get another one.
    for (int run = 0; run < 2; ++run) {
        doc.m_pSelection->Clear();
        doc.m_pSelection->facePicks.push_back({sheet, 0});
        ASSERT_TRUE(Run("CTDoc::OnConstructPlanesFromSurfaceFaces", SelectionMode::ConstructPlanesFromSurfaceFaces));
        auto* plane = dynamic_cast<Plane*>(Last());
        ASSERT_NE(plane, nullptr);
        if (run == 0)
            EXPECT_EQ(plane->GetName(), "Plane extracted from Sheet");
        else
            EXPECT_NE(plane->GetName(), "Plane extracted from Sheet");
        // The fitted normal may point to either side of the sheet, hence the absolute value.
        EXPECT_NEAR(std::fabs(plane->GetTransform().GetZAxis().Dot(normal)), 1.0, 1e-9);
        EXPECT_NEAR(plane->SignedDistance({1, 2, 5}), 0.0, 1e-9);
    }
    // No face picked: nothing made.
    doc.m_pSelection->Clear();
    const unsigned long before = Count();
    Run("CTDoc::OnConstructPlanesFromSurfaceFaces", SelectionMode::ConstructPlanesFromSurfaceFaces);
    EXPECT_EQ(Count(), before);
}

TEST_F(FromPicks, CurvedFacesStillGivePlanesAndOneWarningForAll)
{
    // A warped quadrilateral face (one corner raised 3), picked twice, and a face whose surface the job
    // no longer holds; the best plane through the corners is 0.75 from each.
    const IwVector3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 3}, {0, 10, 0}};
    // Owns the curves, while the loop holds plain pointers to them, so it must stay alive until
    // the face has been built.
    std::vector<std::unique_ptr<IwBSplineCurve>> sides;
    std::vector<const IwBSplineCurve*> loop;
    for (int i = 0; i < 4; ++i) {
        // The index wraps around, so the fourth side runs from corner 3 back to corner 0 and
        // closes the loop.
        sides.push_back(IwBSplineCurve::CreateLineSegment(corners[i], corners[(i + 1) % 4]));
        loop.push_back(sides.back().get());
    }
    auto model = std::make_unique<IwBrep>();
    ASSERT_EQ(model->CreateFilledFace(loop, {}, 1e-4), IW_SUCCESS);
    auto* warped = new TrimmedSurf;
    warped->SetName("Warp");
    // The model's ownership passes to the surface here, and the local pointer is empty from now
    // on.
    warped->SetBrep(model.release());
    Objects().Add(warped);
    warped->UpdateGeometry();
    warped->AssignFaceIds();
    auto* gone = new TrimmedSurf;
    // Gets its own copy of the model, so that removing this surface leaves the warped one
    // untouched.
    gone->SetBrep(new IwBrep(*warped->GetBrep()));
    Objects().Add(gone);
    gone->AssignFaceIds();
    doc.m_pSelection->Clear();
    doc.m_pSelection->facePicks = {{warped, 0}, {gone, 0}, {warped, 0}};
    // Removed only after the picks are set, so the selection still lists a surface that the
    // collection no longer holds.
    doc.GetDatabase().RemoveBlob(gone->GetRef());
    // Counted after the removal, so the difference below is purely the planes made.
    const unsigned long before = Count();
    // Only one answer is queued although the warped face is picked twice: the warning must come
    // once for the whole run.
    host.AnswerMessageBox(IDOK, "Warning - Possible Non-Planar face selected");
    ASSERT_EQ(doc.PlanesFromFaces(), 1);
    host.VerifyAllAnswersUsed();
    // Three picks give two planes; the pick of the removed surface is passed over without stopping
    // the one after it.
    ASSERT_EQ(Count(), before + 2);
    auto* first = dynamic_cast<Plane*>(Objects().GetAt(BlobIndex(int(before))));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "Plane extracted from Warp");
    EXPECT_NE(Last()->GetName(), "Plane extracted from Warp");
    // The best plane passes through the corners' centroid and lies no farther from them (root mean
    // square) than the plane z = 0.15 x + 0.15 y - 0.75, which leaves each corner 0.75 above or below.
    EXPECT_NEAR(first->SignedDistance({5, 5, 0.75}), 0.0, 1e-9);
    double squares = 0;
    for (const IwVector3d& corner : corners) {
        const double d = first->SignedDistance({corner.x, corner.y, corner.z});
        // Every corner must stay clearly off the plane, which shows that the face really is not
        // flat.
        EXPECT_GT(std::fabs(d), 0.5);
        squares += d * d;
    }
    // The comparison plane misses each corner by 0.75 in z. Divided by the length of its normal,
    // sqrt(1.045), that is about 0.734, and the best plane must do no worse than this.
    EXPECT_LE(std::sqrt(squares / 4), 0.75 / std::sqrt(1 + 2 * 0.15 * 0.15) + 1e-9);
}

TEST_F(FromPicks, BoundingPlanesPassThroughTheOutermostPoints)
{
    // Reference z = 1 facing +Z; the points stand 2, 5 and 3 above it.
    auto& reference = Add(new Plane, "Ref", {0, 0, 1});
    const BlobRef ref = reference.GetRef();
    // The reference plane is the selected object, while the points go separately into the point
    // picks. Pick clears the selection first, so it has to come before the points are added.
    Pick({&ref});
    for (const Vector& p : {Vector(0, 0, 3), Vector(4, 1, 6), Vector(-2, 2, 4)})
        doc.m_pSelection->pointPicks.Add(Point("B", p));
    const unsigned long before = Count();
    ASSERT_TRUE(Run("CTDoc::OnConstructPlanesEstablishBoundingPlanesForPoints",
                    SelectionMode::ConstructPlanesEstablishBoundingPlanesForPoints));
    ASSERT_EQ(Count(), before + 2);
    // The high plane is made first and the low one after it, and the indexes rely on that order.
    auto* high = dynamic_cast<Plane*>(Objects().GetAt(BlobIndex(int(before))));
    auto* low = dynamic_cast<Plane*>(Objects().GetAt(BlobIndex(int(before) + 1)));
    ASSERT_TRUE(high && low);
    EXPECT_EQ(high->GetName(), "Ref High");
    EXPECT_EQ(low->GetName(), "Ref Low");
    // The reference moves along its own normal by the largest height, 1 + 5 = 6, and by the
    // smallest, 1 + 2 = 3. It keeps its x and y, so the origin is (0, 0, 6) and not the outermost
    // point (4, 1, 6).
    ExpectVectorNear(high->GetTransform().GetTranslation(), {0, 0, 6});
    ExpectVectorNear(low->GetTransform().GetTranslation(), {0, 0, 3});
    ExpectVectorNear(low->GetTransform().GetZAxis(), {0, 0, 1});
}

// Calls the copying step directly with lists that hold no usable point, then with one that does,
// and checks the returned 0 or 1 together with the object count.
TEST_F(FromPicks, BoundingCopiesNeedAPointThatExists)
{
    auto& reference = Add(new Plane, "Ref", {0, 0, 1});
    const CString high = "H", low = "L";
    const unsigned long before = Count();
    BKWObArray<TargetRef> points;
    // An empty list has no extremes, so nothing is made.
    EXPECT_EQ(doc.MakeBoundingCopies(reference, points, CString(), &high, CString(), &low, nullptr), 0);
    // A point that is gone must not leave the start extremes as the planes' distances.
    points.Add(TargetRef(group->GetRef(), TargetIndex(7)));
    // The group has no targets yet, so index 7 names none and the list has an entry but no
    // position.
    EXPECT_EQ(doc.MakeBoundingCopies(reference, points, CString(), &high, CString(), &low, nullptr), 0);
    EXPECT_EQ(Count(), before);
    // The missing point stays in the list; one that exists beside it is enough for both planes.
    points.Add(Point("A", {3, 4, -2}));
    EXPECT_EQ(doc.MakeBoundingCopies(reference, points, CString(), &high, CString(), &low, nullptr), 1);
    ASSERT_EQ(Count(), before + 2);
    // The point lies 3 below the reference at z = 1, so the plane lands at 1 - 3 = -2. As the only
    // usable point it is highest and lowest at once.
    ExpectVectorNear(Last()->GetTransform().GetTranslation(), {0, 0, -2});
}

} // namespace frames_circles_planes_test
