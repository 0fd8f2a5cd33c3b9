// The page view's "Properties" and "Auto-Arrange Callouts" commands with their dialogs, the
// arrangement of the boxes of a page, and the SPC callout's properties dialog.
#include "document/database/items/CollectionCallouts.h"
#include "document/settings/VXLayerManager.h"
#include "objects/Container.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/ui/UiProgressSink.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutSPC.h"
#include "reports/CalloutWrapper.h"
#include "reports/callouts/DArrangeCallouts.h"
#include "reports/callouts/DCalloutPage.h"
#include "reports/callouts/DCalloutSPC.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using platform::UserActions;

namespace callout_page_dialogs_test
{

// Reads the text of a control as a value, so that it can stand directly in an expectation.
CString TextOf(CWnd& dialog, UINT id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// A document with one unshown page, plus the application object and scripted host that the dialogs
// need. Dialog answers are queued first and run inside the call that opens the dialog, so lambdas
// may refer to the test's locals. Boxes get their screen rectangles in one of two ways:
// ShowAndDraw lays them out, or a test plants them and then does not draw, as drawing would
// replace them.
class CalloutPageDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        // Set before a dialog opens, since one test expects a dialog to come back at the place
        // where it was last closed.
        application.SetRegistryKey("Brackwater");
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
        page = new CalloutPageView;
        page->SetName("Callout 1");
        job.collection->GetCallouts().Add(page);
    }
    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    // A text callout with its box's top-left corner at the pixel (view 200 x 150, scale 150).
    Callout& AddText(CPoint corner, const char* text = "Callout text")
    {
        auto* callout = new Callout;
        callout->m_textLines.Add(text);
        // Both coordinates use the scale 150, so a corner at x = 170 is stored as 170 / 150, more
        // than 1.
        callout->m_boxPosition = Vector2D(corner.x / 150.0, corner.y / 150.0);
        page->m_callouts.Add(callout);
        return *callout;
    }
    // Shows the page and draws it, so that every box has its size.
    void ShowAndDraw()
    {
        ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
        job.view.Render();
    }
    CalloutWrapper& Manager() { return job.document.GetCalloutManager(); }

    // The first member and so the last to be destroyed: the folder outlives the application, the
    // host and the job.
    ScratchFolder home{true};
    CWinApp application{"Veltrane"};
    platform::ScriptedUiHost host;
    ViewTestJob job;
    CalloutPageView* page = nullptr;
};

// ---- Arrangement ----

TEST_F(CalloutPageDialogs, PlacementCostAddsOverlapsAndOneAndAHalfTimesThePixelsOutside)
{
    EXPECT_EQ(page->PlacementCost(), 0.0) << "no callouts";
    // Boxes grow by a pixel on every side: 42 x 22 for a 40 x 20 box.
    Callout& a = AddText({0, 0});
    // Planted directly, independent of the position stored in the callout. Grown by a pixel it
    // covers columns 9 to 51 and rows 9 to 31, the ends not included.
    a.m_screenRect = CRect(10, 10, 50, 30);
    AddText({0, 0}).m_screenRect = CRect(40, 20, 80, 40);     // overlaps a by 12 x 12
    AddText({0, 0}).m_screenRect = CRect(180, 100, 220, 120); // 20 + 1 of 42 columns outside
    AddText({0, 0}).m_screenRect = CRect(300, 300, 310, 310); // all 12 x 12 outside
    // The third box, grown, reaches column 221 of a view 200 wide: 21 columns by 22 rows. With the
    // 12 x 12 of the fourth box this makes 693 + 216 = 909.
    const double outside = 1.5 * (21 * 22) + 1.5 * (12 * 12);
    // The first two boxes share columns 39 to 51 and rows 19 to 31, which adds 144 and gives 1053.
    EXPECT_DOUBLE_EQ(page->PlacementCost(), 12 * 12 + outside);
    // The cost counts a trial offset without the box being moved. The first box now reaches column
    // 61, so the overlap is 22 wide and the cost 264 + 909 = 1173.
    a.m_arrangeOffset = Vector2D(10 / 150.0, 0); // 10 pixels right: 22 x 12 overlap
    EXPECT_DOUBLE_EQ(page->PlacementCost(), 22 * 12 + outside);
    // The order matters: the offsets are first added to the positions and then cleared. Cleared
    // first, there would be no move left to apply.
    page->ApplyArrangeOffsets();
    page->ClearArrangeOffsets();
    // The half pixel keeps the later cut to whole pixels on column 10; exactly 10 / 150 could come
    // out a little low and land on 9.
    EXPECT_NEAR(a.m_boxPosition.x, 10.5 / 150.0, 1e-12) << "on the middle of the pixel 10 to the right";
    EXPECT_EQ(a.m_boxPosition.y, 0.0) << "no offset, no move";
    EXPECT_EQ(a.m_arrangeOffset.x, 0.0);
}

