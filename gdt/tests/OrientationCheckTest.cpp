// Angularity, perpendicularity and parallelism checks: their records and older versions, what they
// hand the engine, their texts, and a bore measured leaning from its datum face evaluated in the job.
#include "CheckMessages.h"
#include "CurrentJob.h"
#include "MeasuredPlate.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/GDTSymbolFont.h"
#include "olmarek/Vector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace GDTAnalysis;

namespace
{

// The base record that a check's own part follows. The name must be the one Configure sets, or the
// stored bytes compared in RoundTripsWithTheirVersions would differ.
RecordBytes BaseParts()
{
    GDTCheckBase base;
    base.SetName("ORI1");
    return StoreRecord([&](CArchive& ar) { base.Serialize(ar); });
}

// Reads the check's own part behind the base parts into a check whose tolerance is 7.
template <class Check> void Loaded(const RecordBytes& own, Check& check)
{
    // Set before the load so that a record without a tolerance shows itself: the 7 must still be
    // there afterwards. A stray number read as the tolerance, such as the 9 in the older records,
    // would replace it.
    check.SetTolerance(7);
    Load(RecordBytes(Golden().Bytes(BaseParts()).Bytes(own)), check);
}

// Written by Vector's own Serialize, so the older parallelism records below do not spell out how a
// vector is stored.
RecordBytes VectorRecord(double x, double y, double z)
{
    Vector v(x, y, z);
    return StoreRecord([&](CArchive& ar) { v.Serialize(ar); });
}

// The own part as this program writes it: tolerance 0.05, MMC, cylindrical zone, projected 12.5.
Golden Written(BYTE version)
{
    // After the version byte and the tolerance come three small records, each led by a byte 0: the
    // modifier kind as a word, the zone kind as a word, then the projected zone as an on flag (int
    // 1) and its height.
    return Golden().Byte(version).Double(0.05).Byte(0).Word(1).Byte(0).Word(Zone::Cylindrical).Byte(0).Int(1).Double(
        12.5);
}

// Sets the same values that Written spells out in bytes and ExpectConfigured reads back. A change
// to one of the three has to be made in the others.
template <class Check> void Configure(Check& check)
{
    check.SetName("ORI1");
    check.SetTolerance(0.05);
    check.GetMaterialModifier().SetKind(1);
    check.GetZone().SetKind(Zone::Cylindrical);
    check.GetProjectedZone().Set(12.5);
}

template <class Check> void ExpectConfigured(Check& check)
{
    EXPECT_EQ(check.GetTolerance(), 0.05);
    EXPECT_EQ(check.GetMaterialModifier().GetKind(), 1);
    EXPECT_EQ(check.GetZone().GetKind(), Zone::Cylindrical);
    double height = 0;
    // Get answers whether the zone is on and hands the height out through its argument, so both
    // are checked.
    EXPECT_EQ(check.GetProjectedZone().Get(height), 1);
    EXPECT_EQ(height, 12.5);
}

// Builds the engine's tolerance object from the check and hands it over to the caller as an
// orientation tolerance, or gives null when nothing was made or it is of another type. The
// messages are dropped, so callers test the pointer first.
template <class Check> std::unique_ptr<IGDTOrientation> EngineTolerance(Check& check)
{
    CStringArray messages;
    std::unique_ptr<IGDTAnnotation> made(check.CreateEngineTolerance(messages));
    auto* orientation = dynamic_cast<IGDTOrientation*>(made.get());
    // Ownership moves only when the cast succeeds. Without the release two pointers would delete
    // the same object; after a failed cast `made` keeps the object and deletes it on return.
    if (orientation)
        made.release();
    return std::unique_ptr<IGDTOrientation>(orientation);
}
} // namespace

