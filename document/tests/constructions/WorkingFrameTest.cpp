// The working frame of a job and the conversions between world and frame coordinates.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/ScriptedUiHost.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "testsupport/platform/MenuRecordingHost.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Compares each axis to within 1e-9, so rounding from rotations does not count as a difference.
// Despite its name it also serves for coordinates in other frames.
void ExpectWorldNear(const Vector& actual, const Vector& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Takes the rotation first, in degrees about the axes, although SetTranslationRotation wants the
// translation first. Both are of type Vector, so swapped arguments would still compile.
Transform Placement(const Vector& rotation, const Vector& translation)
{
    Transform placement;
    placement.SetTranslationRotation(translation, rotation);
    return placement;
}

// The recording host is declared before the document, so it is in place while the document is
// built and torn down, and for any message box or menu in between.
class WorkingFrame : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    // The cast is to a reference, so a ref to an object that is not a frame throws std::bad_cast
    // instead of giving null.
    Frame& FrameAt(const BlobRef& ref) { return dynamic_cast<Frame&>(*doc.GetDatabase().GetBlob(ref)); }
    // Adds the frame without making it the working one; tests do that with SetWorkingFrame,
    // ApplyWorkingFrame or MakeActive. Handedness is set after the frame has been added, through
    // the ref that AddNamedFrame fills in.
    BlobRef AddFrame(const char* name, const Transform& placement, bool leftHanded = false)
    {
        BlobRef added;
        doc.AddNamedFrame(added, placement, name);
        FrameAt(added).SetLeftHanded(leftHanded);
        return added;
    }
    // Needs at least one log entry, since an empty log would ask for entry -1.
    CString LastLogTitle() const
    {
        const LogWrapper& log = doc.GetJobLog();
        return log.GetEntry(log.GetCount() - 1).GetTitle();
    }

    MenuRecordingHost host;
    CTDoc doc;
};
} // namespace

TEST_F(WorkingFrame, ANewJobWorksInItsWorldFrame)
{
    Blob* world = doc.GetWorkingFrameObject();
    ASSERT_NE(world, nullptr);
    auto* frame = dynamic_cast<Frame*>(world);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetName(), "WORLD");
    EXPECT_TRUE(frame->GetTransform().IsIdentity());
    // The world frame is the only object of a new job, so it has index 0 and frames added by the
    // tests come after it.
    EXPECT_EQ(Active().GetBlobs().GetSize(), 1u);
    EXPECT_TRUE(frame->IsWorkingFrame());
    EXPECT_TRUE(frame->IsHighlighted());
    EXPECT_EQ(frame->GetVertexCount(), 4);
    // The name carries its collection in front: "A" is the collection a new job starts with.
    EXPECT_EQ(doc.m_strWorkingFrameName, "A::WORLD");
    EXPECT_FALSE(doc.IsWorkingLeftHanded());
    Vector working;
    doc.ToWorking(Vector(1, 2, 3), working);
    ExpectWorldNear(working, Vector(1, 2, 3));
}

TEST_F(WorkingFrame, CoordinatesRoundTripThroughTheWorkingFrame)
{
    // The rotation has three unequal angles, so a wrong axis order or a missing inverse could not
    // cancel out.
    const Transform placement = Placement(Vector(20, -35, 110), Vector(5, -7, 2));
    for (bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
        BlobRef frame = AddFrame(leftHanded ? "L" : "R", placement, leftHanded);
        ASSERT_TRUE(doc.ApplyWorkingFrame(frame));
        EXPECT_EQ(doc.IsWorkingLeftHanded(), leftHanded);
        EXPECT_EQ(doc.GetWorkingTransform().IsLeftHanded(), leftHanded);

        Vector origin;
        // The frame's own origin must come out as zero whichever the handedness.
        doc.ToWorking(Vector(5, -7, 2), origin);
        ExpectWorldNear(origin, Vector());
        for (const Vector& point : {Vector(1, 2, 3), Vector(-40, 0.5, 12), Vector(5, -7, 2)}) {
            Vector working, world;
            doc.ToWorking(point, working);
            doc.FromWorking(working, world);
            ExpectWorldNear(world, point);
            // The Rot pair turns a direction without shifting it by the frame's origin, so it has
            // to be its own inverse pair apart from the point conversions.
            doc.ToWorkingRot(point, working);
            doc.FromWorkingRot(working, world);
            ExpectWorldNear(world, point);
        }
        Transform working, world;
        // The frame's placement seen from that same frame has no translation left, and converting
        // back must restore both origin and Z axis.
        doc.ToWorkingTransform(placement, working);
        doc.FromWorkingTransform(working, world);
        EXPECT_TRUE(working.GetTranslation().Length() < 1e-9);
        ExpectWorldNear(world.GetTranslation(), placement.GetTranslation());
        ExpectWorldNear(world.GetZAxis(), placement.GetZAxis());
    }
}

