// Diameter and radius checks: a measured bore against its limits, their texts and records, and the
// size limits a position check at maximum material condition takes its bonus from when both
// checks stand in one list, with and without CAD faces on the features.
#include "CheckMessages.h"
#include "MeasuredPlate.h"
#include "gdt/GDTSymbolFont.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

class SizeChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    CTDoc doc;
};

constexpr size_t kOversizeBore = 3; // measured 10.08 across, its axis 0.15 off

TEST_F(SizeChecks, AMeasuredBoreAgainstItsLimits)
{
    struct Case {
        const char* what;
        bool radius;
        double lower, upper; // as the check's dimension holds them
        FeatureCheckBase::FeatureCheckStatus status;
        double value, excess;
    } cases[] = {
        {"diameter within", false, 10.0, 10.1, FeatureCheckBase::passed, 10.08, -0.02},
        {"diameter above", false, 10.0, 10.05, FeatureCheckBase::failed, 10.08, 0.03},
        {"diameter below", false, 10.1, 10.2, FeatureCheckBase::failed, 10.08, 0.02},
        {"radius within", true, 5.0, 5.05, FeatureCheckBase::passed, 5.04, -0.01},
        {"radius above", true, 4.9, 5.0, FeatureCheckBase::failed, 5.04, 0.04},
    };
    for (const Case& c : cases) {
        MeasuredPlate plate(doc);
        GDTCheckBase* check = nullptr;
        auto* limits = new GDTDimensionLimit;
        limits->m_minValue = c.lower;
        limits->m_maxValue = c.upper;
        if (c.radius) {
            auto* radius = new GDTCheckRadius;
            radius->SetDimension(limits);
            check = radius;
        } else {
            auto* diameter = new GDTCheckDiameter;
            diameter->SetDimension(limits);
            check = diameter;
        }
        check->SetName(c.what);
        check->GetFeatures().Add(plate.BoreFeature(kOversizeBore));
        check->GetMeasuredPoints().AddGroup(plate.bores[kOversizeBore]);
        plate.collection->GetFeatureChecks().Add(check);

        EXPECT_EQ(check->Evaluate(), 1) << c.what << ": " << FirstMessage(*check).GetString();
        EXPECT_EQ(check->GetStatus(), c.status) << c.what;
        EXPECT_NEAR(check->GetMeasuredValue(), c.value, 1e-6) << c.what;
        EXPECT_TRUE(check->HasOutOfTolerance()) << c.what;
        EXPECT_NEAR(check->GetOutOfTolerance(), c.excess, 1e-6) << c.what;
        BKWObArray<GDTResult>& results = check->GetFeatures()[0].GetResults();
        ASSERT_EQ(results.GetSize(), 1u) << c.what;
        EXPECT_NEAR(results[0].m_value, c.value, 1e-6) << c.what;
        EXPECT_EQ(results[0].m_status, c.status) << c.what;
        EXPECT_NEAR(results[0].m_outOfTolerance, c.excess, 1e-6) << c.what;
    }
}

TEST_F(SizeChecks, SeveralBoresAreEachJudgedAndTheWorstDecides)
{
    // Bores 1 and 4, measured 10.00 and 10.08 across, against 10.0 to 10.05: the second fails.
    MeasuredPlate plate(doc);
    auto* check = new GDTCheckDiameter;
    auto* limits = new GDTDimensionLimit;
    limits->m_minValue = 10.0;
    limits->m_maxValue = 10.05;
    check->SetDimension(limits);
    check->SetName("2X DIA");
    for (size_t b : {size_t{0}, kOversizeBore}) {
        check->GetFeatures().Add(plate.BoreFeature(b));
        check->GetMeasuredPoints().AddGroup(plate.bores[b]);
    }
    plate.collection->GetFeatureChecks().Add(check);

    EXPECT_EQ(check->Evaluate(), 1) << FirstMessage(*check).GetString();
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);
    EXPECT_NEAR(check->GetMeasuredValue(), 10.08, 1e-6);
    ASSERT_EQ(check->GetFeatures()[0].GetResults().GetSize(), 1u);
    EXPECT_NEAR(check->GetFeatures()[0].GetResults()[0].m_value, 10.0, 1e-6);
    ASSERT_EQ(check->GetFeatures()[1].GetResults().GetSize(), 1u);
    EXPECT_NEAR(check->GetFeatures()[1].GetResults()[0].m_outOfTolerance, 0.03, 1e-6);
    // The check's excess is that of the bore whose size is the measured value.
    EXPECT_TRUE(check->HasOutOfTolerance());
    EXPECT_NEAR(check->GetOutOfTolerance(), 0.03, 1e-6);
}