TEST(OrientationCheckRecord, RoundTripsWithTheirVersions)
{
    GDTCheckAngularity angularity;
    GDTCheckPerpendicularity perpendicularity;
    GDTCheckParallelism parallelism;
    Configure(angularity);
    Configure(perpendicularity);
    Configure(parallelism);
    // The three kinds share one layout and differ only in the version byte: 4 for angularity and
    // perpendicularity, 7 for parallelism.
    EXPECT_EQ(Store(angularity), RecordBytes(Golden().Bytes(BaseParts()).Bytes(Written(4))));
    EXPECT_EQ(Store(perpendicularity), RecordBytes(Golden().Bytes(BaseParts()).Bytes(Written(4))));
    EXPECT_EQ(Store(parallelism), RecordBytes(Golden().Bytes(BaseParts()).Bytes(Written(7))));

    GDTCheckAngularity a;
    GDTCheckPerpendicularity p;
    GDTCheckParallelism q;
    Load(Store(angularity), a);
    Load(Store(perpendicularity), p);
    Load(Store(parallelism), q);
    ExpectConfigured(a);
    ExpectConfigured(p);
    ExpectConfigured(q);
    EXPECT_EQ(a.GetCheckKind(), GDTCheckBase::Angularity);
    EXPECT_EQ(p.GetCheckKind(), GDTCheckBase::Perpendicularity);
    EXPECT_EQ(q.GetCheckKind(), GDTCheckBase::Parallelism);
}

