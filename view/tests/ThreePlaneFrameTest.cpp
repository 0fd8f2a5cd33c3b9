// The frame from three planes as the operator makes it: Construct > Frame > "3 Planes" or Instruments >
// Locate > "3 Planes", the plane picks in the view and the "3 Plane Transformation" dialog; the frames
// are checked against ones built here from the planes in closed form.
#include "document/constructions/D3PlaneFrame.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace
{

using platform::UserActions;

// AddPlane draws squares of side 20 from this and PickPlanes aims at their local corner (10, 10,
// 0), so both have to keep using the same value.
constexpr double kHalfSide = 10.0;

// The largest distance between the images of the origin and of a point 100 along each axis. Two
// affine transforms that agree on these four points agree everywhere, and the length of 100 makes
// a small turn count: 1e-6 here is about 1e-8 radian.
double Gap(const Transform& a, const Transform& b)
{
    double gap = 0.0;
    for (const Vector& p : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0), Vector(0, 0, 100)})
        gap = std::max(gap, (a * p).Distance(b * p));
    return gap;
}

Vector UnitOf(Vector v)
{
    v.Normalize();
    return v;
}

// The point x with n[k] . x = c[k] for the three rows (Cramer's rule with cross products).
Vector Crossing(const std::array<Vector, 3>& n, const std::array<double, 3>& c)
{
    // The determinant is zero when the normals are linearly dependent, and then there is no single
    // crossing point. For the unit axes it is 1 and the result is c itself.
    const double det = n[0].Dot(n[1].Cross(n[2]));
    return (n[1].Cross(n[2]) * c[0] + n[2].Cross(n[0]) * c[1] + n[0].Cross(n[1]) * c[2]) / det;
}

class ThreePlaneFrame : public ::testing::Test
{
protected:
    // The index in planes is the role, 0 for X, 1 for Y and 2 for Z, and the picks follow it.
    // Everything is added before the view's first update, and the frames are counted last, so
    // tests compare against whatever the job already holds.
    void SetUp() override
    {
        // Nearly, not exactly, perpendicular planes apart from each other in the top view.
        planes[0] = &AddPlane("PX", Vector(120, 10, 0), Vector(1, 0.1, 0.05));
        planes[1] = &AddPlane("PY", Vector(20, 110, 5), Vector(0.08, 1, -0.1));
        planes[2] = &AddPlane("PZ", Vector(30, 20, -3), Vector(0.05, -0.07, 1));
        tracker = &job.AddInstrument(Vector(70, 70, 0));
        job.view.OnInitialUpdate();
        job.view.ForceUpdate(0);
        framesAtStart = Frames().size();
    }