TEST_F(WorkingFrame, ALeftHandedFrameIsMirroredOnlyAsTheWorkingFrame)
{
    // Turned 90 degrees about Z, the frame has its X axis along world +Y and its Y axis along
    // world -X, with the origin at (1, 0, 0). The expected values below follow from this.
    const Transform placement = Placement(Vector(0, 0, 90), Vector(1, 0, 0));
    BlobRef frame = AddFrame("Mirror", placement, true);
    ASSERT_TRUE(doc.ApplyWorkingFrame(frame));
    const CString suffix = BKWLang.Get(" (Left-Handed)");
    EXPECT_EQ(doc.m_strWorkingFrameName, "A::Mirror" + suffix);
    // The title states the handedness twice: once in the translated suffix of the frame name and
    // once in capitals at the end.
    EXPECT_EQ(LastLogTitle(), BKWLang.Get("Working Frame Set to") + " A::Mirror" + suffix + " (LEFT-HANDED)");

    Vector mirrored, plain;
    // The point lies 4 above the origin on the frame's Z axis. ToWorking mirrors it to -4 because
    // the frame is the working one, while ToFrame ignores the handedness and keeps +4 for the very
    // same frame.
    doc.ToWorking(Vector(1, 0, 4), mirrored);
    ASSERT_TRUE(doc.ToFrame(Vector(1, 0, 4), plain, frame));
    ExpectWorldNear(plain, Vector(0, 0, 4));
    ExpectWorldNear(mirrored, Vector(0, 0, -4));
    Transform local;
    ASSERT_TRUE(doc.ToFrameTransform(placement, local, frame));
    EXPECT_TRUE(local.IsIdentity());
    ASSERT_TRUE(doc.ToFrameRot(Vector(0, 1, 0), plain, frame));
    ExpectWorldNear(plain, Vector(1, 0, 0));

    // A left-handed frame draws its Y axis reversed, as long as the job's frame axes.
    Frame& object = FrameAt(frame);
    object.UpdateGeometry();
    // Edge 1 ends at the tip of the Y axis. That axis points along world -X, so reversed it runs
    // towards +X from the origin at x = 1. Edge 0, the X axis, keeps its direction along world +Y.
    ExpectWorldNear(object.GetVertex(object.GetEdge(1).second), Vector(1, 0, 0) + Vector(doc.m_frameAxisLengths.y, 0, 0));
    ExpectWorldNear(object.GetVertex(object.GetEdge(0).second), Vector(1, doc.m_frameAxisLengths.x, 0));
}

TEST_F(WorkingFrame, OnlyAChangeOfFrameIsLoggedButEveryApplyRecomputes)
{
    BlobRef frame = AddFrame("F", Placement(Vector(), Vector(1, 0, 0)));
    // Taken after AddFrame, so that anything logged while adding the frame does not count.
    const int before = doc.GetJobLog().GetCount();
    ASSERT_TRUE(doc.ApplyWorkingFrame(frame));
    EXPECT_EQ(doc.GetJobLog().GetCount(), before + 1);
    EXPECT_EQ(LastLogTitle(), BKWLang.Get("Working Frame Set to") + " A::F");

    // Changes the placement behind the document's back. Applying the same frame again must then
    // take up the new origin without a second log entry.
    FrameAt(frame).SetTransform(Placement(Vector(), Vector(3, 0, 0)));
    ASSERT_TRUE(doc.ApplyWorkingFrame(frame));
    EXPECT_EQ(doc.GetJobLog().GetCount(), before + 1);
    Vector working;
    // With the first placement kept, this point would come out at x = 3 - 1 = 2; zero shows that
    // the conversion was computed anew.
    doc.ToWorking(Vector(3, 0, 0), working);
    ExpectWorldNear(working, Vector());
}