// Only a record whose size is the measured value gives the check its excess; a later equal one
// wins.
TEST_F(SizeChecks, TheExcessComesFromTheRecordOfTheMeasuredSize)
{
    doc.m_nUnits = 2; // millimetres, the engine's own unit
    GDTCheckDiameter check;
    CStringArray messages;
    std::unique_ptr<GDTAnalysis::IGDTAnnotation> tolerance(check.CreateEngineTolerance(messages));
    auto* diameter = dynamic_cast<GDTAnalysis::CGDTDiameter*>(tolerance.get());
    ASSERT_NE(diameter, nullptr);
    struct Case {
        double measured;
        bool hasExcess;
        double excess;
    } cases[] = {{10.04, false, 0.0}, {10.08, true, 0.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measured);
        GDTCheckDiameter fresh;
        diameter->SetResults({GDTAnalysis::CDiameterResult(nullptr, 10.08, 0.03),
                              GDTAnalysis::CDiameterResult(nullptr, 10.02, -0.01),
                              GDTAnalysis::CDiameterResult(nullptr, 10.08, 0.02)});
        diameter->SetMeasuredValue(c.measured);
        GDTAnalysis::CTransform nominal, actual, fit;
        double measured = 0;
        ASSERT_TRUE(fresh.ReadEngineResults(diameter, nominal, actual, fit, measured));
        EXPECT_EQ(fresh.HasOutOfTolerance(), c.hasExcess);
        EXPECT_NEAR(fresh.GetOutOfTolerance(), c.excess, 1e-12);
    }
}

TEST_F(SizeChecks, AnUndefinedDimensionIsTheEnginesRefusal)
{
    MeasuredPlate plate(doc);
    auto* check = new GDTCheckDiameter; // still the plain dimension of a new check
    check->SetName("Dia");
    check->GetFeatures().Add(plate.BoreFeature(0));
    check->GetMeasuredPoints().AddGroup(plate.bores[0]);
    plate.collection->GetFeatureChecks().Add(check);
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    EXPECT_NE(FirstMessage(*check).Find("[GD&T]"), -1) << FirstMessage(*check).GetString();
}

