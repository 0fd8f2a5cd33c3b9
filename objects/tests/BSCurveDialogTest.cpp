// The free-form curve's property dialog driven as the operator drives it, and the curve dump file.
#include "objects/BSCurveDialog.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/DSelectObjects.h"
#include "document/transform/DTrans.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/TreeSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace bscurve_dialog_test
{
using platform::UserActions;

// Fixture for driving a curve's property dialog without a real user. Each test puts line curves
// into the active collection of a fresh document, opens the dialog through the curve itself, sends
// it clicks and typing, then checks the curve or the dumped file. Answers to modal and file
// dialogs are queued on the host before the click or command that opens them.
class BSCurveDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An assertion here ends SetUp, so a document that failed to start never becomes the
        // current one.
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    // Runs before the members are destroyed, so the current-document pointer never outlives doc.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Adds a straight curve with its display edges already built; the reference stays usable
    // because the curve is on the heap and the collection holds the pointer.
    BSCurve& AddLine(const IwVector3d& a, const IwVector3d& b, const char* name)
    {
        auto* curve = new BSCurve;
        // release() gives up the smart pointer's hold, and nothing in this test deletes the
        // segment afterwards.
        curve->SetCurve(IwBSplineCurve::CreateLineSegment(a, b).release());
        curve->SetName(name);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(curve);
        // Builds the display edges that the edge counts and the dump rely on.
        curve->UpdateGeometry();
        return *curve;
    }
    // Opens the dialog by way of the curve and fetches it from the curve's tracker, so the tests
    // use the instance the curve itself knows.
    static BSCurveDialog& Open(BSCurve& curve)
    {
        curve.ShowProperties();
        auto* dialog = dynamic_cast<BSCurveDialog*>(curve.GetPropertiesTracker().GetDlg());
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    // Declared before the document, so it is constructed first and destroyed last.
    platform::ScriptedUiHost host;
    CTDoc doc;
};

TEST_F(BSCurveDialogTest, TheDialogShowsTheCurveAndClosingRenamesIt)
{
    BSCurve& curve = AddLine({0, 0, 0}, {12.5, 0, 0}, "Edge 1");
    BSCurveDialog& dialog = Open(curve);
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ("B-SPline Curve", caption);
    EXPECT_EQ("Edge 1", Text(dialog, BSCurveDialog::kName));
    // A straight curve: degree 1, two distinct knots, two control points over (0, 1), length 12.5.
    EXPECT_EQ("Curve Parameters\n  Degree = 1\n  #Knots = 2\n  #Control Pts = 2\n  Range = (0.000000,1.000000)\nLength "
              "= 12.500000",
              Text(dialog, BSCurveDialog::kParameters));
    EXPECT_FALSE(UserActions::Control(dialog, BSCurveDialog::kDump).IsWindowVisible());
    curve.OpenPropertiesDialog(); // one dialog per curve
    // The same address means the second request reused the open dialog.
    EXPECT_EQ(curve.GetPropertiesTracker().GetDlg(), &dialog);

    UserActions::Type(dialog, BSCurveDialog::kName, "Renamed");
    UserActions::Close(dialog);
    EXPECT_FALSE(curve.GetPropertiesTracker().IsPopped());
    // No button was clicked, so closing alone carried the typed name into the curve.
    EXPECT_EQ("Renamed", curve.GetName());
}

TEST_F(BSCurveDialogTest, DrawApplyToAllAndReverse)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0}, "A");
    BSCurve& other = AddLine({0, 5, 0}, {10, 5, 0}, "B");
    BSCurveDialog& dialog = Open(curve);
    UserActions::Click(dialog, BSCurveDialog::kDraw);
    EXPECT_EQ(1, curve.drawArrow);
    // The line is one display edge and the arrow adds eight, so 9 also shows that the edges were
    // rebuilt, not just the flag set.
    EXPECT_EQ(9, curve.GetEdgeCount());
    EXPECT_EQ(0, other.drawArrow);

    UserActions::Click(dialog, BSCurveDialog::kApplyToAll);
    EXPECT_EQ(1, other.drawArrow);
    EXPECT_EQ(9, other.GetEdgeCount());

    // Cleared first, so that the flag checked below can only come from the reversal.
    doc.SetModifiedFlag(FALSE);
    UserActions::Click(dialog, BSCurveDialog::kReverse);
    EXPECT_TRUE(doc.IsModified());
    Vector end;
    ASSERT_TRUE(curve.GetLocation(end));
    // The end was at (10, 0, 0); after reversal the former start, the origin, is the end.
    EXPECT_LT(end.Distance(Vector(0, 0, 0)), 1e-12);
    UserActions::Close(dialog);
}

