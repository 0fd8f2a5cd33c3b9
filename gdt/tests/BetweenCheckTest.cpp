// Distance and angle checks: the first feature is the origin of the others; measured plate bores
// and faces against hand-worked distances and angles, their records and their failures.
#include "CheckMessages.h"
#include "MeasuredPlate.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/GDTBetweenChecks.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "platform/ui/propertygrid/ExtGridCells.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

class BetweenChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Evaluation works on the current document, so it is set once the document is ready and
        // cleared in TearDown, before the document member is destroyed.
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Joins the messages for the failure output, so a failed evaluation shows its whole reason and
    // not just the first line.
    static CString AllMessages(const GDTCheckBase& check)
    {
        CString all;
        for (INT_PTR i = 0; i < check.GetMessages().GetSize(); ++i)
            all += check.GetMessages()[i] + "\n";
        return all;
    }
    CTDoc doc;
};

TEST_F(BetweenChecks, TheDistanceBetweenTwoBoresIsMeasuredFromTheFirst)
{
    // Bore 1 at (20, 20) is measured on its nominal axis, bore 2 at (60, 20) 0.03 along x and
    // -0.04 along y off it: 40 nominal, sqrt(40.03² + 0.04²) measured.
    const double measured = std::hypot(40.03, 0.04);
    // The excess is signed. The measured 40.03002 is 0.01998 inside the upper limit of 40.05,
    // which gives -0.01998, and 0.01002 beyond 40.02, which gives +0.01002.
    struct Case {
        double lower, upper;
        FeatureCheckBase::FeatureCheckStatus status;
        double excess;
    } cases[] = {
        {39.95, 40.05, FeatureCheckBase::passed, measured - 40.05},
        {39.95, 40.02, FeatureCheckBase::failed, measured - 40.02},
    };
    for (const Case& c : cases) {
        // A new plate for each case, so the check and results of the first do not carry over into
        // the second.
        MeasuredPlate plate(doc);
        GDTCheckDistanceBetween* check = plate.AddBoreDistanceCheck("Pitch", c.lower, c.upper, 0, 1);
        // The return value says that the evaluation could be carried out, not that the part is
        // good: the out-of-tolerance case returns 1 as well. The verdict is in the status.
        EXPECT_EQ(check->Evaluate(), 1) << FirstMessage(*check).GetString();
        EXPECT_EQ(check->GetStatus(), c.status);
        EXPECT_NEAR(check->GetMeasuredValue(), measured, 1e-6);
        EXPECT_NEAR(check->GetOutOfTolerance(), c.excess, 1e-6);

        // The origin is back in front; the measured bore holds the one result.
        ASSERT_EQ(check->GetFeatures().GetSize(), 2u);
        EXPECT_EQ(check->GetFeatures()[0].GetName(), CString("Bore1"));
        EXPECT_EQ(check->GetFeatures()[1].GetName(), CString("Bore2"));
        // The origin is the reference and gets no result. It is taken out of the list during
        // evaluation, so its place, the name order and the cleared origin pointers are checked
        // together.
        EXPECT_EQ(check->GetFeatures()[0].GetResults().GetSize(), 0u);
        BKWObArray<GDTResult>& results = check->GetFeatures()[1].GetResults();
        ASSERT_EQ(results.GetSize(), 1u);
        EXPECT_NEAR(results[0].m_value, measured, 1e-6);
        EXPECT_EQ(results[0].m_status, c.status);
        EXPECT_EQ(check->GetOriginFeature(), nullptr);
        EXPECT_EQ(check->GetOriginEngineFeature(), nullptr);
    }
}

