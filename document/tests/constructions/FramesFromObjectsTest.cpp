// Frames from a plane, circle, line or the working frame, frames on objects and instruments, and
// lines along objects' Z axes, through the selection bodies.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentRef.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Prop.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{
// Runs frame and line construction commands by name on scripted picks and checks the object that
// comes out last in the active collection. Objects and points are added first, their references go
// into the selection in pick order, and the named command then reads them from there. The outcome
// is read back from the newest object, its history and the job log. The document, the view and one
// point group are shared by the helpers. A refusal is checked by queuing the answer to its message
// box before the command runs and counting the objects afterwards.
class FramesFromObjects : public ::testing::Test
{
protected:
    // The document comes first, since Active() dereferences its active collection. The group must
    // exist before Point() is called, which resolves groupRef without a check.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        groupRef = BlobRef(Active().GetRef(), Objects().FindOrCreateGroup("G", false));
    }

    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    CollectionBlobs& Objects() { return Active().GetBlobs(); }

    // Name and placement are set before the object enters the collection. The pointer is not
    // deleted here, and the returned reference is to that same object, so a test can take its
    // GetRef() afterwards.
    template <class T> T& Add(const char* name, const Transform& placement = Transform())
    {
        auto* object = new T;
        object->SetName(name);
        object->SetTransform(placement);
        Objects().Add(object);
        return *object;
    }

    // The name counts on from the targets already in the group: the first point is P1, the one
    // after it P2.
    TargetRef Point(const Vector& position)
    {
        Container& group = *doc.GetDatabase().GetTargetGroup(groupRef);
        CString name;
        name.Format("P%d", int(group.GetTargets().GetSize()) + 1);
        return TargetRef(groupRef, group.AddTarget(position, name, 0.0));
    }

    // The old selection is cleared so that no pick of an earlier run is left behind. The list
    // order becomes the selection index, which is how a command tells an origin from a clock
    // point. Pointers let plane, point and instrument references share one list without being
    // sliced.
    void Pick(std::initializer_list<const CollectionRef*> picks)
    {
        doc.m_pSelection->Clear();
        int i = 0;
        for (const CollectionRef* pick : picks)
            doc.m_pSelection->SetSelectedRefAt(i++, *pick);
    }

    // The mode travels beside the operation name, so one operation can be run in several modes.
    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Gives null when the newest object is of another type, so a null check also checks the kind.
    // The group from SetUp keeps the index from falling to -1.
    template <class T> T* Last() { return dynamic_cast<T*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1))); }

    const LogEntry& LastLog() { return doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1); }

    // Members are built in this order and destroyed in reverse, so the scripted host is there
    // before the document and the view and outlives both.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    BlobRef groupRef;
};

// One command with the texts it must leave: the label heads the first history line, and the title
// appears in both the frame's history and the job log.
struct DirectionCase {
    const char* operation;
    SelectionMode mode;
    const char* label;
    const char* title;
};
} // namespace

TEST_F(FramesFromObjects, ZFromAPlaneCircleOrLineIsClockedTowardThePoint)
{
    // Each object's direction is its placement's Z axis: here (0, 0, 1).
    const DirectionCase cases[] = {
        {"CTDoc::OnConstructFrameZAxisNormalToPlane", SelectionMode::ConstructFrameZAxisNormalToPlane,
         "Plane:", "Constructed From Z Axis (Normal to Plane)"},
        {"CTDoc::OnConstructFrameZAxisNormalToCircle", SelectionMode::ConstructFrameZAxisNormalToCircle,
         "Circle:", "Constructed From Z Axis (Normal to Circle)"},
        {"CTDoc::OnConstructFrameZAxisAlongLine", SelectionMode::ConstructFrameZAxisAlongLine,
         "Line:", "Constructed From Z Axis (Along Line)"},
    };
    // Same order as the cases above, since one index walks both arrays.
    const BlobRef objects[] = {Add<Plane>("Pl").GetRef(), Add<Circle>("Ci").GetRef(), Add<Line>("Li").GetRef()};
    const TargetRef origin = Point({1, 1, 0});
    // Clock minus origin is (3, 4, 2). Taking out the part along Z leaves (3, 4, 0) of length 5,
    // so X is (0.6, 0.8, 0), and Z cross X gives Y as (-0.8, 0.6, 0). The height of 2 must not
    // tilt the frame.
    const TargetRef clock = Point({4, 5, 2});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].title);
        Pick({&objects[i], &origin, &clock});
        ASSERT_TRUE(Run(cases[i].operation, cases[i].mode));
        Frame* frame = Last<Frame>();
        ASSERT_NE(frame, nullptr);
        Vector x, y, z;
        frame->GetTransform().GetAxes(x, y, z);
        ExpectVectorNear(x, {0.6, 0.8, 0});
        ExpectVectorNear(y, {-0.8, 0.6, 0});
        ExpectVectorNear(z, {0, 0, 1});
        ExpectVectorNear(frame->GetTranslation(), {1, 1, 0});

        const LogEntry& history = frame->GetHistory().GetEntry(frame->GetHistory().GetCount() - 1);
        EXPECT_EQ(history.GetTitle(), cases[i].title);
        // Three pairs of a label and a name: the object, the origin and the clock point. The
        // assertion stops the test before the lines are indexed.
        ASSERT_EQ(history.GetLines().GetSize(), 6);
        EXPECT_EQ(history.GetLines()[0], cases[i].label);
        EXPECT_EQ(history.GetLines()[1], "   " + doc.GetDatabase().GetBlob(objects[i])->GetFullName());
        EXPECT_EQ(history.GetLines()[2], "Origin:");
        EXPECT_EQ(history.GetLines()[4], "Point to Clock X Axis:");
        EXPECT_EQ(LastLog().GetTitle(), "Frame \"" + frame->GetFullName() + "\" " + cases[i].title);
        EXPECT_EQ(LastLog().GetSignificance(), LogEntry::eStep);
        EXPECT_EQ(LastLog().GetLines().GetSize(), 6);
    }
}

