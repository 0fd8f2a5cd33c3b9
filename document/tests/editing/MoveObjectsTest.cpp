// Objects mirrored, moved and copied through the document's commands.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DMirrorPlaneSelection.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "olmarek/ui/UiProgressSink.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{
// Runs the document's mirror, translate, copy and frame-to-frame operations on a new document and
// compares the resulting geometry with positions worked out by hand, each coordinate within 1e-9.
// Most tests create objects with Add, place references in the selection shared through doc, queue
// a dialog or message box answer on host, and then call Run. The answer has to be queued first,
// because the dialog opens while Run is executing. Two tests leave the selection out and call the
// document directly.
void ExpectAt(const Vector& a, const Vector& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

class MoveObjects : public ::testing::Test
{
protected:
    // The working frame reference is read after OnNewDocument has succeeded. Tests pass it as the
    // frame to mirror in, so a mirror in its XY plane simply negates world z.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        world = doc.GetWorkingFrameRef();
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    Blob& At(const BlobRef& ref) { return *doc.GetDatabase().GetBlob(ref); }
    // Finds a copy just made, relying on new objects being appended at the end. The collection
    // must not be empty: a size of 0 would give index -1.
    Blob& Last() { return *Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1)); }

    // Gives back two handles to one object: the typed pointer in `object`, used to set and check
    // geometry, and the reference, used for picks. The collection receives the raw pointer, and
    // the tests never delete it.
    template <class T> BlobRef Add(const char* name, T*& object)
    {
        object = new T;
        object->SetName(name);
        Objects().Add(object);
        object->UpdateGeometry();
        return object->GetRef();
    }

    // Takes over the references passed in and deletes each one once it has been handed to the
    // selection, so callers pass a fresh `new` per pick and cannot reuse a pointer. List order
    // becomes selection order, which matters because the operations read the frame or the two
    // points from the first places.
    void Pick(std::initializer_list<CollectionRef*> picks)
    {
        doc.m_pSelection->Clear();
        int i = 0;
        for (CollectionRef* pick : picks) {
            doc.m_pSelection->SetSelectedRefAt(i++, *pick);
            delete pick;
        }
    }

    // The operation name and the mode are independent arguments. The point-delta test depends on
    // this, running one name with two modes.
    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Queues the answer and returns before any dialog exists, hence the capture of `control` by
    // value. A control of 0 skips the plane click and accepts the dialog's initial choice, which
    // the tests expect to be the XY plane.
    void ChoosePlane(int control)
    {
        host.AnswerModal<DMirrorPlaneSelection>([control](DMirrorPlaneSelection& dialog) {
            if (control)
                platform::UserActions::Click(dialog, control);
            platform::UserActions::Click(dialog, IDOK);
        });
    }

    // Declared ahead of doc and view, so it is constructed before them and destroyed after them.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    BlobRef world;
};
} // namespace

TEST_F(MoveObjects, MirrorCopiesKeepTheirNamesAndTheOriginalsStay)
{
    Line* line;
    const BlobRef lineRef = Add("Edge", line);
    line->SetFromPoints(Vector(1, 1, 2), Vector(1, 1, 6));
    Plane* plane;
    const BlobRef planeRef = Add("Top", plane);
    Transform placement;
    placement.SetTranslation(0, 0, 3);
    plane->SetTransform(placement);
    plane->MakeSquareOutline(2);
    // Counted after both originals are in, so the copies are expected at indexes `before` and
    // `before + 1`, in the order their originals were picked.
    const unsigned long before = Objects().GetSize();

    // The first pick is the frame whose planes are used; the line and the plane after it are what
    // gets mirrored.
    Pick({new BlobRef(world), new BlobRef(lineRef), new BlobRef(planeRef)});
    ChoosePlane(0); // XY plane
    ASSERT_TRUE(Run("CTDoc::OnEditMirrorObjectsCopy", SelectionMode::EditMirrorObjectsCopy));
    host.VerifyAllAnswersUsed();
    ASSERT_EQ(Objects().GetSize(), before + 2);

    auto* lineCopy = dynamic_cast<Line*>(Objects().GetAt(BlobIndex(int(before))));
    auto* planeCopy = dynamic_cast<Plane*>(Objects().GetAt(BlobIndex(int(before) + 1)));
    ASSERT_NE(lineCopy, nullptr);
    ASSERT_NE(planeCopy, nullptr);
    EXPECT_EQ(lineCopy->GetName(), "Edge"); // not made unique
    EXPECT_EQ(planeCopy->GetName(), "Top");
    Vector begin, end;
    lineCopy->GetEndPoints(begin, end);
    ExpectAt(begin, Vector(1, 1, -2));
    ExpectAt(end, Vector(1, 1, -6));
    ExpectAt(planeCopy->GetTranslation(), Vector(0, 0, -3));
    // Reflection in z = 0 also turns the plane's normal over, from (0, 0, 1) to (0, 0, -1);
    // checking the position alone would miss that.
    ExpectAt(planeCopy->GetTransform().GetZAxis(), Vector(0, 0, -1));
    // The originals are untouched.
    line->GetEndPoints(begin, end);
    ExpectAt(begin, Vector(1, 1, 2));
    ExpectAt(plane->GetTranslation(), Vector(0, 0, 3));
}