TEST_F(CalloutPageDialogs, OptimizationMovesABoxOutOfTheBorderBySteps)
{
    // Drawing keeps boxes inside the view, so the boxes are planted; the page is not drawn.
    Callout& inside = AddText({10, 10});
    inside.m_screenRect = CRect(10, 10, 50, 30);
    Callout& sticking = AddText({170, 100});
    sticking.m_screenRect = CRect(170, 100, 240, 120); // 41 columns outside, grown by a pixel
    // Copies of the positions, as the search writes to the callouts themselves.
    const Vector2D keep = inside.m_boxPosition, start = sticking.m_boxPosition;
    // The second box, grown, covers columns 169 to 241, so the cost is 1.5 * 41 * 22 = 1353. One
    // move of 32 to the left leaves 9 columns outside and 297, the next one none.
    ASSERT_NE(page->PlacementCost(), 0.0);

    page->OptimizePlacement();
    EXPECT_EQ(page->PlacementCost(), 0.0);
    EXPECT_EQ(inside.m_boxPosition.x, keep.x) << "a box already placed well stays";
    EXPECT_EQ(inside.m_boxPosition.y, keep.y);
    // 32-pixel moves left while each lowers the cost; the second brings it to 0.
    EXPECT_NEAR(sticking.m_boxPosition.x, (170 - 64 + 0.5) / 150.0, 1e-9);
    EXPECT_EQ(sticking.m_boxPosition.y, start.y);
    // The planted rectangle moves along with the position, from 170 to 106, and keeps its width of
    // 70.
    EXPECT_EQ(sticking.m_screenRect, CRect(106, 100, 176, 120));
    EXPECT_EQ(sticking.m_arrangeOffset.x, 0.0);

    // Without callouts the search ends at once.
    page->DeleteAllCallouts();
    page->OptimizePlacement();
    EXPECT_EQ(page->PlacementCost(), 0.0);
}

TEST_F(CalloutPageDialogs, OptimizationSeparatesTwoBoxesLyingOnEachOther)
{
    // Two boxes higher and wider than 64 pixels in the middle of the view.
    Callout& first = AddText({65, 40});
    Callout& second = AddText({65, 40});
    for (Callout* callout : {&first, &second}) {
        // AddText has already put in one line, which is replaced by four to make the box higher
        // than the largest first step.
        callout->m_textLines.RemoveAll();
        for (const char* line : {"Callout text", "b", "c", "d"})
            callout->m_textLines.Add(line);
    }
    // These boxes need their real size from the layout, so here the page is drawn and not planted.
    ShowAndDraw();
    ASSERT_GT(first.m_screenRect.Width(), 64);
    ASSERT_GT(first.m_screenRect.Height(), 64);
    const Vector2D start = first.m_boxPosition;
    const double before = page->PlacementCost();
    page->OptimizePlacement();
    const double after = page->PlacementCost();
    // A perfect result is not demanded: the search stops at a local minimum, which need not have
    // the cost 0.
    EXPECT_LT(after, before / 10);
    // The search ends where no one-pixel move of a box lowers the cost: laid out again, the boxes
    // stand where the search put them (taken by the offsets alone, a box would land a pixel short of
    // it in the truncating layout and the two would overlap again by a row).
    for (Callout* callout : {&first, &second})
        for (const Vector2D& step : {Vector2D(1, 0), Vector2D(-1, 0), Vector2D(0, 1), Vector2D(0, -1)}) {
            // A trial offset of one pixel on one box. It is set back to zero before the next step,
            // so that each step is judged from the final placement alone.
            callout->m_arrangeOffset = Vector2D(step.x / 150.0, step.y / 150.0);
            EXPECT_GE(page->PlacementCost(), after);
            callout->m_arrangeOffset = Vector2D(0, 0);
        }
    // The first box went right and down, the second left.
    EXPECT_GT(first.m_boxPosition.x, start.x);
    // Both boxes started at the same corner, so these directions show that both of them took part
    // in the separation.
    EXPECT_GT(first.m_boxPosition.y, start.y);
    EXPECT_LT(second.m_boxPosition.x, start.x);
}