TEST_F(WorkingFrame, ReferencesToOtherThanFramesAreRefusedWithNothingChanged)
{
    auto* group = new Container;
    group->SetName("G");
    // Two kinds of bad reference: this one designates an existing object that is a point group,
    // and the next an index far beyond the end of the collection.
    const BlobRef groupRef(Active().GetRef(), Active().GetBlobs().Add(group));
    const BlobRef missing(Active().GetRef(), BlobIndex(40));
    BlobRef frame = AddFrame("F", Placement(Vector(), Vector(2, 0, 0)));
    ASSERT_TRUE(doc.SetWorkingFrame(frame));

    for (const BlobRef& bad : {groupRef, missing}) {
        const int logCount = doc.GetJobLog().GetCount();
        EXPECT_FALSE(doc.SetWorkingFrame(bad));
        EXPECT_FALSE(doc.ApplyWorkingFrame(bad));
        EXPECT_EQ(doc.GetWorkingFrameRef(), frame);
        EXPECT_EQ(doc.GetJobLog().GetCount(), logCount);
        // The sevens mark the outputs, so a refused conversion that still wrote a result would
        // show.
        Vector out(7, 7, 7), translation(7, 7, 7), rotation(7, 7, 7);
        Transform local = Placement(Vector(), Vector(7, 7, 7));
        EXPECT_FALSE(doc.ToFrame(Vector(1, 1, 1), out, bad));
        EXPECT_FALSE(doc.ToFrameRot(Vector(1, 1, 1), out, bad));
        EXPECT_FALSE(doc.ToFrameTransform(Transform(), local, bad));
        EXPECT_FALSE(doc.GetMotionInFrame(Transform(), bad, translation, rotation));
        ExpectWorldNear(out, Vector(7, 7, 7));
        ExpectWorldNear(local.GetTranslation(), Vector(7, 7, 7));
        ExpectWorldNear(translation, Vector(7, 7, 7));
    }
    Vector working;
    // The conversion in use must also have survived the refusals, not just the reference: F's
    // origin still maps to zero.
    doc.ToWorking(Vector(2, 0, 0), working);
    ExpectWorldNear(working, Vector());
}

TEST_F(WorkingFrame, MotionsAreSeenInTheWorkingFrameAxes)
{
    BlobRef frame = AddFrame("Turned", Placement(Vector(0, 0, 90), Vector(50, 0, 0)));
    ASSERT_TRUE(doc.ApplyWorkingFrame(frame));
    // The frame's Y axis points along world -X, so a shift of 1 along world X reads as -1 along Y.
    // The turn about Z is the same in both. The frame's origin at x = 50 must not enter into the
    // translation.
    Transform motion = Placement(Vector(0, 0, 10), Vector(1, 0, 0));
    Vector translation, rotation;
    doc.GetMotionInWorkingFrame(motion, translation, rotation);
    ExpectWorldNear(translation, Vector(0, -1, 0));
    ExpectWorldNear(rotation, Vector(0, 0, 10));
    ASSERT_TRUE(doc.GetMotionInFrame(motion, frame, translation, rotation));
    ExpectWorldNear(translation, Vector(0, -1, 0));
}

TEST_F(WorkingFrame, TheWorkingFrameFollowsItsFrameButNotItsClone)
{
    BlobRef frame = AddFrame("F", Transform());
    // MakeActive on the frame itself has to reach the document that holds it, with no call to
    // ApplyWorkingFrame.
    FrameAt(frame).MakeActive();
    EXPECT_EQ(doc.GetWorkingFrameRef(), frame);

    Frame& object = FrameAt(frame);
    // The move runs from BeginMove to EndMove. Afterwards the document must already convert with
    // the moved frame, so (0, 0, 5) is its new origin.
    object.BeginMove();
    object.MoveFromOriginal(Placement(Vector(), Vector(0, 0, 5)));
    object.EndMove();
    Vector working;
    doc.ToWorking(Vector(0, 0, 5), working);
    ExpectWorldNear(working, Vector());

    Blob* clone = object.Clone();
    // The clone goes into the same collection under its own index. The working frame is held by
    // reference, so an equal copy must not count as working.
    Active().GetBlobs().Add(clone);
    EXPECT_FALSE(dynamic_cast<Frame&>(*clone).IsWorkingFrame());
    EXPECT_EQ(doc.GetWorkingFrameRef(), frame);
}