TEST(OrientationCheckRecord, OlderVersions)
{
    // Pieces shared by the older records: modifier kind 2, a planar zone, and a projected zone
    // that is on with height 3. They are joined in that order, and an older version simply ends
    // sooner.
    const Golden mcm = Golden().Byte(0).Word(2), zone = Golden().Byte(0).Word(Zone::Planar),
                 projected = Golden().Byte(0).Int(1).Double(3.0);
    // What each older record must leave in the check. No row carries a tolerance, so each expects
    // the preset 7; where a record stops before the modifier, zone or projected zone, the row
    // expects 0, Zone::None or off.
    struct Case {
        const char* what;
        bool parallelism;
        RecordBytes own;
        double tolerance;
        int modifier, zoneKind;
        bool projected;
    } cases[] = {
        {"angularity 0: an integer", false, Golden().Byte(0).Int(9), 7, 0, Zone::None, false},
        {"angularity 1: an integer, the modifier", false, Golden().Byte(1).Int(9).Bytes(mcm), 7, 2, Zone::None, false},
        {"angularity 3: no tolerance", false, Golden().Byte(3).Bytes(mcm).Bytes(zone).Bytes(projected), 7, 2,
         Zone::Planar, true},
        {"parallelism 2: two vectors and an integer", true,
         Golden().Byte(2).Bytes(VectorRecord(1, 2, 3)).Bytes(VectorRecord(4, 5, 6)).Int(9), 7, 0, Zone::None, false},
        {"parallelism 1: two vectors", true,
         Golden().Byte(1).Bytes(VectorRecord(1, 2, 3)).Bytes(VectorRecord(4, 5, 6)), 7, 0, Zone::None, false},
        {"parallelism 4: an integer, the modifier", true, Golden().Byte(4).Int(9).Bytes(mcm), 7, 2, Zone::None, false},
        {"parallelism 5: the modifier and zone", true, Golden().Byte(5).Bytes(mcm).Bytes(zone), 7, 2, Zone::Planar,
         false},
        {"parallelism 6: no tolerance", true, Golden().Byte(6).Bytes(mcm).Bytes(zone).Bytes(projected), 7, 2,
         Zone::Planar, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GDTCheckAngularity angularity;
        GDTCheckParallelism parallelism;
        // Generic because Loaded and the getters are called on the check's own type, which differs
        // between rows; only the check the row names is loaded.
        auto expect = [&](auto& check) {
            Loaded(c.own, check);
            EXPECT_EQ(check.GetTolerance(), c.tolerance);
            EXPECT_EQ(check.GetMaterialModifier().GetKind(), c.modifier);
            EXPECT_EQ(check.GetZone().GetKind(), c.zoneKind);
            double height = 0;
            // Only the on or off answer is compared here; the height of 3 is read but not checked.
            EXPECT_EQ(check.GetProjectedZone().Get(height), c.projected ? 1 : 0);
        };
        if (c.parallelism)
            expect(parallelism);
        else
            expect(angularity);
    }
}

TEST(OrientationCheckRecord, LaterVersionsReadAsTheLatest)
{
    GDTCheckPerpendicularity perpendicularity;
    // Version 5 is one above what this kind writes, as 8 is for parallelism below. The bytes
    // behind it are in the known layout and must be read as such, not refused.
    Load(RecordBytes(Golden().Bytes(BaseParts()).Bytes(Written(5))), perpendicularity);
    GDTCheckParallelism parallelism;
    Load(RecordBytes(Golden().Bytes(BaseParts()).Bytes(Written(8))), parallelism);
    ExpectConfigured(perpendicularity);
    ExpectConfigured(parallelism);
}

TEST(OrientationCheck, WhatTheEngineIsHanded)
{
    // Only a cylindrical zone becomes the engine's 0. A planar zone, a surface zone and no zone at
    // all become 1.
    struct Case {
        int zone;
        int engineZone;
    } zones[] = {{Zone::None, 1}, {Zone::Cylindrical, 0}, {Zone::Planar, 1}, {Zone::Surface, 1}};
    // A job in inches, so that the conversion to the engine's millimetres shows in the numbers; in
    // a millimetre job a missing conversion would go unnoticed.
    CurrentJob inches(4);
    for (const Case& c : zones) {
        SCOPED_TRACE(c.zone);
        GDTCheckParallelism check;
        check.SetName("PAR1");
        check.SetTolerance(0.002);
        check.GetZone().SetKind(c.zone);
        check.GetMaterialModifier().SetKind(4);
        auto tolerance = EngineTolerance(check);
        ASSERT_NE(tolerance, nullptr);
        EXPECT_EQ(tolerance->GetTypeId(), GDTIds::ParallelismType);
        EXPECT_EQ(tolerance->GetZoneType(), c.engineZone);
        // The modifier kind is not passed on unchanged: 4 arrives as 3, while further down 2 stays
        // 2 and an unset modifier gives 0.
        EXPECT_EQ(tolerance->GetMaterialCondition(), 3);
        // 0.002 in times 25.4 is 0.0508 mm.
        EXPECT_NEAR(tolerance->GetTolerance(), 0.0508, 1e-12);
        EXPECT_FALSE(tolerance->IsProjectedZone());
        EXPECT_EQ(tolerance->GetName().GetBuffer(), std::string("PAR1"));
    }

    GDTCheckAngularity angularity;
    angularity.GetProjectedZone().Set(1.0);
    auto projected = EngineTolerance(angularity);
    ASSERT_NE(projected, nullptr);
    EXPECT_EQ(projected->GetTypeId(), GDTIds::AngularityType);
    EXPECT_TRUE(projected->IsProjectedZone());
    // The projected height is a length too and is converted like the tolerance: 1 in becomes 25.4
    // mm.
    EXPECT_NEAR(projected->GetProjectedHeight(), 25.4, 1e-12);
    EXPECT_EQ(projected->GetMaterialCondition(), 0);

    GDTCheckPerpendicularity perpendicularity;
    perpendicularity.GetMaterialModifier().SetKind(2);
    auto square = EngineTolerance(perpendicularity);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->GetTypeId(), GDTIds::PerpendicularityType);
    EXPECT_EQ(square->GetMaterialCondition(), 2);
}

