/*
 * Exercises the true position check and its composite form in four ways: records in current and
 * older layouts, translation into an engine tolerance, reading engine results back, and annotation
 * texts. The record tests compare or assemble raw bytes, with the base parts always in front of
 * the check's own part. The engine tests call CreateEngineTolerance, let the engine evaluate or
 * plant results by hand, and then call ReadEngineResults, which fills the check. Units and
 * decimals come from the current document, so those tests keep a CurrentJob alive while they run.
 */
#include "document/CTDoc.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/PointMotionTracker.h"
#include "gdt/GDTSymbolFont.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/SizeTolerances.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

// A check's own part as it is stored after the feature check's part and the GD&T base part.
RecordBytes BaseParts()
{
    // A plain base check writes exactly the bytes that precede the derived part. Its name has to
    // be the "POS1" used in the round trip, or the byte comparison there would differ.
    GDTCheckBase base;
    base.SetName("POS1");
    return StoreRecord([&](CArchive& ar) { base.Serialize(ar); });
}

// Reads the check's own part behind the base parts into a check whose tolerance is 7.
void Loaded(const RecordBytes& own, GDTCheckTruePosition& check)
{
    // The 7 is set before loading so that a record without a tolerance field can be recognised:
    // the value survives only if nothing was read over it.
    check.SetTolerance(7);
    Load(RecordBytes(Golden().Bytes(BaseParts()).Bytes(own)), check);
}

// CreateEngineTolerance returns a raw pointer that the caller must delete, so it is wrapped at
// once. Messages go to the caller's array.
std::unique_ptr<IGDTAnnotation> EngineTolerance(GDTCheckTruePosition& check, CStringArray& messages)
{
    return std::unique_ptr<IGDTAnnotation>(check.CreateEngineTolerance(messages));
}
} // namespace

// The job whose decimals the annotation texts use (four), in millimetres unless told.
struct CurrentJob {
    // The tests pass 4 for inches; the default 2 stands for millimetres. The constructor makes the
    // document current, so an instance has to exist before texts or engine tolerances are made.
    explicit CurrentJob(BYTE units = 2)
    {
        doc.m_nUnits = units;
        SetCurrentDoc(&doc);
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while doc still exists.
    ~CurrentJob() { SetCurrentDoc(nullptr); }
    CTDoc doc;
};

TEST(TruePositionCheckRecord, RoundTripAndOlderVersions)
{
    GDTCheckTruePosition check;
    check.SetName("POS1");
    check.SetTolerance(0.2);
    check.GetMaterialModifier().SetKind(1);
    check.GetZone().SetKind(Zone::Cylindrical);
    check.GetProjectedZone().Set(12.5);
    const RecordBytes bytes = Store(check);
    // The layout after the base parts is the version 5, the tolerance, the modifier and the zone
    // as a version byte and a word each, then the projected zone as a version byte, its on switch
    // and its height. Any change of order or width breaks stored records.
    EXPECT_EQ(bytes, RecordBytes(Golden()
                                     .Bytes(BaseParts())
                                     .Byte(5)
                                     .Double(0.2)
                                     .Byte(0)
                                     .Word(1)
                                     .Byte(0)
                                     .Word(1)
                                     .Byte(0)
                                     .Int(1)
                                     .Double(12.5)));
    GDTCheckTruePosition read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), "POS1");
    EXPECT_EQ(read.GetTolerance(), 0.2);
    EXPECT_EQ(read.GetMaterialModifier().GetKind(), 1);
    EXPECT_EQ(read.GetZone().GetKind(), Zone::Cylindrical);
    double height = 0;
    // Get answers in two ways: it returns whether the projected zone is on and writes the height
    // to its argument.
    EXPECT_EQ(read.GetProjectedZone().Get(height), 1);
    EXPECT_EQ(height, 12.5);
    EXPECT_EQ(read.GetCheckKind(), GDTCheckBase::TruePosition);

    // Version 1 drops an integer; 2 adds the modifier, 3 the zone, 4 the projected zone; none
    // before 5 carries the tolerance, which keeps its value.
    GDTCheckTruePosition v1, v2, v4;
    // The 9 is a filler that must be consumed and discarded. If it were left unread, the fields
    // that follow it in version 2 would be read from the wrong position.
    Loaded(Golden().Byte(1).Int(9), v1);
    EXPECT_EQ(v1.GetMaterialModifier().GetKind(), 0);
    Loaded(Golden().Byte(2).Int(9).Byte(0).Word(2), v2);
    EXPECT_EQ(v2.GetMaterialModifier().GetKind(), 2);
    // Version 4 no longer has the leading integer, so the modifier follows the version byte
    // directly. Its tolerance stays at the 7 set by Loaded.
    Loaded(Golden().Byte(4).Byte(0).Word(4).Byte(0).Word(4).Byte(0).Int(1).Double(3), v4);
    EXPECT_EQ(v4.GetZone().GetKind(), Zone::Spherical);
    EXPECT_EQ(v4.GetProjectedZone().Get(height), 1);
    EXPECT_EQ(v4.GetTolerance(), 7.0);
}