TEST_F(WorkingFrame, NamedFramesTakeTheNewObjectColourAndAreListedByName)
{
    // With auto-advance on, adding an object uses the current colour and then moves on to another.
    // The frame therefore gets (1, 2, 3), and the working colour must differ afterwards.
    doc.m_pWorkingColor->SetAutoAdvance(1);
    doc.m_pWorkingColor->SetColor(ObjectColor(1, 2, 3));
    BlobRef frame = AddFrame("Datum", Placement(Vector(), Vector(4, 0, 0)));
    EXPECT_EQ(FrameAt(frame).GetColor().GetColorRef(), RGB(1, 2, 3));
    EXPECT_NE(doc.m_pWorkingColor->GetWorkingColor().GetColorRef(), RGB(1, 2, 3));
    ExpectWorldNear(FrameAt(frame).GetTranslation(), Vector(4, 0, 0));
    EXPECT_EQ(FrameAt(frame).GetVertexCount(), 4);

    auto* group = new Container;
    group->SetName("G");
    Active().GetBlobs().Add(group);
    CStringArray names;
    // The leftover entry shows that GetFrameNames empties the array before filling it. The point
    // group is left out, and the names come in the order of the collection.
    names.Add("stale");
    doc.GetFrameNames(names);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], "WORLD");
    EXPECT_EQ(names[1], "Datum");
}

TEST_F(WorkingFrame, AFrameReportsItsPlacementInTheWorkingFrame)
{
    ASSERT_TRUE(doc.ApplyWorkingFrame(AddFrame("Base", Placement(Vector(), Vector(2, 0, 0)))));
    // Seen from Base at x = 2, this frame lies at 5 - 2 = 3 along X and at 1 along Y.
    BlobRef frame = AddFrame("Target", Placement(Vector(), Vector(5, 1, 0)));
    GReportTable table;
    ASSERT_TRUE(FrameAt(frame).GetReportTable(table));
    EXPECT_EQ(table.decimals, doc.m_nDecimalPlaces);
    int span = 0;
    bool outOfTolerance = false;
    // Row 1 holds the position, with X in column 1 and Y in column 2. The cells are text, and
    // std::stod throws if one does not start with a number.
    EXPECT_NEAR(std::stod(table.GetCellText(1, 1, span, outOfTolerance).GetString()), 3.0, 1e-9);
    EXPECT_NEAR(std::stod(table.GetCellText(1, 2, span, outOfTolerance).GetString()), 1.0, 1e-9);
}

TEST_F(WorkingFrame, PickingNoFrameIsTold)
{
    // The answer has to be queued before the call that opens the box. No pending answer afterwards
    // proves that the message was shown.
    host.AnswerMessageBox(IDOK, "Could not set the working frame!");
    doc.SetWorkingFrameFromSelection();
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(doc.GetWorkingFrameObject()->GetName(), "WORLD");
}

TEST_F(WorkingFrame, ThePickWorkingFrameModeMakesThePickedFrameWorking)
{
    BlobRef frame = AddFrame("Picked", Placement(Vector(), Vector(5, 0, 0)));
    // The operation reads the picked frame from slot 0 of the selection, so it must be filled
    // before Run.
    doc.m_pSelection->SetSelectedRefAt(0, frame);
    CTView view;
    SelectionBodyCall call(doc, view, SelectionMode::EditPickWorkingFrame);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnEditPickWorkingFrame", call));
    EXPECT_EQ(doc.GetWorkingFrameRef(), frame);
}