TEST(OrientationCheck, TextsAndScaling)
{
    CurrentJob job;
    struct Case {
        std::unique_ptr<GDTCheckBase> check;
        int symbol;
        const char* typeName;
    } cases[] = {{std::make_unique<GDTCheckAngularity>(), 229, "Angularity"},
                 {std::make_unique<GDTCheckPerpendicularity>(), 228, "Perpendicularity"},
                 {std::make_unique<GDTCheckParallelism>(), 227, "Parallelism"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        CString name;
        c.check->GetTypeName(name);
        EXPECT_EQ(name, c.typeName);
        EXPECT_EQ(c.check->UsesDatumReferenceFrame(), 1);
        AnnotationTextRecord record;
        c.check->UpdateAnnotation(record);
        EXPECT_EQ(record.SymbolText, " " + GDTSymbolChar(c.symbol) + " ");
    }

    GDTCheckPerpendicularity check;
    check.SetTolerance(0.05);
    check.GetZone().SetKind(Zone::Cylindrical);
    check.GetMaterialModifier().SetKind(1);
    AnnotationTextRecord record;
    check.UpdateAnnotation(record);
    ASSERT_EQ(record.ToleranceTexts.size(), 1u);
    // The annotation writes the tolerance with four decimals between its symbols, whereas
    // GetToleranceText below gives six and writes the modifier as (M).
    EXPECT_EQ(record.ToleranceTexts[0], GDTSymbolChar(226) + "0.0500" + GDTSymbolChar(246));
    // Starts non-empty so that the check below proves the call clears it: a tolerance of this kind
    // has no lower text.
    CString upper, lower = "x";
    check.GetToleranceText(upper, lower);
    EXPECT_EQ(upper, "0.050000 (M)");
    EXPECT_TRUE(lower.IsEmpty());

    // The projected zone's height scales with the tolerance only while the zone is on.
    check.ScaleLengths(2);
    double height = 0;
    // Scaling must not switch the zone on. The tolerance has gone from 0.05 to 0.1 by now, which
    // the next annotation text shows.
    EXPECT_EQ(check.GetProjectedZone().Get(height), 0);
    check.GetProjectedZone().Set(10);
    check.UpdateAnnotation(record);
    EXPECT_EQ(record.ToleranceTexts[0], GDTSymbolChar(226) + "0.1000" + GDTSymbolChar(246) + GDTSymbolChar(251) + "10.0000");
    check.ScaleLengths(0.5);
    // Exact comparison is possible because scaling by 2 and then by 0.5 only shifts the binary
    // exponent, so 0.05 comes back bit for bit.
    EXPECT_EQ(check.GetTolerance(), 0.05);
    check.GetProjectedZone().Get(height);
    EXPECT_EQ(height, 5.0);
}

namespace
{
// The plate with datum A and a fifth bore leaning 0.005 per unit length: its axis needs a zone of
// 0.05 square to A.
class LeaningBore : public ::testing::Test
{
protected:
    // The order matters: the plate takes the document's active collection and measures its faces
    // when constructed, and AddDatum looks up one of those faces. The plate also sets the job to
    // millimetres, so the tests' lengths are in that unit.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        plate = std::make_unique<MeasuredPlate>(doc);
        datumA = plate->AddDatum("A");
        bore = plate->MeasureLeaningBore(0.005);
    }
    // The current document is a member of this fixture, so the global pointer is cleared before
    // the document is destroyed.
    void TearDown() override { SetCurrentDoc(nullptr); }

    template <class Check> Check* AddCheck(const char* name, double tolerance, int zone)
    {
        return plate->AddOrientationCheck<Check>(name, tolerance, zone, datumA, bore);
    }

    // Declared before the plate, which keeps a reference to it, so the plate is destroyed first.
    CTDoc doc;
    std::unique_ptr<MeasuredPlate> plate;
    DatumBase* datumA = nullptr;
    BlobRef bore;
};
} // namespace

TEST_F(LeaningBore, PerpendicularityToTheDatumFace)
{
    // The tolerances lie either side of the zone the axis needs, 0.005 times the 10 between the
    // rings, which is 0.05. The excess is therefore 0.01 for the first and -0.01 for the second.
    struct Case {
        double tolerance;
        FeatureCheckBase::FeatureCheckStatus status;
    } cases[] = {{0.04, FeatureCheckBase::failed}, {0.06, FeatureCheckBase::passed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tolerance);
        auto* check = AddCheck<GDTCheckPerpendicularity>("PERP1", c.tolerance, Zone::Cylindrical);
        EXPECT_EQ(check->Evaluate(), 1) << FirstMessage(*check).GetString();
        EXPECT_EQ(check->GetStatus(), c.status);
        EXPECT_NEAR(check->GetMeasuredValue(), 0.05, 1e-6);
        // A passed check has an excess as well; it is signed, and negative while tolerance is left
        // over.
        EXPECT_TRUE(check->HasOutOfTolerance());
        EXPECT_NEAR(check->GetOutOfTolerance(), 0.05 - c.tolerance, 1e-6);
        BKWObArray<GDTResult>& results = check->GetFeatures()[0].GetResults();
        ASSERT_EQ(results.GetSize(), 1u);
        EXPECT_NEAR(results[0].m_value, 0.05, 1e-6);
        EXPECT_EQ(results[0].m_status, c.status);
        EXPECT_NEAR(results[0].m_outOfTolerance, 0.05 - c.tolerance, 1e-6);
    }
}

