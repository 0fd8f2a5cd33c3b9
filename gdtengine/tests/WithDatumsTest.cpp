#include "DatumFakes.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/ExtrudeFeature.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace WithDatumsCases
{

namespace
{
bool Links(IGDTObject& label, IGDTObject* tolerance)
{
    const auto links = label.GetLinks();
    return std::count(links.begin(), links.end(), tolerance) == 1;
}
} // namespace

TEST(ToleranceDatums, LabelsLinkTheToleranceOnceAndLeaveWithTheirModifier)
{
    auto a = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    auto b = FakeDatum::Line("B", LineAt(0, 0, 0, 0, 0, 1));
    auto labelA = Label(a.get(), "A");
    auto labelB = Label(b.get(), "B");
    DatumTolerance tolerance;
    EXPECT_FALSE(tolerance.SetPrimaryDatums({labelA.get()}, {}));
    ASSERT_TRUE(tolerance.SetPrimaryDatums({labelA.get()}, {0}));
    ASSERT_TRUE(tolerance.SetPrimaryDatums({labelA.get()}, {0}));
    ASSERT_TRUE(tolerance.SetSecondaryDatums({labelB.get(), labelA.get(), labelB.get()}, {1, 2, 3}));
    EXPECT_TRUE(Links(*labelA, &tolerance));

    {
        DatumTolerance copy(tolerance);
        EXPECT_EQ(copy.GetSecondaryModifiers(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(labelB->GetLinks().size(), 2u);
    }
    EXPECT_EQ(labelB->GetLinks().size(), 1u);

    labelB.reset();
    EXPECT_EQ(tolerance.GetSecondaryDatums(), (std::vector<IGDTDatum*>{labelA.get()}));
    EXPECT_EQ(tolerance.GetSecondaryModifiers(), (std::vector<int>{2}));
    std::vector<IGDTObject*> references;
    tolerance.CollectReferences(references);
    EXPECT_EQ(references, (std::vector<IGDTObject*>{labelA.get(), labelA.get()}));
}

// The twelve limits are (lower, upper) pairs for Tx, Ty, Tz, Rx, Ry, Rz; unbounded on a new
// tolerance, and carried by a copy.
TEST(ToleranceDatums, LimitValuesArePairsInTheOrderOfTheFreeMotions)
{
    auto read = [](IGDTWithDatums& t) {
        std::vector<double> v(12);
        t.GetLimitValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]);
        return v;
    };
    DatumTolerance tolerance;
    std::vector<double> unbounded;
    for (int i = 0; i < 6; ++i)
        unbounded.insert(unbounded.end(), {-9.999999e100, 9.999999e100});
    EXPECT_EQ(read(tolerance), unbounded);

    tolerance.SetLimitValues(-1, 1, -2, 2, -3, 3, -0.1, 0.1, -0.2, 0.2, -0.3, 0.3);
    const std::vector<double> given{-1, 1, -2, 2, -3, 3, -0.1, 0.1, -0.2, 0.2, -0.3, 0.3};
    EXPECT_EQ(read(tolerance), given);
    DatumTolerance copy(tolerance);
    EXPECT_EQ(read(copy), given);
}

TEST(ToleranceDatums, TheEvaluatorGetsTheFeaturesAndTheOverride)
{
    auto a = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    auto b = FakeDatum::Line("B", LineAt(5, 0, 0, 0, 0, 1));
    auto c = FakeDatum::Line("C", LineAt(9, 0, 0, 0, 0, 1));
    auto labelA = Label(a.get(), "A"), labelB = Label(b.get(), "B"), labelC = Label(c.get(), "C");
    labelC->SetExcluded(true);
    DatumTolerance tolerance;
    tolerance.SetPrimaryDatums({labelA.get()}, {0});
    tolerance.SetSecondaryDatums({labelB.get(), labelC.get()}, {0, 0});
    tolerance.SetTertiaryDatums({labelC.get()}, {0});
    const CTransform frame1(1, 0, 0, 0, 0, 0);
    tolerance.SetOverrideDRF(true, CTransform(), frame1);

    CDatumEvaluator evaluator;
    ASSERT_TRUE(tolerance.SetUpDatumEvaluator(evaluator));
    EXPECT_EQ(evaluator.GetPrimaryDatum(), a.get());
    EXPECT_EQ(evaluator.GetTertiaryDatum(), nullptr) << "an excluded label names no datum";
    // Two labels make a pattern of the features not excluded.
    IGDTPattern* pattern = AsPattern(evaluator.GetSecondaryDatum());
    ASSERT_NE(pattern, nullptr);
    std::vector<IGDTFeature*> members;
    pattern->GetLeafFeatures(members);
    EXPECT_EQ(members, (std::vector<IGDTFeature*>{b.get()}));

    // The actual pass ends with the override frame.
    tolerance.SetSecondaryDatums({}, {});
    tolerance.SetTertiaryDatums({}, {});
    CDatumEvaluator single;
    ASSERT_TRUE(tolerance.SetUpDatumEvaluator(single));
    ASSERT_TRUE(single.EvaluatePass(1));
    EXPECT_DOUBLE_EQ(single.GetFrame1().GetElement(9), 1.0);
}

TEST(ToleranceDatums, ChecksOfThePrimaryAndOfTheToleratedFeature)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    DatumTolerance tolerance;
    EXPECT_FALSE(tolerance.CheckDatums(true));
    ASSERT_EQ(GetErrorList()->size(), 1u);
    EXPECT_EQ(GetErrorList()->at(0).GetCode(), 22);
    EXPECT_TRUE(tolerance.CheckDatums(false));
    tolerance.SetOverrideDRF(true, CTransform(), CTransform());
    EXPECT_TRUE(tolerance.CheckDatums(true));

    // A feature inside a pattern named as a datum is a datum too.
    auto hole = FakeDatum::Line("H1", LineAt(0, 0, 0, 0, 0, 1));
    auto other = FakeDatum::Line("H2", LineAt(0, 0, 0, 0, 0, 1));
    CGDTPattern pattern;
    pattern.SetSubFeatures({hole.get()});
    auto label = Label(&pattern, "B");
    tolerance.SetPrimaryDatums({label.get()}, {0});
    GetErrorList()->clear();
    EXPECT_TRUE(tolerance.CheckNotDatum(other.get()));
    EXPECT_FALSE(tolerance.CheckNotDatum(hole.get()));
    ASSERT_EQ(GetErrorList()->size(), 1u);
    EXPECT_EQ(GetErrorList()->at(0).GetCode(), 28);
    EXPECT_EQ(GetErrorList()->at(0).GetArgument1(), CMyString("H1"));

    // Only a pattern's members are searched: a feature inside another compound named as a datum
    // (an extrude holding it) is not itself a datum.
    CGDTExtrude extrude;
    ASSERT_TRUE(extrude.SetSubFeatures({hole.get()}));
    auto extruded = Label(&extrude, "C");
    tolerance.SetPrimaryDatums({extruded.get()}, {0});
    GetErrorList()->clear();
    EXPECT_TRUE(tolerance.CheckNotDatum(hole.get()));
    EXPECT_TRUE(GetErrorList()->empty());
    EXPECT_FALSE(tolerance.CheckNotDatum(&extrude));
}

