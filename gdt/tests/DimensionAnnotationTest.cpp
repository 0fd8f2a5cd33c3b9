// Dimension annotations: their record, tolerance test and leader, and the size checks they make.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTSizeChecks.h"
#include "gdt/annotations/DimensionAnnotations.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The lower deviation is signed, so a dimension of 10 with -0.2 reaches down to 9.8. Fields not
// set here, such as the decimal places and the texts, keep what the constructor gave them.
template <class Kind> std::unique_ptr<Kind> NewDimension(int format, double nominal, double upper, double lower)
{
    auto dimension = std::make_unique<Kind>();
    dimension->m_toleranceFormat = format;
    dimension->m_nominalValue = nominal;
    dimension->m_upperDeviation = upper;
    dimension->m_lowerDeviation = lower;
    return dimension;
}

// Doubles are compared exactly, so a record that rounded or narrowed a value would fail here. The
// annotation's name stands for the base part of the record, which is stored along with the
// dimension's own fields.
void ExpectSameDimension(const AnnotateTTFLengthDim& read, const AnnotateTTFLengthDim& written)
{
    EXPECT_EQ(read.m_nominalValue, written.m_nominalValue);
    EXPECT_EQ(read.m_upperDeviation, written.m_upperDeviation);
    EXPECT_EQ(read.m_lowerDeviation, written.m_lowerDeviation);
    EXPECT_EQ(read.m_decimalPlaces, written.m_decimalPlaces);
    EXPECT_EQ(read.m_nominalText, written.m_nominalText);
    EXPECT_EQ(read.m_upperDeviationText, written.m_upperDeviationText);
    EXPECT_EQ(read.m_lowerDeviationText, written.m_lowerDeviationText);
    EXPECT_EQ(read.m_lowerLimitText, written.m_lowerLimitText);
    EXPECT_EQ(read.m_upperLimitText, written.m_upperLimitText);
    EXPECT_EQ(read.m_toleranceFormat, written.m_toleranceFormat);
    EXPECT_EQ(read.GetAnnotationName(), written.GetAnnotationName());
}

// Stores one dimension of the kind, loads it into a default-built one and compares the two. The
// kind is a template parameter, so the same expectations hold for the length, diameter and angle
// records.
template <class Kind> void ExpectRecordKept()
{
    // Every number and text set here differs from the others, so two fields stored in one order
    // and read in another cannot pass unnoticed. The limit texts agree with the values: 12.5 -
    // 0.05 gives 12.450 and 12.5 + 0.1 gives 12.600.
    std::unique_ptr<Kind> written = NewDimension<Kind>(4, 12.5, 0.1, -0.05);
    written->SetAnnotationName("Bore");
    written->m_decimalPlaces = 3;
    written->m_nominalText = "12.500";
    written->m_upperDeviationText = "+0.100";
    written->m_lowerDeviationText = "-0.050";
    written->m_lowerLimitText = "12.450";
    written->m_upperLimitText = "12.600";
    const RecordBytes bytes = Store(*written);
    Kind read;
    Load(bytes, read);
    ExpectSameDimension(read, *written);
    // The check held for the property editor is not restored by loading.
    EXPECT_EQ(read.GetEditCheck(), nullptr);
    EXPECT_TRUE(EveryPrefixThrows<Kind>(bytes));
}
} // namespace

TEST(DimensionAnnotation, RecordKeepsValuesTextsAndFormatInEveryKind)
{
    ExpectRecordKept<AnnotateTTFLengthDim>();
    ExpectRecordKept<AnnotateTTFDiameterDim>();
    ExpectRecordKept<AnnotateTTFAngleDim>();
    // The angle and diameter kinds add one byte behind the length record.
    AnnotateTTFLengthDim length;
    AnnotateTTFAngleDim angle;
    EXPECT_EQ(Store(angle).size(), Store(length).size() + 1);
}

TEST(DimensionAnnotation, AVersionZeroRecordReadsAsPlusMinusWithoutLimits)
{
    Annotation base;
    // The record is written by hand because storing a dimension gives the current layout. The
    // order matters: the base annotation, the version byte, then nominal, upper and lower value,
    // the decimal places and their three texts. BYTE and LONG fix the width of each integer in the
    // archive.
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        base.SerializeAnnotation(ar);
        ar << BYTE(0) << 2.0 << 0.25 << -0.5 << LONG(2) << CString("2.00") << CString("+0.25") << CString("-0.50");
    });
    AnnotateTTFLengthDim read;
    // Both members are given other values before the load, so the expectations show that reading
    // an old record resets what it does not hold instead of leaving it untouched.
    read.m_toleranceFormat = 0;
    read.m_lowerLimitText = "left over";
    Load(bytes, read);
    EXPECT_EQ(read.m_toleranceFormat, AnnotateTTFLengthDim::PlusMinus);
    EXPECT_TRUE(read.m_lowerLimitText.IsEmpty());
    EXPECT_TRUE(read.m_upperLimitText.IsEmpty());
    EXPECT_EQ(read.m_lowerDeviation, -0.5);
    EXPECT_EQ(read.m_lowerDeviationText, "-0.50");
}