TEST(TruePositionCheckRecord, LaterVersionsReadAsTheLatest)
{
    // A version above 5 reads the fields of version 5, in the check's part and in the base's.
    GDTCheckTruePosition check;
    LoadRecord(Golden().Bytes(BaseParts()).Byte(6).Double(0.2).Byte(0).Word(1).Byte(0).Word(1).Byte(0).Int(1).Double(3),
               [&](CArchive& ar) { check.Serialize(ar); });
    EXPECT_EQ(check.GetTolerance(), 0.2);
    EXPECT_EQ(check.GetZone().GetKind(), Zone::Cylindrical);
    FeatureCheckBase part;
    const RecordBytes feature = StoreRecord([&](CArchive& ar) { part.Serialize(ar); });
    GDTCheckBase base;
    // For the base check the version byte is all there is behind the feature check's part. Reading
    // datums or features here, as for the older versions, would run past the end of the record.
    LoadRecord(Golden().Bytes(feature).Byte(6), [&](CArchive& ar) { base.Serialize(ar); });
    EXPECT_EQ(base.GetFeatures().GetSize(), 0u);
}

TEST(TruePositionCheckRecord, OlderBasePartsCarryDatumsAndFeatures)
{
    FeatureCheckBase part;
    const RecordBytes feature = StoreRecord([&](CArchive& ar) { part.Serialize(ar); });
    DatumBucket datums;
    // One pair is enough to tell a bucket that was read from one that was skipped, since a new
    // check has no datums.
    datums.GetPrimary().GetPairs().Add(new DatumMaterialPair(DatumRef(CollectionIndex(0), DatumIndex(2)), MCM(1)));
    const RecordBytes bucket = StoreRecord([&](CArchive& ar) { datums.Serialize(ar); });
    BKWObArray<GDTFeatureBase> features;
    features.Add(new GDTFeatureBase);
    const RecordBytes list = StoreRecord([&](CArchive& ar) { features.SerializeObArray(ar); });

    GDTCheckBase v0;
    // Version 0 has a number in front of the datums, which must be consumed to reach them, and it
    // ends without a feature list.
    Load(RecordBytes(Golden().Bytes(feature).Byte(0).Double(1.5).Bytes(bucket)), v0);
    EXPECT_EQ(v0.GetDatums().GetPrimary().GetCount(), 1);
    EXPECT_EQ(v0.GetFeatures().GetSize(), 0u);
    GDTCheckBase v3;
    // Version 3 has the datums first and then the features, with no leading number. Version 4
    // below keeps only the features, so each layout needs its own reading path.
    Load(RecordBytes(Golden().Bytes(feature).Byte(3).Bytes(bucket).Bytes(list)), v3);
    EXPECT_EQ(v3.GetDatums().GetPrimary().GetCount(), 1);
    EXPECT_EQ(v3.GetFeatures().GetSize(), 1u);
    GDTCheckBase v4;
    Load(RecordBytes(Golden().Bytes(feature).Byte(4).Bytes(list)), v4);
    EXPECT_EQ(v4.GetDatums().GetDatumCount(), 0);
    EXPECT_EQ(v4.GetFeatures().GetSize(), 1u);
}

