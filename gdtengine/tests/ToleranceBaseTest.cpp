#include "ReportedErrors.h"

#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace GDTAnalysis;

namespace
{

constexpr int InvalidFlatnessFeature = 1;

// A feature that supports flatness and records what the tolerance asked of it.
class FlatFeature : public IGDTFeature, public ISupportGDTFlatness
{
public:
    explicit FlatFeature(const char* name) { SetName(name); }
    bool QueryInterface(int id, void** out) override
    {
        // Each answer is cast to the interface asked for before it becomes a void pointer. With
        // two base classes the addresses can differ, and a caller casting back from void has no
        // way to correct that.
        switch (id)
        {
        case GDTIds::Object: *out = static_cast<IGDTObject*>(this); return true;
        case GDTIds::Feature: *out = static_cast<IGDTFeature*>(this); return true;
        // The pointer is written even when supportsFlatness is false, so only the return value
        // tells a caller whether flatness is supported.
        case ISupportGDTFlatness::Id: *out = AsAnswer(); return supportsFlatness;
        default: return false;
        }
    }
    int GetTypeId() override { return GDTIds::PlaneType; }
    bool Reset() override { return true; }
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override
    {
        ++solves;
        // Marks the feature as solved, so a second evaluation leaves the solves counter at 1.
        SetSolved(true);
        return true;
    }
    bool Check(IGDTAnnotation*) override { return checkPasses; }
    bool Prepare(IGDTAnnotation*, int a, int b) override
    {
        // Packs both arguments into one number so that their order shows: Prepare(1, 2) gives 12,
        // and swapped arguments would give 21.
        prepared = a * 10 + b;
        return true;
    }
    bool Evaluate(IGDTAnnotation* tolerance) override
    {
        // The result travels through the tolerance passed in, not through the return value; the
        // evaluation test reads back this 0.02 and the status 1.
        tolerance->SetMeasuredValue(0.02);
        tolerance->SetStatus(1);
        return true;
    }

