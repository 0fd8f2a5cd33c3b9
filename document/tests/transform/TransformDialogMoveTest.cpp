// Objects moved and copied live through the "Move Objects" / "Copy Objects" transform dialog, and a
// whole collection moved through its own.
#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/transform/DTrans.h"
#include "document/transform/DTransObjectsHandlers.h"
#include "document/transform/TransformCollectionHelper.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/LineDialog.h"
#include "objects/Plane.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
void ExpectMovedNear(const Vector& a, const Vector& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
    EXPECT_NEAR(a.z, b.z, 1e-6);
}

class TransformDialogMove : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DTrans::s_nLastPositionKind = 0;
        DTrans::s_nLastOrientationKind = 0;
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        line = new Line;
        line->SetName("Edge");
        Objects().Add(line);
        line->SetFromPoints(Vector(1, 0, 0), Vector(1, 0, 5));
        lineRef = line->GetRef();
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // Picks the line and completes the mode; returns the dialog it opened.
    DTrans& Open(const char* operation, SelectionMode mode, DTransCopyObjectsHandler& tracker)
    {
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, lineRef);
        SelectionBodyCall call(doc, view, mode);
        EXPECT_TRUE(SelectionBodies::Run(operation, call));
        auto* dialog = dynamic_cast<DTrans*>(tracker.GetDlg());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    static double Field(DTrans& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return std::atof(text.GetString());
    }

    static void TypeValues(DTrans& dialog, std::initializer_list<std::pair<int, const char*>> values)
    {
        for (const auto& [id, text] : values)
            platform::UserActions::Type(dialog, id, text);
    }

    static void LineEnds(const Line& l, Vector& begin, Vector& end) { l.GetEndPoints(begin, end); }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Line* line = nullptr;
    BlobRef lineRef;
};
} // namespace

TEST_F(TransformDialogMove, UpdateMovesFromTheStartAndResetAndCloseEndTheMove)
{
    DTrans& dialog = Open("CTDoc::MoveObjects", SelectionMode::MoveObjects, doc.GetMoveObjectsHandler());
    CString title;
    dialog.GetWindowText(title);
    EXPECT_EQ(title, "Move Objects");
    EXPECT_EQ(Field(dialog, IDC_TRANS_X), 0.0); // opens on identity
    EXPECT_EQ(line->GetHistory().GetEntry(line->GetHistory().GetCount() - 1).GetTitle(), "Object Moved");

    // A quarter turn about Z then (1, 2, 3): (x, y, z) -> (1 - y, 2 + x, 3 + z).
    TypeValues(dialog, {{IDC_TRANS_X, "1"}, {IDC_TRANS_Y, "2"}, {IDC_TRANS_Z, "3"}, {IDC_TRANS_R3, "90"}});
    for (int pass = 0; pass < 2; ++pass) { // applying twice moves from the start, not further
        platform::UserActions::Click(dialog, IDOK);
        Vector begin, end;
        LineEnds(*line, begin, end);
        ExpectMovedNear(begin, Vector(1, 3, 3));
        ExpectMovedNear(end, Vector(1, 3, 8));
    }

    platform::UserActions::Click(dialog, IDC_TRANS_RESET);
    Vector begin, end;
    LineEnds(*line, begin, end);
    ExpectMovedNear(begin, Vector(1, 0, 0));
    EXPECT_EQ(Field(dialog, IDC_TRANS_R3), 0.0);

    platform::UserActions::Close(dialog);
    EXPECT_FALSE(doc.GetMoveObjectsHandler().IsPopped());
    EXPECT_EQ(doc.GetMoveObjectsHandler().GetObjects().GetSize(), 0u);
}

TEST_F(TransformDialogMove, CopyMovesAUniquelyNamedCopyAndLeavesTheOriginal)
{
    // Names are unique per kind here: a plane bearing "Edge1" leaves that name free for a line.
    auto* plane = new Plane;
    plane->SetName("Edge1");
    Objects().Add(plane);
    const unsigned long before = Objects().GetSize();
    DTrans& dialog = Open("CTDoc::CopyObjects", SelectionMode::CopyObjects, doc.GetCopyObjectsHandler());
    ASSERT_EQ(Objects().GetSize(), before + 1);
    auto* copy = dynamic_cast<Line*>(Objects().GetAt(BlobIndex(int(before))));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Edge1");
    // A new copy's history does not say it was moved.
    for (int i = 0; i < copy->GetHistory().GetCount(); ++i)
        EXPECT_NE(copy->GetHistory().GetEntry(i).GetTitle(), "Object Moved");

    // Half a turn about X: (x, y, z) -> (x, -y, -z), then 10 along X.
    TypeValues(dialog, {{IDC_TRANS_X, "10"}, {IDC_TRANS_R1, "180"}});
    platform::UserActions::Click(dialog, IDOK);
    Vector begin, end;
    LineEnds(*copy, begin, end);
    ExpectMovedNear(begin, Vector(11, 0, 0));
    ExpectMovedNear(end, Vector(11, 0, -5));
    LineEnds(*line, begin, end);
    ExpectMovedNear(end, Vector(1, 0, 5));
    platform::UserActions::Close(dialog);
}