TEST_F(MoveObjects, MirrorMoveUsesTheChosenPlaneOfTheFrame)
{
    // A frame at x = 2 turned a quarter about Z: its X axis is world Y, its Y axis world -X.
    Frame* frame;
    const BlobRef frameRef = Add("F", frame);
    Transform turned;
    turned.SetRotation(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    turned.SetTranslation(2, 0, 0);
    frame->SetTransform(turned);
    Cylinder* cylinder;
    const BlobRef cylinderRef = Add("Bore", cylinder);
    cylinder->SetAxisEndPoints(Vector(5, 1, 0), Vector(5, 1, 10));

    struct Case {
        int control;
        Vector begin;
    };
    // XZ plane (normal = frame Y = world -X): x = 5 reflects about x = 2 to -1.
    // YZ plane (normal = frame X = world Y): y = 1 reflects about y = 0 to -1.
    const Case cases[] = {{IDC_MIRROR_XZ_PLANE, {-1, 1, 0}}, {IDC_MIRROR_YZ_PLANE, {-1, -1, 0}}};
    // Both cases act on the same cylinder without a reset. The second starts from (-1, 1, 0),
    // which is why its expected x is -1 and not 5, and the expected values hold only in this
    // order.
    for (const Case& c : cases) {
        Pick({new BlobRef(frameRef), new BlobRef(cylinderRef)});
        ChoosePlane(c.control);
        ASSERT_TRUE(Run("CTDoc::OnEditMirrorObjectsMove", SelectionMode::EditMirrorObjectsMove));
        Vector begin, end;
        cylinder->GetAxisEndPoints(begin, end);
        ExpectAt(begin, c.begin);
        // Both mirror planes contain the Z direction, so the far end keeps its height of 10.
        EXPECT_NEAR(end.z, 10, 1e-9);
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(MoveObjects, KindsThatCannotMirrorStayAsTheyWereAndCancelChangesNothing)
{
    Frame* frame;
    const BlobRef frameRef = Add("Datum", frame);
    const Transform before = frame->GetTransform();
    Pick({new BlobRef(world), new BlobRef(frameRef)});
    ChoosePlane(0);
    // The frame only announces the change: no question, no message.
    Run("CTDoc::OnEditMirrorObjectsMove", SelectionMode::EditMirrorObjectsMove);
    // Compared exactly, without a tolerance, because nothing should have been written to the
    // frame.
    EXPECT_EQ(frame->GetTransform(), before);

    const unsigned long count = Objects().GetSize();
    Pick({new BlobRef(world), new BlobRef(frameRef)});
    host.AnswerModal<DMirrorPlaneSelection>(
        [](DMirrorPlaneSelection& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    Run("CTDoc::OnEditMirrorObjectsCopy", SelectionMode::EditMirrorObjectsCopy);
    EXPECT_EQ(Objects().GetSize(), count);
    // Shows that both dialogs really opened. Without it, the unchanged frame and count could also
    // mean that the operations never got as far as asking.
    host.VerifyAllAnswersUsed();
}

TEST_F(MoveObjects, PointDeltaMovesOrCopiesByTheDifferenceOfTwoPoints)
{
    Container* group;
    const BlobRef groupRef = Add("G", group);
    const TargetIndex a = group->AddTarget(Vector(1, 1, 1), "A", 0);
    const TargetIndex b = group->AddTarget(Vector(2, 3, 4), "B", 0);
    Line* line;
    const BlobRef lineRef = Add("L", line);
    line->SetFromPoints(Vector(0, 0, 0), Vector(0, 0, 1));
    // Another kind already bears "L1": a point-delta copy is unique among all objects.
    Plane* plane;
    Add("L1", plane);

    // The first two picks define the motion as second minus first: (2, 3, 4) - (1, 1, 1) = (1, 2,
    // 3). Swapping them would reverse it.
    Pick({new TargetRef(groupRef, a), new TargetRef(groupRef, b), new BlobRef(lineRef)});
    ASSERT_TRUE(Run("CTDoc::OnEditCopyObjectsTranslateByPointToPointDelta",
                    SelectionMode::EditCopyObjectsTranslateByPointToPointDelta));
    // The cast to a reference throws if the last object is not a Line, so a missing copy fails
    // here, where the last object would still be the plane.
    auto& copy = dynamic_cast<Line&>(Last());
    EXPECT_EQ(copy.GetName(), "L2");
    // The original line begins at the origin, so the copy's translation equals the delta itself.
    ExpectAt(copy.GetTranslation(), Vector(1, 2, 3));
    ExpectAt(line->GetTranslation(), Vector(0, 0, 0));

    Pick({new TargetRef(groupRef, a), new TargetRef(groupRef, b), new BlobRef(lineRef)});
    // The name is the same as in the copy run; the changed mode is what makes the line itself
    // move. It was still at the origin, so it ends at (1, 2, 3).
    ASSERT_TRUE(Run("CTDoc::OnEditCopyObjectsTranslateByPointToPointDelta",
                    SelectionMode::EditMoveObjectsTranslateByPointToPointDelta));
    ExpectAt(line->GetTranslation(), Vector(1, 2, 3));
    // An empty object list yields 0.
    EXPECT_EQ(doc.TransformObjects(false, BKWObArray<BlobRef>(), Transform(), nullptr), 0);
}

TEST_F(MoveObjects, CopyIntoANamedCollectionMakesItWhenMissing)
{
    Cylinder* cylinder;
    const BlobRef ref = Add("C", cylinder);
    cylinder->SetAxisEndPoints(Vector(3, 0, 0), Vector(3, 0, 5));
    BKWObArray<BlobRef> objects;
    objects.Add(ref);
    doc.CopyObjectsToCollection(objects, "Copies");
    CollectionRef found;
    ASSERT_TRUE(doc.GetDatabase().FindCollection("Copies", found));
    CollectionBlobs& copies = doc.GetDatabase().GetCollection(found)->GetBlobs();
    ASSERT_EQ(copies.GetSize(), 1u);
    auto* copy = dynamic_cast<Cylinder*>(copies.GetAt(BlobIndex(0)));
    ASSERT_NE(copy, nullptr);
    // The name stays "C" although the original in the active collection has it too, unlike the
    // point-delta copy above, which was renamed.
    EXPECT_EQ(copy->GetName(), "C");
    ExpectAt(copy->GetTranslation(), Vector(3, 0, 0));
}

TEST_F(MoveObjects, AStoppedMirrorKeepsWhatItHasDone)
{
    Line* first;
    const BlobRef firstRef = Add("A", first);
    first->SetFromPoints(Vector(0, 0, 1), Vector(0, 0, 2));
    Line* second;
    const BlobRef secondRef = Add("B", second);
    second->SetFromPoints(Vector(0, 0, 1), Vector(0, 0, 2));
    BKWObArray<BlobRef> objects;
    objects.Add(firstRef);
    objects.Add(secondRef);
    UiProgressSink sink;
    // The installed sink is a local object, so it is uninstalled again below before it goes out of
    // scope.
    ProgressSink::Install(&sink);
    host.StopProgressAfter(4); // two ticks for opening the display, two for the first object
    // The `false` asks for a move and not a copy, and 0 selects the XY plane: the first line
    // itself goes from z = 1 to z = -1.
    doc.MirrorObjects(At(world), false, 0, objects);
    ProgressSink::Install(nullptr);
    // The first line stays mirrored after the stop and is not rolled back, while the second was
    // never reached.
    ExpectAt(first->GetTranslation(), Vector(0, 0, -1));
    ExpectAt(second->GetTranslation(), Vector(0, 0, 1));
}

TEST_F(MoveObjects, FrameToFrameCarriesThePoseAndIsKeptOrUndone)
{
    // Source at the origin; destination at (10, 0, 0) turned a quarter about Z.
    Frame* source;
    const BlobRef sourceRef = Add("S", source);
    Frame* destination;
    const BlobRef destinationRef = Add("D", destination);
    Transform turned;
    turned.SetRotation(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    turned.SetTranslation(10, 0, 0);
    destination->SetTransform(turned);
    Line* line;
    const BlobRef lineRef = Add("L", line);
    line->SetFromPoints(Vector(1, 0, 0), Vector(1, 0, 5));

    struct Case {
        BlobRef to;
        int answer;
        Vector begin; // afterwards
    };
    // The cases share one line and run in order. The first is undone and the second does not move
    // it, so the third still starts from (1, 0, 0).
    const Case cases[] = {
        {destinationRef, IDNO, {1, 0, 0}},   // undone
        {sourceRef, IDYES, {1, 0, 0}},       // the same frame: no motion, still asked
        {destinationRef, IDYES, {10, 1, 0}}, // kept: (1, 0, 0) about the source is (10, 1, 0) about D
    };
    for (const Case& c : cases) {
        doc.m_pSelection->Clear();
        // The two frames go into the first-stage picks, source before destination, and the object
        // to move goes into the ordinary selection.
        doc.m_pSelection->firstStagePicks.Add(new BlobRef(sourceRef));
        doc.m_pSelection->firstStagePicks.Add(new BlobRef(c.to));
        doc.m_pSelection->SetSelectedRefAt(0, lineRef);
        host.AnswerMessageBox(c.answer, "Do you wish to keep these results?");
        // True is expected for the No answer as well: declining the result undoes the motion but
        // does not make the operation fail.
        ASSERT_TRUE(
            Run("CTDoc::OnEditMoveObjectsFrameToFrameTransform", SelectionMode::EditMoveObjectsFrameToFrameTransform));
        Vector begin, end;
        line->GetEndPoints(begin, end);
        ExpectAt(begin, c.begin);
        EXPECT_NEAR(end.z, 5, 1e-9);
    }
    host.VerifyAllAnswersUsed();
}