TEST_F(BetweenChecks, AnAxisAgainstAFaceIsMeasuredAsTheComplementOfItsLean)
{
    // Bore 5 leans 0.005 per unit towards +Y: 90° less asin(0.005) from a face square to Z, here
    // nine points on z = -40 below it (far enough that no bore point is taken for the face's).
    MeasuredPlate plate(doc);
    const BlobRef leaning = plate.MeasureLeaningBore(0.005);
    auto* floor = new Container;
    floor->SetName("Floor");
    // A grid of 3 by 3 points, 10 apart, with x from 30 to 50 and y from 25 to 45. Its centre (40,
    // 35) is the point given to the nominal plane below.
    for (int i = 0; i < 9; ++i)
        floor->AddTarget(Vector(30 + 10 * (i % 3), 25 + 10 * (i / 3), -40), ("Floor_" + std::to_string(i)).c_str(),
                         0.0);
    plate.collection->GetBlobs().Add(floor);

    auto* check = new GDTCheckAngleBetween;
    check->SetName("Square");
    // The variances are signed offsets from the nominal value, so the low one is negative: the
    // angle may lie between 89.75 and 90.25 degrees.
    auto* plusMinus = new GDTDimensionPlusMinus;
    plusMinus->m_nominalValue = 90.0;
    plusMinus->m_highVariance = 0.25;
    plusMinus->m_lowVariance = -0.25;
    check->SetDimension(plusMinus);
    auto* face = new GDTFeaturePlane;
    face->SetName("Floor");
    face->SetPlane(Vector(40, 35, -40), Vector(0, 0, 1));
    face->GetFaceIds().Add(DWORD(110));
    // Added before the bore, which makes the face the origin. Each feature is followed by its
    // measured group, so groups and features stand in the same order.
    check->GetFeatures().Add(face);
    check->GetMeasuredPoints().AddGroup(floor->GetRef());
    auto* bore = new GDTFeatureCylinder;
    bore->SetName("Bore5");
    // The nominal axis is upright. The lean is in the measured points alone, so the angle found
    // must come from the measurement and not from the drawing.
    bore->SetCylinder(Vector(40, 35, -20), Vector(0, 0, 1), MeasuredPlate::kRadius, 20);
    bore->GetFaceIds().Add(DWORD(104));
    check->GetFeatures().Add(bore);
    check->GetMeasuredPoints().AddGroup(leaning);
    plate.collection->GetFeatureChecks().Add(check);

    EXPECT_EQ(check->Evaluate(), 1) << AllMessages(*check).GetString();
    // asin(0.005) is about 0.2865 degrees, so the angle is about 89.7135. That is 0.0365 below the
    // lower limit of 89.75, which is the lean less the 0.25 allowed.
    const double lean = std::asin(0.005) * 180.0 / M_PI;
    EXPECT_NEAR(check->GetMeasuredValue(), 90.0 - lean, 1e-6);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);
    EXPECT_NEAR(check->GetOutOfTolerance(), lean - 0.25, 1e-6);
}

TEST_F(BetweenChecks, SeveralBoresAreEachMeasuredFromTheOrigin)
{
    // Bores 2 and 3 from bore 1: 40.03002 and 30.08006 measured; the one nearer a limit decides.
    const double second = std::hypot(40.03, 0.04), third = std::hypot(0.06, 30.08);
    // Only the lower limit changes. With 30.0 the third bore is 0.08006 inside it, far closer than
    // the second is to either limit; with 30.1 it falls 0.01994 short and the check fails although
    // the second bore is well within.
    struct Case {
        double lower;
        FeatureCheckBase::FeatureCheckStatus status;
    } cases[] = {{30.0, FeatureCheckBase::passed}, {30.1, FeatureCheckBase::failed}};
    for (const Case& c : cases) {
        MeasuredPlate plate(doc);
        GDTCheckDistanceBetween* check = plate.AddBoreDistanceCheck("Pitches", c.lower, 50.0, 0, 1);
        // Bore numbers in the calls count from 0, so index 2 is the third bore. Its feature and
        // its group are both appended, to keep the two lists in step.
        check->GetFeatures().Add(plate.BoreFeature(2));
        check->GetMeasuredPoints().AddGroup(plate.bores[2]);
        EXPECT_EQ(check->Evaluate(), 1) << AllMessages(*check).GetString();
        EXPECT_EQ(check->GetStatus(), c.status);
        EXPECT_NEAR(check->GetMeasuredValue(), third, 1e-6);
        ASSERT_EQ(check->GetFeatures().GetSize(), 3u);
        // Each measured feature holds its own result, including the one that did not decide. The
        // check's own measured value is the deciding one, here the third.
        ASSERT_EQ(check->GetFeatures()[1].GetResults().GetSize(), 1u);
        EXPECT_NEAR(check->GetFeatures()[1].GetResults()[0].m_value, second, 1e-6);
        ASSERT_EQ(check->GetFeatures()[2].GetResults().GetSize(), 1u);
        EXPECT_NEAR(check->GetFeatures()[2].GetResults()[0].m_value, third, 1e-6);
    }
}

