// The point tolerance dialog through the point's tree command, the two projection option dialogs
// through their callers, and the query results dialog.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/DSelectObjects.h"
#include "fitting/FitReportItem.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "platform/gdi/CBitmap.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "relationships/DPointTolerance.h"
#include "relationships/DPtToSurfOpts.h"
#include "relationships/DPtToSurfQueryOpts.h"
#include "relationships/DQueryResults.h"
#include "relationships/ProjectionOutputPictures.h"
#include "surfacing/SurfProjOpts.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using platform::UserActions;

// Each test starts with a current document that holds one frame named Fixture and one group G with
// the single point P1 at (1, 2, 3). The dialogs are never driven from outside: a script is queued
// in ui first, and it runs while the command that opened the dialog is still waiting.
class PointToleranceDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* frame = new Frame;
        frame->SetName("Fixture");
        blobs.Add(frame);
        // Kept as a reference because SetTolerance and GetTolerance name the frame that way, so
        // the tests can compare it directly with what the dialog stored.
        fixture = frame->GetRef();
        auto* group = new Container;
        group->SetName("G");
        blobs.Add(group);
        // AddTarget returns the index of the new point, which GetTarget turns into the pointer the
        // tests work on. The point belongs to the group, so the pointer is good only while the
        // group keeps it.
        point = group->GetTargets().GetTarget(group->AddTarget(Vector(1, 2, 3), "P1", 0.0));
    }
    // Members are destroyed after TearDown, so without this the current document would still point
    // at doc while and after it is destroyed.
    void TearDown() override { SetCurrentDoc(nullptr); }

    PointToleranceWrapper& Tolerance() { return point->GetTolerance(); }
    CString FrameName(DPointTolerance& dialog)
    {
        CString text;
        dialog.GetDlgItemText(IDC_PTOL_FRAME_NAME, text);
        return text;
    }
    // The point's tree command "Tolerance" with the dialog answered by the script.
    void Edit(std::function<void(DPointTolerance&)> script)
    {
        // The answer has to be queued before the command, since EditTolerance returns only when
        // the modal dialog has closed. After Edit returns, the tests can therefore check what the
        // dialog left on the point.
        ui.AnswerModal<DPointTolerance>(std::move(script));
        point->EditTolerance();
    }

    // Declared before doc, so it is constructed first and destroyed after it.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    Target* point = nullptr;
    BlobRef fixture;
};

