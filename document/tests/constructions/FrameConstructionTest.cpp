// Frames made by name or number and constructed from picked points through the selection bodies.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Checks how picked points become a frame, by comparing its axes and origin and the notes and log
// lines written with it. Pick adds points to group G and selects them in order, Run calls the
// selection body by operation name, and LastFrame takes the newest object in the active collection
// as the result. Message answers must be queued on the host before Run. ExpectAxis compares each
// component to within 1e-4, so expected values can be given to four decimals. The last test calls
// the transform functions directly, without a document.
void ExpectAxis(const Vector& actual, const Vector& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class FrameConstruction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        Collection& active = *doc.GetDatabase().GetActiveCollection();
        group = new Container;
        group->SetName("G");
        groupRef = BlobRef(active.GetRef(), active.GetBlobs().Add(group));
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // Puts the points into the group and picks them in order.
    void Pick(std::initializer_list<Vector> points)
    {
        // Clears the selection but not the group: points pile up over a test's calls, and each
        // name is numbered from the group's size, so a second call with three points adds P4 to
        // P6.
        doc.m_pSelection->Clear();
        int i = 0;
        for (const Vector& p : points) {
            CString name;
            name.Format("P%d", int(group->GetTargets().GetSize()) + 1);
            const TargetIndex index = group->AddTarget(p, name, 0.0);
            doc.m_pSelection->SetSelectedRefAt(i++, TargetRef(groupRef, index));
        }
    }

    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Gives null when the newest object is not a frame; call it right after the command, before
    // anything else is added.
    Frame* LastFrame()
    {
        const unsigned long count = Objects().GetSize();
        return dynamic_cast<Frame*>(Objects().GetAt(BlobIndex(int(count) - 1)));
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Container* group = nullptr;
    BlobRef groupRef;
};

// p0 is the origin, p1 a point on the first named axis and p2 a point that fixes the plane; x, y
// and z are the axes the frame must then have.
struct AxisOrderCase {
    const char* operation;
    SelectionMode mode;
    Vector p0, p1, p2;
    Vector x, y, z;
    const char* note;
};
} // namespace