TEST(TruePositionCheck, EachZoneKindIsSentAsItsEngineZone)
{
    // Inches are used so that a missing conversion is visible: in millimetres the stored and the
    // sent values would be the same.
    CurrentJob job(4); // inches: the engine gets millimetres
    struct Case {
        int kind;
        int engineZone;
        CString symbol;
    } cases[] = {
        {Zone::None, 0, ""}, // cylindrical, with no symbol
        {Zone::Cylindrical, 0, GDTSymbolChar(226)},
        {Zone::Planar, 1, ""},
        {Zone::Spherical, 2, "S" + GDTSymbolChar(226)},
        {Zone::RadialArc, 3, ""},
        {Zone::RadialPlanar, 4, ""},
        {Zone::Boundary, 5, ""},
        {Zone::PlanarMedian, 0, ""},
        {Zone::Surface, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GDTCheckTruePosition check;
        check.SetName("POS1");
        check.SetTolerance(0.2);
        // Modifier kinds and engine material conditions are numbered differently: kind 4 must
        // arrive as condition 3.
        check.GetMaterialModifier().SetKind(4);
        check.GetZone().SetKind(c.kind);
        CStringArray messages;
        const auto tolerance = EngineTolerance(check, messages);
        EXPECT_EQ(check.GetZone().GetSymbolText(), c.symbol);
        ASSERT_NE(tolerance, nullptr);
        auto* position = dynamic_cast<IGDTPosition*>(tolerance.get());
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetZoneType(), c.engineZone);
        EXPECT_EQ(position->GetMaterialCondition(), 3);
        // The stored 0.2 inches must reach the engine as 5.08 millimetres, while the check itself
        // keeps its tolerance in the units of the job.
        EXPECT_DOUBLE_EQ(position->GetTolerance(), 0.2 * 25.4);
        EXPECT_FALSE(position->IsProjectedZone());
        EXPECT_EQ(position->GetName().GetBuffer(), std::string("POS1"));
    }

    // A projected zone's height goes in millimetres too.
    GDTCheckTruePosition check;
    check.GetZone().SetKind(Zone::Cylindrical);
    // Setting a height also switches the projected zone on, so the engine tolerance must report
    // both the flag and the height, here 0.5 * 25.4 = 12.7.
    check.GetProjectedZone().Set(0.5);
    CStringArray messages;
    const auto tolerance = EngineTolerance(check, messages);
    auto* position = dynamic_cast<IGDTPosition*>(tolerance.get());
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(position->IsProjectedZone());
    EXPECT_DOUBLE_EQ(position->GetProjectedZoneHeight(), 0.5 * 25.4);
}

TEST(TruePositionCheck, AnnotationAndToleranceTexts)
{
    CurrentJob job;
    GDTCheckTruePosition check;
    check.SetTolerance(0.2);
    check.GetZone().SetKind(Zone::Cylindrical);
    check.GetMaterialModifier().SetKind(1);
    AnnotationTextRecord record;
    check.UpdateAnnotation(record);
    EXPECT_EQ(record.SymbolText, " " + GDTSymbolChar(241) + " ");
    ASSERT_EQ(record.ToleranceTexts.size(), 1u);
    EXPECT_EQ(record.ToleranceTexts[0], GDTSymbolChar(226) + "0.2000" + GDTSymbolChar(246));
    // The check has not been evaluated, so its status text is INCOMPLETE and there are no measured
    // texts, although the tolerance line is already complete.
    EXPECT_EQ(record.StatusText, "INCOMPLETE");
    EXPECT_TRUE(record.MeasuredTexts.empty());

    // The projected zone shows only while it is on; its height stays stored when off.
    check.GetProjectedZone().Set(10);
    check.UpdateAnnotation(record);
    EXPECT_EQ(record.ToleranceTexts[0],
              GDTSymbolChar(226) + "0.2000" + GDTSymbolChar(246) + GDTSymbolChar(251) + "10.0000");
    // Scaling must reach both lengths that the check stores: the tolerance goes from 0.2 to 0.4
    // and the projected height from 10 to 20. Doubling a binary floating-point number is exact, so
    // the comparisons need no tolerance.
    check.ScaleLengths(2);
    EXPECT_EQ(check.GetTolerance(), 0.4);
    double height = 0;
    check.GetProjectedZone().Get(height);
    EXPECT_EQ(height, 20.0);

    CString upper, lower;
    check.GetMaterialModifier().SetKind(0);
    check.GetToleranceText(upper, lower);
    // This text has six decimals and a trailing blank whatever the job's decimals are, unlike the
    // annotation text above, which uses four.
    EXPECT_EQ(upper, "0.400000 ");
    EXPECT_EQ(lower, "");

    // Without a current job the projected zone's height takes a new job's four places.
    SetCurrentDoc(nullptr);
    EXPECT_EQ(check.GetProjectedZone().GetText(), GDTSymbolChar(251) + "20.0000");
}