    Plane& AddPlane(const char* name, const Vector& origin, const Vector& normal)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        plane->MakeSquareOutline(2 * kHalfSide);
        Transform placement;
        placement.Set(origin, UnitOf(normal));
        plane->SetTransform(placement);
        plane->UpdateGeometry();
        job.collection->GetBlobs().Add(plane);
        return *plane;
    }

    // The frame of the primary and secondary roles with the values by role, built from the planes' normals:
    // the primary's axis its normal, the secondary's its normal made perpendicular, the origin where each
    // axis line meets its plane at its value.
    Transform Expected(int primary, int secondary, const std::array<double, 3>& values) const
    {
        std::array<Vector, 3> normals, axes;
        // Works on the planes as they stand at the call, so a test that moves a plane has to do so
        // before asking for the expected frame.
        for (int k = 0; k < 3; ++k)
            normals[size_t(k)] = planes[k]->GetTransform().GetZAxis();
        const Vector nP = normals[size_t(primary)], nS = normals[size_t(secondary)];
        axes[size_t(primary)] = nP;
        // Taking away the part of the secondary normal that lies along the primary leaves a
        // perpendicular direction. The two normals must not be parallel, or nothing is left to
        // normalize.
        axes[size_t(secondary)] = UnitOf(nS - nP * nS.Dot(nP));
        // The roles add up to 3, which gives the third index. The order of the cross product keeps
        // the frame right-handed: Y then Z is cyclic and gives X = Y x Z, while X then Z is not
        // and gives Y = Z x X.
        const bool cyclic = secondary == (primary + 1) % 3;
        axes[size_t(3 - primary - secondary)] = cyclic ? axes[size_t(primary)].Cross(axes[size_t(secondary)])
                                                       : axes[size_t(secondary)].Cross(axes[size_t(primary)]);
        // The point at the value v along an axis a has to lie on the plane through t, so n .
        // (origin + v a) = n . t, which gives n . origin = n . t - v (n . a). For the primary n .
        // a is 1: a plane at 120 with the value 10 puts the origin at 110 along the normal. A
        // tilted plane has a smaller factor, because its value is measured along the frame's axis.
        std::array<double, 3> offsets{};
        for (size_t k = 0; k < 3; ++k)
            offsets[k] = normals[k].Dot(planes[k]->GetTransform().GetTranslation()) -
                         values[k] * normals[k].Dot(axes[k]);
        Transform frame;
        frame.SetAxes(axes[0], axes[1], axes[2]);
        frame.SetTranslation(Crossing(normals, offsets));
        return frame;
    }

    void PickPlanes()
    {
        for (Plane* plane : planes)
            job.view.OnLButtonDblClk(0, job.Screen(plane->GetTransform() * Vector(kHalfSide, kHalfSide, 0)));
    }

    // Collected anew at each call, as the tests compare the count before and after a command. They
    // take the last entry as the frame just made.
    std::vector<Frame*> Frames()
    {
        BKWObArray<BlobRef> refs;
        job.collection->GetBlobs().CollectRefsOfClass(refs, RUNTIME_CLASS(Frame));
        std::vector<Frame*> frames;
        for (unsigned long i = 0; i < refs.GetSize(); ++i)
            frames.push_back(dynamic_cast<Frame*>(job.document.GetDatabase().GetBlob(*refs.GetAt(i))));
        return frames;
    }

    // Runs Construct > Frame > "3 Planes" with the planes picked in role order and the dialog scripted.
    void Construct(std::function<void(D3PlaneFrame&)> script)
    {
        // The script has to be registered before the picks, since the dialog is answered while
        // they are being made.
        host.AnswerModal<D3PlaneFrame>(std::move(script));
        job.view.SendMessage(WM_COMMAND, ID_FRAME_3_PLANES, 0);
        // A failure here leaves only this helper, and the calling test runs on; the tests
        // therefore check the number of frames themselves.
        ASSERT_EQ(job.Selection().mode, SelectionMode::ConstructFrame3Planes);
        PickPlanes();
        // Without this check a test that expects no new frame would also pass if the dialog never
        // came up.
        host.VerifyAllAnswersUsed();
    }

    // Declared before the job, so that it outlives the view and the document.
    platform::testing::ScriptedUi host;
    ViewTestJob job;
    Plane* planes[3] = {};
    Instrument* tracker = nullptr;
    size_t framesAtStart = 0;
};