TEST_F(FrameConstruction, EveryAxisOrderPutsThePointsWhereItSays)
{
    const AxisOrderCase cases[] = {
        {"CTDoc::OnConstructFrame3PointsOriginXAxisPointOnXYPlane",
         SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXYPlane,
         {0, 0, 0},
         {2, 0, 0},
         {5, -3, 0},
         {1, 0, 0},
         {0, -1, 0},
         {0, 0, -1},
         "From 3 Point, X, XY Method"},
        {"CTDoc::OnConstructFrame3PointsOriginXAxisPointOnXZPlane",
         SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXZPlane,
         {0, 0, 0},
         {2, 0, 0},
         {5, -3, 0},
         {1, 0, 0},
         {0, 0, 1},
         {0, -1, 0},
         "From 3 Point, X, XZ Method"},
        {"CTDoc::OnConstructFrame3PointsOriginYAxisPointOnYXPlane",
         SelectionMode::ConstructFrame3PointsOriginYAxisPointOnYXPlane,
         {1, 1, 1},
         {1, 4, 1},
         {3, 2, 1},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         "From 3 Point, Y, YX Method"},
        {"CTDoc::OnConstructFrame3PointsOriginYAxisPointOnYZPlane",
         SelectionMode::ConstructFrame3PointsOriginYAxisPointOnYZPlane,
         {0, 0, 0},
         {0, 2, 0},
         {0, 1, 5},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         "From 3 Point, Y, YZ Method"},
        {"CTDoc::OnConstructFrame3PointsOriginZAxisPointOnZXPlane",
         SelectionMode::ConstructFrame3PointsOriginZAxisPointOnZXPlane,
         {0, 0, 0},
         {0, 0, 4},
         {3, 0, 1},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         "From 3 Point, Z, ZX Method"},
        {"CTDoc::OnConstructFrame3PointsOriginZAxisPointOnZYPlane",
         SelectionMode::ConstructFrame3PointsOriginZAxisPointOnZYPlane,
         {0, 0, 0},
         {0, 0, 4},
         {0, 3, 1},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         "From 3 Point, Z, ZY Method"},
    };
    // In the first case X runs from (0, 0, 0) towards (2, 0, 0). Taking the X part out of (5, -3,
    // 0) leaves Y along (0, -1, 0), and Z = X x Y = (0, 0, -1). The second case has the same
    // points, but there the remainder gives Z, so Y = Z x X = (0, 0, 1).
    for (const AxisOrderCase& c : cases) {
        SCOPED_TRACE(c.note);
        Pick({c.p0, c.p1, c.p2});
        ASSERT_TRUE(Run(c.operation, c.mode));
        Frame* frame = LastFrame();
        ASSERT_NE(frame, nullptr);
        Vector x, y, z;
        frame->GetTransform().GetAxes(x, y, z);
        ExpectAxis(x, c.x);
        ExpectAxis(y, c.y);
        ExpectAxis(z, c.z);
        ExpectAxis(frame->GetTranslation(), c.p0);
        ASSERT_EQ(frame->GetNoteLines().GetSize(), 1);
        EXPECT_EQ(frame->GetNoteLines()[0], c.note);

        // Besides its note the frame gets a history entry of its own, and the document's job log
        // gets one with the frame's full name; both are read as the newest entry.
        const LogEntry& history = frame->GetHistory().GetEntry(frame->GetHistory().GetCount() - 1);
        EXPECT_EQ(history.GetTitle(), "Constructed From 3 Points");
        ASSERT_EQ(history.GetLines().GetSize(), 6);
        EXPECT_EQ(history.GetLines()[0], "Origin:");
        // Matches only the group name and the letter P, because the point number differs from case
        // to case.
        EXPECT_NE(std::string(history.GetLines()[1].GetString()).find("::G::P"), std::string::npos)
            << history.GetLines()[1].GetString();
        const LogWrapper& log = doc.GetJobLog();
        const LogEntry& job = log.GetEntry(log.GetCount() - 1);
        EXPECT_EQ(job.GetTitle(), "Frame \"" + frame->GetFullName() + "\" Constructed From 3 Points");
        EXPECT_EQ(job.GetSignificance(), LogEntry::eStep);
    }
}

TEST_F(FrameConstruction, CoincidentOrCollinearPicksAreRefused)
{
    const Vector picks[][3] = {
        {{1, 1, 1}, {1, 1, 1}, {4, 0, 0}}, // axis point on the origin
        {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}, // plane point on the axis
        {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}}, // plane point on the origin
    };
    // With coincident points the axis has no length, and with collinear ones nothing is left
    // across the axis to aim the second one, so scaling to unit length would divide by zero.
    for (const auto& p : picks) {
        const unsigned long before = Objects().GetSize();
        Pick({p[0], p[1], p[2]});
        host.AnswerMessageBox(IDOK, "not in a line");
        Run("CTDoc::OnConstructFrame3PointsOriginZAxisPointOnZXPlane",
            SelectionMode::ConstructFrame3PointsOriginZAxisPointOnZXPlane);
        EXPECT_EQ(Objects().GetSize(), before) << "no frame with NaN axes";
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(FrameConstruction, ZVerticalTurnsAboutX)
{
    // X is (1, 0, 1) scaled to length 1. Z is the vertical (0, 0, 1) less its part along X, which
    // leaves (-0.5, 0, 0.5), scaled to (-0.7071, 0, 0.7071); Y = Z x X = (0, 1, 0).
    Pick({{0, 0, 0}, {1, 0, 1}});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrame3PointsOriginXAxisZRotatedVerticalAboutX",
                    SelectionMode::ConstructFrame3PointsOriginXAxisZRotatedVerticalAboutX));
    Frame* frame = LastFrame();
    ASSERT_NE(frame, nullptr);
    Vector x, y, z;
    frame->GetTransform().GetAxes(x, y, z);
    ExpectAxis(x, Vector(0.7071, 0, 0.7071));
    ExpectAxis(y, Vector(0, 1, 0));
    ExpectAxis(z, Vector(-0.7071, 0, 0.7071));
    const LogEntry& history = frame->GetHistory().GetEntry(frame->GetHistory().GetCount() - 1);
    ASSERT_EQ(history.GetLines().GetSize(), 6);
    // Only two points are picked, so the history gives the vertical direction in the place of a
    // third.
    EXPECT_EQ(history.GetLines()[5], "   (calculated) (0.0000 0.0000 1.0000)");

    // X along the working Z has no vertical to turn to.
    Pick({{0, 0, 0}, {0, 0, 3}});
    host.AnswerMessageBox(IDOK, "working Z");
    const unsigned long before = Objects().GetSize();
    Run("CTDoc::OnConstructFrame3PointsOriginXAxisZRotatedVerticalAboutX",
        SelectionMode::ConstructFrame3PointsOriginXAxisZRotatedVerticalAboutX);
    EXPECT_EQ(Objects().GetSize(), before);
}