namespace
{
// A plate with datum faces A, B, C and two holes of 10 +0.1/0 located 0.2 (M): the engine side of
// a true position check, built from synthetic probes.
class PlateWithHoles : public ::testing::Test
{
protected:
    // Lays a 5 by 5 grid of probes, 10 apart, exactly on the nominal plane. The datum faces thus
    // have no deviation of their own, and what is measured comes from the holes alone.
    static std::unique_ptr<CGDTPlane> Face(const CVector& normal, const CVector& u)
    {
        auto face = std::make_unique<CGDTPlane>();
        face->SetNominalPlane(CPlane(GDTAnalysis::CPoint(), normal));
        // The cross product gives the second in-plane direction, provided that u is perpendicular
        // to the normal, as it is for the three faces built below.
        const CVector v = normal.Cross(u);
        std::vector<CProbePoint> probes;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j)
                probes.emplace_back(GDTAnalysis::CPoint() + u * (10.0 * i) + v * (10.0 * j), normal, 0.0);
        face->SetProbePoints(probes);
        return face;
    }
    // The nominal hole has radius 5 at (x, y). The probes lie on a circle of the given diameter
    // shifted by (dx, dy), so the position value to expect is twice the shift.
    static std::unique_ptr<CGDTCylinder> Hole(double x, double y, double dx, double dy, double diameter)
    {
        auto hole = std::make_unique<CGDTCylinder>();
        hole->SetNominalCylinder(CCylinder(GDTAnalysis::CPoint(x, y, 0), CVector(0, 0, 1), 5.0));
        std::vector<CProbePoint> probes;
        for (double z : {2.0, 8.0})
            for (int k = 0; k < 8; ++k) {
                // Eight probes 45 degrees apart at two heights make 16 points spread evenly around
                // the shifted axis, which keeps its direction.
                const double a = 2 * std::numbers::pi * k / 8;
                const CVector radial(std::cos(a), std::sin(a), 0);
                probes.emplace_back(GDTAnalysis::CPoint(x + dx, y + dy, z) + radial * (diameter / 2), radial, 0.0);
            }
        hole->SetProbePoints(probes);
        return hole;
    }

    // The hole becomes, through the feature pool, the engine feature of a cylinder feature of the check.
    void AddHole(GDTCheckTruePosition& check, std::unique_ptr<CGDTCylinder> hole)
    {
        auto* feature = new GDTFeatureCylinder;
        // The id grows with the number of holes, 100 and then 101, so the two features are
        // distinct in the pool.
        feature->GetFaceIds().Add(DWORD(100 + holes.size()));
        check.GetFeatures().Add(feature);
        // The raw pointer is noted before release gives the hole to the pool. It is needed
        // afterwards for the pattern and for the comparison below.
        holes.push_back(hole.get());
        GDTFeatureBase::AddPooledFeature(feature->GetIdentifier(), hole.release());
        PointMotionTracker tracker;
        CStringArray messages;
        // The same pointer must come back, which shows that the feature uses the pooled object and
        // does not build a new one from the empty input.
        EXPECT_EQ(feature->BuildEngineFeature({}, Transform(), tracker, messages, 0, false), holes.back());
    }