// The deviations are rounded to the decimal places before they are judged. At 2 places 0.051 and
// -0.049 become 0.05 and -0.05, a symmetric tolerance, while 0.001 and -0.002 both become 0, which
// is no tolerance at all but still counts as symmetric.
TEST(DimensionAnnotation, ToleranceIsJudgedAtTheDecimalPlaces)
{
    const struct {
        int format;
        double upper, lower;
        int decimals;
        bool has, symmetric;
    } cases[] = {
        {0, 0.1, -0.1, 2, false, false},    // exact
        {2, 0.05, -0.05, 2, true, true},    // symmetric
        {2, 0.1, -0.05, 2, true, false},    // two deviations
        {2, 0.001, -0.002, 2, false, true}, // both round to 0
        {2, 0.051, -0.049, 2, true, true},  // equal once rounded
        {3, 0.0, 0.0, 2, false, true},
        {2, 0.05, -0.05, 0x7FFFFFFF, true, true}, // a damaged count is taken as 15
        {2, 0.4, -0.4, -5, false, true},          // and a negative one as 0
    };
    for (const auto& c : cases) {
        std::unique_ptr<AnnotateTTFLengthDim> dimension =
            NewDimension<AnnotateTTFLengthDim>(c.format, 1.0, c.upper, c.lower);
        dimension->m_decimalPlaces = c.decimals;
        bool symmetric = false;
        EXPECT_EQ(dimension->HasTolerance(symmetric), c.has) << c.upper << " " << c.lower;
        // For format 0 only the answer that there is no tolerance is checked; the symmetric flag
        // in that row of the table is not compared.
        if (c.format != 0) {
            EXPECT_EQ(symmetric, c.symmetric) << c.upper << " " << c.lower;
        }
    }
}

// UpdatePlacement extends the leader points in place. The four points of the extension lines stay
// in front, and the four it appends are found at indexes 4 to 7.
TEST(DimensionAnnotation, TheLeaderMeetsTheNearerEndOfTheDimensionLine)
{
    // Two extension lines at x 0 and x 20; the text attaches left of the first or right of the second.
    const struct {
        // The extension lines run from y 0 to y 10 and the dimension line crosses them at y 1.
        // From the text at (-5, 5) the end at x 0 is about 6.4 away and the end at x 20 about
        // 25.3, so the first is the nearer one; the second case mirrors this.
        Vector attach;
        Vector nearerEnd, fartherEnd;
    } cases[] = {{Vector(-5, 5, 0), Vector(0, 1, 0), Vector(20, 1, 0)},
                 {Vector(30, 5, 0), Vector(20, 1, 0), Vector(0, 1, 0)}};
    for (const auto& c : cases) {
        AnnotateTTFLengthDim dimension;
        for (const Vector& p : {Vector(0, 0, 0), Vector(0, 10, 0), Vector(20, 0, 0), Vector(20, 10, 0)})
            dimension.m_leaderPoints.Add(p);
        dimension.m_attachPoints.Add(c.attach);
        // A second, distant attach point gives the placement a choice; the leader is still
        // expected to start at the first.
        dimension.m_attachPoints.Add(Vector(100, 100, 0));
        dimension.UpdatePlacement();
        const VectorArray& leader = dimension.m_leaderPoints;
        ASSERT_EQ(leader.GetSize(), 8);
        // Drawn pairwise: the text to the nearer end, then the dimension line.
        EXPECT_EQ(leader[4], c.attach);
        EXPECT_EQ(leader[5], c.nearerEnd) << c.attach.x;
        // The nearer end appears twice because the points are taken in pairs: it closes the text's
        // segment and opens the dimension line.
        EXPECT_EQ(leader[6], c.nearerEnd) << c.attach.x;
        EXPECT_EQ(leader[7], c.fartherEnd) << c.attach.x;
    }

    // Never drawn: the leader ends at the origin; nothing without a leader.
    AnnotateTTFLengthDim undrawn;
    // Without attach points, the placement's translation is what the leader has to end at.
    undrawn.m_placement.SetTranslation(Vector(1, 2, 3));
    undrawn.UpdatePlacement();
    EXPECT_EQ(undrawn.m_leaderPoints.GetSize(), 0);
    // A single leader point is enough for the end to be appended, which makes two; with an empty
    // leader the call above added nothing.
    undrawn.m_leaderPoints.Add(Vector(0, 0, 0));
    undrawn.UpdatePlacement();
    ASSERT_EQ(undrawn.m_leaderPoints.GetSize(), 2);
    EXPECT_EQ(undrawn.m_leaderPoints[1], Vector(1, 2, 3));

    // The angle kind hands its leader on as it is.
    AnnotateTTFAngleDim angle;
    for (const Vector& p : {Vector(0, 0, 0), Vector(1, 0, 0), Vector(2, 0, 0)})
        angle.m_leaderPoints.Add(p);
    VectorArray handed;
    // Starts at a value other than the expected 1, so the mode must come from the call.
    int mode = 0;
    angle.GetLeaderPoints(handed, mode);
    EXPECT_EQ(mode, 1);
    ASSERT_EQ(handed.GetSize(), 3);
    EXPECT_EQ(handed[2], Vector(2, 0, 0));
}