TEST_F(FrameConstruction, NumberedAndNamedFramesAreUniquePerKind)
{
    // The active collection holds WORLD and the group; a plane named "Frame 4" does not count.
    auto* plane = new Plane;
    plane->SetName("Frame 4");
    Objects().Add(plane);
    // Three objects are in the collection at this call and the number is 4; at the next numbered
    // call there are five, and it is 6.
    const BlobRef first = doc.AddNumberedFrame(Transform(), 0, nullptr);
    EXPECT_EQ(doc.GetDatabase().GetBlob(first)->GetName(), "Frame 4");

    auto* frame5 = new Frame;
    frame5->SetName("Frame 5");
    Objects().Add(frame5);
    const BlobRef next = doc.AddNumberedFrame(Transform(), 0, nullptr);
    EXPECT_EQ(doc.GetDatabase().GetBlob(next)->GetName(), "Frame 6");
    // A numbered frame always opens its properties; a named one only when asked.
    EXPECT_TRUE(doc.GetDatabase().GetBlob(next)->GetPropertiesTracker().IsAlreadyPopped(false));

    CString name;
    // The name is also an output: it goes in empty and comes back as the name the frame was given.
    const BlobRef named = doc.AddFrame(Transform(), name, 0, nullptr, 0);
    EXPECT_EQ(name, "Frame");
    EXPECT_EQ(doc.GetDatabase().GetBlob(named)->GetName(), "Frame");
    EXPECT_FALSE(doc.GetDatabase().GetBlob(named)->GetPropertiesTracker().IsAlreadyPopped(false));
    CString again;
    const BlobRef second = doc.AddFrame(Transform(), again, 0, nullptr, 0);
    // "Frame" is taken by now, so a number is attached without a space, unlike the "Frame 4" form
    // of numbered frames.
    EXPECT_EQ(doc.GetDatabase().GetBlob(second)->GetName(), "Frame1");
}

TEST(FrameTransforms, PlanCommandFormsMatchTheirBodies)
{
    const Vector zx[3] = {{0, 0, 0}, {0, 0, 4}, {3, 0, 1}};
    Transform t;
    ASSERT_TRUE(CTDoc::TransformFrom3PointsZX(zx, t));
    ExpectAxis(t.GetXAxis(), Vector(1, 0, 0));
    const Vector zy[3] = {{0, 0, 0}, {0, 0, 4}, {0, 3, 1}};
    ASSERT_TRUE(CTDoc::TransformFrom3PointsZY(zy, t));
    ExpectAxis(t.GetYAxis(), Vector(0, 1, 0));
    // Y runs towards (0, 2, 0); removing the Y part, 5, from (1, 5, 0) leaves (1, 0, 0) for X.
    const Vector yx[3] = {{0, 0, 0}, {0, 2, 0}, {1, 5, 0}};
    ASSERT_TRUE(CTDoc::TransformFrom3PointsYX(yx, t));
    ExpectAxis(t.GetXAxis(), Vector(1, 0, 0));
    ExpectAxis(t.GetZAxis(), Vector(0, 0, 1));
    const Vector line[3] = {{0, 0, 0}, {0, 2, 0}, {0, 5, 0}};
    // Starts with a recognizable translation, so a refused call that still wrote an origin to its
    // output would show.
    Transform untouched;
    untouched.SetTranslation(7, 7, 7);
    EXPECT_FALSE(CTDoc::TransformFrom3PointsYX(line, untouched));
    ExpectAxis(untouched.GetTranslation(), Vector(7, 7, 7));
}