    // Evaluates the check's engine tolerance on the plate and reads the results into the check.
    bool Evaluate(GDTCheckTruePosition& check, double secondOffset, double secondDiameter)
    {
        // The first hole is always 0.05 off, which gives a position of 0.10 and passes. Only the
        // second varies between tests, so it decides the outcome.
        AddHole(check, Hole(20, 20, 0.05, 0, 10.0));
        AddHole(check, Hole(60, 20, 0, secondOffset, secondDiameter));
        pattern.SetSubFeatures({holes[0], holes[1]});
        // With limits of 0 and +0.1 on a diameter of 10, the maximum material size is 10.0. A hole
        // larger than that earns its surplus as bonus.
        size.SetToleranceOnly(0.0, 0.1);
        size.SetFeature(&pattern);
        // The datum faces are solved before the labels refer to them and before the position is
        // evaluated against them.
        for (CGDTPlane* face : {faceA.get(), faceB.get(), faceC.get()})
            face->Solve();
        labelA.SetFeature(faceA.get());
        labelB.SetFeature(faceB.get());
        labelC.SetFeature(faceC.get());
        CStringArray messages;
        // Stored in the fixture and not in a local variable, because the tests read the engine's
        // status and measured value after this function has returned.
        tolerance.reset(check.CreateEngineTolerance(messages));
        auto* position = dynamic_cast<IGDTPosition*>(tolerance.get());
        position->SetFeature(&pattern);
        position->SetPrimaryDatums({&labelA}, {0});
        position->SetSecondaryDatums({&labelB}, {0});
        position->SetTertiaryDatums({&labelC}, {0});
        if (!position->Evaluate())
            return false;
        CTransform nominal, actual, fit;
        double measured = 0;
        return check.ReadEngineResults(tolerance.get(), nominal, actual, fit, measured);
    }

    CurrentJob job;
    CEngineContext context;
    // Declared after the context, so it ends before the context is destroyed, and before the
    // features, so it is in force while they are built and torn down.
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA = Face(CVector(0, 0, 1), CVector(1, 0, 0));
    std::unique_ptr<CGDTPlane> faceB = Face(CVector(-1, 0, 0), CVector(0, 1, 0));
    std::unique_ptr<CGDTPlane> faceC = Face(CVector(0, -1, 0), CVector(0, 0, 1));
    // Owned by the feature pool, emptied after the pattern is gone.
    std::vector<CGDTCylinder*> holes;
    struct PoolCleaner {
        // Members are destroyed in reverse order of declaration. Standing before pattern, this
        // cleaner runs after the pattern is gone, so the pattern never outlives the holes it
        // refers to.
        ~PoolCleaner() { GDTFeatureBase::ClearFeaturePool(); }
    } poolCleaner;
    CGDTPattern pattern;
    CGDTDiameter size;
    CGDTDatum labelA, labelB, labelC;
    // Being the last member, the tolerance is destroyed first, while the pattern and the datum
    // labels that it was given still exist.
    std::unique_ptr<IGDTAnnotation> tolerance;
};
} // namespace

TEST_F(PlateWithHoles, TheWorstHoleGivesTheCheckItsExcess)
{
    GDTCheckTruePosition check;
    check.SetName("POS1");
    check.SetTolerance(0.2);
    check.GetZone().SetKind(Zone::Cylindrical);
    check.GetMaterialModifier().SetKind(1);
    // The second hole lies 0.12 off (position 0.24) at its MMC size: no bonus, it fails by 0.02.
    ASSERT_TRUE(Evaluate(check, 0.12, 10.0));
    EXPECT_EQ(tolerance->GetStatus(), 2) << "the engine fails it";
    EXPECT_NEAR(tolerance->GetMeasuredValue(), 0.24, 1e-6);
    EXPECT_TRUE(check.HasOutOfTolerance());
    // The excess is half of the difference in diameter: (0.24 - 0.20) / 2 = 0.02, which is also
    // how far the axis, 0.12 away, lies outside the allowed radius of 0.10.
    EXPECT_NEAR(check.GetOutOfTolerance(), 0.02, 1e-6);

    // Each hole's result is filed under its own feature.
    ASSERT_EQ(check.GetFeatures().GetSize(), 2u);
    for (unsigned long f = 0; f < 2; ++f)
        ASSERT_EQ(check.GetFeatures()[f].GetResults().GetSize(), 1u) << f;
    // The results must follow the order of the check's features, so the first hole's 0.10 passes
    // by itself even though the check as a whole fails.
    const GDTResult& first = check.GetFeatures()[0].GetResults()[0];
    const GDTResult& second = check.GetFeatures()[1].GetResults()[0];
    EXPECT_NEAR(first.m_value, 0.10, 1e-6);
    EXPECT_EQ(first.m_status, FeatureCheckBase::passed);
    EXPECT_NEAR(second.m_value, 0.24, 1e-6);
    EXPECT_EQ(second.m_status, FeatureCheckBase::failed);
    EXPECT_EQ(check.GetMessages().GetSize(), 0);
}