namespace
{
// A job with one surface of a single face, whose id 11 is the one the dimensions refer to. Tests
// add dimensions, let them create their checks and look at the collection's feature checks.
class DimensionsInAJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        collection = doc.GetDatabase().GetActiveCollection();
        std::unique_ptr<IwBrep> brep = sample::FaceGrid(1, 1);
        // Must equal the id that Add gives to the dimensions, or they would name a face the
        // surface does not have.
        brep->SetFaceId(0, 11);
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        collection->GetBlobs().Add(surface);
        surface->UpdateGeometry();
    }
    // Runs before the fixture's members are destroyed, so the current document never points at a
    // dead one.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Hands the dimension to the collection and returns a plain pointer that does not own it. With
    // onFace false the dimension names no face, which the refusal test relies on.
    template <class Kind> Kind* Add(std::unique_ptr<Kind> dimension, bool onFace = true)
    {
        dimension->SetAnnotationName("Dim");
        dimension->m_measurementProfileName = "Profile";
        if (onFace)
            dimension->m_faceIds.Add(11);
        // Taken before release(), which leaves the unique_ptr empty.
        Kind* added = dimension.get();
        collection->GetAnnotations().Add(dimension.release());
        return added;
    }
    unsigned long CheckCount() const { return collection->GetFeatureChecks().GetSize(); }
    // Needs at least one check: the count is unsigned, so with none the subtraction would wrap to
    // a huge index.
    FeatureCheckBase* LastCheck() const
    {
        return collection->GetFeatureChecks().BKWObArray<FeatureCheckBase>::GetAt(CheckCount() - 1);
    }

    CTDoc doc;
    Collection* collection = nullptr;
    CString message;
};
} // namespace

TEST_F(DimensionsInAJob, EachKindMakesItsCheckOnTheFaces)
{
    Add(NewDimension<AnnotateTTFLengthDim>(2, 10.0, 0.1, -0.2));
    Add(NewDimension<AnnotateTTFDiameterDim>(2, 10.0, 0.1, -0.2));
    Add(NewDimension<AnnotateTTFAngleDim>(2, 10.0, 0.1, -0.2));
    CollectionAnnotations& annotations = collection->GetAnnotations();
    // The predicates stand in the order in which the dimensions were added above, since one index
    // picks both the annotation and its predicate.
    const std::function<bool(FeatureCheckBase*)> isKind[] = {
        [](FeatureCheckBase* c) { return dynamic_cast<GDTCheckDistanceBetween*>(c) != nullptr; },
        [](FeatureCheckBase* c) { return dynamic_cast<GDTCheckDiameter*>(c) != nullptr; },
        [](FeatureCheckBase* c) { return dynamic_cast<GDTCheckAngleBetween*>(c) != nullptr; },
    };
    for (int i = 0; i < 3; ++i) {
        Annotation* annotation = annotations.GetAt(AnnotationIndex(i));
        ASSERT_TRUE(annotation->CreateFeatureCheck(message)) << message.GetString();
        // Each call appends exactly one check, which is what makes LastCheck the one just created.
        ASSERT_EQ(CheckCount(), unsigned(i + 1));
        FeatureCheckBase* check = LastCheck();
        EXPECT_TRUE(isKind[i](check)) << i;
        EXPECT_EQ(check->GetName(), "Dim");
        EXPECT_EQ(check->GetMeasurementProfileName(), "Profile");
        EXPECT_EQ(check->GetAnnotationReference(), annotation->GetAnnotationRef());
        EXPECT_EQ(check->GetFeatures().GetSize(), 1u);
    }
    // The distance and angle checks look along the first feature's direction.
    auto* distance =
        dynamic_cast<GDTCheckDistanceBetween*>(collection->GetFeatureChecks().BKWObArray<FeatureCheckBase>::GetAt(0));
    // The length dimension was added and converted first, so its check is at position 0, while the
    // angle's is still the last.
    EXPECT_EQ(distance->GetDirection(), distance->GetFeatures()[0].GetDirection());
    auto* angle = dynamic_cast<GDTCheckAngleBetween*>(LastCheck());
    EXPECT_EQ(angle->GetDimension().GetQuantity(), GDTDimension::AngleQuantity);
}