TEST_F(BSCurveDialogTest, ApplyToGivesTheArrowToTheChosenCurvesOnly)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0}, "A");
    BSCurve& chosen = AddLine({0, 5, 0}, {10, 5, 0}, "B");
    BSCurve& other = AddLine({0, 9, 0}, {10, 9, 0}, "C");
    // Set directly on the source curve, without a rebuild, as only the flag is to be passed on.
    curve.drawArrow = 1;
    BSCurveDialog& dialog = Open(curve);
    // A cancelled choice changes nothing.
    host.AnswerModal<DSelectObjects>([](DSelectObjects& chooser) { chooser.EndDialog(IDCANCEL); });
    UserActions::Click(dialog, BSCurveDialog::kApplyTo);
    EXPECT_EQ(0, chosen.drawArrow);
    // Runs while the chooser is open, inside the click below: it ticks B, leaves C unticked and
    // confirms.
    host.AnswerModal<DSelectObjects>([](DSelectObjects& chooser) {
        auto& tree = *dynamic_cast<CTreeCtrl*>(chooser.GetDlgItem(IDC_SELECT_OBJECTS_TREE));
        tree.SetCheck(platform::testing::FindLabel(tree, "B"), TRUE);
        UserActions::Click(chooser, IDOK);
    });
    UserActions::Click(dialog, BSCurveDialog::kApplyTo);
    EXPECT_EQ(1, chosen.drawArrow);
    EXPECT_EQ(9, chosen.GetEdgeCount());
    EXPECT_EQ(0, other.drawArrow);
    UserActions::Close(dialog);
}

TEST_F(BSCurveDialogTest, ThePlacementDialogMovesTheCurve)
{
    BSCurve& curve = AddLine({0, 0, 0}, {10, 0, 0}, "A");
    BSCurveDialog& dialog = Open(curve);
    UserActions::Click(dialog, BSCurveDialog::kTransform);
    // The qualifier picks the placement tracker's GetDlg by name from the dialog's bases.
    auto* placement = dynamic_cast<DTrans*>(dialog.TransformDialogTracker::GetDlg());
    ASSERT_NE(nullptr, placement);
    CString title;
    placement->GetWindowText(title);
    EXPECT_EQ("Trim Surf Position", title);
    Transform moved;
    moved.SetTranslation(0, 0, 3);
    // Calls the notification directly instead of typing into the placement dialog: 3 along z takes
    // the end from (10, 0, 0) to (10, 0, 3).
    dialog.OnTransformChanged(moved);
    Vector end;
    ASSERT_TRUE(curve.GetLocation(end));
    EXPECT_LT(end.Distance(Vector(10, 0, 3)), 1e-12);
    UserActions::Close(*placement);
    UserActions::Close(dialog);
}

TEST_F(BSCurveDialogTest, TheDumpFileHoldsOneRowPerDisplayEdge)
{
    BSCurve& curve = AddLine({1, 2, 3}, {4, 5, 6}, "D");
    BSCurveDialog& dialog = Open(curve);
    ScratchFolder folder;
    const std::string path = folder / "curve.crv";
    // The hidden "Dump" button's command, as its accelerator sends it.
    const auto dump = [&] {
        host.AnswerFile(CString(path.c_str()));
        // SendMessage returns only after the command is handled, so the file can be read straight
        // away.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(BSCurveDialog::kDump), BN_CLICKED), 0);
    };
    dump();
    // Each row holds the edge's start point, then its end point, with six decimals.
    EXPECT_EQ("1.000000,2.000000,3.000000,4.000000,5.000000,6.000000\n", ScratchFolder::Read(path));

    curve.drawArrow = 1;
    // The flag alone adds no edges; the dump writes those of the last rebuild.
    curve.UpdateGeometry();
    dump();
    const std::string text = ScratchFolder::Read(path);
    EXPECT_EQ(9, std::count(text.begin(), text.end(), '\n'));
    // Position 0 means the line's own edge still comes first, ahead of the arrow's.
    EXPECT_EQ(0u, text.find("1.000000,2.000000,3.000000,4.000000,5.000000,6.000000\n"));

    // A cancelled file dialog writes nothing.
    std::filesystem::remove(path);
    host.AnswerFile(std::vector<CString>{});
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(BSCurveDialog::kDump), BN_CLICKED), 0);
    // Meaningful only because the file left by the earlier dumps was removed beforehand.
    EXPECT_FALSE(std::filesystem::exists(path));
    UserActions::Close(dialog);
}

TEST_F(BSCurveDialogTest, TheDumpOfAnUnbuiltCurveIsEmpty)
{
    // Made by hand because AddLine would build the edges; with none built, the dump has no rows
    // although the curve has a segment.
    auto* unbuilt = new BSCurve;
    unbuilt->SetCurve(IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 0, 0}).release());
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(unbuilt);
    BSCurveDialog& dialog = Open(*unbuilt);
    ScratchFolder folder;
    const std::string path = folder / "empty.crv";
    host.AnswerFile(CString(path.c_str()));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(BSCurveDialog::kDump), BN_CLICKED), 0);
    EXPECT_EQ("", ScratchFolder::Read(path));
    UserActions::Close(dialog);
}

} // namespace bscurve_dialog_test
