// The receptacle as a reader drives it: entity attributes become names, layers, colours and
// hidden objects; blanked entities are dropped when the flags say so.
#include "cad/BKWCADInterface.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/CADFlags.h"
#include "document/settings/VXLayerManager.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CadReceptacle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2;
        receptacle = std::make_unique<BKWIGESInterface>(doc);
        receptacle->m_bSummarySuppressed = 1;
        HwHeader header;
        header.hasUnits = true;
        header.unitCode = 1;
        ASSERT_EQ(IW_SUCCESS, receptacle->PassHeader(header));
        ASSERT_EQ(IW_SUCCESS, receptacle->PassEntityCounts(2, 3, 0, 0));
    }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    Blob* Last() { return Objects().BKWObArray<Blob>::GetAt(Objects().GetSize() - 1); }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    std::unique_ptr<BKWCADInterface> receptacle;
};

TEST_F(CadReceptacle, AttributesGiveNamesLayersColoursAndVisibility)
{
    HwAttributes named;
    named.name = "Edge A";
    named.levels = {7, 12};
    named.hasColor = true;
    named.red = 1.0;
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(1, {0, 0, 0}, {10, 0, 0}, named));
    Blob* line = Last();
    EXPECT_EQ("Edge A", line->GetName());
    EXPECT_EQ(RGB(255, 0, 0), line->GetColor().GetColorRef());
    ASSERT_EQ(2, line->GetLayerData().GetLayerIds().GetSize());
    EXPECT_EQ(DWORD(doc.GetLayerManager().GetOrAddLayerByNumber(7)), line->GetLayerData().GetLayerIds()[0]);

    HwAttributes unnamed; // the kind's name seed, counted up
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(2, {0, 0, 0}, {0, 5, 0}, unnamed));
    EXPECT_EQ("Line", Last()->GetName());
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(3, {0, 0, 0}, {0, 6, 0}, unnamed));
    EXPECT_EQ("Line1", Last()->GetName());

    ASSERT_EQ(IW_SUCCESS, receptacle->PassCircle(4, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 4.0, 3.14159265358979, unnamed));
    auto* circle = dynamic_cast<Circle*>(Last());
    ASSERT_TRUE(circle);
    EXPECT_NEAR(180.0, circle->m_sweep, 1e-9);
    EXPECT_DOUBLE_EQ(4.0, circle->m_radius);
}

TEST_F(CadReceptacle, BlankedEntitiesAreDroppedOrHiddenByTheFlag)
{
    HwAttributes blanked;
    blanked.blanked = true;
    const unsigned long before = Objects().GetSize();
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(1, {0, 0, 0}, {1, 0, 0}, blanked));
    EXPECT_EQ(before, Objects().GetSize());

    doc.m_pCADFlags->m_bIgnoreNoShows = 0;
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(2, {0, 0, 0}, {1, 0, 0}, blanked));
    EXPECT_FALSE(Last()->IsVisible());

    // Points: a name from the file is kept as it is; default names take the group name and the
    // running number (which every point advances), made unique in the group.
    doc.m_pCADFlags->m_strGroupName = "G";
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    auto* group = static_cast<Container*>(active.GetBlobs().GetAt(active.GetBlobs().FindOrCreateGroup("G", false)));
    group->AddTarget(Vector(), "G0", 0.0);
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(3, {2, 2, 2}, HwAttributes()));
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(4, {3, 3, 3}, blanked));
    HwAttributes taken;
    taken.name = "G0";
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(5, {1, 1, 1}, taken));
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(6, {4, 4, 4}, HwAttributes()));
    ContainerTargetArray& points = group->GetTargets();
    ASSERT_EQ(5u, points.GetSize());
    EXPECT_EQ("G0*", points.GetTarget(TargetIndex(1))->GetName());
    EXPECT_EQ("G1", points.GetTarget(TargetIndex(2))->GetName());
    EXPECT_FALSE(points.GetTarget(TargetIndex(2))->IsShown());
    EXPECT_EQ("G0", points.GetTarget(TargetIndex(3))->GetName());
    EXPECT_EQ("G3", points.GetTarget(TargetIndex(4))->GetName());
}

TEST_F(CadReceptacle, FreeCurvesBecomeScaledPlacedBSplineCurves)
{
    // The header was millimetres into a millimetre job: make it inches and accept the scale.
    doc.m_nUnits = 2;
    HwHeader inches;
    inches.hasUnits = true;
    inches.unitCode = 0;
    ui.AnswerMessageBox(IDYES, "File units differ from job units");
    ASSERT_EQ(IW_SUCCESS, receptacle->PassHeader(inches));
    ASSERT_EQ(IW_SUCCESS, receptacle->PassEntityCounts(0, 2, 0, 0));
    Transform working;
    working.SetTranslation(100, 0, 0);
    BlobRef frame;
    ASSERT_TRUE(doc.ApplyWorkingFrame(doc.AddNamedFrame(frame, working, "Shifted")));
    receptacle->m_nSourceIndex = 3;

    ASSERT_EQ(IW_SUCCESS, receptacle->PassCurve(1, IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 0, 0}).release(),
                                                HwAttributes()));
    auto* curve = dynamic_cast<BSCurve*>(Last());
    ASSERT_TRUE(curve);
    EXPECT_EQ("B-Spline", curve->GetName());
    EXPECT_EQ(3, curve->GetSourceIndex());
    Vector projected, normal;
    ASSERT_TRUE(curve->ProjectPoint(Vector(120, 7, 0), projected, normal));
    EXPECT_LT(projected.Distance(Vector(120, 0, 0)), 1e-9); // 25.4 long, from x = 100
    ASSERT_TRUE(curve->ProjectPoint(Vector(200, 0, 0), projected, normal));
    EXPECT_LT(projected.Distance(Vector(125.4, 0, 0)), 1e-9);

    // With the Curves flag off, or blanked and ignored, nothing is made.
    const unsigned long before = Objects().GetSize();
    HwAttributes blanked;
    blanked.blanked = true;
    ASSERT_EQ(IW_SUCCESS, receptacle->PassCurve(2, IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 1, 0}).release(),
                                                blanked));
    doc.m_pCADFlags->m_bCurves = 0;
    ASSERT_EQ(IW_SUCCESS, receptacle->PassCurve(3, IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 1, 0}).release(),
                                                HwAttributes()));
    EXPECT_EQ(before, Objects().GetSize());
}
} // namespace