    bool supportsFlatness = true;
    bool checkPasses = true;
    int solves = 0;
    int prepared = 0;
};

// A dimension kind following the shared frame; its nominal geometry gives 25.
class TestTolerance : public IGDTDimensionTolerance
{
public:
    explicit TestTolerance(int typeId = GDTIds::FlatnessType) : m_typeId(typeId) { SetName("T1"); }
    bool QueryInterface(int id, void** out) override
    {
        // Four ids are accepted and all get the same IGDTAnnotation address. For any other id, out
        // is left untouched.
        if (id != GDTIds::Object && id != GDTIds::Annotation && id != GDTIds::DimensionTolerance && id != m_typeId)
            return false;
        *out = static_cast<IGDTAnnotation*>(this);
        return true;
    }
    int GetTypeId() override { return m_typeId; }
    bool Reset() override { ResetResult(); return true; }
    // The only place where the flatness error code is handed to the base, so seeing that code
    // after another call shows that the call went through validation.
    bool Validate() override { return ValidateWith(ISupportGDTFlatness::Id, InvalidFlatnessFeature); }
    bool Evaluate() override { return EvaluateWith(ISupportGDTFlatness::Id); }
    bool Prepare(int a, int b) override { return PrepareWith(ISupportGDTFlatness::Id, a, b); }
    bool ComputeLimits(double* lower, double* upper) override { return ComputeLimitsByType(lower, upper); }
    // Supplies the nominal for the forms that store none: deviations of -0.05 and 0.1 become 24.95
    // and 25.1.
    bool ComputeNominal(double* nominal) override
    {
        *nominal = 25.0;
        return true;
    }

private:
    int m_typeId;
};

class ToleranceBase : public ::testing::Test
{
protected:
    CEngineContext context;
    // Built from context, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    CEngineContext::Scope scope{context};
};

TEST_F(ToleranceBase, AttachingMirrorsTheLinkBothWays)
{
    FlatFeature first("F1"), second("F2");
    TestTolerance tolerance;
    // A new tolerance reports -1 as its measured value and 0 as its status, which stand for no
    // result yet.
    EXPECT_EQ(tolerance.GetMeasuredValue(), -1.0);
    EXPECT_EQ(tolerance.GetStatus(), 0);
    EXPECT_EQ(tolerance.GetFeature(), nullptr);

    tolerance.SetFeature(&first);
    // Attaching the same feature again must not add a second link.
    tolerance.SetFeature(&first);
    EXPECT_EQ(first.GetLinks().size(), 1u);
    tolerance.SetFeature(&second);
    EXPECT_TRUE(first.GetLinks().empty());
    EXPECT_EQ(second.GetAnnotations(), std::vector<IGDTObject*>{&tolerance});

    tolerance.SetFlag2(true);
    {
        // The copy registers itself with the feature, making two links, and its destructor at the
        // end of the block takes away only its own.
        TestTolerance copy(tolerance);
        EXPECT_EQ(copy.GetFeature(), &second);
        EXPECT_TRUE(copy.GetFlag2());
        EXPECT_EQ(second.GetLinks().size(), 2u);
    }
    EXPECT_EQ(second.GetLinks().size(), 1u);

    // Allocated on the heap so that the feature can die before the tolerance. Its destruction has
    // to clear the tolerance's pointer, which would otherwise dangle.
    auto* dying = new FlatFeature("F3");
    tolerance.SetFeature(dying);
    delete dying;
    EXPECT_EQ(tolerance.GetFeature(), nullptr);
}

TEST_F(ToleranceBase, ValidationNamesTheToleranceOrTheFeature)
{
    FlatFeature feature("F1");
    TestTolerance tolerance;
    EXPECT_FALSE(tolerance.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{121});

    tolerance.SetFeature(&feature);
    // An excluded feature counts as no feature at all: the code is again 121 and the argument
    // names the tolerance, not the feature. One entry after two failed evaluations shows that the
    // list starts afresh each time.
    feature.SetExcluded(true);
    EXPECT_FALSE(tolerance.Evaluate());
    ASSERT_EQ(Codes(), std::vector<int>{121});
    EXPECT_STREQ((*GetErrorList())[0].GetArgument1().GetBuffer(), "T1");
    EXPECT_EQ(feature.solves, 0);

    feature.SetExcluded(false);
    feature.supportsFlatness = false;
    // Preparing validates too. Here a feature is attached but unsuitable, so the error names F1.
    EXPECT_FALSE(tolerance.Prepare(1, 2));
    ASSERT_EQ(Codes(), std::vector<int>{InvalidFlatnessFeature});
    EXPECT_STREQ((*GetErrorList())[0].GetArgument1().GetBuffer(), "F1");
    EXPECT_EQ(tolerance.GetStatus(), 0);
}

TEST_F(ToleranceBase, EvaluationSolvesTheFeatureAndLetsTheSupportWriteBack)
{
    FlatFeature feature("F1");
    TestTolerance tolerance;
    tolerance.SetFeature(&feature);
    // A leftover error, planted to show that a successful evaluation ends with an empty list.
    GetErrorList()->emplace_back(5);

    // The feature's own check comes before solving, so a refusal leaves the counter at 0.
    feature.checkPasses = false;
    EXPECT_FALSE(tolerance.Evaluate());
    EXPECT_EQ(feature.solves, 0);

    feature.checkPasses = true;
    EXPECT_TRUE(tolerance.Prepare(1, 2));
    EXPECT_EQ(feature.prepared, 12);
    EXPECT_TRUE(tolerance.Evaluate());
    EXPECT_TRUE(GetErrorList()->empty());
    // One solve serves the Prepare and the Evaluate above together.
    EXPECT_EQ(feature.solves, 1);
    EXPECT_EQ(tolerance.GetStatus(), 1);
    EXPECT_DOUBLE_EQ(tolerance.GetMeasuredValue(), 0.02);
    EXPECT_TRUE(tolerance.Evaluate());
    EXPECT_EQ(feature.solves, 1);
    EXPECT_TRUE(tolerance.Reset());
    EXPECT_EQ(tolerance.GetMeasuredValue(), -1.0);
}

TEST_F(ToleranceBase, DimensionFormsGiveTheirLimits)
{
    TestTolerance tolerance;
    double lower = 0, upper = 0, n = 0, minus = 0, plus = 0;
    // Deviations carry their sign and are added to the nominal: 10 - 0.1 = 9.9 and 10 + 0.2 =
    // 10.2.
    tolerance.SetPlusMinus(10, -0.1, 0.2);
    ASSERT_TRUE(tolerance.ComputeLimits(&lower, &upper));
    EXPECT_DOUBLE_EQ(lower, 9.9);
    EXPECT_DOUBLE_EQ(upper, 10.2);
    EXPECT_TRUE(tolerance.GetPlusMinus(&n, &minus, &plus));
    // The values are held as plus/minus, so asking for them as limits is refused.
    EXPECT_FALSE(tolerance.GetLimits(&lower, &upper));

    tolerance.SetToleranceOnly(-0.05, 0.1);
    ASSERT_TRUE(tolerance.ComputeLimits(&lower, &upper));
    EXPECT_DOUBLE_EQ(lower, 24.95);
    EXPECT_DOUBLE_EQ(upper, 25.1);

    tolerance.SetLimits(3, 4);
    for (int type : {2, 4, 5})
    {
        // Changing the type keeps the stored numbers; these three types all return the limits 3
        // and 4 as they are.
        tolerance.SetDimensionType(type);
        ASSERT_TRUE(tolerance.ComputeLimits(&lower, &upper));
        EXPECT_EQ(lower, 3);
        EXPECT_EQ(upper, 4);
    }
    for (int type : {0, 10, -1})
    {
        tolerance.SetDimensionType(type);
        // A marker value: on an unsupported type the outputs must keep what the caller had in
        // them.
        lower = upper = 7;
        EXPECT_FALSE(tolerance.ComputeLimits(&lower, &upper));
        EXPECT_EQ(lower, 7);
    }
}

// Limit deviations of ISO 286-2 (micrometres) for the classes the table holds.
TEST_F(ToleranceBase, LimitsAndFitsCodesFollowTheStandard)
{
    struct Case
    {
        const char* code;
        double nominal;
        double lowerMicrons;
        double upperMicrons;
    } cases[] = {
        {"H7", 10, 0, 15},      // range 6-10, upper bound inclusive
        {"H7", 10.001, 0, 18},  // next range
        {"h7", 10, -15, 0},     // the shaft class
        {"H11", 3, 0, 60},      // first range
        {"h6", 50, -16, 0},
        {"JS7", 10, -7, 7},     // odd IT7 = 15 rounded down to even
        {"js6", 10, -4.5, 4.5}, // grade 6 keeps the half micrometre
        {"H18", 500, 0, 9700},
        {"H1", 0.5, 0, 0.8},
        {"H7", 1, 0, 10},       // first range
        {"H7", 3, 0, 10},       // upper bound inclusive
        {"H7", 3.0001, 0, 12},  // lower bound exclusive
        {"g6", 30, -20, -7},
        {"g6", 30.001, -25, -9},
        {"k6", 50, 2, 18},
        {"p6", 100, 37, 59},
        {"s6", 65, 53, 72},     // s is subdivided: 50-65
        {"s6", 65.5, 59, 78},   // and 65-80
        {"s6", 600, 310, 354},  // above 500 mm: 560-630
        {"F8", 18, 16, 43},
        {"JS9", 6, -15, 15},
        {"a11", 1.5, -330, -270},
        {"h6", 3150, -135, 0},  // last range
        {"H11", 3150, 0, 1350},
    };
    for (const Case& c : cases)
    {
        TestTolerance tolerance;
        // Type 6 combines the stored nominal with the fit code in the text.
        tolerance.SetDimensionType(6);
        tolerance.SetNominal(c.nominal);
        tolerance.SetText(c.code);
        double lower = 0, upper = 0;
        ASSERT_TRUE(tolerance.ComputeLimits(&lower, &upper)) << c.code << " " << c.nominal;
        // Turns the limit back into a deviation in micrometres: H7 at 10 has the upper limit
        // 10.015, hence 15. Near 3150 neighbouring doubles lie about 4.5e-13 apart, or 4.5e-10
        // after scaling, which still fits within 1e-9.
        EXPECT_NEAR((lower - c.nominal) * 1000.0, c.lowerMicrons, 1e-9) << c.code << " " << c.nominal;
        EXPECT_NEAR((upper - c.nominal) * 1000.0, c.upperMicrons, 1e-9) << c.code << " " << c.nominal;
    }

    // Type 7 takes the geometry's nominal (25: range 18-30).
    TestTolerance geometric;
    geometric.SetDimensionType(7);
    geometric.SetText("H7");
    double lower = 0, upper = 0;
    ASSERT_TRUE(geometric.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(upper - 25.0, 0.021, 1e-12);

    // a and b, like grades 14 to 18, start above 1 mm; G3 ends at 50 mm.
    for (auto [code, nominal] : {std::pair{"H7", 0.0}, std::pair{"h19", 10.0}, std::pair{"H7", 3151.0},
                                 std::pair{"Q7", 10.0}, std::pair{"H07", 10.0}, std::pair{"H7 ", 10.0},
                                 std::pair{"h6", 3150.0001}, std::pair{"a11", 1.0}, std::pair{"H14", 1.0},
                                 std::pair{"G3", 60.0}})
    {
        // Either the nominal or the code is unacceptable in each pair. "H07" and "H7 " show that
        // the text must match exactly, without a leading zero or trailing blank.
        TestTolerance bad;
        bad.SetDimensionType(6);
        bad.SetNominal(nominal);
        bad.SetText(code);
        lower = upper = 1;
        // Emptied so that the single 128 can only come from this round.
        GetErrorList()->clear();
        EXPECT_FALSE(bad.ComputeLimits(&lower, &upper)) << code;
        EXPECT_EQ(Codes(), std::vector<int>{128});
        EXPECT_EQ(lower, 1);
    }
}

// ISO 2768-1 tables and the explicit tolerances by decimal places.
TEST_F(ToleranceBase, GeneralTolerancesFollowTheBlock)
{
    CGDTBlockTolerances block;
    EXPECT_EQ(block.GetClass(), 1);
    // Mode 1 reads the tables by class and size, mode 0 the explicit values by decimal places, and
    // mode 2 gives 0.
    block.SetMode(1);
    struct Case
    {
        int toleranceClass;
        double size;
        bool edge;
        double expected;
    } linear[] = {
        {1, 30, false, 0.2},   {1, 30.0001, false, 0.3}, {1, 0.1, false, 0.1}, {0, 5000, false, 0.5},
        {3, 1000, false, 4.0}, {2, 6, false, 0.3},       {1, 6, true, 0.5},    {2, 7, true, 2.0},
        {4, 10, false, 0.0},
    };
    for (const Case& c : linear)
    {
        block.SetClass(c.toleranceClass);
        // Ranges include their upper bound: in class 1, size 30 gives 0.2 and 30.0001 gives 0.3. A
        // size of 0.1 still gets a value, while class 4 has no table and gives 0. The edge flag
        // switches to the broken-edge table.
        EXPECT_DOUBLE_EQ(block.LookUpLinearTolerance(0, c.size, c.edge), c.expected) << c.toleranceClass << " " << c.size;
    }
    const double degree = std::numbers::pi / 180.0;
    block.SetClass(1);
    // Angular results are in radians; a third of a degree is 20 minutes of arc.
    EXPECT_NEAR(block.LookUpAngularTolerance(0, 60), degree / 3, 1e-15);
    block.SetClass(2);
    EXPECT_NEAR(block.LookUpAngularTolerance(0, 60), degree / 2, 1e-15);
    block.SetClass(3);
    EXPECT_NEAR(block.LookUpAngularTolerance(0, 5), 3 * degree, 1e-15);

    block.SetMode(0);
    block.SetPrecision1(1);
    block.SetTolerance1(0.1);
    block.SetPrecision2(2);
    block.SetTolerance2(0.05);
    block.SetPrecision3(3);
    block.SetTolerance3(0.005);
    block.SetAngularTolerance(0.01);
    // The number of decimal places must equal one of the three precisions: 2 finds 0.05, while 4
    // matches none and gives 0.
    EXPECT_EQ(block.LookUpLinearTolerance(2, 100, false), 0.05);
    EXPECT_EQ(block.LookUpLinearTolerance(4, 100, false), 0.0);
    // The angular value does not depend on a matching precision: 7 is none of the three and still
    // gives 0.01.
    EXPECT_EQ(block.LookUpAngularTolerance(7, 100), 0.01);
    CGDTBlockTolerances copy(block);
    EXPECT_EQ(copy.LookUpLinearTolerance(3, 1, true), 0.005);
    // The 0.05 stored for two places is still there, but this mode does not use it.
    block.SetMode(2);
    EXPECT_EQ(block.LookUpLinearTolerance(2, 100, false), 0.0);
}

TEST_F(ToleranceBase, GeneralToleranceTypesUseTheKindsTable)
{
    CGDTBlockTolerances block;
    block.SetMode(1);
    struct Case
    {
        int typeId;
        int dimensionType;
        double expectedT;
    } cases[] = {
        {GDTIds::DiameterType, 8, 0.3},     // linear, stored nominal 100
        {GDTIds::DiameterType, 9, 0.2},     // linear, geometry's nominal 25
        {GDTIds::RadiusType, 8, 1.0},       // broken edge
        {GDTIds::PatternAngleBetweenType, 8, 0.3}, // every kind not named takes the linear table
    };
    for (const Case& c : cases)
    {
        TestTolerance tolerance(c.typeId);
        tolerance.SetDimensionType(c.dimensionType);
        tolerance.SetNominal(100);
        double lower = 7, upper = 7;
        GetErrorList()->clear();
        ASSERT_TRUE(tolerance.ComputeLimits(&lower, &upper)) << "no block tolerances: a general tolerance of 0";
        EXPECT_TRUE(Codes().empty());
        EXPECT_EQ(lower, upper);
        // Equal limits alone would also hold if nothing had been written, since both start at 7;
        // this rules that out.
        EXPECT_NE(lower, 7);
        tolerance.SetBlockTolerances(&block);
        ASSERT_TRUE(tolerance.ComputeLimits(&lower, &upper));
        // Half the width is the tolerance itself: limits of 99.7 and 100.3 give 0.3.
        EXPECT_NEAR((upper - lower) / 2, c.expectedT, 1e-12) << c.typeId << " " << c.dimensionType;
    }
}
} // namespace

// Kinds that may be evaluated together hand out a marker of their own, which answers as the tolerance.
TEST_F(ToleranceBase, SimultaneousKindsHandOutTheirMarker)
{
    CGDTPosition position;
    // Cast to the same base that the Object query answers with, since void pointers compare by
    // bare address.
    void* self = static_cast<IGDTAnnotation*>(&position);
    void* out = nullptr;
    ASSERT_TRUE(position.QueryInterface(GDTIds::SimultaneousEvaluation, &out));
    EXPECT_NE(out, self);
    // A void pointer may only be cast back to the type it was made from, here the marker's
    // interface and not the tolerance's.
    auto* marker = static_cast<ISupportSimultaneousEvaluation*>(out);
    void* answer = nullptr;
    ASSERT_TRUE(marker->QueryInterface(GDTIds::Object, &answer));
    EXPECT_EQ(answer, self);
    EXPECT_EQ(marker->GetTypeId(), GDTIds::PositionType);

    CGDTFlatness flatness;
    out = nullptr;
    EXPECT_FALSE(flatness.QueryInterface(GDTIds::SimultaneousEvaluation, &out));
    EXPECT_EQ(out, nullptr);
}
