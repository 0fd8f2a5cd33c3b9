// Every kind of GD&T check judges the same part alike in a job in millimetres and in inches: the values,
// tolerances, bonuses and excesses are the part's own in the job's unit, and the verdicts do not change,
// whether the inch job was made so, reached by a change of unit or saved and opened again.
#include "MeasuredPlate.h"
#include "gdt/DatumTarget.h"
#include "gdt/FeatureCheckRef.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr double kMillimetresPerInch = 25.4;
constexpr BYTE kMillimetres = 2, kInches = 4;

// What a check's evaluation gives, lengths in the job's unit.
struct Verdict {
    int evaluated;
    int status;
    double value;
    double excess;
    double tolerance; // the first number of the tolerance text
    std::vector<double> featureValues;
};

Verdict Judge(GDTCheckBase& check)
{
    Verdict verdict{check.Evaluate(),
                    int(check.GetStatus()),
                    check.GetMeasuredValue(),
                    check.HasOutOfTolerance() ? check.GetOutOfTolerance() : 0.0,
                    0.0,
                    {}};
    CString upper, lower;
    check.GetToleranceText(upper, lower);
    verdict.tolerance = std::atof(upper.GetString());
    for (unsigned long f = 0; f < check.GetFeatures().GetSize(); ++f)
        for (unsigned long r = 0; r < check.GetFeatures()[f].GetResults().GetSize(); ++r)
            verdict.featureValues.push_back(check.GetFeatures()[f].GetResults()[r].m_value);
    return verdict;
}

// The plate's checks, one of each kind the plate's faces and bores allow. The corner stands away from
// the origin so that a datum left in the old unit would move.
struct Kind {
    const char* name;
    int status; // in the millimetre job
    std::function<void(MeasuredPlate&, const std::vector<DatumBase*>&)> add;
};
const Kind kKinds[] = {
    {"Flatness", FeatureCheckBase::passed, [](MeasuredPlate& p, auto&) { p.AddFlatnessCheck("Flatness", 0.01, "A"); }},
    {"Cylindricity", FeatureCheckBase::passed,
     [](MeasuredPlate& p, auto&) {
         auto* check = new GDTCheckCylindricity;
         check->SetName("Cylindricity");
         check->SetTolerance(0.01);
         check->GetFeatures().Add(p.BoreFeature(1));
         check->GetMeasuredPoints().AddGroup(p.bores[1]);
         p.collection->GetFeatureChecks().Add(check);
     }},
    {"Diameter", FeatureCheckBase::passed,
     [](MeasuredPlate& p, auto&) { p.AddDiameterCheck("Diameter", 10.0, 10.1, 3); }},
    {"Position", FeatureCheckBase::failed, [](MeasuredPlate& p, auto& d) { p.AddPositionCheck("Position", 0.25, d); }},
    {"Position (M)", FeatureCheckBase::passed,
     [](MeasuredPlate& p, auto& d) {
         // 0.3 against 0.25 at maximum material: it passes on the bonus of its diameter, 0.08.
         p.AddPositionCheckOfBores("Position (M)", 0.25, d, {3})->GetMaterialModifier().SetKind(1);
         p.AddDiameterCheck("Its diameter", 10.0, 10.1, 3);
     }},
    {"Composite", FeatureCheckBase::passed,
     [](MeasuredPlate& p, auto& d) {
         auto* check = new GDTCheckTruePositionComposite;
         check->SetName("Composite");
         check->SetTolerance(0.4);
         check->SetLowerTierTolerance(0.3);
         check->m_datumFlags[0] = 1;
         check->GetZone().SetKind(Zone::Cylindrical);
         DatumList* tiers[3] = {&check->GetDatums().GetPrimary(), &check->GetDatums().GetSecondary(),
                                &check->GetDatums().GetTertiary()};
         for (size_t t = 0; t < 3; ++t)
             tiers[t]->GetPairs().Add(new DatumMaterialPair(d[t]->GetDatumRef(), MCM(0)));
         for (size_t b : {1, 2}) {
             check->GetFeatures().Add(p.BoreFeature(b));
             check->GetMeasuredPoints().AddGroup(p.bores[b]);
         }
         p.collection->GetFeatureChecks().Add(check);
     }},
    {"Perpendicularity", FeatureCheckBase::passed,
     [](MeasuredPlate& p, auto& d) {
         p.AddOrientationCheck<GDTCheckPerpendicularity>("Perpendicularity", 0.06, Zone::Cylindrical, d[0],
                                                         p.MeasureLeaningBore(0.005));
     }},
    {"Distance", FeatureCheckBase::failed,
     [](MeasuredPlate& p, auto&) { p.AddBoreDistanceCheck("Distance", 39.95, 40.02, 0, 1); }},
};