// The kinds differ only in their names: each measures the axis against its nominal direction.
TEST_F(LeaningBore, EveryKindMeasuresTheLeanFromTheNominalAxis)
{
    // Both tolerances exceed 0.05, so both checks pass. The bore stands almost square to face A,
    // so a parallelism measured from the face itself could not come out at 0.05.
    GDTCheckBase* checks[] = {AddCheck<GDTCheckAngularity>("ANG1", 0.06, Zone::Cylindrical),
                              AddCheck<GDTCheckParallelism>("PAR1", 0.06, Zone::Cylindrical)};
    for (GDTCheckBase* check : checks) {
        EXPECT_EQ(check->Evaluate(), 1) << FirstMessage(*check).GetString();
        EXPECT_EQ(check->GetStatus(), FeatureCheckBase::passed);
        EXPECT_NEAR(check->GetMeasuredValue(), 0.05, 1e-6);
    }
}

// A planar zone on an axis needs a direction to lie across, which no check sends: the engine's
// refusal reaches the check as its message.
TEST_F(LeaningBore, PlanarZoneOnAnAxisIsRefused)
{
    auto* planar = AddCheck<GDTCheckPerpendicularity>("PERP2", 0.05, Zone::Planar);
    EXPECT_EQ(planar->Evaluate(), 0);
    EXPECT_NE(planar->GetStatus(), FeatureCheckBase::passed);
    // Find gives -1 when the text is absent, so this asks for the engine's reason and not just for
    // some message.
    EXPECT_NE(FirstMessage(*planar).Find("No direction vector"), -1) << FirstMessage(*planar).GetString();
}

// A check of two bores goes to the engine as a pattern: each bore gets its own result and the
// check takes its excess from the record whose value is its measured value, the worse.
TEST_F(LeaningBore, EachBoreOfACheckGetsItsOwnResult)
{
    auto* check = AddCheck<GDTCheckPerpendicularity>("PERP3", 0.04, Zone::Cylindrical);
    // The upright first bore joins the leaning one. Its feature and its point group are added in
    // the same order as the pair already there, leaving the leaning bore at index 0.
    check->GetFeatures().Add(plate->BoreFeature(0));
    check->GetMeasuredPoints().AddGroup(plate->bores[0]);
    EXPECT_EQ(check->Evaluate(), 1) << FirstMessage(*check).GetString();
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);
    EXPECT_NEAR(check->GetMeasuredValue(), 0.05, 1e-6);
    // The worse bore decides: 0.05 less the tolerance of 0.04 leaves 0.01.
    EXPECT_NEAR(check->GetOutOfTolerance(), 0.01, 1e-6);
    // In feature order: the leaning bore, then the first plate bore, whose measured axis has no
    // offset and no lean.
    const double expected[] = {0.05, 0.0};
    for (size_t f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        BKWObArray<GDTResult>& results = check->GetFeatures()[f].GetResults();
        ASSERT_EQ(results.GetSize(), 1u);
        EXPECT_NEAR(results[0].m_value, expected[f], 1e-6);
        // Each bore is judged by its own value, so the second passes although the check as a whole
        // fails.
        EXPECT_EQ(results[0].m_status, expected[f] > 0.04 ? FeatureCheckBase::failed : FeatureCheckBase::passed);
    }
}