TEST_F(BetweenChecks, EachFeatureIsAngledFromTheOrigin)
{
    // The floor, then the leaning bore 5 and the upright bore 1: 90° less asin(0.005), and 90°.
    MeasuredPlate plate(doc);
    const BlobRef leaning = plate.MeasureLeaningBore(0.005);
    auto* floor = new Container;
    floor->SetName("Floor");
    for (int i = 0; i < 9; ++i)
        floor->AddTarget(Vector(30 + 10 * (i % 3), 25 + 10 * (i / 3), -40), ("Floor_" + std::to_string(i)).c_str(),
                         0.0);
    plate.collection->GetBlobs().Add(floor);

    auto* check = new GDTCheckAngleBetween;
    check->SetName("Squares");
    auto* plusMinus = new GDTDimensionPlusMinus;
    // The limits are again 89.75 to 90.25, so of the two bores the leaning one must fail and the
    // upright one must pass.
    plusMinus->m_nominalValue = 90.0;
    plusMinus->m_highVariance = 0.25;
    plusMinus->m_lowVariance = -0.25;
    check->SetDimension(plusMinus);
    auto* face = new GDTFeaturePlane;
    face->SetName("Floor");
    face->SetPlane(Vector(40, 35, -40), Vector(0, 0, 1));
    face->GetFaceIds().Add(DWORD(110));
    check->GetFeatures().Add(face);
    check->GetMeasuredPoints().AddGroup(floor->GetRef());
    auto* bore = new GDTFeatureCylinder;
    bore->SetName("Bore5");
    bore->SetCylinder(Vector(40, 35, -20), Vector(0, 0, 1), MeasuredPlate::kRadius, 20);
    bore->GetFaceIds().Add(DWORD(104));
    check->GetFeatures().Add(bore);
    check->GetMeasuredPoints().AddGroup(leaning);
    // The upright bore comes last, so the check cannot simply report the last feature it measured.
    check->GetFeatures().Add(plate.BoreFeature(0));
    check->GetMeasuredPoints().AddGroup(plate.bores[0]);
    plate.collection->GetFeatureChecks().Add(check);

    EXPECT_EQ(check->Evaluate(), 1) << AllMessages(*check).GetString();
    const double lean = std::asin(0.005) * 180.0 / M_PI;
    // At about 89.7135 the leaning bore is outside the limits, while the upright one has 0.25 to
    // spare on both sides. The worse of the two gives the value and status of the whole check.
    EXPECT_NEAR(check->GetMeasuredValue(), 90.0 - lean, 1e-6);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);
    ASSERT_EQ(check->GetFeatures()[2].GetResults().GetSize(), 1u);
    EXPECT_NEAR(check->GetFeatures()[2].GetResults()[0].m_value, 90.0, 1e-3);
}

TEST_F(BetweenChecks, OneFeatureIsNotEnough)
{
    MeasuredPlate plate(doc);
    auto* check = new GDTCheckDistanceBetween;
    check->SetName("Alone");
    // The check has a dimension and measured points, so the missing second feature is the one
    // thing left for the evaluation to complain about.
    check->SetDimension(new GDTDimensionExact);
    check->GetFeatures().Add(plate.BoreFeature(0));
    check->GetMeasuredPoints().AddGroup(plate.bores[0]);
    plate.collection->GetFeatureChecks().Add(check);

    // Here 0 means that nothing could be evaluated, unlike an evaluated check that is out of
    // tolerance, which returns 1.
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(FirstMessage(*check), CString("Need at least 2 features"));
    EXPECT_NE(check->GetStatus(), FeatureCheckBase::passed);
    // The failure must not cost the check its feature: the single one is still in the list and can
    // be joined by a second.
    ASSERT_EQ(check->GetFeatures().GetSize(), 1u);
    EXPECT_EQ(check->GetFeatures()[0].GetName(), CString("Bore1"));
}

