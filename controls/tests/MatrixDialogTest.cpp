// "Transformation Matrix": a matrix shown and accepted unchanged, typed, normalised and accepted only by
// a second OK, and reached from the transform dialog's "View Matrix" in the working frame.
#include "controls/DMatrix.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/transform/DTrans.h"
#include "document/transform/DTransObjectsHandlers.h"
#include "objects/Line.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using platform::UserActions;

// Drives the matrix dialog through a scripted host: each test queues a handler with AnswerModal,
// then makes the call that opens the dialog, and the handler types and clicks while that call is
// still waiting. The small helpers translate between a row and column and the dialog's edit
// fields, and compare transforms either within a tolerance or exactly. Most cases call
// DMatrix::Edit on the fixture's target and check both its return value and what became of the
// target. The last one builds a document with a rotated working frame and reaches the matrix
// through the transform dialog.
Transform Placement(const Vector& rotation, const Vector& translation)
{
    Transform placement;
    placement.SetTranslationRotation(translation, rotation);
    return placement;
}

// Field ids run down the columns: row 1, column 0 is the first id plus 1, and the x translation at
// row 0, column 3 is the first id plus 12.
int FieldId(int row, int col) { return int(IDC_MATRIX_FIRST_VALUE) + 4 * col + row; }

double Field(CDialog& dialog, int row, int col)
{
    CString text;
    dialog.GetDlgItemText(FieldId(row, col), text);
    // atof gives 0 for text that is no number, so a zero read here does not prove that the field
    // holds "0".
    return std::atof(text.GetString());
}

CString Text(CDialog& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// A failed ASSERT inside this helper ends the helper, not the test that called it.
void TypeMatrix(CDialog& dialog, const double (&matrix)[4][4])
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            CString text;
            // "%g" keeps six significant digits, so 0.8660254 is typed as 0.866025. Whatever is
            // compared with a typed matrix needs a tolerance to match.
            text.Format("%g", matrix[row][col]);
            ASSERT_TRUE(UserActions::Type(dialog, FieldId(row, col), text)) << row << "," << col;
        }
}

// Compares without a tolerance, so a value that had been rounded to text and read back would show
// up here.
void ExpectSameBits(const Transform& a, const Transform& b)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(a.Get(row, col), b.Get(row, col)) << row << "," << col;
}

// A quarter turn about Z, stretched, with a translation and a last row that is no transform's.
const double kTyped[4][4] = {{0, -2, 0, 5}, {2, 0, 0, 6}, {0, 0, 2, 7}, {1, 1, 1, 3}};

class MatrixDialog : public ::testing::Test
{
protected:
    platform::ScriptedUiHost host;
    // The long fractions matter: they don't survive a trip through short decimal text, which is
    // what gives the exact comparisons their force.
    Transform target = Placement(Vector(10.123456789, -20, 33.3), Vector(1.0 / 3, 2.0 / 7, -5.123456789));
    // Copied from target, so it must stay declared after it.
    const Transform before = target;
};