// An object's open property dialog follows the move: its "Update" afterwards applies what the object
// now is, and the move stays (a dialog still showing the old ends would put the line back).
TEST_F(TransformDialogMove, AnOpenPropertyDialogFollowsTheMoveAndKeepsIt)
{
    line->OpenPropertiesDialog();
    auto* properties = dynamic_cast<LineDialog*>(line->GetPropertiesTracker().GetDlg());
    ASSERT_NE(properties, nullptr);
    DTrans& dialog = Open("CTDoc::MoveObjects", SelectionMode::MoveObjects, doc.GetMoveObjectsHandler());
    TypeValues(dialog, {{IDC_TRANS_X, "10"}});
    platform::UserActions::Click(dialog, IDOK);
    platform::UserActions::Close(dialog);

    platform::UserActions::Click(*properties, IDOK);
    Vector begin, end;
    LineEnds(*line, begin, end);
    ExpectMovedNear(begin, Vector(11, 0, 0));
    ExpectMovedNear(end, Vector(11, 0, 5));
    platform::UserActions::Close(*properties);
}

// The copy tracker follows removals as the move tracker does: after an object before the copy goes,
// "Update" moves the copy, not the object that took the copy's former place.
TEST_F(TransformDialogMove, TheCopyFollowsARemovalBeforeIt)
{
    auto* before = new Line;
    before->SetName("Before");
    Objects().Add(before);
    before->SetFromPoints(Vector(5, 0, 0), Vector(5, 0, 5));
    DTrans& dialog = Open("CTDoc::CopyObjects", SelectionMode::CopyObjects, doc.GetCopyObjectsHandler());
    auto* copy = dynamic_cast<Line*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1)));
    ASSERT_NE(copy, nullptr);
    auto* after = new Line;
    after->SetName("After");
    Objects().Add(after);
    after->SetFromPoints(Vector(7, 0, 0), Vector(7, 0, 5));

    doc.GetDatabase().RemoveBlob(before->GetRef());
    TypeValues(dialog, {{IDC_TRANS_X, "10"}});
    platform::UserActions::Click(dialog, IDOK);
    Vector begin, end;
    LineEnds(*copy, begin, end);
    ExpectMovedNear(begin, Vector(11, 0, 0));
    LineEnds(*after, begin, end);
    ExpectMovedNear(begin, Vector(7, 0, 0));
    platform::UserActions::Close(dialog);
}