class JobUnits : public ::testing::TestWithParam<Kind>
{
protected:
    // A new job with the plate and the check; in inches when asked, by a change of the job's unit.
    void MakeJob(CTDoc& job, bool inches)
    {
        ASSERT_TRUE(job.OnNewDocument());
        SetCurrentDoc(&job);
        MeasuredPlate plate(job, Transform(), true, Vector(150, -80, 30));
        GetParam().add(plate, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")});
        if (inches)
            ConvertUnits(job, kInches);
    }
    void ConvertUnits(CTDoc& job, BYTE unit)
    {
        ui.AnswerMessageBox(IDYES, "Convert Units of Length for Entire Model");
        ASSERT_TRUE(job.ConvertModelUnits(unit));
    }
    static GDTCheckBase& Check(CTDoc& job)
    {
        CollectionFeatureChecks& checks = job.GetDatabase().GetActiveCollection()->GetFeatureChecks();
        FeatureCheckRef found;
        EXPECT_TRUE(checks.FindByName(GetParam().name, found));
        return *dynamic_cast<GDTCheckBase*>(checks.GetAt(found.GetFeatureCheckIndex()));
    }
    // The verdict is the millimetre one, its lengths divided by `perMillimetre`.
    static void ExpectSame(const Verdict& got, const Verdict& mm, double perMillimetre, const char* what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(got.evaluated, mm.evaluated);
        EXPECT_EQ(got.status, mm.status);
        EXPECT_NEAR(got.value * perMillimetre, mm.value, 1e-6);
        EXPECT_NEAR(got.excess * perMillimetre, mm.excess, 1e-6);
        EXPECT_NEAR(got.tolerance * perMillimetre, mm.tolerance, 1.3e-5); // six decimals of an inch text
        ASSERT_EQ(got.featureValues.size(), mm.featureValues.size());
        for (size_t i = 0; i < mm.featureValues.size(); ++i)
            EXPECT_NEAR(got.featureValues[i] * perMillimetre, mm.featureValues[i], 1e-6) << i;
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    platform::testing::ScriptedUi ui;
    ScratchFolder folder;
};

TEST_P(JobUnits, TheVerdictIsThePartsInEitherUnit)
{
    CTDoc mmJob;
    MakeJob(mmJob, false);
    const Verdict mm = Judge(Check(mmJob));
    ASSERT_EQ(mm.evaluated, 1);
    ASSERT_EQ(mm.status, GetParam().status);

    CTDoc inchJob;
    MakeJob(inchJob, true);
    ExpectSame(Judge(Check(inchJob)), mm, kMillimetresPerInch, "an inch job");

    const std::string path = folder / "plate.dov";
    ASSERT_TRUE(inchJob.SaveTo(path.c_str()));
    CTDoc opened;
    SetCurrentDoc(&opened);
    ASSERT_TRUE(opened.OnOpenDocument(path.c_str()));
    ASSERT_EQ(opened.m_nUnits, kInches);
    ExpectSame(Judge(Check(opened)), mm, kMillimetresPerInch, "the inch job saved and opened");

    ConvertUnits(opened, kMillimetres);
    ExpectSame(Judge(Check(opened)), mm, 1.0, "back in millimetres");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, JobUnits, ::testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// A datum follows a change of the job's unit: its feature, its targets and its text height stay the
// same lengths of the part.
TEST(InchJob, ADatumFollowsAChangeOfUnit)
{
    platform::testing::ScriptedUi ui;
    CTDoc job;
    ASSERT_TRUE(job.OnNewDocument());
    SetCurrentDoc(&job);
    MeasuredPlate plate(job, Transform(), true, Vector(254, -50.8, 25.4));
    DatumBase* datum = plate.AddDatum("B");
    auto* target = new DatumTarget;
    target->SetName("B1");
    target->SetNominal(Vector(127, 0, -25.4));
    datum->GetTargets().Add(target);
    datum->m_textHeight = 10.16;
    ui.AnswerMessageBox(IDYES, "from Millimeters to Inches");
    ASSERT_TRUE(job.ConvertModelUnits(kInches));
    auto* plane = dynamic_cast<GDTFeaturePlane*>(datum->GetFeature());
    ASSERT_NE(plane, nullptr);
    EXPECT_NEAR(plane->GetLocation().Distance(Vector(10, -2, 1)), 0.0, 1e-12);
    EXPECT_NEAR(plane->GetDirection().Distance(Vector(0, -1, 0)), 0.0, 1e-12) << "a direction is no length";
    EXPECT_NEAR(datum->GetTargets()[0].GetNominal().Distance(Vector(5, 0, -1)), 0.0, 1e-12);
    EXPECT_NEAR(datum->m_textHeight, 0.4, 1e-12);
    SetCurrentDoc(nullptr);
}

// A job in inches from the start: the plate's numbers in inches describe a plate 25.4 times as large, and
// its position check, which the engine judges in millimetres, gives the same numbers in inches.
TEST(InchJob, APositionAtMaximumMaterialKeepsItsBonus)
{
    CTDoc job;
    ASSERT_TRUE(job.OnNewDocument());
    SetCurrentDoc(&job);
    MeasuredPlate plate(job);
    job.m_nUnits = kInches;
    DatumBase *a = plate.AddDatum("A"), *b = plate.AddDatum("B"), *c = plate.AddDatum("C");
    GDTCheckTruePosition* check = plate.AddPositionCheckOfBores("AtMMC", 0.25, {a, b, c}, {3});
    check->GetMaterialModifier().SetKind(1);
    plate.AddDiameterCheck("Dia4", 10.0, 10.1, 3);
    const Verdict verdict = Judge(*check);
    EXPECT_EQ(verdict.status, FeatureCheckBase::passed);
    EXPECT_NEAR(verdict.value, 0.3, 1e-6);
    EXPECT_NEAR(verdict.excess, -0.015, 1e-6) << "the bonus of 0.08 in widens the zone to 0.33 in";
    SetCurrentDoc(nullptr);
}

} // namespace