TEST_F(MatrixDialog, OkAtOnceGivesTheTargetBackBitForBit)
{
    // Queued before Edit is called, because Edit does not return until the dialog has closed.
    host.AnswerModal<DMatrix>([&](DMatrix& dialog) {
        // Shown in its natural orientation, the translation in the fourth column.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                EXPECT_NEAR(Field(dialog, row, col), before.Get(row, col), 1e-6) << row << "," << col;
        EXPECT_FALSE(UserActions::Type(dialog, FieldId(0, 0), "1")); // locked until editing is allowed
        EXPECT_EQ(Text(dialog, IDOK), "OK");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(DMatrix::Edit(target));
    ExpectSameBits(target, before);
}

TEST_F(MatrixDialog, ATypedMatrixIsNormalisedAndOnlyASecondOkAcceptsIt)
{
    host.AnswerModal<DMatrix>([&](DMatrix& dialog) {
        UserActions::Click(dialog, IDC_MATRIX_ALLOW_EDITING);
        EXPECT_EQ(Text(dialog, IDOK), "Done Editing");
        TypeMatrix(dialog, kTyped);
        UserActions::Click(dialog, IDOK);

        // Still open, locked again, showing the nearest rigid transform.
        EXPECT_EQ(Text(dialog, IDOK), "OK");
        EXPECT_FALSE(UserActions::Type(dialog, FieldId(0, 0), "1"));
        const double expected[4][4] = {{0, -1, 0, 5}, {1, 0, 0, 6}, {0, 0, 1, 7}, {0, 0, 0, 1}};
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                EXPECT_NEAR(Field(dialog, row, col), expected[row][col], 1e-6) << row << "," << col;
        // Edit is still running here, so this sees the caller's transform between the first and
        // the second OK.
        ExpectSameBits(target, before); // nothing accepted yet
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(DMatrix::Edit(target));
    EXPECT_NEAR(target.Get(0, 1), -1.0, 1e-6);
    EXPECT_NEAR(target.Get(1, 0), 1.0, 1e-6);
    EXPECT_NEAR(target.Get(2, 2), 1.0, 1e-6);
    // The translation gets a much tighter tolerance than the rotation, since normalising has no
    // reason to alter it.
    EXPECT_NEAR(target.Get(0, 3), 5.0, 1e-12);
    EXPECT_NEAR(target.Get(2, 3), 7.0, 1e-12);
    EXPECT_EQ(target.Get(3, 0), 0.0);
    EXPECT_EQ(target.Get(3, 3), 1.0);
}

TEST_F(MatrixDialog, TypingThenUntickingOrCancellingLeavesTheTarget)
{
    // Unticked after typing: the typed text stays in the fields but OK gives the matrix as it was.
    host.AnswerModal<DMatrix>([&](DMatrix& dialog) {
        UserActions::Click(dialog, IDC_MATRIX_ALLOW_EDITING);
        TypeMatrix(dialog, kTyped);
        // The second click on the same box turns editing off again, without passing through "Done
        // Editing".
        UserActions::Click(dialog, IDC_MATRIX_ALLOW_EDITING);
        EXPECT_EQ(Text(dialog, IDOK), "OK");
        // The corner still reads the typed 3, although a rigid transform has 1 there; the fields
        // and the matrix that OK returns differ at this point.
        EXPECT_EQ(Field(dialog, 3, 3), 3.0);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(DMatrix::Edit(target));
    ExpectSameBits(target, before);

    // Cancel after "Done Editing".
    host.AnswerModal<DMatrix>([&](DMatrix& dialog) {
        UserActions::Click(dialog, IDC_MATRIX_ALLOW_EDITING);
        TypeMatrix(dialog, kTyped);
        UserActions::Click(dialog, IDOK);
        // The first OK has only normalised the typed matrix, so Cancel can still discard it and
        // Edit returns false.
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(DMatrix::Edit(target));
    ExpectSameBits(target, before);
}

TEST_F(MatrixDialog, AFieldThatIsNoNumberSaysSoAndKeepsItsValueAndTheFollowingOnes)
{
    // Beyond a single-precision number, infinite or not a number counts as no number too.
    for (const char* typed : {"two", "1e60", "-1e39", "inf", "nan"}) {
        // Names the typed text in any failure, as all five inputs run through the same checks.
        SCOPED_TRACE(typed);
        host.AnswerModal<DMatrix>([&](DMatrix& dialog) {
            UserActions::Click(dialog, IDC_MATRIX_ALLOW_EDITING);
            TypeMatrix(dialog, kTyped);
            // Replaces the valid 2 that TypeMatrix has just put there, so this is the one bad
            // field among sixteen.
            UserActions::Type(dialog, FieldId(1, 0), typed); // field 1: field 0 is read, the rest keep theirs
            // Has to be queued before the click, because the message box opens while OK is being
            // handled.
            host.AnswerMessageBox(IDOK, "Please enter a number.");
            UserActions::Click(dialog, IDOK);
            EXPECT_EQ(Text(dialog, IDOK), "OK"); // normalised all the same, still open
            // The x translation is field 12, behind the bad field 1, so it shows the original 1/3
            // and not the typed 5.
            EXPECT_NEAR(Field(dialog, 0, 3), before.Get(0, 3), 1e-5);
            UserActions::Click(dialog, IDCANCEL);
        });
        EXPECT_FALSE(DMatrix::Edit(target));
        // Nothing left over means the message box really appeared and used up its answer.
        EXPECT_EQ(host.PendingAnswers(), 0);
    }
}

TEST(ViewMatrix, TheTransformDialogShowsItsTransformInTheWorkingFrameAndAppliesTheAcceptedOne)
{
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    ASSERT_TRUE(doc.OnNewDocument());
    // The document is a local variable, so the pointer is reset at the end of the test.
    SetCurrentDoc(&doc);
    CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    auto* line = new Line;
    line->SetName("Edge");
    objects.Add(line);
    line->SetFromPoints(Vector(1, 0, 0), Vector(1, 0, 5));
    BlobRef frame;
    // A frame turned by 90 degrees and shifted by 10 makes working and document coordinates
    // differ, so a forgotten conversion can't pass unnoticed.
    doc.AddNamedFrame(frame, Placement(Vector(0, 0, 90), Vector(10, 0, 0)), "W");
    ASSERT_TRUE(doc.SetWorkingFrame(frame));

    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, line->GetRef());
    SelectionBodyCall call(doc, view, SelectionMode::MoveObjects);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::MoveObjects", call));
    auto* dialog = dynamic_cast<DTrans*>(doc.GetMoveObjectsHandler().GetDlg());
    ASSERT_NE(dialog, nullptr);

    Transform shown, typed = Placement(Vector(0, 0, 30), Vector(1, 2, 3));
    host.AnswerModal<DMatrix>([&](DMatrix& matrix) {
        // Taken before anything is typed; it is compared after the dialog has closed.
        shown = matrix.GetTransform();
        UserActions::Click(matrix, IDC_MATRIX_ALLOW_EDITING);
        double values[4][4];
        typed.Get(values);
        TypeMatrix(matrix, values);
        UserActions::Click(matrix, IDOK);
        // The first click normalises the typed values and the second accepts them.
        UserActions::Click(matrix, IDOK);
    });
    ASSERT_TRUE(UserActions::Click(*dialog, IDC_TRANS_VIEW_MATRIX));

    Transform expectedShown;
    doc.ToWorkingTransform(Transform(), expectedShown);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(shown.Get(row, col), expectedShown.Get(row, col), 1e-12);
    Transform expected;
    // The typed matrix is meant in the working frame, while the transform dialog holds its
    // transform in document coordinates, hence the conversion back.
    doc.FromWorkingTransform(typed, expected);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(dialog->GetTransform().Get(row, col), expected.Get(row, col), 1e-5);

    // The line was moved as "Update" moves it by the fields the dialog now shows.
    Vector begin, end;
    line->GetEndPoints(begin, end);
    // Accepting the matrix has already moved the line, before the dialog's own OK is clicked.
    EXPECT_GT((begin - Vector(1, 0, 0)).Length(), 0.1);
    ASSERT_TRUE(UserActions::Click(*dialog, IDOK));
    Vector updatedBegin, updatedEnd;
    line->GetEndPoints(updatedBegin, updatedEnd);
    // "Update" must land on the same place. Were the transform applied on top of the first move,
    // the points would shift again.
    EXPECT_NEAR((updatedBegin - begin).Length(), 0.0, 1e-4);
    EXPECT_NEAR((updatedEnd - end).Length(), 0.0, 1e-4);

    UserActions::Close(*dialog);
    SetCurrentDoc(nullptr);
}

} // namespace