TEST_F(FramesFromObjects, AClockPointOnTheZAxisIsRefused)
{
    const BlobRef plane = Add<Plane>("Pl").GetRef();
    const TargetRef origin = Point({1, 1, 0});
    // Seen from the origin these are (0, 0, 6) and (0, 0, 0). Neither has a part square to Z, so
    // there is no X direction to normalize.
    for (const Vector& clock : {Vector(1, 1, 7), Vector(1, 1, 0)}) {
        const TargetRef clockRef = Point(clock);
        Pick({&plane, &origin, &clockRef});
        const unsigned long before = Objects().GetSize();
        // Queued before the run because the box opens inside it. The result of Run is not looked
        // at; the object count decides.
        host.AnswerMessageBox(IDOK, "lies on the Z axis");
        Run("CTDoc::OnConstructFrameZAxisNormalToPlane", SelectionMode::ConstructFrameZAxisNormalToPlane);
        EXPECT_EQ(Objects().GetSize(), before) << "no frame with NaN axes";
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(FramesFromObjects, WorkingFrameOrientationGivesZOrTheWholeOrientation)
{
    // A working frame turned 90 degrees about X: its Z is world -Y.
    Transform turned;
    turned.SetAxes({1, 0, 0}, {0, 0, 1}, {0, -1, 0});
    // Unlike either picked point, so a frame that took the working frame's position instead of the
    // picked origin would be noticed.
    turned.SetTranslation({5, 5, 5});
    BlobRef working;
    doc.AddNamedFrame(working, turned, "W");
    ASSERT_TRUE(doc.SetWorkingFrame(working));

    const TargetRef origin = Point({1, 2, 3});
    // Clock minus origin is (0, -2, 4). Its part along Z = (0, -1, 0) is dropped, which leaves (0,
    // 0, 4) and so X = (0, 0, 1).
    const TargetRef clock = Point({1, 0, 7});
    Pick({&origin, &clock});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOriginAnd",
                    SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOriginAnd));
    Frame* clocked = Last<Frame>();
    Vector x, y, z;
    clocked->GetTransform().GetAxes(x, y, z);
    ExpectVectorNear(z, {0, -1, 0});
    ExpectVectorNear(x, {0, 0, 1});
    EXPECT_FALSE(clocked->IsLeftHanded());
    EXPECT_EQ(LastLog().GetLines().GetSize(), 4);

    dynamic_cast<Frame&>(*doc.GetDatabase().GetBlob(working)).SetLeftHanded(true);
    // Set again after the flag has changed, so the next construction starts from a working frame
    // that was made current as left-handed.
    ASSERT_TRUE(doc.SetWorkingFrame(working));
    Pick({&origin});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOrigin",
                    SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOrigin));
    Frame* oriented = Last<Frame>();
    // The axes are still those given to SetAxes above: handedness is a flag of its own and does
    // not flip the stored Y axis.
    oriented->GetTransform().GetAxes(x, y, z);
    ExpectVectorNear(x, {1, 0, 0});
    ExpectVectorNear(y, {0, 0, 1});
    ExpectVectorNear(z, {0, -1, 0});
    ExpectVectorNear(oriented->GetTranslation(), {1, 2, 3});
    EXPECT_TRUE(oriented->IsLeftHanded()) << "inherits the working frame's handedness";
    EXPECT_EQ(LastLog().GetTitle(),
              "Frame \"" + oriented->GetFullName() + "\" Constructed Using Working Frame Orientation");
}