// A list naming no label is refused whole, like one of the wrong length: the old datums stay.
TEST(ToleranceDatums, AListWithoutALabelIsRefused)
{
    auto a = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    auto labelA = Label(a.get(), "A");
    DatumTolerance tolerance;
    ASSERT_TRUE(tolerance.SetPrimaryDatums({labelA.get()}, {0}));
    EXPECT_FALSE(tolerance.SetPrimaryDatums({labelA.get(), nullptr}, {0, 0}));
    EXPECT_EQ(tolerance.GetPrimaryDatums(), (std::vector<IGDTDatum*>{labelA.get()}));
    EXPECT_TRUE(Links(*labelA, &tolerance));
}

// A common datum of two labels, one without a feature: the pattern holds the feature there is.
// Handed every label's feature, the null one with it, the pattern would refuse the list and stay
// empty, and the datum A would be lost.
TEST(ToleranceDatums, ACommonDatumKeepsTheFeaturesItHas)
{
    auto a = FakeDatum::Line("A", LineAt(0, 0, 0, 0, 0, 1));
    auto labelA = Label(a.get(), "A");
    auto bare = Label(nullptr, "B");
    DatumTolerance tolerance;
    ASSERT_TRUE(tolerance.SetPrimaryDatums({labelA.get(), bare.get()}, {0, 0}));
    CDatumEvaluator evaluator;
    ASSERT_TRUE(tolerance.SetUpDatumEvaluator(evaluator));
    IGDTPattern* pattern = AsPattern(evaluator.GetPrimaryDatum());
    ASSERT_NE(pattern, nullptr);
    std::vector<IGDTFeature*> members;
    pattern->GetLeafFeatures(members);
    EXPECT_EQ(members, (std::vector<IGDTFeature*>{a.get()}));

    CGDTPattern everyFeature;
    EXPECT_FALSE(everyFeature.SetSubFeatures({labelA->GetFeature(), bare->GetFeature()}));
    EXPECT_TRUE(everyFeature.GetSubFeatures().empty());
}

TEST(ToleranceDatums, ThePrimaryAxisOfTheNominalFrame)
{
    auto axis = FakeDatum::Line("A", LineAt(1, 2, 3, 0, 1, 0));
    auto label = Label(axis.get(), "A");
    DatumTolerance tolerance;
    tolerance.SetPrimaryDatums({label.get()}, {0});
    CPoint origin;
    CUnitVector direction;
    bool isAxis = false;
    ASSERT_TRUE(tolerance.GetPrimaryDatumAxis(origin, direction, isAxis));
    EXPECT_TRUE(isAxis);
    EXPECT_NEAR(origin.DistanceTo(CPoint(1, 2, 3)), 0.0, 1e-12);
    EXPECT_NEAR(direction.GetY(), 1.0, 1e-12);
}

} // namespace WithDatumsCases
