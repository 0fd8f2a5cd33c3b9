// Concentricity checks: record, texts, what the engine is handed, and a bore measured off the
// axis of a datum bore evaluated in the job.
#include "CurrentJob.h"
#include "MeasuredPlate.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTSymbolFont.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace GDTAnalysis;

namespace
{
// Stores a plain base record under the same name as the check under test, so the expected bytes
// take the base part from the base class itself and the test spells out only what the
// concentricity check appends.
RecordBytes BaseParts()
{
    GDTCheckBase base;
    base.SetName("CONC1");
    return StoreRecord([&](CArchive& ar) { base.Serialize(ar); });
}
} // namespace

TEST(ConcentricityCheck, RecordTextsAndEngineTolerance)
{
    GDTCheckConcentricity check;
    check.SetName("CONC1");
    check.SetTolerance(0.002);
    check.GetMaterialModifier().SetKind(4);
    // After the base part come a zero byte, the tolerance as a double, another zero byte and the
    // modifier kind as a word; a change in order or width breaks this comparison.
    EXPECT_EQ(Store(check), RecordBytes(Golden().Bytes(BaseParts()).Byte(0).Double(0.002).Byte(0).Word(4)));
    GDTCheckConcentricity read;
    Load(Store(check), read);
    EXPECT_EQ(read.GetTolerance(), 0.002);
    EXPECT_EQ(read.GetMaterialModifier().GetKind(), 4);
    EXPECT_EQ(read.GetCheckKind(), GDTCheckBase::Concentricity);
    EXPECT_EQ(read.UsesDatumReferenceFrame(), 1);

    // Has to exist before the annotation and the engine tolerance are made, since both results
    // below depend on the job's length units.
    CurrentJob inches(4);
    AnnotationTextRecord record;
    check.UpdateAnnotation(record);
    EXPECT_EQ(record.SymbolText, " " + GDTSymbolChar(243) + " ");
    ASSERT_EQ(record.ToleranceTexts.size(), 1u);
    EXPECT_EQ(record.ToleranceTexts[0], GDTSymbolChar(226) + "0.0020" + GDTSymbolChar(245));

    CStringArray messages;
    // The unique_ptr owns the engine object; the cast pointer below only borrows it.
    std::unique_ptr<IGDTAnnotation> made(check.CreateEngineTolerance(messages));
    auto* engine = dynamic_cast<IGDTConcentricity*>(made.get());
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->GetTypeId(), GDTIds::ConcentricityType);
    // The engine numbers material conditions differently: kind 4 in the record arrives as 3.
    EXPECT_EQ(engine->GetMaterialCondition(), 3);
    // The engine works in millimetres: 0.002 in * 25.4 = 0.0508.
    EXPECT_NEAR(engine->GetTolerance(), 0.0508, 1e-12);

    check.ScaleLengths(2);
    EXPECT_EQ(check.GetTolerance(), 0.004);
}

// Datum bore 1 of the plate, measured on its nominal axis, and a bore below it on the same axis
// measured 0.03, -0.04 off: every cross-section centre needs a zone of 0.1.
TEST(ConcentricityCheck, ABoreOffTheDatumAxis)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SetCurrentDoc(&doc);
    MeasuredPlate plate(doc);
    auto* datum = new DatumBase;
    datum->SetName("D");
    datum->SetFeature(plate.BoreFeature(0));
    datum->GetMeasuredPoints().AddGroup(plate.bores[0]);
    plate.collection->GetDatums().Add(datum);

    auto* group = new Container;
    group->SetName("Lower");
    plate.collection->GetBlobs().Add(group);
    // Two rings at different depths, eight points each at 45 degree steps, give two cross-sections
    // with the same centre (20.03, 19.96).
    for (double z : {-32.5, -37.5})
        for (int k = 0; k < 8; ++k) {
            const double angle = k * M_PI / 4;
            group->AddTarget(Vector(20.03 + 5 * std::cos(angle), 19.96 + 5 * std::sin(angle), z),
                             ("Lower_" + std::to_string(k) + (z < -35 ? "b" : "a")).c_str(), 0.0);
        }

    // One tolerance on each side of the expected 0.1, so the same points fail once and pass once.
    for (double tolerance : {0.08, 0.12}) {
        SCOPED_TRACE(tolerance);
        auto* check = new GDTCheckConcentricity;
        check->SetName("CONC1");
        check->SetTolerance(tolerance);
        check->GetDatums().GetPrimary().GetPairs().Add(new DatumMaterialPair(datum->GetDatumRef(), MCM(0)));
        auto* feature = new GDTFeatureCylinder;
        feature->SetName("Lower");
        feature->SetCylinder(Vector(20, 20, -40), Vector(0, 0, 1), MeasuredPlate::kRadius, 10);
        feature->GetFaceIds().Add(DWORD(110));
        check->GetFeatures().Add(feature);
        check->GetMeasuredPoints().AddGroup(group->GetRef());
        plate.collection->GetFeatureChecks().Add(check);

        EXPECT_EQ(check->Evaluate(), 1)
            << (check->GetMessages().GetSize() ? check->GetMessages()[0].GetString() : "");
        // The centre is sqrt(0.03² + 0.04²) = 0.05 off the axis, and the zone is a diameter, so
        // the value is twice that.
        EXPECT_NEAR(check->GetMeasuredValue(), 0.1, 1e-6);
        EXPECT_EQ(check->GetStatus(), tolerance < 0.1 ? FeatureCheckBase::failed : FeatureCheckBase::passed);
        // Half the difference, as a signed radial amount: 0.01 for tolerance 0.08, and -0.01 for
        // 0.12, where the check passes.
        EXPECT_NEAR(check->GetOutOfTolerance(), (0.1 - tolerance) / 2, 1e-6);
        BKWObArray<GDTResult>& results = check->GetFeatures()[0].GetResults();
        // Stops the test before the loop indexes results that do not exist.
        ASSERT_EQ(results.GetSize(), 2u) << "one per cross-section";
        for (size_t i = 0; i < 2; ++i)
            EXPECT_NEAR(results[i].m_value, 0.1, 1e-6);
    }
    // The document is a local, so the global pointer is cleared before it goes out of scope.
    SetCurrentDoc(nullptr);
}