TEST_F(CalloutPageDialogs, AStopRequestIsHonouredBetweenSweeps)
{
    // Planted boxes overlapping by 20 x 20 pixels; the page is not drawn.
    Callout& first = AddText({40, 40});
    first.m_screenRect = CRect(40, 40, 80, 60);
    Callout& second = AddText({60, 40});
    second.m_screenRect = CRect(60, 40, 100, 60);
    // Grown by a pixel the boxes share 22 x 22, so the cost is 484 and there is something to
    // improve when the stop comes.
    const double before = page->PlacementCost();
    UiProgressSink progress;
    // The sink is installed globally but lives on this test's stack, so it is taken out again
    // right after the run, before any check can leave the test.
    ProgressSink::Install(&progress);
    host.StopProgressAfter(1); // the Stop button, pressed as the display opens
    page->OptimizePlacement();
    ProgressSink::Install(nullptr);
    // The request is seen before a first sweep has changed anything, so cost and position are
    // exactly the old ones.
    EXPECT_EQ(page->PlacementCost(), before);
    EXPECT_EQ(first.m_boxPosition.x, 40 / 150.0);
    // A fatal check, because back() on an empty list is undefined.
    ASSERT_FALSE(host.Prompts().empty());
    EXPECT_EQ(host.Prompts().back().text, CString("Optimizing callout placement..."));

    // Without the stop the same boxes are moved apart.
    page->OptimizePlacement();
    EXPECT_EQ(page->PlacementCost(), 0.0);
}

TEST_F(CalloutPageDialogs, ArrangeDialogKeepsMovesOnOkAndUndoesThemOtherwise)
{
    Callout& first = AddText({60, 60});
    Callout& second = AddText({60, 60});
    ShowAndDraw();
    // A copy taken after drawing and before the dialog, against which the undone positions are
    // compared.
    const Vector2D start = first.m_boxPosition;

    // "Undo Changes" puts the boxes back without closing; Cancel undoes the optimisation.
    host.AnswerModal<DArrangeCallouts>([&](DArrangeCallouts& dialog) {
        UserActions::Click(dialog, IDC_ARRANGE_OPTIMIZE);
        EXPECT_NE(first.m_boxPosition.x, start.x);
        UserActions::Click(dialog, IDC_ARRANGE_UNDO);
        // Compared without tolerance: undoing has to give back the very value from before, without
        // a rounding error from moving to and fro.
        EXPECT_EQ(first.m_boxPosition.x, start.x);
        EXPECT_EQ(second.m_boxPosition.x, start.x);
        // Optimised once more, so that Cancel has a change to undo; after "Undo Changes" the boxes
        // were already in place.
        UserActions::Click(dialog, IDC_ARRANGE_OPTIMIZE);
        UserActions::Click(dialog, IDCANCEL);
    });
    // Opens the dialog and returns when it has closed, so the answer above has run completely
    // before the checks.
    page->Move();
    EXPECT_EQ(first.m_boxPosition.x, start.x);
    EXPECT_EQ(second.m_boxPosition.y, start.y);

    // OK keeps the radial arrangement: each box goes to the border on the ray from the centre.
    host.AnswerModal<DArrangeCallouts>([](DArrangeCallouts& dialog) {
        UserActions::Click(dialog, IDC_ARRANGE_RADIALLY);
        UserActions::Click(dialog, IDOK);
    });
    page->Move();
    EXPECT_LT(first.m_boxPosition.x, start.x) << "left of the centre goes to the left border";
}

// ---- Page properties ----