TEST_F(ThreePlaneFrame, DoneAtOnceTakesXPrimaryYSecondaryAndPutsTheOriginWhereThePlanesMeet)
{
    Construct([](D3PlaneFrame& dialog) {
        UserActions::Click(dialog, IDOK);
        // The index is the axis and the value its priority: 0 primary, 1 secondary, 2 tertiary.
        EXPECT_EQ(dialog.m_priorities[0], 0);
        EXPECT_EQ(dialog.m_priorities[1], 1);
        EXPECT_EQ(dialog.m_priorities[2], 2);
        for (double value : dialog.m_values)
            EXPECT_EQ(value, 0.0);
    });
    ASSERT_EQ(Frames().size(), framesAtStart + 1);
    Frame& frame = *Frames().back();
    EXPECT_LT(Gap(frame.GetTransform(), Expected(0, 1, {0, 0, 0})), 1e-6);
    for (Plane* plane : planes)
        EXPECT_NEAR(plane->SignedDistance(frame.GetTransform().GetTranslation()), 0.0, 1e-6);
    EXPECT_FALSE(frame.GetTransform().IsLeftHanded());

    const LogEntry& history = frame.GetHistory().GetEntry(frame.GetHistory().GetCount() - 1);
    EXPECT_EQ(history.GetTitle(), CString("Constructed From 3 Planes"));
    ASSERT_EQ(history.GetLines().GetSize(), 6);
    const char* const expected[] = {"X Plane:", "   A::PX", "Y Plane:", "   A::PY", "Z Plane:", "   A::PZ"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(history.GetLines()[i], CString(expected[i])) << i;
}

TEST_F(ThreePlaneFrame, EveryPrimaryAndSecondaryRoleGivesItsFrameWithThePlanesAtTheirValues)
{
    const std::array<double, 3> values = {10.0, -5.0, 2.5};
    // All six ordered choices of two different axes, three of them cyclic and three not, so both
    // branches in Expected are used.
    const std::pair<int, int> roles[] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
    for (auto [primary, secondary] : roles) {
        const int tertiary = 3 - primary - secondary;
        const size_t before = Frames().size();
        // The roles are copied by name because structured bindings cannot be captured by a plain
        // [&] before C++20.
        Construct([&, primary = primary, secondary = secondary](D3PlaneFrame& dialog) {
            // The buttons are numbered three to an axis, in the order primary, secondary,
            // tertiary. For the roles {1, 2} the offsets are 3, 7 and 2: Y primary, Z secondary
            // and X tertiary.
            UserActions::Click(dialog, IDC_3PF_X_PRIMARY + 3 * primary);
            UserActions::Click(dialog, IDC_3PF_X_PRIMARY + 3 * secondary + 1);
            UserActions::Click(dialog, IDC_3PF_X_PRIMARY + 3 * tertiary + 2);
            // The typed texts have to match the values above, which the expected frame is built
            // from.
            UserActions::Type(dialog, IDC_3PF_X_VALUE, "10");
            UserActions::Type(dialog, IDC_3PF_Y_VALUE, "-5");
            UserActions::Type(dialog, IDC_3PF_Z_VALUE, "2.5");
            UserActions::Click(dialog, IDOK);
        });
        ASSERT_EQ(Frames().size(), before + 1);
        const Transform made = Frames().back()->GetTransform();
        const Transform expected = Expected(primary, secondary, values);
        EXPECT_LT(Gap(made, expected), 1e-6) << primary << secondary;
        // The primary's axis is exactly its plane's normal.
        EXPECT_LT(made.MultiplyRot(Vector(primary == 0, primary == 1, primary == 2))
                      .Distance(planes[primary]->GetTransform().GetZAxis()),
                  1e-12);
    }
}

TEST_F(ThreePlaneFrame, AZPlaneParallelToTheZAxisLeavesTheOriginWhereTheSolveStarted)
{
    // The Z plane, normal to the X plane's normal, now holds the Z axis's direction: its distance along Z is 0
    // wherever the origin is.
    Transform vertical;
    vertical.Set(Vector(30, 20, -3), planes[0]->GetTransform().GetZAxis());
    // The plane's geometry and the view are brought up to date before the picks, which aim at the
    // corner of the plane in its new placement.
    planes[2]->SetTransform(vertical);
    planes[2]->UpdateGeometry();
    job.view.ForceUpdate(0);
    Construct([](D3PlaneFrame& dialog) {
        // No origin can meet this value, so the 4 must not show up in the result.
        UserActions::Type(dialog, IDC_3PF_Z_VALUE, "4");
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_EQ(Frames().size(), framesAtStart + 1);
    const Transform made = Frames().back()->GetTransform();
    // The X and Z planes now share a normal, so the determinant in Crossing vanishes and the
    // translation of this frame means nothing. Only its axes are compared.
    Transform axes = Expected(0, 1, {0, 0, 0});
    EXPECT_LT(made.MultiplyRot(Vector(1, 0, 0)).Distance(axes.MultiplyRot(Vector(1, 0, 0))), 1e-12);
    EXPECT_LT(made.MultiplyRot(Vector(0, 1, 0)).Distance(axes.MultiplyRot(Vector(0, 1, 0))), 1e-12);
    // On the X and Y planes, at 0 along Z from the world origin (the solve's start).
    const Vector origin = made.GetTranslation();
    EXPECT_NEAR(planes[0]->SignedDistance(origin), 0.0, 1e-6);
    EXPECT_NEAR(planes[1]->SignedDistance(origin), 0.0, 1e-6);
    EXPECT_NEAR(origin.Dot(made.MultiplyRot(Vector(0, 0, 1))), 0.0, 1e-9);
}

TEST_F(ThreePlaneFrame, APriorityGivenTwiceIsRefusedAndCancelMakesNothing)
{
    Construct([this](D3PlaneFrame& dialog) {
        // Queued before the click on OK that brings the message up. With X set to secondary and Y
        // still secondary by default, the priorities are 1, 1, 2. The refusal keeps the dialog
        // open with them, so it can still be cancelled.
        host.AnswerMessageBox(IDOK, "Please select each axis only once.");
        UserActions::Click(dialog, IDC_3PF_X_SECONDARY);
        UserActions::Click(dialog, IDOK);
        EXPECT_EQ(dialog.m_priorities[0], 1);
        EXPECT_EQ(dialog.m_priorities[1], 1);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(Frames().size(), framesAtStart);
}

class ThreePlaneLocate : public ThreePlaneFrame
{
protected:
    void SetUp() override
    {
        // Has to come first, as it creates the tracker placed below.
        ThreePlaneFrame::SetUp();
        Transform placement;
        // Both the instrument and the working frame are turned as well as moved, so a motion with
        // its factors in the wrong order would not pass.
        placement.SetTranslationRotation(Vector(70, 70, 0), Vector(0, 0, 30));
        tracker->SetPlacement(placement);
        working.SetTranslationRotation(Vector(-40, 25, 8), Vector(5, -10, 120));
        job.document.AddNamedFrame(workingRef, working, "Part");
        ASSERT_TRUE(job.document.SetWorkingFrame(workingRef));
        // Counted again now that the working frame has been added.
        framesAtStart = Frames().size();
    }

    // Instruments > Locate (Transform to Part) > "3 Planes": the only instrument is taken, then the planes.
    void Locate(std::function<void(D3PlaneFrame&)> script)
    {
        host.AnswerModal<D3PlaneFrame>(std::move(script));
        job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_LOCATE_3_PLANES, 0);
        ASSERT_EQ(job.Selection().mode, SelectionMode::InstrumentLocateTransformToPart3Planes);
        // The command may already have taken the only instrument and stand at step 1; a double
        // click on it is needed only while the step is 0.
        if (job.Selection().step == 0)
            job.view.OnLButtonDblClk(0, job.Screen(tracker->GetPlacement().GetTranslation()));
        ASSERT_EQ(job.Selection().step, 1);
        PickPlanes();
        host.VerifyAllAnswersUsed();
    }

    Transform working;
    BlobRef workingRef;
};

TEST_F(ThreePlaneLocate, TheInstrumentMovesSoThatItsThreePlaneFrameIsTheWorkingFrame)
{
    // Both transforms are taken before the command, because the instrument's placement changes
    // with it.
    const Transform before = tracker->GetPlacement();
    // Y primary, Z secondary and X tertiary, as clicked below. The Y value is not typed and stays
    // at its default of 0.
    const Transform measured = Expected(1, 2, {3, 0, -7});
    Locate([](D3PlaneFrame& dialog) {
        UserActions::Click(dialog, IDC_3PF_Y_PRIMARY);
        UserActions::Click(dialog, IDC_3PF_Z_SECONDARY);
        UserActions::Click(dialog, IDC_3PF_X_TERTIARY);
        UserActions::Type(dialog, IDC_3PF_X_VALUE, "3");
        UserActions::Type(dialog, IDC_3PF_Z_VALUE, "-7");
        UserActions::Click(dialog, IDOK);
    });
    // Solves motion * measured = working. The motion acts in world coordinates, so it multiplies
    // the old placement from the left.
    const Transform motion = working * measured.GetInverse();
    EXPECT_LT(Gap(tracker->GetPlacement(), motion * before), 1e-6);
    // What the instrument saw as the three-plane frame now stands on the working frame.
    EXPECT_LT(Gap(motion * measured, working), 1e-9);
    EXPECT_EQ(job.document.GetLastLocatedInstrument(), tracker->GetRef());
    EXPECT_EQ(Frames().size(), framesAtStart) << "no frame is made";
}

TEST_F(ThreePlaneLocate, CancelLeavesTheInstrumentInPlaceAndRecordsNothing)
{
    const Transform before = tracker->GetPlacement();
    const InstrumentRef lastBefore = job.document.GetLastLocatedInstrument();
    // Locate still checks that the dialog was shown, so an unchanged placement here comes from the
    // cancel and not from a command that did nothing.
    Locate([](D3PlaneFrame& dialog) { UserActions::Click(dialog, IDCANCEL); });
    EXPECT_LT(Gap(tracker->GetPlacement(), before), 1e-12);
    EXPECT_EQ(job.document.GetLastLocatedInstrument(), lastBefore);
}

} // namespace