TEST_F(PlateWithHoles, TheBonusOfALargerHoleKeepsItInside)
{
    GDTCheckTruePosition check;
    check.SetTolerance(0.2);
    check.GetZone().SetKind(Zone::Cylindrical);
    check.GetMaterialModifier().SetKind(1);
    // The diameter 10.08 is 0.08 above the maximum material size, which raises the allowance from
    // 0.20 to 0.28 and lets a position of 0.24 pass.
    ASSERT_TRUE(Evaluate(check, 0.12, 10.08));
    EXPECT_EQ(tolerance->GetStatus(), 1) << "passes";
    // Gives -0.02: a negative amount is the room left. The first hole has (0.10 - 0.20) / 2 =
    // -0.05, so the check reports the larger of the two, the one closest to its limit.
    EXPECT_NEAR(check.GetOutOfTolerance(), (0.24 - 0.28) / 2, 1e-6);
    EXPECT_EQ(check.GetFeatures()[1].GetResults()[0].m_status, FeatureCheckBase::passed);
}

TEST(CompositePositionCheck, UpperTierPassedUnlessAnUpperFeatureIsOut)
{
    CurrentJob job;
    struct Case {
        const char* what;
        std::vector<double> upperExcesses;
        int status;
    } cases[] = {
        {"every upper feature inside", {-0.01, 0.0}, FeatureCheckBase::failedOther},
        {"one upper feature 2e-12 out", {-0.01, 2e-12}, FeatureCheckBase::failed},
        {"a small excess still counts as inside", {1e-13}, FeatureCheckBase::failedOther},
        {"no upper results", {}, FeatureCheckBase::failedOther},
    };
    // The cases fence in the tolerance for rounding: an excess of 1e-13 still counts as inside
    // while 2e-12 counts as out. An empty upper list has no feature that is out, so it is treated
    // as passed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GDTCheckTruePositionComposite check;
        check.GetZone().SetKind(Zone::Cylindrical);
        check.SetLowerTierTolerance(0.05);
        // Only the first flag is set, so the lower tier must use the primary datum and leave out
        // the secondary one.
        check.m_datumFlags[0] = 1;
        CStringArray messages;
        const auto tolerance = EngineTolerance(check, messages);
        auto* composite = dynamic_cast<IGDTCompositePosition*>(tolerance.get());
        ASSERT_NE(composite, nullptr);
        EXPECT_TRUE(composite->LowerTierUsesPrimaryDatum());
        EXPECT_FALSE(composite->LowerTierUsesSecondaryDatum());
        std::vector<CPositionResult> upper;
        for (double excess : c.upperExcesses)
            upper.emplace_back(nullptr, 0.1, excess, 0.2, std::vector<GDTAnalysis::CPoint>{});
        composite->SetResults(upper);
        // The first record has the larger value, 0.12, but the second has the larger amount, 0.05.
        // Choosing by value would report 0.12 where 0.09 is expected.
        composite->SetLowerTierResults(
            {CPositionResult(nullptr, 0.12, 0.02, 0.05, {}), CPositionResult(nullptr, 0.09, 0.05, 0.05, {})});
        // The status has to be set before the results are read, because ReadEngineResults refines
        // it: a failed check becomes failedOther when the upper tier is inside, so that the
        // failure is put down to the lower tier.
        check.SetStatus(FeatureCheckBase::failed); // as the engine judged it
        CTransform nominal, actual, fit;
        double measured = 0;
        ASSERT_TRUE(check.ReadEngineResults(tolerance.get(), nominal, actual, fit, measured));
        EXPECT_EQ(check.GetStatus(), c.status);
        // The lower tier's value and amount come from its worst record, not its largest value.
        EXPECT_DOUBLE_EQ(check.GetLowerTierMeasuredValue(), 0.09);
        EXPECT_DOUBLE_EQ(check.GetLowerTierOutOfTolerance(), 0.05);
    }
}