TEST_F(CalloutPageDialogs, PagePropertiesTakeTheirFieldsOnOkOnlyAndTheLockAtOnce)
{
    // Neither the default nor the value typed below, so the dialog must have read it from the
    // page, and Cancel must leave exactly this.
    page->m_borderThickness = 2;
    host.AnswerModal<DCalloutPage>([](DCalloutPage& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_PAGE_HEADING), CString("A::Callout 1"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_PAGE_BORDER), CString("2"));
        UserActions::Click(dialog, IDC_CALLOUT_PAGE_LOCK);
        UserActions::Click(dialog, IDC_CALLOUT_PAGE_SAVE_VIEW);
        UserActions::Type(dialog, IDC_CALLOUT_PAGE_BORDER, "5");
        UserActions::Click(dialog, IDCANCEL);
    });
    // Emptied before the dialog opens, so that a width of 200 afterwards can only come from saving
    // the current view.
    page->m_viewpoint.m_nWindowWidth = 0;
    page->ShowProperties();
    EXPECT_EQ(page->m_lockViewpoint, 1) << "the lock acts at once";
    EXPECT_EQ(page->m_viewpoint.m_nWindowWidth, 200) << "the view is saved at once";
    EXPECT_EQ(page->GetName(), CString("Callout 1"));
    EXPECT_EQ(page->m_borderThickness, 2);

    // A thickness outside 1 to 9 keeps the dialog open and the page unchanged.
    for (const char* wrong : {"0", "10"}) {
        host.AnswerModal<DCalloutPage>([wrong](DCalloutPage& dialog) {
            UserActions::Type(dialog, IDC_CALLOUT_PAGE_LEADER, wrong);
            UserActions::Click(dialog, IDOK);
            // The refused OK must leave the dialog open. The Cancel that follows closes it, as the
            // modal call would not return otherwise.
            EXPECT_FALSE(dialog.HasEnded()) << wrong;
            UserActions::Click(dialog, IDCANCEL);
        });
        // Used while the page dialog is still open: its OK raises the message. Queued here, it is
        // in place before ShowProperties starts.
        host.AnswerMessageBox(IDOK, "between 1 and 9");
        page->ShowProperties();
        // Still the default of a new page, so neither 0, just below the range, nor 10, just above
        // it, was stored.
        EXPECT_EQ(page->m_leaderThickness, 1) << wrong;
    }

    // OK writes the thicknesses, the row lines and the chosen font.
    host.AnswerModal<DCalloutPage>([](DCalloutPage& dialog) {
        UserActions::Type(dialog, IDC_CALLOUT_PAGE_BORDER, "3");
        UserActions::Type(dialog, IDC_CALLOUT_PAGE_LEADER, "4");
        UserActions::Click(dialog, IDC_CALLOUT_PAGE_DIVIDE);
        // Opens the font dialog from within this one, and that takes the font answer queued
        // further down. The chosen font reaches the page with the OK that follows.
        UserActions::Click(dialog, IDC_CALLOUT_PAGE_FONT);
        UserActions::Click(dialog, IDOK);
    });
    platform::ScriptedUiHost::FontAnswer font{};
    std::snprintf(font.font.lfFaceName, sizeof(font.font.lfFaceName), "%s", "Courier New");
    font.pointSize = 125; // tenths: 12.5 points
    host.AnswerFont(font);
    page->ShowProperties();
    EXPECT_EQ(page->m_borderThickness, 3);
    EXPECT_EQ(page->m_leaderThickness, 4);
    EXPECT_EQ(page->m_divideTextWithLines, 1);
    EXPECT_EQ(page->m_fontName, CString("Courier New"));
    // The size is kept in whole points: 125 tenths are 12.5, and the half is dropped.
    EXPECT_EQ(page->m_fontSize, 12);
}