TEST_F(SizeChecks, PositionAtMaximumMaterialTakesItsBonusFromTheDiameterCheck)
{
    // Hand-worked: the axis lies 0.15 off, a position of 0.3. The hole's MMC size is its lower limit
    // 10.0; measured 10.08 it earns a bonus of 0.08: a zone of 0.25 + 0.08 = 0.33, which the axis
    // clears by (0.33 - 0.3) / 2 = 0.015. Without the bonus it fails by 0.025.
    for (bool withFaceIds : {true, false}) {
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        SetCurrentDoc(&job);
        MeasuredPlate plate(job, Transform(), withFaceIds);
        GDTCheckTruePosition* position = plate.AddPositionCheckOfBores(
            "Bore4", 0.25, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")}, {kOversizeBore});
        position->GetMaterialModifier().SetKind(1);
        GDTCheckDiameter* diameter = plate.AddDiameterCheck("Dia4", 10.0, 10.1, kOversizeBore);

        EXPECT_EQ(position->Evaluate(), 1) << withFaceIds << ": " << FirstMessage(*position).GetString();
        EXPECT_EQ(position->GetStatus(), FeatureCheckBase::passed) << withFaceIds;
        EXPECT_NEAR(position->GetMeasuredValue(), 0.3, 1e-6) << withFaceIds;
        EXPECT_NEAR(position->GetOutOfTolerance(), -0.015, 1e-6) << withFaceIds;
        ASSERT_EQ(position->GetFeatures()[0].GetResults().GetSize(), 1u) << withFaceIds;
        EXPECT_TRUE(diameter->GetMessages().IsEmpty()) << withFaceIds << ": " << FirstMessage(*diameter).GetString();

        // The diameter check evaluated on its own reads the same bore.
        EXPECT_EQ(diameter->Evaluate(), 1) << withFaceIds;
        EXPECT_NEAR(diameter->GetMeasuredValue(), 10.08, 1e-6) << withFaceIds;
        SetCurrentDoc(&doc);
    }
}

TEST_F(SizeChecks, APatternAtMaximumMaterialTakesEachBoresOwnBonus)
{
    // Bores 1-3 measured at their MMC size 10.0 earn nothing: positions 0, 0.1 and 0.2 lie within
    // 0.25. Bore 4 needs its bonus of 0.08 (zone 0.33 for 0.3). The worst position gives the check
    // its values.
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* position =
        plate.AddPositionCheck("Bores", 0.25, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")});
    position->GetMaterialModifier().SetKind(1);
    for (size_t b = 0; b < 4; ++b)
        plate.AddDiameterCheck(("Dia" + std::to_string(b + 1)).c_str(), 10.0, 10.1, b);

    EXPECT_EQ(position->Evaluate(), 1) << FirstMessage(*position).GetString();
    EXPECT_EQ(position->GetStatus(), FeatureCheckBase::passed);
    EXPECT_NEAR(position->GetMeasuredValue(), 0.3, 1e-6);
    EXPECT_NEAR(position->GetOutOfTolerance(), -0.015, 1e-6);
    const double excess[] = {-0.125, -0.075, -0.025, -0.015};
    for (unsigned long b = 0; b < 4; ++b) {
        BKWObArray<GDTResult>& results = position->GetFeatures()[b].GetResults();
        ASSERT_EQ(results.GetSize(), 1u) << b;
        EXPECT_NEAR(results[0].m_outOfTolerance, excess[b], 1e-6) << b;
    }
}

// A counterbore of diameter 16 on the bore's axis, without faces, checked from the bore's own points
// and listed before the bore's diameter check. The two cylinders differ only in their radius: were
// they one engine feature, the bore's position would take the counterbore's MMC size 15.9, earn no
// bonus and fail by 0.025. It takes the bore's own limits (as above), and the counterbore's check
// judges its own size.
TEST_F(SizeChecks, ACoaxialCounterboreMeasuredByTheSamePointsKeepsItsOwnSize)
{
    MeasuredPlate plate(doc, Transform(), false);
    GDTCheckTruePosition* position = plate.AddPositionCheckOfBores(
        "Bore4", 0.25, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")}, {kOversizeBore});
    position->GetMaterialModifier().SetKind(1);
    GDTCheckDiameter* counterbore = plate.AddDiameterCheck("CBore4", 15.9, 16.1, kOversizeBore);
    auto& counterboreFeature = dynamic_cast<GDTFeatureCylinder&>(counterbore->GetFeatures()[0]);
    const MeasuredPlate::Bore bore = MeasuredPlate::Bores()[kOversizeBore];
    counterboreFeature.SetCylinder(Vector(bore.x, bore.y, -20), Vector(0, 0, 1), 8.0, 20);
    plate.AddDiameterCheck("Dia4", 10.0, 10.1, kOversizeBore);

    EXPECT_EQ(position->Evaluate(), 1) << FirstMessage(*position).GetString();
    EXPECT_EQ(position->GetStatus(), FeatureCheckBase::passed);
    EXPECT_NEAR(position->GetOutOfTolerance(), -0.015, 1e-6);

    // Measured 10.08 across against 15.9 to 16.1: 5.82 below its lower limit.
    EXPECT_EQ(counterbore->Evaluate(), 1) << FirstMessage(*counterbore).GetString();
    EXPECT_EQ(counterbore->GetStatus(), FeatureCheckBase::failed);
    EXPECT_NEAR(counterbore->GetMeasuredValue(), 10.08, 1e-6);
    EXPECT_NEAR(counterbore->GetOutOfTolerance(), 5.82, 1e-6);
}

TEST_F(SizeChecks, PositionAtMaximumMaterialWithoutASizeToleranceIsRefused)
{
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* position = plate.AddPositionCheckOfBores(
        "Bore4", 0.25, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")}, {kOversizeBore});
    position->GetMaterialModifier().SetKind(1);
    // A diameter check of another bore lends this one nothing.
    plate.AddDiameterCheck("Dia1", 10.0, 10.1, 0);
    EXPECT_EQ(position->Evaluate(), 0);
    EXPECT_EQ(position->GetStatus(), FeatureCheckBase::incomplete);
    EXPECT_NE(FirstMessage(*position).Find("No size tolerances defined for feature"), -1)
        << FirstMessage(*position).GetString();
}

TEST_F(SizeChecks, AnnotationAndToleranceTexts)
{
    doc.m_nDecimalPlaces = 3;
    MeasuredPlate plate(doc);
    const CString diameterSign = GDTSymbolChar(226);
    struct Case {
        const char* what;
        GDTCheckBase* check;
        size_t features;
        CString nominal;
        const char* upper;
        const char* lower;
        const char* toleranceText;
    };
    auto* exact = new GDTDimensionExact;
    exact->m_nominalValue = 10;
    auto* fourBores = new GDTCheckDiameter;
    fourBores->SetDimension(exact);
    auto* limits = new GDTDimensionLimit;
    limits->m_minValue = 9.9;
    limits->m_maxValue = 10.1;
    auto* oneBore = new GDTCheckDiameter;
    oneBore->SetDimension(limits);
    auto* plusMinus = new GDTDimensionPlusMinus;
    plusMinus->m_nominalValue = 5;
    plusMinus->m_highVariance = 0.02;
    plusMinus->m_lowVariance = -0.02;
    auto* radii = new GDTCheckRadius;
    radii->SetDimension(plusMinus);
    const Case cases[] = {
        {"four bores", fourBores, 4, "4 x " + diameterSign + "10.000", "", "", "10.000000"},
        {"one bore", oneBore, 1, diameterSign, "10.100", "9.900", "9.900000 - 10.100000"},
        {"two radii", radii, 2, "2 x R5.000" + GDTSymbolChar(0xB1) + "0.020", "", "", "5.000000 +0.020000 -0.020000"},
    };
    for (const Case& c : cases) {
        for (size_t b = 0; b < c.features; ++b)
            c.check->GetFeatures().Add(plate.BoreFeature(b));
        plate.collection->GetFeatureChecks().Add(c.check);
        AnnotationTextRecord record;
        c.check->UpdateAnnotation(record);
        EXPECT_EQ(record.FrameFlag, 0) << c.what;
        EXPECT_EQ(record.KeepLeadingZero, 1) << c.what;
        EXPECT_EQ(record.SymbolText, "") << c.what;
        ASSERT_EQ(record.ToleranceTexts.size(), 1u) << c.what;
        EXPECT_EQ(record.ToleranceTexts[0], c.nominal) << c.what;
        EXPECT_EQ(record.UpperTexts, std::vector<CString>{c.upper}) << c.what;
        EXPECT_EQ(record.LowerTexts, std::vector<CString>{c.lower}) << c.what;
        CString upper, lower = "x";
        c.check->GetToleranceText(upper, lower);
        EXPECT_EQ(upper, CString(c.toleranceText)) << c.what;
        EXPECT_EQ(lower, "") << c.what;
    }
    CString name;
    oneBore->GetTypeName(name);
    EXPECT_EQ(name, "Diameter");
    radii->GetTypeName(name);
    EXPECT_EQ(name, "Radius");
}

TEST(SizeCheckRecord, TheDimensionIsStoredWithItsKind)
{
    GDTCheckDiameter check;
    check.SetName("DIA1");
    auto* limits = new GDTDimensionLimit;
    limits->m_minValue = 9.9;
    limits->m_maxValue = 10.1;
    check.SetDimension(limits);
    const RecordBytes bytes = Store(check);

    GDTCheckDiameter read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), CString("DIA1"));
    EXPECT_EQ(read.GetCheckKind(), GDTCheckBase::Diameter);
    auto* readLimits = dynamic_cast<GDTDimensionLimit*>(&read.GetDimension());
    ASSERT_NE(readLimits, nullptr);
    EXPECT_EQ(readLimits->m_minValue, 9.9);
    EXPECT_EQ(readLimits->m_maxValue, 10.1);
    EXPECT_EQ(readLimits->GetQuantity(), GDTDimension::Length);
    EXPECT_TRUE(EveryPrefixThrows<GDTCheckDiameter>(bytes));

    // Scaling reaches the dimension; a new check holds a plain one.
    read.ScaleLengths(2.0);
    EXPECT_EQ(readLimits->m_maxValue, 20.2);
    GDTCheckRadius radius;
    EXPECT_EQ(radius.GetDimension().GetToleranceType(), GDTDimension::None);
    EXPECT_EQ(radius.GetCheckKind(), GDTCheckBase::Radius);
    GDTCheckRadius readRadius;
    Load(Store(radius), readRadius);
    EXPECT_EQ(readRadius.GetDimension().GetRuntimeClass(), RUNTIME_CLASS(GDTDimension));
}

} // namespace
