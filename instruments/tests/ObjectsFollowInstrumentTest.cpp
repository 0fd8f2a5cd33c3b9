// Objects associated with an instrument follow its relocation: interactive moves and their cancellation,
// a new placement typed into its property dialog, a new scale factor; the job option turns it off, and
// the interface program learns every placement and every change of the working frame.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/transform/DTrans.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DInstrumentProp.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/packets/VXIPInstBaseAndWorking.h"
#include "platform/ui/UserActions.h"
#include "surfacing/Cloud.h"

#include <gtest/gtest.h>

namespace objects_follow_instrument_test
{

Transform Pose(double rx, double ry, double rz, const Vector& at)
{
    Transform t;
    t.SetRotation(rx, ry, rz);
    t.SetTranslation(at.x, at.y, at.z);
    return t;
}

// Does not stop the test, so one run reports each point that is off.
void ExpectNear(const Vector& actual, const Vector& expected, const char* what)
{
    EXPECT_LT(actual.Distance(expected), 1e-9) << what << ": " << actual.x << " " << actual.y << " " << actual.z;
}

class ObjectsFollowInstrument : public ::testing::Test
{
protected:
    // Places both trackers at the identity and three balls at one spot, so the balls differ just
    // in their association. With this start a moved object is expected at the new placement times
    // its old position.
    void SetUp() override
    {
        // Turns failures reported by the test host into failures of the running test.
        job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        tracker = &job.AddTracker(true);
        other = &job.AddTracker();
        tracker->SetPlacement(Transform());
        other->SetPlacement(Transform());
        follower = AddBall("Follower", tracker);
        stranger = AddBall("Stranger", other);
        loner = AddBall("Loner", nullptr);
        // A point group of the tracker: M is measured by it, U has no measurement.
        Measurement* record = tracker->MakeMeasurementToPoint(measuredAt);
        record->SetNames(job.ActiveCollection().GetName(), "G", "M");
        // Adding the measurement also creates the point group "G", which the lookup below relies
        // on.
        tracker->AddMeasurement(record, true);
        CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
        BlobIndex index;
        ASSERT_TRUE(blobs.FindGroup("G", index));
        group = dynamic_cast<Container*>(blobs.GetAt(index));
        ASSERT_NE(group, nullptr);
        group->AddTarget(unmeasuredAt, "U", 0.0);
        // U has no measurement to be computed from, so it follows the tracker through the
        // association of its group.
        group->SetInstrumentAssociation(tracker->GetRef());
    }
    // An answer prepared for a dialog that never appeared fails the test here.
    void TearDown() override
    {
        job.host.VerifyAllAnswersUsed();
    }
    // Passing null for the instrument leaves the ball without an association.
    Ball* AddBall(const char* name, Instrument* instrument)
    {
        auto* ball = new Ball;
        ball->SetName(name);
        ball->m_radius = 5.0;
        // The ball is given a rotation of its own so that a lost or changed orientation can be
        // noticed.
        ball->SetTransform(Pose(0, 0, 30, ballAt));
        job.ActiveCollection().GetBlobs().Add(ball);
        if (instrument)
            ball->SetInstrumentAssociation(instrument->GetRef());
        return ball;
    }
    // Looks the point up by name at each call and returns a copy, so values read before and after
    // a move can be compared.
    Vector Point(const char* name)
    {
        TargetRef ref;
        EXPECT_TRUE(job.doc.GetDatabase().FindTarget("", "G", name, ref));
        return *job.doc.GetDatabase().GetTarget(ref)->GetPosition();
    }
    // Whether the program has received a placement packet that passes the check.
    template <class Check> static bool Sent(const InterfaceProgram& program, Check check)
    {
        // Searches everything received so far, not just the latest packet, so packets sent earlier
        // or later do not disturb the check.
        for (VXIPInstBaseAndWorking* sent : program.Received<VXIPInstBaseAndWorking>())
            if (check(*sent))
                return true;
        return false;
    }
    // Checks the three balls and U. M is left out because its position comes from its measurement;
    // a test that expects it back checks it separately.
    void ExpectUnmoved(const char* when)
    {
        SCOPED_TRACE(when);
        for (Ball* ball : {follower, stranger, loner}) {
            ExpectNear(ball->GetSphereCenter(), ballAt, ball->GetName());
            EXPECT_DOUBLE_EQ(ball->m_radius, 5.0);
        }
        ExpectNear(Point("U"), unmeasuredAt, "U");
    }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    XYZDevice* other = nullptr;
    Ball* follower = nullptr;
    Ball* stranger = nullptr;
    Ball* loner = nullptr;
    Container* group = nullptr;
    const Vector ballAt{10, 0, 0};
    const Vector measuredAt{1, 2, 3};
    const Vector unmeasuredAt{5, 5, 5};
};

TEST_F(ObjectsFollowInstrument, AnInteractiveMoveCarriesOnlyItsObjectsAndCancelPutsThemBack)
{
    const Transform delta = Pose(0, 0, 90, Vector(100, 0, 0));
    tracker->BeginMove();
    tracker->ApplyMove(Pose(0, 0, 45, Vector(1, 1, 1))); // an intermediate step of the drag
    // Each step is measured from the placement at BeginMove and replaces the step before. If steps
    // added up, the results below would contain the intermediate pose as well.
    tracker->ApplyMove(delta);
    ExpectNear(follower->GetSphereCenter(), delta * ballAt, "follower");
    ExpectNear(stranger->GetSphereCenter(), ballAt, "associated with another instrument");
    ExpectNear(loner->GetSphereCenter(), ballAt, "associated with none");
    // The measured point is computed again from its measurement, the other one moves with the group.
    ExpectNear(Point("M"), delta * measuredAt, "M");
    ExpectNear(Point("U"), delta * unmeasuredAt, "U");
    // Index 0 is M, the first point in the group. It must still count as measured after the move.
    EXPECT_TRUE(job.doc.GetDatabase().GetTarget(TargetRef(group->GetRef(), TargetIndex(0)))->IsMeasured());

    tracker->CancelMove();
    ExpectUnmoved("after cancel");
    ExpectNear(Point("M"), measuredAt, "M after cancel");
}

// Aligning the tracker's Z axis with a frame turns its objects with it as one rigid body, also when its
// X axis stood oblique to the new Z or along it (where Z cross X has no length).
TEST_F(ObjectsFollowInstrument, AligningTheAxisCarriesTheObjectsRigidly)
{
    const struct {
        const char* name;
        Vector x, y, z;
    } cases[] = {
        {"X oblique to the new Z", Vector(0.6, 0, 0.8), Vector(0, 1, 0), Vector(-0.8, 0, 0.6)},
        {"X along the new Z", Vector(0, 0, 1), Vector(0, 1, 0), Vector(-1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform before;
        before.SetAxes(c.x, c.y, c.z);
        before.SetTranslation(Vector(2, 3, 4));
        tracker->SetPlacement(before);
        // Read after the placement is set and afresh for each case, because the previous case has
        // already moved the objects.
        const Vector ball = follower->GetSphereCenter();
        const Vector u = Point("U");
        tracker->AlignAxisWith(Transform());
        // Undoes the old placement and applies the new one, which gives the motion in job
        // coordinates that the objects must have made.
        const Transform motion = tracker->GetPlacement() * before.GetInverse();
        ExpectNear(follower->GetSphereCenter(), motion * ball, "follower");
        ExpectNear(Point("U"), motion * u, "U");
        // The checks above would still pass if the new placement were distorted, since `motion`
        // would contain the same distortion. An unchanged distance to the tracker's position shows
        // that the ball was only turned about it.
        EXPECT_NEAR(follower->GetSphereCenter().Distance(Vector(2, 3, 4)), ball.Distance(Vector(2, 3, 4)), 1e-9);
        EXPECT_DOUBLE_EQ(follower->m_radius, 5.0);
    }
}

TEST_F(ObjectsFollowInstrument, WithTheOptionOffMovesAndCancelsLeaveTheObjects)
{
    job.doc.m_bMoveObjectsWithInstrument = 0;
    tracker->BeginMove();
    tracker->ApplyMove(Pose(0, 0, 90, Vector(100, 0, 0)));
    ExpectUnmoved("after the move");
    // Cancelling must not apply a reverse move to objects that never moved.
    tracker->CancelMove();
    ExpectUnmoved("after cancel");
    // With the option off the call returns false and applies neither the shift nor the factor of
    // 2.
    EXPECT_FALSE(job.doc.MoveObjectsWithInstrument(tracker->GetRef(), Pose(0, 0, 0, Vector(3, 0, 0)), 2.0));
    ExpectUnmoved("after a placement change");
}

// Scaling works from the tracker's position (4, 0, 0): the follower at x = 10 goes to 4 + 2 * (10
// - 4) = 16, and U at (5, 5, 5) goes to (6, 10, 10).
TEST_F(ObjectsFollowInstrument, ANewScaleFactorScalesTheObjectsAboutTheInstrument)
{
    // Setting the placement alone does not carry the objects; the expected values below start from
    // their old positions.
    tracker->SetPlacement(Pose(0, 0, 0, Vector(4, 0, 0)));
    auto* cloud = new Cloud;
    cloud->SetName("Scan");
    cloud->AddPoint(Vector(6, 0, 0));
    cloud->AddPoint(Vector(4, 3, 0));
    job.ActiveCollection().GetBlobs().Add(cloud);
    cloud->SetInstrumentAssociation(tracker->GetRef());
    const Transform before = follower->GetTransform();

    // The identity stands for no motion, so just the factor takes effect.
    ASSERT_TRUE(job.doc.MoveObjectsWithInstrument(tracker->GetRef(), Transform(), 2.0));
    // Twice as far from the instrument's position, twice the size, the same orientation.
    ExpectNear(follower->GetSphereCenter(), Vector(16, 0, 0), "follower");
    EXPECT_DOUBLE_EQ(follower->m_radius, 10.0);
    const Vector axis(1, 0, 0);
    // The rotated axis must keep its direction and its length of 1: the scale goes into position
    // and radius, not into the rotation.
    ExpectNear(follower->GetTransform().MultiplyRot(axis), before.MultiplyRot(axis), "orientation");
    ExpectNear(stranger->GetSphereCenter(), ballAt, "stranger");
    ExpectNear(Point("U"), Vector(6, 10, 10), "U");
    const CloudPoint& first = cloud->GetPoint(0);
    const CloudPoint& second = cloud->GetPoint(1);
    ExpectNear(Vector(first.x, first.y, first.z), Vector(8, 0, 0), "cloud point 0");
    ExpectNear(Vector(second.x, second.y, second.z), Vector(4, 6, 0), "cloud point 1");
}

TEST_F(ObjectsFollowInstrument, APlacementTypedIntoThePropertyDialogMovesTheObjectsAndIsSent)
{
    InterfaceProgram program;
    ASSERT_TRUE(LinkProgram(program, *tracker));
    const Transform placement = Pose(0, 0, 90, Vector(10, 20, 30));
    // Registered before ShowProperties, because the handler runs while that dialog is open.
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        platform::UserActions::Click(dialog, DInstrumentProp::kTransform);
        ASSERT_NE(dynamic_cast<DTrans*>(dialog.GetDlg()), nullptr);
        dialog.OnTransformChanged(placement); // what the transform dialog applies
        // The placement has already been applied by the change notification, so closing with
        // Cancel does not take it back.
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    tracker->ShowProperties();
    ExpectNear(follower->GetSphereCenter(), placement * ballAt, "follower");
    ExpectNear(Point("M"), placement * measuredAt, "M");
    ExpectNear(Point("U"), placement * unmeasuredAt, "U");
    ExpectNear(stranger->GetSphereCenter(), ballAt, "stranger");
    // Packets carry lengths in inches, whatever unit the job uses.
    const Vector inInches = placement.GetTranslation() * job.doc.UnitsToInchesFactor();
    EXPECT_TRUE(RunUntil([&] {
        return Sent(program, [&](auto& sent) { return sent.m_placement.GetTranslation().Distance(inInches) < 1e-9; });
    }));
}

// The packet with the instrument placement also carries the working frame. Choosing a new frame
// has to send it again although the tracker itself has not moved.
TEST_F(ObjectsFollowInstrument, AChangedWorkingFrameIsSentToTheInterfacePrograms)
{
    InterfaceProgram program;
    ASSERT_TRUE(LinkProgram(program, *tracker));
    auto* frame = new Frame;
    frame->SetName("Fixture");
    frame->SetTransform(Pose(0, 0, 0, Vector(7, 8, 9)));
    job.ActiveCollection().GetBlobs().Add(frame);
    ASSERT_TRUE(job.doc.SetWorkingFrame(frame->GetRef()));
    const Vector inInches = Vector(7, 8, 9) * job.doc.UnitsToInchesFactor();
    // The packet arrives through the event loop, so the check is repeated until it succeeds or the
    // wait ends.
    EXPECT_TRUE(RunUntil([&] {
        return Sent(program, [&](auto& sent) { return sent.m_working.GetTranslation().Distance(inInches) < 1e-9; });
    }));
}

} // namespace objects_follow_instrument_test