TEST_F(CalloutPageDialogs, TheDefaultPageIsHeadedDefaultsAndRecallTakesTheWorkingFrame)
{
    host.AnswerModal<DCalloutPage>([](DCalloutPage& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_PAGE_HEADING), CString("[ Defaults ]"));
        CRect rect;
        dialog.GetWindowRect(&rect);
        // Moves the window but keeps its size, so that the position alone differs.
        const CRect moved(CPoint(41, 52), rect.Size());
        dialog.MoveWindow(&moved);
        UserActions::Click(dialog, IDCANCEL);
    });
    // The default page belongs to the manager and is not in the collection; its heading is a fixed
    // text instead of a collection and page name.
    Manager().GetDefaultPageView().ShowProperties();
    // The dialog comes back where it was closed.
    host.AnswerModal<DCalloutPage>([](DCalloutPage& dialog) {
        CRect rect;
        dialog.GetWindowRect(&rect);
        // This is the dialog of another page than the one that was moved, so the remembered place
        // is shared by all page dialogs.
        EXPECT_EQ(rect.TopLeft(), CPoint(41, 52));
        UserActions::Click(dialog, IDCANCEL);
    });
    page->ShowProperties();

    BlobRef frame;
    job.document.AddNamedFrame(frame, Transform(), "Fixture");
    // The frame has to be the working frame before the dialog opens, since the check box takes
    // over whichever one is set at that moment.
    ASSERT_TRUE(job.document.SetWorkingFrame(frame));
    host.AnswerModal<DCalloutPage>([](DCalloutPage& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_PAGE_RECALL_FRAME);
        UserActions::Click(dialog, IDCANCEL);
    });
    page->ShowProperties();
    // The dialog was cancelled, so the check box and the frame it recalls act at once, like the
    // viewpoint lock.
    EXPECT_EQ(page->m_recallWorkingFrame, 1);
    EXPECT_TRUE(page->m_workingFrame == frame);
}

