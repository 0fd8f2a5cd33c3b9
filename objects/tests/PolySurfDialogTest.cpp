// The mesh surface's property dialog driven as the operator drives it.
#include "objects/PolySurfDialog.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/transform/DTrans.h"
#include "objects/DColorSurfDisplayOptions.h"
#include "objects/PolySurf.h"
#include "olmarek/ui/DColorization.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace poly_surf_dialog_test
{

using platform::UserActions;

// Gives a test one unit box named "Mesh" in the active collection of a current document. The
// collection receives the surface, and the raw pointer is kept only to look at it.
class PolySurfDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test meets a null
        // surface.
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        surface = new PolySurf;
        surface->SetName("Mesh");
        surface->SetMesh(sample::BoxMesh({0, 0, 0}, {1, 1, 1}).release());
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
    }
    // Runs before the members are destroyed, so the current document is reset while doc still
    // exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Reaches the dialog through the surface's own tracker, the same route that ShowProperties
    // uses, so tests can compare later trackers' results with this address.
    PolySurfDialog& Open()
    {
        surface->ShowProperties();
        auto* dialog = dynamic_cast<PolySurfDialog*>(surface->GetPropertiesTracker().GetDlg());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    // Declared ahead of doc, so it is built first and destroyed last, and covers whatever the
    // document does in between.
    platform::ScriptedUiHost host;
    CTDoc doc;
    PolySurf* surface = nullptr;
};

TEST_F(PolySurfDialogTest, CountsFacetsThenVerticesAndClosingAppliesTheName)
{
    PolySurfDialog& dialog = Open();
    // The box has six square facets on eight corners.
    EXPECT_EQ(Text(dialog, PolySurfDialog::kStatsId), "6 Facets   8 Verticies");
    EXPECT_EQ(dialog.GetFacetCount(), 6);
    // Asking again while the dialog is open must give the same object, not a second window.
    surface->ShowProperties();
    EXPECT_EQ(surface->GetPropertiesTracker().GetDlg(), &dialog) << "one dialog per surface";
    UserActions::Type(dialog, 4700, "Updated");
    UserActions::Click(dialog, 5263); // "Update"
    EXPECT_EQ(surface->GetName(), "Updated");
    EXPECT_EQ(surface->GetPropertiesTracker().GetDlg(), &dialog) << "Update keeps the dialog open";
    EXPECT_EQ(Text(dialog, 5064).Left(8), "Source: ");
    // No click on "Update" follows: closing alone has to apply the typed name. The dialog
    // reference is not used after the close.
    UserActions::Type(dialog, IDC_POLY_SURF_NAME, "Renamed");
    UserActions::Close(dialog);
    EXPECT_EQ(surface->GetName(), "Renamed");
    EXPECT_EQ(surface->GetPropertiesTracker().GetDlg(), nullptr);
}

TEST_F(PolySurfDialogTest, ColorOpensTheLegendForAColourMappedSurfaceAndTheColourDialogOtherwise)
{
    PolySurfDialog& dialog = Open();
    // Answers are queued before the click, because the click does not return until the modal
    // dialog has been answered.
    host.AnswerColor(RGB(1, 2, 3));
    UserActions::Click(dialog, IDC_COLOR);
    EXPECT_EQ(surface->GetColor().GetColorRef(), RGB(1, 2, 3));

    surface->SetColorMapped(true);
    bool legendShown = false;
    host.AnswerModal<DColorization>([&](DColorization& legend) {
        legendShown = true;
        UserActions::Click(legend, IDCANCEL);
    });
    UserActions::Click(dialog, IDC_COLOR);
    EXPECT_TRUE(legendShown);
    // The legend was cancelled and no second colour answer was queued, so the colour from the
    // first click has to remain.
    EXPECT_EQ(surface->GetColor().GetColorRef(), RGB(1, 2, 3));
    UserActions::Close(dialog);
}

TEST_F(PolySurfDialogTest, DisplayOptionsApplyAtOnceAndTransformOpensOnce)
{
    PolySurfDialog& dialog = Open();
    // The handler runs while the options dialog is open, which lets it look at the surface between
    // the tick and the cancel.
    host.AnswerModal<DColorSurfDisplayOptions>([&](DColorSurfDisplayOptions& options) {
        UserActions::Click(options, IDC_COLOR_SURF_SHOW_IN_VIEW);
        EXPECT_TRUE(surface->IsLegendShownInView()) << "applied before OK";
        UserActions::Click(options, IDCANCEL);
    });
    UserActions::Click(dialog, IDC_POLY_SURF_DISPLAY_OPTIONS);

    UserActions::Click(dialog, IDC_TRANSFORM);
    // The cast selects the GetDlg of the transform tracker, which holds the placement dialog, as
    // opposed to the surface's properties tracker.
    auto* placement = dynamic_cast<DTrans*>(static_cast<TransformDialogTracker&>(dialog).GetDlg());
    // Has to stop the test on null: otherwise the comparison after the second click would pass
    // with two null pointers.
    ASSERT_NE(placement, nullptr);
    UserActions::Click(dialog, IDC_TRANSFORM);
    EXPECT_EQ(static_cast<TransformDialogTracker&>(dialog).GetDlg(), placement);
    Transform moved;
    moved.SetTranslation(Vector(0, 0, 4));
    // Calls the notification directly instead of typing into the placement dialog, so this covers
    // the way from the property dialog to the surface only.
    dialog.OnTransformChanged(moved);
    EXPECT_EQ(surface->GetTransform().GetTranslation().z, 4.0);
    UserActions::Close(dialog);
}

} // namespace poly_surf_dialog_test