TEST_F(WorkingFrame, TheWorkingFramesMenuShowsItHighlighted)
{
    Frame& world = dynamic_cast<Frame&>(*doc.GetWorkingFrameObject());
    Frame& other = FrameAt(AddFrame("Other", Transform()));
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_POPUP, CRect(), nullptr, 0));
    POINT at{10, 10};
    // WORLD comes first because it is working when its menu opens. Choosing ID_MAKE_ACTIVE leaves
    // it so, and Other's menu opens while Other is not yet the working frame, so "Highlight" is
    // unchecked there.
    for (Frame* frame : {&world, &other}) {
        host.AnswerMenu(ID_MAKE_ACTIVE);
        EXPECT_TRUE(frame->ShowContextMenu(&at, &owner));
        EXPECT_EQ(host.entries.front(), "Make Working Frame");
        // Checked entries are compared in menu order, so "Highlight" has to be inserted between
        // the other two.
        std::vector<CString> expected{"Show"};
        if (frame == &world)
            expected.push_back("Highlight");
        expected.push_back("Include in Composite Quick Reports");
        EXPECT_EQ(host.checked, expected) << frame->GetName().GetString();
    }
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(WorkingFrame, FramesComeBackFromTheJobFile)
{
    BlobRef frame = AddFrame("Mirror", Placement(Vector(0, 0, 45), Vector(1, 2, 3)), true);
    ASSERT_TRUE(doc.SetWorkingFrame(frame));
    // The process id keeps test runs at the same time from using one file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("working-frame-" + std::to_string(::getpid()) + ".dov");
    ASSERT_TRUE(doc.SaveTo(path.string().c_str()));

    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path.string().c_str()));
    // Deleted as soon as it has been read, so a failing check below leaves no file behind.
    std::filesystem::remove(path);
    // References hold indices, not pointers, so those of two documents can be compared.
    EXPECT_EQ(reopened.GetWorkingFrameRef(), frame);
    auto* read = dynamic_cast<Frame*>(reopened.GetWorkingFrameObject());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), "Mirror");
    EXPECT_TRUE(read->IsLeftHanded());
    ExpectWorldNear(read->GetTranslation(), Vector(1, 2, 3));
    ExpectWorldNear(read->GetTransform().GetXAxis(), FrameAt(frame).GetTransform().GetXAxis());
    EXPECT_EQ(reopened.m_strWorkingFrameName, doc.m_strWorkingFrameName);
    EXPECT_TRUE(reopened.IsWorkingLeftHanded());
    Vector expected, working;
    // Both documents convert the same point. Agreement shows that the reopened job rebuilt its
    // conversion, mirroring included, and did not merely restore the reference.
    doc.ToWorking(Vector(4, -5, 6), expected);
    reopened.ToWorking(Vector(4, -5, 6), working);
    ExpectWorldNear(working, expected);
    auto* world = dynamic_cast<Frame*>(reopened.GetDatabase().GetActiveCollection()->GetBlobs().GetAt(BlobIndex(0)));
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetName(), "WORLD");
}

TEST_F(WorkingFrame, AJobWhoseWorkingFrameIsGoneOpensWithANewWorldFrame)
{
    BlobRef frame = AddFrame("Gone", Placement(Vector(0, 0, 30), Vector(7, 8, 9)));
    ASSERT_TRUE(doc.SetWorkingFrame(frame));
    // Taken out of its list without the job hearing of it, as a damaged file holds it.
    doc.GetDatabase().GetActiveCollection()->GetBlobs().DeleteAt(
        static_cast<unsigned long>(frame.GetBlobIndex().GetIndex()));
    // WORLD alone is left at index 0, so the stored reference to index 1 designates nothing. That
    // state is what gets saved.
    ASSERT_FALSE(doc.GetDatabase().IsValidBlobRef(doc.GetWorkingFrameRef()));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("working-frame-gone-" + std::to_string(::getpid()) + ".dov");
    ASSERT_TRUE(doc.SaveTo(path.string().c_str()));

    CTDoc reopened;
    // Opening succeeds in spite of the bad reference, but shows this message, which needs its
    // answer beforehand.
    host.AnswerMessageBox(IDOK, "Working frame reference invalid!");
    ASSERT_TRUE(reopened.OnOpenDocument(path.string().c_str()));
    std::filesystem::remove(path);
    EXPECT_EQ(host.PendingAnswers(), 0);
    auto* world = dynamic_cast<Frame*>(reopened.GetWorkingFrameObject());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetName(), "WORLD");
    EXPECT_TRUE(world->GetTransform().IsIdentity());
    const LogWrapper& log = reopened.GetJobLog();
    // The entire log is searched, since the entry need not be the last one. Find must return 0, so
    // the title has to begin with the message and may go on after it.
    bool logged = false;
    for (int i = 0; i < log.GetCount(); ++i)
        logged = logged || log.GetEntry(i).GetTitle().Find("Working frame reference invalid!") == 0;
    EXPECT_TRUE(logged);
}
