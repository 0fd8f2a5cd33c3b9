// A layer output's construction: a spacer layer's perimeter replaced by its offset, with the shape as it
// came kept as a plane of the job, and the operator's extent overrides taking the place of the
// calculated extents before the gap table is matched.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "hullbay/dialogs/DSKLayerExtentsOverride.h"
#include "hullbay/filter/LookAheadFilter.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "surfacing/Cloud.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace layer_output_construction_test
{

using platform::UserActions;

// Holds everything a layer output is given by address. Fixture members are destroyed after the
// locals of a test body, so these objects outlive the layers built there.
class Construction : public ::testing::Test
{
protected:
    // Looks an object up by collection and name and returns null if the collection has no such
    // object. A missing collection is created on the way, so a failed lookup can still change the
    // document.
    Blob* Find(const char* collection, const char* object)
    {
        CollectionArray& database = document.GetDatabase();
        Collection* found = database.GetCollection(database.FindOrCreateCollection(collection));
        BlobIndex index;
        return found->GetBlobs().FindByName(object, index) ? found->GetBlobs().GetAt(index) : nullptr;
    }

    // Builds a layer over the fixture's perimeter, which the construction may rewrite in place.
    // Many neighbouring arguments share a type, so two that change places still compile; check the
    // order against the constructor when editing the call.
    std::unique_ptr<SK_LayerOutput> Make(LookAheadFilter* filter, bool spacer, bool promptExtents)
    {
        return std::make_unique<SK_LayerOutput>(
            &document, filter, &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q, q, q,
            q, q, false, true, false, spacer, 0.5, false, false, false, 0.046875, 0.0, 0.0, 0.0, 0.0, 0.0, false,
            false, false, false, 0.125, 0.125, false, false, start, start, pattern, pattern, distance, distance,
            promptExtents, false, collection);
    }

    platform::testing::ScriptedUi ui;
    ScratchFolder folder;
    CTDoc document;
    Transform frame;
    CString name = "Layer_1_of_2-Spacer_0P5000";
    VectorArray perimeter;
    int index = 0, count = 2, pattern = 8;
    CString gapTable, collection;
    SK_AvailableMaterials sheets;
    double q = 3.0, start = 0.0, distance = 1.5;
};

TEST_F(Construction, ASpacerLayersPerimeterBecomesItsOffsetAndTheShapeAsItCameStaysAPlane)
{
    // The square from (-2, -2) to (2, 2), a point every 0.25, walked by the filter.
    auto* scans = new Collection;
    scans->SetName("Scans");
    document.GetDatabase().AddCollection(scans);
    auto* cloud = new Cloud;
    scans->GetBlobs().Add(cloud);
    // Each pass adds one point to each side, with s running from -2 to 1.75. Every side leaves out
    // its far corner, which the next side supplies, so the 64 points hold no duplicates.
    for (int i = 0; i < 16; ++i) {
        const double s = -2.0 + 0.25 * i;
        cloud->AddPoint(Vector(2, s, 0));
        cloud->AddPoint(Vector(-s, 2, 0));
        cloud->AddPoint(Vector(-2, -s, 0));
        cloud->AddPoint(Vector(s, -2, 0));
    }
    BKWObArray<BlobRef> clouds;
    clouds.Add(cloud->GetRef());
    LookAheadFilter filter(&document, &clouds, &frame, &name);
    // The settings must be in place before Run. The increment equals the spacing of the planted
    // points.
    filter.m_dSpatialIncrement = filter.m_dFilterHeight = filter.m_dSpatialMultiplier = 0.25;
    filter.m_dSearchCubeSize = 4.0;
    // With thinning on, the walk would shrink to the corners and the later count of more than 40
    // points could not be reached.
    filter.m_bAdaptiveFilter = false;
    ASSERT_TRUE(filter.Run(perimeter));
    // The copy has to be taken before Make, which replaces the perimeter with its offset.
    const VectorArray walked = perimeter;

    const auto layer = Make(&filter, true, false);
    ASSERT_GT(perimeter.GetSize(), 40);
    // For a square centred on the origin, the larger of |x| and |y| is the same all along the
    // outline. An offset of 0.5 to the inside takes it from 2.0 to 1.5.
    for (INT_PTR i = 0; i < perimeter.GetSize(); ++i)
        EXPECT_NEAR(std::max(std::fabs(perimeter[i].x), std::fabs(perimeter[i].y)), 1.5, 1e-9) << i;
    EXPECT_EQ(layer->extentX, 3.0) << "the later steps see the offset perimeter";

    // The name counts layers from one, so index 0 gives Layer1.
    const auto* plane = dynamic_cast<Plane*>(Find("Strakel Perimeters", "Layer1_Original_Perimeter"));
    ASSERT_NE(plane, nullptr);
    ASSERT_EQ(plane->GetOutline().size(), std::size_t(walked.GetSize()));
    // The walk starts at (2, 0) and climbs in steps of 0.25, so point 8 is the corner (2, 2). A
    // plane made from the offset points would differ here.
    EXPECT_EQ(plane->GetOutline()[8].x, walked[8].x);
    EXPECT_EQ(plane->GetOutline()[8].y, walked[8].y);
    EXPECT_FALSE(plane->AreFacesShown());
    EXPECT_FALSE(plane->IsDirectionArrowShown());
    // The object's name is the layer name, the label "Perimeter Pts" and the ending that
    // OffsetPerimeter appends.
    const auto* offsetPoints = dynamic_cast<Container*>(Find(
        "Strakel Spacer Layer Offset Perimeter Pts", "Layer_1_of_2-Spacer_0P5000_Perimeter Pts_Offset Perimeter Pts"));
    ASSERT_NE(offsetPoints, nullptr);
    EXPECT_EQ(int(offsetPoints->GetTargets().GetSize()), int(perimeter.GetSize()));
}

TEST_F(Construction, AnOverriddenExtentIsTheOneTheGapTableMatches)
{
    const double rectangle[5][2] = {{40, 10}, {40, 20}, {0, 20}, {0, 0}, {40, 0}}; // 40 by 20
    for (const auto& corner : rectangle)
        perimeter.Add(Vector(corner[0], corner[1], 0));
    const std::string table = folder / "GapTable_70.csv";
    // Three heading lines come before the rows. A row begins with its lower and upper limit, then
    // the gap width and the gap count.
    ScratchFolder::Write(table, "Gap table\nclosure 70\nmin,max,width\n25,35,0.5,1,0\n15,25,0.25,2,0\n");
    gapTable = table.c_str();

    // The answer has to be queued before Make, because the dialog opens during construction. The
    // checks inside it run while the dialog is up and see its initial state.
    ui.AnswerModal<DSKLayerExtentsOverride>([](DSKLayerExtentsOverride& dialog) {
        CString shown;
        UserActions::Control(dialog, IDC_STRAKEL_CALCULATED_X).GetWindowText(shown);
        EXPECT_EQ(std::stod(shown.GetString()), 40.0);
        EXPECT_EQ(dialog.IsDlgButtonChecked(int(IDC_STRAKEL_OVERRIDE_X)), 0u);
        EXPECT_EQ(dialog.IsDlgButtonChecked(int(IDC_STRAKEL_OVERRIDE_Y)), 0u);
        UserActions::Control(dialog, IDC_STRAKEL_OVERRIDE_Y_VALUE).GetWindowText(shown);
        // The value box starts at 48 and not at the calculated extent, which is 20 for Y.
        EXPECT_EQ(std::stod(shown.GetString()), 48.0);
        UserActions::Click(dialog, IDC_STRAKEL_OVERRIDE_X);
        UserActions::Type(dialog, IDC_STRAKEL_OVERRIDE_X_VALUE, "30");
        UserActions::Click(dialog, IDOK);
    });
    const auto overridden = Make(nullptr, false, true);
    EXPECT_TRUE(overridden->overrideExtentX);
    EXPECT_FALSE(overridden->overrideExtentY);
    EXPECT_EQ(overridden->extentX, 30.0);
    // The Y box was left unticked, so the calculated 20 stands and the 48 in its value box is
    // ignored.
    EXPECT_EQ(overridden->extentY, 20.0);
    // The overriding 30 lies in the row from 25 to 35, while the calculated 40 lies in none. A
    // count of 1 therefore shows that the override came before the match.
    EXPECT_EQ(overridden->expansionGapCountX, 1) << "the row of 25 to 35";
    EXPECT_EQ(overridden->expansionGapWidthY, 0.25);

    // Same entries as before, but the dialog is cancelled, so neither the tick nor the typed 30
    // may reach the layer.
    ui.AnswerModal<DSKLayerExtentsOverride>([](DSKLayerExtentsOverride& dialog) {
        UserActions::Click(dialog, IDC_STRAKEL_OVERRIDE_X);
        UserActions::Type(dialog, IDC_STRAKEL_OVERRIDE_X_VALUE, "30");
        dialog.EndDialog(IDCANCEL);
    });
    // The perimeter can be used again because this layer isn't a spacer and the first construction
    // left the rectangle as it was.
    const auto closed = Make(nullptr, false, true);
    EXPECT_FALSE(closed->overrideExtentX);
    EXPECT_EQ(closed->extentX, 40.0);
    // The override value stays at its initial 48 although 30 was typed before the cancel.
    EXPECT_EQ(closed->overrideExtentXValue, 48.0);
    EXPECT_EQ(closed->expansionGapCountX, 0) << "no row holds 40";
}

} // namespace layer_output_construction_test