// Covers both ways of leaving without a frame: OK with a confirmed warning, and Cancel. In both
// cases the point must end as it began, without a tolerance.
TEST_F(PointToleranceDialog, AnAddedToleranceNeedsAFrameOrIsDropped)
{
    Edit([this](DPointTolerance& dialog) {
        EXPECT_EQ(FrameName(dialog), "Please Specify Frame");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PTOL_PICK_FRAME)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PTOL_DELETE)->IsWindowEnabled());
        UserActions::Click(dialog, IDC_PTOL_ADD);
        // Add changes the point at once, while the dialog is still open, so leaving without a
        // frame has to take the tolerance off again.
        EXPECT_TRUE(Tolerance().HasTolerance());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_PTOL_TOLERANCE)->IsWindowEnabled());
        // "No" keeps the dialog open; "Yes" leaves as Cancel does.
        ui.AnswerMessageBox(IDNO, "No Frame Selected.  Exit without saving?");
        UserActions::Click(dialog, IDOK);
        // The second OK can be clicked only because the answer No left the dialog open. The text
        // expected here is just the start of the longer message above.
        ui.AnswerMessageBox(IDYES, "No Frame Selected.");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_FALSE(Tolerance().HasTolerance());

    // The second run starts from a point without a tolerance again and queues no message box,
    // because Cancel is expected to drop the added tolerance without asking.
    Edit([](DPointTolerance& dialog) {
        UserActions::Click(dialog, IDC_PTOL_ADD);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(Tolerance().HasTolerance());
}

TEST_F(PointToleranceDialog, AddedWithAPickedFrameIsStored)
{
    Edit([this](DPointTolerance& dialog) {
        UserActions::Click(dialog, IDC_PTOL_ADD);
        // The chooser opens on the working frame.
        ui.AnswerModal<DSelectObjects>([](DSelectObjects& chooser) { UserActions::Click(chooser, IDOK); });
        // This click opens the chooser inside the running script, so the chooser's own answer had
        // to be queued just before it.
        UserActions::Click(dialog, IDC_PTOL_PICK_FRAME);
        EXPECT_EQ(FrameName(dialog), "WORLD");
        UserActions::Click(dialog, IDOK);
    });
    BlobRef frame;
    VectorTolerance tolerance;
    // An assertion, because frame and tolerance are output arguments and mean nothing to the check
    // below unless a tolerance was found.
    ASSERT_TRUE(Tolerance().GetTolerance(frame, tolerance));
    EXPECT_TRUE(frame == doc.GetWorkingFrameRef());
}

TEST_F(PointToleranceDialog, AnExistingToleranceIsReloadedAndStoredOnlyWhenChanged)
{
    // One high limit of 0.125 in slot 3 marks this tolerance, so it can be recognised after each
    // pass through the dialog. The three passes build on each other: each starts from what the
    // previous one left on the point.
    VectorTolerance limits;
    limits.m_tolerance[3].m_bHighOn = 1;
    limits.m_tolerance[3].m_dHigh = 0.125;
    Tolerance().SetTolerance(fixture, limits);

    // Opened and closed: unchanged.
    Edit([this](DPointTolerance& dialog) {
        EXPECT_EQ(FrameName(dialog), "Fixture");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PTOL_ADD)->IsWindowEnabled());
        EXPECT_DOUBLE_EQ(dialog.m_tolerance.m_tolerance[3].m_dHigh, 0.125);
        UserActions::Click(dialog, IDOK);
    });
    BlobRef frame;
    VectorTolerance stored;
    ASSERT_TRUE(Tolerance().GetTolerance(frame, stored));
    EXPECT_TRUE(frame == fixture);

    // Moved to the working frame, keeping its limits.
    Edit([](DPointTolerance& dialog) {
        // Only the frame is replaced here. The limits are not touched in the dialog, so the 0.125
        // read back afterwards shows that changing the frame does not reset them.
        UserActions::Click(dialog, IDC_PTOL_ACTIVE_FRAME);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(Tolerance().GetTolerance(frame, stored));
    EXPECT_TRUE(frame == doc.GetWorkingFrameRef());
    EXPECT_DOUBLE_EQ(stored.m_tolerance[3].m_dHigh, 0.125);

    // Delete acts at once and Cancel does not bring it back.
    Edit([this](DPointTolerance& dialog) {
        UserActions::Click(dialog, IDC_PTOL_DELETE);
        EXPECT_EQ(FrameName(dialog), "Please Specify Frame");
        // The dialog is back in the state it has for a point without a tolerance: Add, which was
        // disabled in the first pass, can be used again.
        EXPECT_TRUE(dialog.GetDlgItem(IDC_PTOL_ADD)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PTOL_RELATIVE)->IsWindowEnabled());
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(Tolerance().HasTolerance());
}

// The picture resource an output's button shows; 0 when it shows none.
UINT Picture(CDialog& dialog, int control)
{
    // The cast is unchecked, so control must be the identifier of a button in this dialog.
    const auto* button = static_cast<CButton*>(dialog.GetDlgItem(control));
    // The icon handle is read as a resource number. It counts only when the button has the bitmap
    // style and the number names an existing bitmap, so a button without a picture gives 0 and not
    // a stray handle value.
    if (!(button->GetStyle() & BS_BITMAP) || !platform::HasBitmapResource(UINT(std::uintptr_t(button->GetIcon()))))
        return 0;
    return UINT(std::uintptr_t(button->GetIcon()));
}

// Every output has two pictures that tell the chosen state from the other.
TEST(ProjectionOptionDialogs, EachOutputsPicturesShowWhetherItIsChosen)
{
    for (const ProjectionOutputPicture& pictures : kProjectionOutputPictures) {
        CBitmap normal, chosen;
        ASSERT_TRUE(normal.LoadBitmap(pictures.normal)) << pictures.normal;
        ASSERT_TRUE(chosen.LoadBitmap(pictures.chosen)) << pictures.chosen;
        // Compares the pixels and not the resource numbers, since two different numbers could
        // still hold the same image and the user would see no change.
        EXPECT_NE(normal.GetPixels(), chosen.GetPixels()) << pictures.normal;
    }
}

TEST(ProjectionOptionDialogs, QueryOptionsKeepOneIndicatorStyle)
{
    platform::testing::ScriptedUi ui;
    SurfProjOpts options;
    // With slot 5 set the dialog opens on style 1 and shows object to probe as chosen.
    options.m_bOutput[5] = 1;
    options.m_dTolerance = 3.0;
    ui.AnswerModal<DPtToSurfQueryOpts>([](DPtToSurfQueryOpts& dialog) {
        // The program's number exchange: one decimal at least.
        CString shown;
        dialog.GetDlgItemText(IDC_PSQ_TOLERANCE, shown);
        EXPECT_EQ(shown, "3.0");
        EXPECT_EQ(dialog.m_nStyle, 1);
        EXPECT_EQ(Picture(dialog, IDC_PSQ_OBJECT_TO_PROBE), IDB_PROJ_OBJECT_TO_PROBE_ON);
        EXPECT_EQ(Picture(dialog, IDC_PSQ_PROBE_TO_OBJECT), IDB_PROJ_PROBE_TO_OBJECT);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PSQ_DRAW_ARROW)->IsWindowVisible());
        // The pictures follow the click at once, before OK: the clicked indicator turns on and the
        // one chosen earlier turns off.
        UserActions::Click(dialog, IDC_PSQ_TARGET_TO_OFFSET);
        EXPECT_EQ(Picture(dialog, IDC_PSQ_TARGET_TO_OFFSET), IDB_PROJ_TARGET_TO_OFFSET_ON);
        EXPECT_EQ(Picture(dialog, IDC_PSQ_OBJECT_TO_PROBE), IDB_PROJ_OBJECT_TO_PROBE);
        UserActions::Type(dialog, IDC_PSQ_TOLERANCE, "0.02");
        UserActions::Click(dialog, IDOK);
    });
    // EditOptions returns 1 after OK and 0 after Cancel, and the options take over the dialog's
    // values only in the first case.
    EXPECT_EQ(options.EditOptions(), 1);
    // Slot 5 is still set next to slot 3 although the object to probe button no longer shows as
    // chosen, so the number of set outputs is not the number of chosen buttons.
    const BOOL expected[7] = {0, 0, 0, 1, 0, 1, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(options.m_bOutput[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(options.m_dTolerance, 0.02);

    ui.AnswerModal<DPtToSurfQueryOpts>([](DPtToSurfQueryOpts& dialog) {
        // The program's number exchange: its form of the numbers, and no text that is no number.
        CString shown;
        dialog.GetDlgItemText(IDC_PSQ_THICKNESS, shown);
        EXPECT_EQ(shown, "0.0");
        UserActions::Type(dialog, IDC_PSQ_THICKNESS, "thick");
        UserActions::Click(dialog, IDOK);
        EXPECT_TRUE(dialog.IsWindowVisible()) << "the dialog stays open";
        // Gives Cancel something to discard: another style and a tolerance of 5. Afterwards slot 3
        // must still be set and the tolerance must still be 0.02 from the first run.
        UserActions::Click(dialog, IDC_PSQ_PROBE_TO_OBJECT);
        UserActions::Type(dialog, IDC_PSQ_TOLERANCE, "5");
        UserActions::Click(dialog, IDCANCEL);
    });
    // Queued before EditOptions, because the script raises this message from inside that call when
    // it presses OK on the text "thick".
    ui.AnswerMessageBox(IDOK, "Please enter a number.");
    EXPECT_EQ(options.EditOptions(), 0);
    EXPECT_EQ(options.m_bOutput[3], 1);
    EXPECT_DOUBLE_EQ(options.m_dTolerance, 0.02);
}

TEST(ProjectionOptionDialogs, SingleChoiceProjectionOptionsMakeExactlyOneOutput)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    SurfProjOpts options;
    options.m_bOutput[1] = 0;
    // Two set outputs contradict the single choice, so the dialog has to reduce them to one when
    // it opens. Slot 4 is probe points and slot 6 is object points.
    options.m_bOutput[4] = options.m_bOutput[6] = 1;
    options.m_strResultsPrefix = "R-";
    options.m_dExtraThickness = 2.0;
    ui.AnswerModal<DPtToSurfOpts>([](DPtToSurfOpts& dialog) {
        CString shown;
        dialog.GetDlgItemText(IDC_PSO_THICKNESS, shown);
        EXPECT_EQ(shown, "2.0");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PSO_PREFIX)->IsWindowVisible());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PSO_INFO)->IsWindowVisible());
        // Only the first set output in the box order (probe points) stays.
        EXPECT_EQ(Picture(dialog, IDC_PSO_PROBE_POINTS), IDB_PROJ_PROBE_POINTS_ON);
        EXPECT_EQ(Picture(dialog, IDC_PSO_OBJECT_POINTS), IDB_PROJ_OBJECT_POINTS);
        UserActions::Click(dialog, IDC_PSO_OFFSET_TO_TARGET);
        UserActions::Click(dialog, IDC_PSO_OVERRIDE);
        UserActions::Type(dialog, IDC_PSO_OVERRIDE_VALUE, "0.25");
        UserActions::Click(dialog, IDOK);
    });
    // The second argument selects the single choice mode. The click on offset to target leaves
    // slot 2 as the only set output, and slots 4 and 6 both end cleared.
    EXPECT_EQ(doc.EditProjectionOptions(options, true), 1);
    const BOOL expected[7] = {0, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(options.m_bOutput[i], expected[i]) << i;
    EXPECT_EQ(options.m_bOverrideTargetValue, 1);
    EXPECT_DOUBLE_EQ(options.m_dOverrideValue, 0.25);
    // The prefix box is hidden in this mode, and OK must not overwrite the value that the user
    // could not see.
    EXPECT_EQ(options.m_strResultsPrefix, "R-");

    // In the normal mode the boxes are independent.
    ui.AnswerModal<DPtToSurfOpts>([](DPtToSurfOpts& dialog) {
        EXPECT_TRUE(dialog.GetDlgItem(IDC_PSO_PREFIX)->IsWindowVisible());
        UserActions::Click(dialog, IDC_PSO_OBJECT_POINTS);
        UserActions::Type(dialog, IDC_PSO_PREFIX, "S-");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(doc.EditProjectionOptions(options, false), 1);
    // Slot 2 is left from the first run and the click adds slot 6. In the single choice mode the
    // click would have replaced it.
    EXPECT_EQ(options.m_bOutput[2], 1);
    EXPECT_EQ(options.m_bOutput[6], 1);
    EXPECT_EQ(options.m_strResultsPrefix, "S-");
}

TEST(QueryResultsDialog, OkLogsTheLinesAndAppendsThemWhenAsked)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CStringArray lines;
    lines.Add("dX 0.1");
    lines.Add("dY -0.2");
    // The flag is static and so shared by every dialog in the process. It is set to a known value
    // here and put back further down, so neither other tests nor the next step depend on what was
    // chosen before.
    DQueryResults::s_bAppendToReport = 0;
    ui.AnswerModal<DQueryResults>([](DQueryResults& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(IDC_QR_CREATE_RELATIONSHIP)->IsWindowVisible());
        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(IDC_QR_LINES));
        EXPECT_EQ(list->GetCount(), 2);
        UserActions::Click(dialog, IDOK);
    });
    // The dialog is a temporary that is gone after this statement, so the checks read its effects
    // from the document.
    DQueryResults(doc, "Point to Plane", lines, false).DoModal();
    EXPECT_EQ(doc.m_fitReportItems.GetSize(), 0u);
    // The newest entry is the last one. The reference is used only before the next dialog runs,
    // since that dialog adds to the same log.
    const LogEntry& logged = doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1);
    EXPECT_EQ(logged.GetTitle(), "Query: Point to Plane");
    EXPECT_EQ(logged.GetLines().GetSize(), 2);

    ui.AnswerModal<DQueryResults>([](DQueryResults& dialog) {
        UserActions::Click(dialog, IDC_QR_APPEND);
        UserActions::Click(dialog, IDOK);
    });
    DQueryResults(doc, "Point to Plane", lines, true).DoModal();
    ASSERT_EQ(doc.m_fitReportItems.GetSize(), 1u);
    EXPECT_EQ(doc.m_fitReportItems[0].m_strName, "Point to Plane");
    EXPECT_EQ(doc.m_fitReportItems[0].m_lines[1], "dY -0.2");
    // The choice is kept for the next query.
    EXPECT_EQ(DQueryResults::s_bAppendToReport, 1);
    DQueryResults::s_bAppendToReport = 0;

    // Counted after the two runs that ended with OK, so an equal count afterwards shows that
    // Cancel writes no log entry.
    const int before = doc.GetJobLog().GetCount();
    ui.AnswerModal<DQueryResults>([](DQueryResults& dialog) { UserActions::Click(dialog, IDCANCEL); });
    DQueryResults(doc, "Point to Plane", lines, true).DoModal();
    EXPECT_EQ(doc.GetJobLog().GetCount(), before);
}
} // namespace