TEST(BetweenCheckRecord, DimensionAndDirectionAreStored)
{
    GDTCheckAngleBetween angle;
    angle.SetName("ANG");
    auto* exact = new GDTDimensionExact;
    exact->m_nominalValue = 45.0;
    angle.SetDimension(exact);
    // The parts 0.6 and 0.8 make a vector of length 1. They differ, so swapped components would be
    // noticed after loading.
    angle.SetDirection(Vector(0, 0.6, 0.8));
    GDTCheckAngleBetween readAngle;
    Load(Store(angle), readAngle);
    EXPECT_EQ(readAngle.GetCheckKind(), GDTCheckBase::AngleBetween);
    EXPECT_EQ(readAngle.GetDirection().y, 0.6);
    // The quantity was not set by the test; it goes with the kind of check. It decides whether
    // scaling applies to the dimension, so it must be right after loading too.
    EXPECT_EQ(readAngle.GetDimension().GetQuantity(), GDTDimension::AngleQuantity);
    // Lengths scale the direction, never the angle.
    readAngle.ScaleLengths(25.4);
    // A change of length unit leaves 45 degrees as they are, while the direction's z goes from 0.8
    // to 20.32.
    EXPECT_EQ(dynamic_cast<GDTDimensionExact&>(readAngle.GetDimension()).m_nominalValue, 45.0);
    EXPECT_NEAR(readAngle.GetDirection().z, 0.8 * 25.4, 1e-12);

    GDTCheckDistanceBetween distance;
    distance.SetName("DIST");
    distance.SetDimension(new GDTDimensionExact);
    distance.SetDirection(Vector(1, 0, 0));
    const RecordBytes bytes = Store(distance);
    GDTCheckDistanceBetween readDistance;
    Load(bytes, readDistance);
    EXPECT_EQ(readDistance.GetCheckKind(), GDTCheckBase::DistanceBetween);
    EXPECT_EQ(readDistance.GetDirection().x, 1.0);
    EXPECT_TRUE(EveryPrefixThrows<GDTCheckDistanceBetween>(bytes));
}

TEST(BetweenCheckRecord, VersionZeroHasNoDirectionAndLaterVersionsReadAsTheLatest)
{
    GDTCheckDistanceBetween written;
    written.SetName("OLD");
    // Calls the base class's Serialize by name, so that this check's own version byte and what
    // follows can be written by hand in an older or newer layout.
    const auto writeWithVersion = [&written](BYTE version) {
        return StoreRecord([&](CArchive& ar) {
            written.GDTCheckBase::Serialize(ar);
            ar << version;
            // An empty holder stands in for the dimension. It still has to be written, since the
            // reader expects it ahead of the direction.
            BKWObHolder<GDTDimension> dimension;
            dimension.Serialize(ar);
            if (version >= 1)
                Vector(4, 5, 6).Serialize(ar);
        });
    };
    GDTCheckDistanceBetween read;
    // Set beforehand to show that a version 0 record leaves the direction alone: x is still 7
    // afterwards and has not been reset to 0.
    read.SetDirection(Vector(7, 8, 9));
    LoadRecord(writeWithVersion(0), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetName(), CString("OLD"));
    EXPECT_EQ(read.GetDirection().x, 7.0);

    GDTCheckDistanceBetween later;
    // Version 2 is written in the layout of version 1. The reader takes the higher number without
    // an error and reads the direction from the same place, so z is 6.
    LoadRecord(writeWithVersion(2), [&](CArchive& ar) { later.Serialize(ar); });
    EXPECT_EQ(later.GetName(), CString("OLD"));
    EXPECT_EQ(later.GetDirection().z, 6.0);
}
// Walks the sheet depth first and appends matches in the order they are met. Values can sit at
// different depths, so each child is searched as well, whether or not it matched.
void CollectSheetValues(CExtPropertyItem& item, const char* name, std::vector<CBKWPropertyValue*>& found)
{
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        CExtPropertyItem* child = item.ItemGetAt(i);
        // Categories in the tree are not property values. The cast gives null for them, and the
        // name is asked for after that test.
        if (auto* value = dynamic_cast<CBKWPropertyValue*>(child); value && value->NameGet() == name)
            found.push_back(value);
        CollectSheetValues(*child, name, found);
    }
}