TEST_F(TransformDialogMove, PasteFillsSixFieldsWithoutMovingAndRefusesOtherCounts)
{
    DTrans& dialog = Open("CTDoc::MoveObjects", SelectionMode::MoveObjects, doc.GetMoveObjectsHandler());
    platform::UiHost::Get().SetClipboardText("1 2 3 4 5 6 7");
    host.AnswerMessageBox(IDOK, "Paste requires 6 numbers");
    platform::UserActions::Click(dialog, IDC_TRANS_PASTE);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(Field(dialog, IDC_TRANS_X), 0.0);

    platform::UiHost::Get().SetClipboardText("1 2 3 4 5 6");
    platform::UserActions::Click(dialog, IDC_TRANS_PASTE);
    const int ids[] = {IDC_TRANS_X, IDC_TRANS_Y, IDC_TRANS_Z, IDC_TRANS_R1, IDC_TRANS_R2, IDC_TRANS_R3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Field(dialog, ids[i]), i + 1.0);
    Vector begin, end;
    LineEnds(*line, begin, end);
    ExpectMovedNear(begin, Vector(1, 0, 0)); // nothing moves before "Update"

    // "Copy" writes the six values back, each after two spaces.
    platform::UserActions::Click(dialog, IDC_TRANS_COPY);
    const CString copied = platform::UiHost::Get().GetClipboardText();
    EXPECT_EQ(copied.Left(3), "  1");
    double v[6];
    ASSERT_EQ(std::sscanf(copied.GetString(), "%lf%lf%lf%lf%lf%lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 6);
    EXPECT_EQ(v[5], 6.0);
    platform::UserActions::Close(dialog);
}

TEST_F(TransformDialogMove, ChangingTheOrientationKindReexpressesTheSameRotation)
{
    DTrans& dialog = Open("CTDoc::MoveObjects", SelectionMode::MoveObjects, doc.GetMoveObjectsHandler());
    TypeValues(dialog, {{IDC_TRANS_R3, "90"}});
    platform::UserActions::Click(dialog, IDOK);
    Vector moved, end;
    LineEnds(*line, moved, end);

    // A quarter turn about Z as Euler parameters: (0, 0, sin 45, cos 45) up to sign.
    platform::UserActions::Select(dialog, IDC_TRANS_ORIENTATION_KIND, 6);
    EXPECT_TRUE(dialog.GetDlgItem(IDC_TRANS_R4)->IsWindowVisible());
    EXPECT_NEAR(std::abs(Field(dialog, IDC_TRANS_R3)), std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(std::abs(Field(dialog, IDC_TRANS_R4)), std::sqrt(0.5), 1e-5);
    EXPECT_EQ(DTrans::s_nLastOrientationKind, 6);

    platform::UserActions::Select(dialog, IDC_TRANS_ORIENTATION_KIND, 0);
    EXPECT_FALSE(dialog.GetDlgItem(IDC_TRANS_R4)->IsWindowVisible());
    EXPECT_NEAR(Field(dialog, IDC_TRANS_R3), 90.0, 1e-4);
    Vector begin;
    LineEnds(*line, begin, end);
    ExpectMovedNear(begin, moved); // switching kinds applies nothing

    // Cylindrical position: (R, theta, Z) = (2, 90, 0) puts the origin at (0, 2, 0).
    platform::UserActions::Select(dialog, IDC_TRANS_POSITION_KIND, 1);
    CString label;
    dialog.GetDlgItemText(IDC_TRANS_Y_LABEL, label);
    EXPECT_EQ(label, "Theta");
    TypeValues(dialog, {{IDC_TRANS_X, "2"}, {IDC_TRANS_Y, "90"}, {IDC_TRANS_Z, "0"}, {IDC_TRANS_R3, "0"}});
    platform::UserActions::Click(dialog, IDOK);
    LineEnds(*line, begin, end);
    ExpectMovedNear(begin, Vector(1, 2, 0));
    platform::UserActions::Close(dialog);
}

// The seven values are shown at the program's display precision, not with every digit of a double.
TEST_F(TransformDialogMove, TheFieldsShowTheProgramsDisplayPrecision)
{
    RaisedDisplayPrecision three(3);
    DTrans& dialog = Open("CTDoc::MoveObjects", SelectionMode::MoveObjects, doc.GetMoveObjectsHandler());
    TypeValues(dialog, {{IDC_TRANS_X, "1.23456"}, {IDC_TRANS_R3, "90"}});
    platform::UserActions::Click(dialog, IDOK);
    platform::UserActions::Select(dialog, IDC_TRANS_ORIENTATION_KIND, 6); // sin 45 and cos 45
    const struct {
        int id;
        const char* shown;
    } fields[] = {{IDC_TRANS_X, "1.235"}, {IDC_TRANS_Y, "0.0"}, {IDC_TRANS_R3, "0.707"}, {IDC_TRANS_R4, "0.707"}};
    for (const auto& field : fields) {
        CString text;
        dialog.GetDlgItemText(field.id, text);
        EXPECT_EQ(text.TrimLeft('-'), field.shown) << field.id;
    }
    platform::UserActions::Close(dialog);
}

TEST_F(TransformDialogMove, ASpinStepChangesItsFieldByTheUserStepAndApplies)
{
    DTrans& dialog = Open("CTDoc::MoveObjects", SelectionMode::MoveObjects, doc.GetMoveObjectsHandler());
    ASSERT_TRUE(platform::UserActions::Spin(dialog, IDC_TRANS_SPIN_X, 1)); // one click up
    EXPECT_NEAR(Field(dialog, IDC_TRANS_X), 3.0, 1e-9);                    // the default linear spin step
    Vector begin, end;
    LineEnds(*line, begin, end);
    ExpectMovedNear(begin, Vector(4, 0, 0));
    platform::UserActions::Close(dialog);
}

TEST_F(TransformDialogMove, RemovingEveryMovingObjectClosesTheDialog)
{
    Open("CTDoc::MoveObjects", SelectionMode::MoveObjects, doc.GetMoveObjectsHandler());
    doc.OnObjectRemoved(lineRef);
    EXPECT_FALSE(doc.GetMoveObjectsHandler().IsPopped());
}

TEST_F(TransformDialogMove, ANewJobClosesTheDialog)
{
    Open("CTDoc::CopyObjects", SelectionMode::CopyObjects, doc.GetCopyObjectsHandler());
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.GetCopyObjectsHandler().IsPopped());
    EXPECT_EQ(doc.GetCopyObjectsHandler().GetObjects().GetSize(), 0u);
}

// A collection's "Move": each applied transform replaces the last, a second "Move" while the dialog
// is open starts nothing, and closing keeps the contents where they are.
TEST_F(TransformDialogMove, ACollectionMovesAsOneBodyFromWhereItStarted)
{
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    TransformCollectionHelper& helper = collection.GetTransformHelper();
    collection.MoveToCollection();
    auto* dialog = dynamic_cast<DTrans*>(helper.GetDlg());
    ASSERT_NE(dialog, nullptr);
    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title, collection.GetName());

    for (const char* shift : {"100", "50"}) {
        TypeValues(*dialog, {{IDC_TRANS_X, shift}});
        platform::UserActions::Click(*dialog, IDOK);
    }
    collection.MoveToCollection();
    EXPECT_EQ(helper.GetDlg(), dialog);
    Vector begin, end;
    LineEnds(*line, begin, end);
    ExpectMovedNear(begin, Vector(51, 0, 0));

    platform::UserActions::Close(*dialog);
    EXPECT_FALSE(helper.IsPopped());
    LineEnds(*line, begin, end);
    ExpectMovedNear(end, Vector(51, 0, 5));
}

// A collection removed while its own transform dialog is open: the dialog goes first, with nothing of
// the collection's lists used after they went, and the other collection's objects stay where they are.
TEST_F(TransformDialogMove, RemovingACollectionWithItsTransformOpenClosesTheDialog)
{
    CollectionArray& database = doc.GetDatabase();
    const CollectionRef second = database.FindOrCreateCollection("Second");
    Collection& moving = *database.GetCollection(second);
    auto* other = new Line;
    other->SetName("Other");
    moving.GetBlobs().Add(other);
    other->SetFromPoints(Vector(0, 1, 0), Vector(0, 1, 5));
    TransformCollectionHelper& helper = moving.GetTransformHelper();
    moving.MoveToCollection();
    auto* dialog = dynamic_cast<DTrans*>(helper.GetDlg());
    ASSERT_NE(dialog, nullptr);
    TypeValues(*dialog, {{IDC_TRANS_X, "10"}});
    platform::UserActions::Click(*dialog, IDOK);

    ASSERT_TRUE(database.RemoveCollection(second));
    EXPECT_EQ(database.GetSize(), 1u);
    Vector begin, end;
    LineEnds(*line, begin, end);
    ExpectMovedNear(begin, Vector(1, 0, 0));
}


// The object's own "Move" and "Copy" open their dialog on the object alone and end a selection mode
// that was running, as the commands end theirs.
TEST_F(TransformDialogMove, MovingOrCopyingFromTheObjectEndsARunningSelectionMode)
{
    struct Case {
        void (Blob::*command)();
        DTransCopyObjectsHandler& tracker;
    };
    const Case cases[] = {{&Blob::Move, doc.GetMoveObjectsHandler()}, {&Blob::Copy, doc.GetCopyObjectsHandler()}};
    for (const Case& c : cases) {
        doc.m_pSelection->mode = SelectionMode::EditMirrorObjectsMove;
        (line->*c.command)();
        EXPECT_FALSE(doc.m_pSelection->IsActive());
        ASSERT_TRUE(c.tracker.IsPopped());
        platform::UserActions::Close(*c.tracker.GetDlg());
    }
}

// A frame being moved hands its move reference (the job's world-to-working transform when its move
// began) to the motion; the job's own transform stays the inverse of its working frame. Written into
// the job, that reference would leave the job converting with a working frame it no longer has once
// the working frame changed while the dialog was open.
TEST_F(TransformDialogMove, AMovedFramesReferenceLeavesTheJobsWorkingTransformAlone)
{
    auto* moved = new Frame;
    moved->SetName("F");
    Objects().Add(moved);
    auto* other = new Frame;
    other->SetName("G");
    Transform placement;
    placement.SetRotation(Vector(0, 0, 90));
    placement.SetTranslation(Vector(5, 0, 0));
    other->SetTransform(placement);
    Objects().Add(other);
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, moved->GetRef());
    SelectionBodyCall call(doc, view, SelectionMode::MoveObjects);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::MoveObjects", call));
    auto* dialog = dynamic_cast<DTrans*>(doc.GetMoveObjectsHandler().GetDlg());
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(doc.SetWorkingFrame(other->GetRef()));
    TypeValues(*dialog, {{IDC_TRANS_X, "1"}});
    platform::UserActions::Click(*dialog, IDOK);
    const Transform expected = placement.GetInverse();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(doc.GetWorkingTransformInverse().Get(row, column), expected.Get(row, column), 1e-12);
    // The frame's reference is the transform of the world frame the move began in, not G's inverse.
    Transform reference = doc.GetWorkingTransformInverse();
    moved->GetMoveReference(reference);
    EXPECT_GT(std::fabs(reference.Get(0, 3) - expected.Get(0, 3)) + std::fabs(reference.Get(0, 0) - expected.Get(0, 0)),
              1.0);
    // The motion is the one typed in the frame the move began in.
    ExpectMovedNear(moved->GetTranslation(), Vector(1, 0, 0));
    platform::UserActions::Close(*dialog);
}