TEST_F(CalloutPageDialogs, VisibleLayersAddUniqueLayersAndUpdateOnlyExistingOnes)
{
    Container& shown = job.AddGroup("Shown", {Vector(0, 0, 0)});
    Container& hidden = job.AddGroup("Hidden", {Vector(1, 0, 0)});
    // Hidden before the layer is added, because a new layer takes in what is visible at that
    // moment.
    hidden.SetVisible(false, true);
    VXLayerManager& layers = job.document.GetLayerManager();
    const CString first = "Callout: Callout 1-Visibility";
    // The click on the layers button opens the second dialog inside this one. Its answer is queued
    // next, and the Cancel here runs after the inner dialog has closed.
    host.AnswerModal<DCalloutPage>([](DCalloutPage& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_PAGE_LAYERS);
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerModal<DCalloutVisibilityLayers>([&](DCalloutVisibilityLayers& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_LAYER_ADD);
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_LAYER_NAME), first);
        UserActions::Click(dialog, IDC_CALLOUT_LAYER_ADD);
        // The first click has already created a layer under the plain name, so the second gets a
        // "1" at the end and the field shows the name really used.
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_LAYER_NAME), first + "1") << "the name is made unique";
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CALLOUT_LAYER_ONLY), 1u);
        UserActions::Click(dialog, IDOK);
    });
    page->ShowProperties();
    // OK in the layers dialog is enough: the page takes the last added layer although its own
    // dialog is cancelled afterwards.
    EXPECT_EQ(page->GetLayerName(), first + "1");
    EXPECT_EQ(page->m_showOnlyLayer, 1);
    unsigned long index = 0;
    // A fatal check, because the index it fills in is used for the membership checks from here on.
    ASSERT_TRUE(layers.FindLayer(first, index));
    EXPECT_TRUE(shown.GetLayerData().IsOnLayerAt(index));
    EXPECT_FALSE(hidden.GetLayerData().IsOnLayerAt(index));

    // Updating redefines an existing layer by what is visible now; a blank or unknown name is refused.
    hidden.SetVisible(true, true);
    // The visibility of the two groups is swapped, so an update that works must reverse their
    // membership in the layer.
    shown.SetVisible(false, true);
    // Taken after both layers were added; the updates below, refused or not, must not create
    // another.
    const auto layerCount = layers.m_layers.GetSize();
    host.AnswerModal<DCalloutPage>([](DCalloutPage& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_PAGE_LAYERS);
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerModal<DCalloutVisibilityLayers>([&](DCalloutVisibilityLayers& dialog) {
        // Three updates in turn: a name of blanks, a name without a layer and the existing first
        // layer. The first two use up the two messages queued below in that order, and the third
        // goes through without one.
        UserActions::Type(dialog, IDC_CALLOUT_LAYER_NAME, "  ");
        UserActions::Click(dialog, IDC_CALLOUT_LAYER_UPDATE);
        UserActions::Type(dialog, IDC_CALLOUT_LAYER_NAME, "Nowhere");
        UserActions::Click(dialog, IDC_CALLOUT_LAYER_UPDATE);
        UserActions::Type(dialog, IDC_CALLOUT_LAYER_NAME, first);
        UserActions::Click(dialog, IDC_CALLOUT_LAYER_UPDATE);
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerMessageBox(IDOK, "No layer specified for this callout view.  Try Adding one.");
    host.AnswerMessageBox(IDOK, "Layer name invalid.  Try Adding a new one.");
    page->ShowProperties();
    EXPECT_EQ(layers.m_layers.GetSize(), layerCount);
    EXPECT_EQ(page->GetLayerName(), first + "1") << "Cancel keeps the page's layer";
    // Updating has changed the layer itself, so it stays changed after Cancel, unlike the page's
    // choice of layer checked above.
    EXPECT_FALSE(shown.GetLayerData().IsOnLayerAt(index));
    EXPECT_TRUE(hidden.GetLayerData().IsOnLayerAt(index));
}

// ---- SPC callout ----

class SpcCalloutDialog : public CalloutPageDialogs
{
protected:
    void SetUp() override
    {
        // Runs first because it creates the page that the lines below show and fill.
        CalloutPageDialogs::SetUp();
        // The properties command acts on the shown page, so a page that is merely in the
        // collection would not do.
        ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
        callout = new CalloutSPC;
        callout->m_title = "Bore";
        page->m_callouts.Add(callout);
    }
    // Selects the callout and sends the command. The selection is set on every call because the
    // command clears it, and a test may call this several times.
    void Properties()
    {
        callout->m_selected = 1;
        job.view.SendMessage(WM_COMMAND, ID_CALLOUT_PROPERTIES, 0);
    }
    CString WriteFile(const char* text)
    {
        // The same path is written each time, so a later file replaces the earlier one.
        ScratchFolder::Write(path, text);
        return CString(path.c_str());
    }

    CalloutSPC* callout = nullptr;
    // Built from the base fixture's folder, which exists already because base members are
    // constructed first.
    std::string path = home / "values.txt";
};

TEST_F(SpcCalloutDialog, ApplyButtonsSizeBoxesAtOnceAndOkTakesTitleAndKind)
{
    auto* other = new CalloutSPC;
    page->m_callouts.Add(other);
    // A plain text callout between the SPC ones: applying to all has to pass over it, as it has no
    // chart size.
    auto* text = new Callout;
    page->m_callouts.Add(text);
    host.AnswerModal<DCalloutSPC>([&](DCalloutSPC& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_SPC_TITLE), CString("Bore"));
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CALLOUT_SPC_HISTOGRAM), 1u);
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_SPC_WIDTH), CString("200"));
        EXPECT_EQ(TextOf(dialog, IDC_CALLOUT_SPC_HEIGHT), CString("125"));
        UserActions::Type(dialog, IDC_CALLOUT_SPC_WIDTH, "150");
        UserActions::Click(dialog, IDC_CALLOUT_SPC_APPLY);
        EXPECT_EQ(callout->m_boxSize.cx, 150);
        EXPECT_EQ(other->m_boxSize.cx, 200) << "Apply sizes this callout only";
        UserActions::Type(dialog, IDC_CALLOUT_SPC_HEIGHT, "90");
        // Applies both fields, so the other callout gets the height 90 just typed and also the
        // width 150 from before.
        UserActions::Click(dialog, IDC_CALLOUT_SPC_APPLY_ALL);
        EXPECT_EQ(other->m_boxSize.cx, 150);
        EXPECT_EQ(other->m_boxSize.cy, 90);
        // Title and chart kind wait for OK, so this entry and the run chart button are lost with
        // the Cancel below.
        UserActions::Type(dialog, IDC_CALLOUT_SPC_TITLE, "Dropped");
        UserActions::Click(dialog, IDC_CALLOUT_SPC_RUN_CHART);
        UserActions::Click(dialog, IDCANCEL);
    });
    Properties();
    EXPECT_EQ(callout->m_boxSize.cy, 90) << "Cancel does not undo Apply";
    EXPECT_EQ(callout->m_title, CString("Bore"));
    EXPECT_EQ(callout->m_chartKind, 0);

    callout->m_chartKind = 7; // any other value than 0 is a run chart
    host.AnswerModal<DCalloutSPC>([](DCalloutSPC& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CALLOUT_SPC_RUN_CHART), 1u);
        UserActions::Type(dialog, IDC_CALLOUT_SPC_TITLE, "Shaft");
        // Typed without pressing Apply: OK takes the width as well, while the untouched height
        // stays at 90.
        UserActions::Type(dialog, IDC_CALLOUT_SPC_WIDTH, "80");
        UserActions::Click(dialog, IDOK);
    });
    Properties();
    EXPECT_EQ(callout->m_title, CString("Shaft"));
    // OK stores the chosen button as 1, so the 7 from before does not survive the dialog.
    EXPECT_EQ(callout->m_chartKind, 1);
    EXPECT_EQ(callout->m_boxSize.cx, 80);
    EXPECT_EQ(callout->m_boxSize.cy, 90);
}