// The returned pointers refer to items in the grid's property store. They must be fetched again
// after the store is replaced or refilled.
std::vector<CBKWPropertyValue*> SheetValues(CExtPropertyGridCtrl& grid, const char* name)
{
    std::vector<CBKWPropertyValue*> found;
    CollectSheetValues(*grid.PropertyStoreGet(), name, found);
    return found;
}

TEST(BetweenCheckSheet, AFreshAngleCheckShowsAnExactAngleAndTheDirection)
{
    GDTCheckAngleBetween check;
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    // The type entry decides which value entries appear: an exact dimension has a nominal value
    // and no minimum.
    const auto type = SheetValues(grid, "ToleranceType");
    ASSERT_EQ(type.size(), 1u);
    EXPECT_EQ(type[0]->ValueActiveGet()->TextGet(), "Exact");
    ASSERT_EQ(SheetValues(grid, "NominalValue").size(), 1u);
    EXPECT_EQ(SheetValues(grid, "MinValue").size(), 0u);
    // The check was given no dimension. Filling the sheet leaves it with an exact one that
    // measures an angle, because the quantity follows the kind of check.
    EXPECT_EQ(check.GetDimension().GetQuantity(), GDTDimension::AngleQuantity);
    EXPECT_EQ(check.PropertiesOutOfDate(), 0);

    // The direction's entries write into it.
    const auto z = SheetValues(grid, "Z");
    ASSERT_EQ(z.size(), 1u);
    // Setting the text changes the grid cell alone. The check's direction changes with Apply, so
    // both calls are needed.
    z[0]->ValueActiveGet()->TextSet("1");
    z[0]->Apply();
    EXPECT_EQ(check.GetDirection().z, 1.0);

    // The distance check has no direction entries.
    GDTCheckDistanceBetween distance;
    CExtPropertyGridCtrl other;
    ASSERT_TRUE(distance.FillPropertyGrid(other, 0));
    EXPECT_TRUE(SheetValues(other, "X").empty());
    EXPECT_EQ(distance.GetDimension().GetQuantity(), GDTDimension::Length);
}

TEST(BetweenCheckSheet, SwitchingTheToleranceTypeRebuildsTheDimension)
{
    GDTCheckDistanceBetween check;
    // The limits 9.9 and 10.1 are what the new dimension has to be worked out from once the type
    // is switched.
    auto* limits = new GDTDimensionLimit;
    limits->m_minValue = 9.9;
    limits->m_maxValue = 10.1;
    check.SetDimension(limits);
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    auto* type = dynamic_cast<CBKWPropertyValueEnumeration*>(SheetValues(grid, "ToleranceType").at(0));
    ASSERT_NE(type, nullptr);
    auto* combo = static_cast<CExtGridCellComboBox*>(type->ValueActiveGet());
    combo->SetCurSel(1); // "PlusMinus"
    // Apply records the wish for another type and marks the sheet as out of date. The dimension
    // object itself is not exchanged yet, since entries of the open sheet still belong to it.
    type->Apply();

    // Until the sheet is rebuilt the dimension still acts as limits.
    EXPECT_EQ(check.PropertiesOutOfDate(), 1);
    EXPECT_EQ(&check.GetDimension(), limits);
    // The old store is detached before the sheet is filled again. The refill exchanges the
    // dimension, so the limits pointer and the entries fetched earlier must not be used after this
    // point.
    grid.PropertyStoreSet(nullptr);
    ASSERT_TRUE(check.FillPropertyGrid(grid, 0));
    auto* plusMinus = dynamic_cast<GDTDimensionPlusMinus*>(&check.GetDimension());
    ASSERT_NE(plusMinus, nullptr);
    // The range is kept: the minimum 9.9 becomes the nominal value, the high variance is 10.1 -
    // 9.9 = 0.2 and the low one is 0, which again allows 9.9 to 10.1.
    EXPECT_NEAR(plusMinus->m_nominalValue, 9.9, 1e-12);
    EXPECT_NEAR(plusMinus->m_highVariance, 0.2, 1e-12);
    EXPECT_NEAR(plusMinus->m_lowVariance, 0.0, 1e-12);
    EXPECT_EQ(SheetValues(grid, "HighVariance").size(), 1u);
    // The refill also clears the out-of-date mark. If it stayed set, the sheet would be rebuilt
    // again and again.
    EXPECT_EQ(check.PropertiesOutOfDate(), 0);
}
} // namespace