TEST_F(FramesFromObjects, AFrameOnAnObjectTakesItsPlacementButNotOnAPointGroupOrAProp)
{
    Transform placement;
    placement.SetRotation(10, 20, 30);
    placement.SetTranslation({3, -2, 1});
    Plane& plane = Add<Plane>("Pl", placement);
    const BlobRef planeRef = plane.GetRef();
    Pick({&planeRef});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameOnAnObject", SelectionMode::ConstructFrameOnAnObject));
    Frame* frame = Last<Frame>();
    ASSERT_NE(frame, nullptr);
    // An exact comparison: the placement has to arrive unaltered, rotation included.
    EXPECT_EQ(frame->GetTransform(), placement);
    const CString text = "Constructed On Object \"" + plane.GetFullName() + "\"";
    EXPECT_EQ(frame->GetHistory().GetEntry(frame->GetHistory().GetCount() - 1).GetTitle(), text);
    EXPECT_EQ(LastLog().GetTitle(), "Frame \"" + frame->GetFullName() + "\" " + text);
    EXPECT_EQ(LastLog().GetLines().GetSize(), 0);

    // The prop has the plane's placement, so its refusal can only come from what kind of object it
    // is.
    const BlobRef propRef = Add<Prop>("Tripod", placement).GetRef();
    const unsigned long before = Objects().GetSize();
    for (BlobRef refused : {groupRef, propRef}) {
        Pick({&refused});
        host.AnswerMessageBox(IDOK, "A frame cannot be created based on the selected object.");
        Run("CTDoc::OnConstructFrameOnAnObject", SelectionMode::ConstructFrameOnAnObject);
        EXPECT_EQ(Objects().GetSize(), before);
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(FramesFromObjects, AFrameOnAnInstrumentSitsAtItsBaseOrItsHead)
{
    auto* instrument = new Instrument;
    Transform base;
    base.SetTranslation({10, 0, 0});
    instrument->SetPlacement(base);
    Transform head;
    head.SetRotation(0, 0, 45);
    head.SetTranslation({10, 0, 2});
    // The first group keeps its default transform and the second carries the head's, so a frame
    // built from the wrong group would not match.
    instrument->GetGraphics().AddGroup();
    instrument->GetGraphics().AddGroup().SetTransform(head);
    const InstrumentRef ref(Active().GetRef(), Active().GetInstruments().Add(instrument));

    Pick({&ref});
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameOnInstrumentBase", SelectionMode::ConstructFrameOnInstrumentBase));
    EXPECT_EQ(Last<Frame>()->GetTransform(), base);
    EXPECT_EQ(LastLog().GetTitle(), "Frame \"" + Last<Frame>()->GetFullName() + "\" Constructed On Instrument \"" +
                                        instrument->GetFullName() + "\" Base");

    // No new pick is made, so the instrument must still be selected after the first run. The
    // operation is the same and the mode alone switches from base to head.
    ASSERT_TRUE(Run("CTDoc::OnConstructFrameOnInstrumentBase", SelectionMode::ConstructFrameOnInstrumentBase39));
    EXPECT_EQ(Last<Frame>()->GetTransform(), head);
    EXPECT_NE(std::string(LastLog().GetTitle().GetString()).find("\" Scope Or Probe"), std::string::npos);

    const unsigned long before = Objects().GetSize();
    host.AnswerMessageBox(IDOK, "Invalid Mode.");
    // Called directly with a mode that belongs to another command, which must end in the message
    // and no frame.
    doc.FrameOnInstrument(int(SelectionMode::ConstructFrameOnAnObject));
    EXPECT_EQ(Objects().GetSize(), before);
    host.VerifyAllAnswersUsed();
}

TEST_F(FramesFromObjects, NormalLinesRefuseGroupsAndAreNamedUniquelyAfterTheirObject)
{
    Transform placement;
    // The plane's Z axis is world X, so the line must run along X and not along the world's Z.
    placement.SetAxes({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    placement.SetTranslation({1, 2, 3});
    const BlobRef plane = Add<Plane>("Bore", placement).GetRef();
    // The first pass takes the plain name. The second finds it in use and gets the asterisk.
    for (const char* expected : {"Bore-Normal", "Bore-Normal*"}) {
        // The group comes first, so its refusal must not keep the plane after it from getting a
        // line.
        Pick({&groupRef, &plane});
        host.AnswerMessageBox(IDOK, "Unable to create line");
        const unsigned long before = Objects().GetSize();
        ASSERT_TRUE(Run("CTDoc::OnConstructLinesNormalToObjects", SelectionMode::ConstructLinesNormalToObjects));
        ASSERT_EQ(Objects().GetSize(), before + 1);
        Line* line = Last<Line>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetName(), expected);
        EXPECT_TRUE(line->IsArrowDrawn());
        Vector begin, end;
        line->GetEndPoints(begin, end);
        ExpectVectorNear(begin, {1, 2, 3});
        ExpectVectorNear(end, {1 + 10, 2, 3}); // the job's Z axis display length
    }
    host.VerifyAllAnswersUsed();
}