// The check's amount is the one of the last record whose value is the measured value; the lower
// tier's value is the one of its record with the largest amount, the first of equal ones.
TEST(CompositePositionCheck, AmountsComeFromTheRecordsOfTheMeasuredValues)
{
    CurrentJob job;
    GDTCheckTruePositionComposite check;
    check.GetZone().SetKind(Zone::Cylindrical);
    CStringArray messages;
    const auto tolerance = EngineTolerance(check, messages);
    auto* composite = dynamic_cast<IGDTCompositePosition*>(tolerance.get());
    ASSERT_NE(composite, nullptr);
    // Two records carry the measured value 0.3, with amounts 0.01 and 0.03, and the later one
    // counts. The record at 0.4 has the largest amount, 0.08, but is ignored because its value
    // does not match.
    composite->SetMeasuredValue(0.3);
    composite->SetResults({CPositionResult(nullptr, 0.3, 0.01, 0.2, {}), CPositionResult(nullptr, 0.4, 0.08, 0.2, {}),
                           CPositionResult(nullptr, 0.3, 0.03, 0.2, {})});
    // The lower tier is read in two steps. The first record with the largest amount, 0.05, gives
    // the value 0.12; the amount is then taken from the last record at 0.12, which gives 0.04. The
    // value and the amount can therefore come from different records.
    composite->SetLowerTierResults({CPositionResult(nullptr, 0.12, 0.05, 0.05, {}),
                                    CPositionResult(nullptr, 0.2, 0.05, 0.05, {}),
                                    CPositionResult(nullptr, 0.12, 0.04, 0.05, {})});
    CTransform nominal, actual, fit;
    double measured = 0;
    ASSERT_TRUE(check.ReadEngineResults(tolerance.get(), nominal, actual, fit, measured));
    EXPECT_DOUBLE_EQ(measured, 0.3);
    EXPECT_DOUBLE_EQ(check.GetOutOfTolerance(), 0.03) << "the later of the two records at 0.3";
    EXPECT_DOUBLE_EQ(check.GetLowerTierMeasuredValue(), 0.12) << "the first of the two largest amounts";
    EXPECT_DOUBLE_EQ(check.GetLowerTierOutOfTolerance(), 0.04) << "the later record at 0.12";

    // Without lower-tier records the lower tier keeps its value.
    composite->SetLowerTierResults({});
    ASSERT_TRUE(check.ReadEngineResults(tolerance.get(), nominal, actual, fit, measured));
    EXPECT_DOUBLE_EQ(check.GetLowerTierMeasuredValue(), 0.12);
}

TEST(CompositePositionCheck, AnnotationShowsBothTiers)
{
    CurrentJob job;
    GDTCheckTruePositionComposite check;
    check.SetTolerance(0.5);
    check.SetLowerTierTolerance(0.1);
    check.GetZone().SetKind(Zone::Cylindrical);
    check.GetMaterialModifier().SetKind(1);
    // The projected zone and the modifier are set on the check as a whole, yet the lower line
    // expected below shows neither, just its zone symbol and its own tolerance.
    check.GetProjectedZone().Set(4);
    check.m_datumFlags[0] = 1;
    // The status failedOther stands for an upper tier that passed and a lower tier that failed.
    // The two line statuses are derived from it, and the overall text still says that the check
    // failed.
    check.SetStatus(FeatureCheckBase::failedOther);
    AnnotationTextRecord record;
    check.UpdateAnnotation(record);
    ASSERT_EQ(record.ToleranceTexts.size(), 2u);
    EXPECT_EQ(record.ToleranceTexts[1], GDTSymbolChar(226) + "0.1000") << "no projected zone on the lower line";
    EXPECT_EQ(record.PrimaryDatumFlags, std::vector<int>{1});
    EXPECT_EQ(record.LineStatus, (std::vector<FeatureCheckBase::FeatureCheckStatus>{FeatureCheckBase::passed,
                                                                                     FeatureCheckBase::failed}));
    EXPECT_EQ(record.StatusText, "CHECK FAILED");

    const RecordBytes bytes = Store(check);
    // The composite's record must carry the lower-tier tolerance and the datum flags in addition
    // to the inherited tolerance, which is checked last to show that the parts are read in step.
    GDTCheckTruePositionComposite read;
    Load(bytes, read);
    EXPECT_EQ(read.GetLowerTierTolerance(), 0.1);
    EXPECT_EQ(read.m_datumFlags[0], 1);
    EXPECT_EQ(read.GetTolerance(), 0.5);
}