// Formats 3 and 4 give limits, 1 and 2 a plus/minus dimension and 0 an exact one. Each group uses
// a different kind of annotation. The casts to references throw std::bad_cast on another dimension
// type, so they test the type as well.
TEST_F(DimensionsInAJob, TheFormatDecidesTheChecksTolerance)
{
    for (int format : {3, 4}) {
        auto* dimension = Add(NewDimension<AnnotateTTFLengthDim>(format, 10.0, 0.1, -0.2));
        ASSERT_TRUE(dimension->CreateFeatureCheck(message));
        auto& limits =
            dynamic_cast<GDTDimensionLimit&>(dynamic_cast<GDTCheckDistanceBetween*>(LastCheck())->GetDimension());
        // The limits are computed, 10 - 0.2 and 10 + 0.1, and therefore compared with a tolerance
        // for rounding; the plus/minus values below are handed over unchanged and compared
        // exactly.
        EXPECT_DOUBLE_EQ(limits.m_minValue, 9.8) << format;
        EXPECT_DOUBLE_EQ(limits.m_maxValue, 10.1) << format;
    }
    for (int format : {1, 2}) {
        auto* dimension = Add(NewDimension<AnnotateTTFDiameterDim>(format, 10.0, 0.1, -0.2));
        ASSERT_TRUE(dimension->CreateFeatureCheck(message));
        auto& plusMinus =
            dynamic_cast<GDTDimensionPlusMinus&>(dynamic_cast<GDTCheckDiameter*>(LastCheck())->GetDimension());
        EXPECT_EQ(plusMinus.m_nominalValue, 10.0) << format;
        EXPECT_EQ(plusMinus.m_highVariance, 0.1) << format;
        EXPECT_EQ(plusMinus.m_lowVariance, -0.2) << format;
    }
    // The deviations are set here too, but an exact dimension is expected in spite of them.
    auto* exact = Add(NewDimension<AnnotateTTFAngleDim>(0, 45.0, 0.1, -0.2));
    ASSERT_TRUE(exact->CreateFeatureCheck(message));
    auto& value = dynamic_cast<GDTDimensionExact&>(dynamic_cast<GDTCheckAngleBetween*>(LastCheck())->GetDimension());
    EXPECT_EQ(value.m_nominalValue, 45.0);
}

TEST_F(DimensionsInAJob, RefusalsLeaveTheJobAsItWas)
{
    // The dimension does have a face, so the unknown format 5 is the only reason left to refuse
    // it.
    auto* unknown = Add(NewDimension<AnnotateTTFLengthDim>(5, 10.0, 0.1, -0.2));
    EXPECT_FALSE(unknown->CreateFeatureCheck(message));
    EXPECT_EQ(message, "Unable to recognize Tolerance Format");
    auto* faceless = Add(NewDimension<AnnotateTTFLengthDim>(2, 10.0, 0.1, -0.2), false);
    EXPECT_FALSE(faceless->CreateFeatureCheck(message));
    EXPECT_EQ(message, "ERROR: No features are associated with the annotation.");
    // Counted after both refusals, so neither may have added a check before it gave up.
    EXPECT_EQ(CheckCount(), 0u);

    // In the property editor a faceless dimension still gives a check, held by the annotation.
    faceless->m_inPropertyEditor = 1;
    // The message still holds the error of the refusal above; a successful call has to clear it.
    ASSERT_TRUE(faceless->CreateFeatureCheck(message));
    EXPECT_TRUE(message.IsEmpty());
    EXPECT_EQ(CheckCount(), 0u);
    auto* held = dynamic_cast<GDTCheckDistanceBetween*>(faceless->GetEditCheck());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetFeatures().GetSize(), 0u);
    // With no feature to take a direction from, the check keeps a zero-argument Vector as its
    // direction.
    EXPECT_EQ(held->GetDirection(), Vector());

    // The editor's check needs no current job.
    SetCurrentDoc(nullptr);
    ASSERT_TRUE(faceless->CreateFeatureCheck(message)) << message.GetString();
    EXPECT_NE(faceless->GetEditCheck(), nullptr);
}