TEST_F(SpcCalloutDialog, ValueFilesCountOnlyLinesStartingWithANumber)
{
    struct Case {
        const char* content;
        std::vector<double> values;
        const char* message;
    };
    const Case cases[] = {
        {"1.5\nabc\n  2\n3 cm\n", {1.5, 2, 3}, "Read in 3 values"},
        {"none\n\n", {}, "Read in 0 values"},
        {"nan\ninf\n1e999\n4\n", {4}, "Read in 1 values"}, // no number that is not finite
        {"-4e-1\r\n7", {-0.4, 7}, "Read in 2 values"},
    };
    // The first file shows the line rule: "abc" is skipped, leading blanks are allowed and the
    // text after the 3 is ignored. The last one has a carriage return and no line end after its
    // final value. Each load replaces the previous values, hence the exact row count.
    for (const Case& c : cases) {
        const CString file = WriteFile(c.content);
        host.AnswerModal<DCalloutSPC>([](DCalloutSPC& dialog) {
            UserActions::Click(dialog, IDC_CALLOUT_SPC_LOAD);
            UserActions::Click(dialog, IDCANCEL);
        });
        host.AnswerFile(file);
        host.AnswerMessageBox(IDOK, c.message);
        Properties();
        // A fatal check, so that the loop below does not read rows that are not there.
        ASSERT_EQ(callout->m_values.GetRows(), int(c.values.size())) << c.content;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(callout->m_values(int(i), 0), c.values[i]) << c.content;
    }

    // A file that cannot be opened leaves the values as they were.
    host.AnswerModal<DCalloutSPC>([](DCalloutSPC& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_SPC_LOAD);
        UserActions::Click(dialog, IDCANCEL);
    });
    // No test writes a file of this name, so opening it must fail.
    host.AnswerFile(CString((path + ".missing").c_str()));
    host.AnswerMessageBox(IDOK, "Could not open file");
    Properties();
    // The two values of the last case above are still there: a failed load does not clear the
    // matrix first.
    EXPECT_EQ(callout->m_values.GetRows(), 2);
}

TEST_F(SpcCalloutDialog, RandomTestDataIsAHundredNormalDraws)
{
    host.AnswerModal<DCalloutSPC>([](DCalloutSPC& dialog) {
        UserActions::Click(dialog, IDC_CALLOUT_SPC_RANDOM);
        UserActions::Click(dialog, IDCANCEL);
    });
    Properties();
    ASSERT_EQ(callout->m_values.GetRows(), 100);
    // The sum gives the mean, and together with the sum of squares the variance, in one pass.
    double sum = 0, squares = 0;
    for (int i = 0; i < 100; ++i) {
        sum += callout->m_values(i, 0);
        squares += callout->m_values(i, 0) * callout->m_values(i, 0);
    }
    // Mean and spread of a standard normal sample of 100, far outside chance.
    EXPECT_LT(std::fabs(sum / 100), 0.6);
    // The mean of the squares less the square of the mean. For a standard normal it is near 1 and
    // with 100 draws strays by about 0.14, so 0.4 and 2.0 leave wide room on both sides.
    const double variance = squares / 100 - (sum / 100) * (sum / 100);
    EXPECT_GT(variance, 0.4);
    EXPECT_LT(variance, 2.0);
}

} // namespace callout_page_dialogs_test
