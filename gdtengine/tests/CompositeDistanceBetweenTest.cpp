/*
 * Checks how a composite distance pairs the members of a pattern, derives limits for its two tiers
 * and judges measured points. The tests build point features along X, hand them to the composite
 * as origin, reference member and pattern, and then read back pairs, limits, results and error
 * codes. An engine context and its scope come before any feature, either as locals or as the first
 * fixture members. The composite and the features hold plain pointers to one another, so several
 * cases destroy a feature and check that the composite drops it. Error codes are compared as whole
 * lists, which makes a leftover entry as much a failure as a missing one.
 */
#include "DimensionFakes.h"
#include "ReportedErrors.h"
#include "UncreatedKinds.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/CompositeDistanceBetween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace GDTAnalysis;

namespace CompositeDistanceBetweenCases
{

namespace
{
// A point feature at (x, y, 0) named by its position.
std::unique_ptr<CGDTPoint> At(double x, double y = 0.0)
{
    // The name is the six-decimal text of x alone, so 10.0004 becomes "10.000400" and y never
    // shows. Two points with the same x would be indistinguishable in the name lists. Only nominal
    // geometry is set.
    auto point = std::make_unique<CGDTPoint>();
    point->SetName(std::to_string(x).c_str());
    point->SetNominalPoint(CPoint(x, y, 0));
    point->SetNominalVector(CUnitVector(0, 0, 1));
    return point;
}

std::vector<std::string> Names(const std::vector<IGDTFeature*>& features)
{
    // Pairs are compared by name rather than by pointer, so a failing expectation prints readable
    // lists.
    std::vector<std::string> names;
    for (IGDTFeature* feature : features)
        names.push_back(feature->GetName().GetBuffer());
    return names;
}

struct Row {
    std::vector<double> members;
    std::vector<std::string> from, to;
};

// Each member is paired with its predecessor along the direction, outwards from the start on
// both sides; members within 0.001 share a predecessor and the nearer one continues the chain.
TEST(CompositeDistanceBetween, PairingAlongTheDirection)
{
    CEngineContext context;
    // The scope is declared after its context and therefore ends before it; the features below are
    // destroyed earlier still.
    CEngineContext::Scope scope{context};
    auto origin = At(0.0);
    origin->SetName("O");
    CGDTCompositeDistanceBetween composite;
    composite.SetOriginFeature(origin.get());
    composite.SetDirectionMode(1);
    const std::string m10 = std::to_string(10.0), m20 = std::to_string(20.0), n10 = std::to_string(-10.0),
                      n20 = std::to_string(-20.0), f10 = std::to_string(10.0004);
    // The member at 10.0004 lies off the line, farther from the start than the one at 10.
    std::vector<std::unique_ptr<CGDTPoint>> points;
    // The exact comparison with 10.0004 is sound because both sides are the same literal. Only
    // that point is lifted to y = 0.5, about 10.013 from the origin against 10 for its neighbour.
    for (double x : {-20.0, -10.0, 10.0, 10.0004, 20.0})
        points.push_back(At(x, x == 10.0004 ? 0.5 : 0.0));
    std::vector<IGDTFeature*> members;
    for (auto& point : points)
        members.push_back(point.get());
    std::vector<IGDTFeature*> from, to;
    ASSERT_TRUE(composite.GetFeaturePairs(members, from, to));
    // The two vectors run in parallel, with the negative side first: O to -10, -10 to -20. On the
    // positive side 10 and 10.0004 differ by 0.0004, so both start from O, and 20 is then measured
    // from 10, the nearer of the two.
    EXPECT_EQ(Names(from), (std::vector<std::string>{"O", n10, "O", "O", m10}));
    EXPECT_EQ(Names(to), (std::vector<std::string>{n10, n20, m10, f10, m20}));

    // From the reference member, which is never paired itself.
    composite.SetReferenceMember(points[2].get());
    // Emptied between calls so that the lists compared below can hold pairs from one call only.
    from.clear();
    to.clear();
    ASSERT_TRUE(composite.GetFeaturePairs(members, from, to));
    // The chain now starts at 10 instead of O. The member at 10.0004 is within 0.001 of that
    // start, so it is paired with 10 but does not become the predecessor of 20. On the other side
    // -10 is taken from 10, and -20 from -10.
    EXPECT_EQ(Names(from), (std::vector<std::string>{m10, n10, m10, m10}));
    EXPECT_EQ(Names(to), (std::vector<std::string>{n10, n20, f10, m20}));
    composite.SetReferenceMember(nullptr);

    // A member without an origin point sits at the start without moving the chain.
    DimensionFakes::FakeSizedFeature blank(1.0, 1.0);
    blank.SetName("BLANK");
    from.clear();
    to.clear();
    // The members are passed as 20, blank, 10, yet the pairs come out ordered from the start, so
    // list order plays no part. Both BLANK and 10 are taken from O.
    ASSERT_TRUE(composite.GetFeaturePairs({points[4].get(), &blank, points[2].get()}, from, to));
    EXPECT_EQ(Names(from), (std::vector<std::string>{"O", "O", m10}));
    EXPECT_EQ(Names(to), (std::vector<std::string>{"BLANK", m10, m20}));

    // No direction: no pairs.
    composite.SetDirectionMode(0);
    EXPECT_FALSE(composite.GetFeaturePairs(members, from, to));
}

// The nearest pairs keep one member per predecessor and position, the nearest.
TEST(CompositeDistanceBetween, NearestPairs)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    auto origin = At(0.0), near = At(10.0), far = At(10.0004, 0.5), next = At(20.0);
    origin->SetName("O");
    CGDTPattern pattern;
    // The farther member is listed first on purpose: if the first one listed were kept, 10.0004
    // would appear in the pairs instead of 10.
    ASSERT_TRUE(pattern.SetSubFeatures({far.get(), near.get(), next.get()}));
    CGDTCompositeDistanceBetween composite;
    std::vector<IGDTFeature*> from, to;
    EXPECT_FALSE(composite.GetNearestFeaturePairs(from, to)) << "no feature";
    composite.SetOriginFeature(origin.get());
    composite.SetDirectionMode(1);
    composite.SetFeature(&pattern);
    ASSERT_TRUE(composite.GetNearestFeaturePairs(from, to));
    EXPECT_EQ(Names(from), (std::vector<std::string>{"O", std::to_string(10.0)}));
    EXPECT_EQ(Names(to), (std::vector<std::string>{std::to_string(10.0), std::to_string(20.0)}));
}

// The lower tier's limits by its type; its nominal value is the common spacing of the pairs.
TEST(CompositeDistanceBetween, LowerTierLimitsAndNominal)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCompositeDistanceBetween composite;
    composite.SetName("CDB");
    // The -1 is a marker that no real spacing here can produce, which shows whether a call wrote
    // the value.
    double lower = 0.0, upper = 0.0, nominal = -1.0;
    EXPECT_FALSE(composite.GetLowerNominalValue(nominal));
    EXPECT_EQ(Codes(), std::vector<int>{91});
    composite.SetLowerPlusMinus(10.0, -0.1, 0.2);
    ASSERT_TRUE(composite.GetLowerLimits(lower, upper));
    // The deviations are signed and added to the nominal: 10 - 0.1 = 9.9 and 10 + 0.2 = 10.2.
    EXPECT_DOUBLE_EQ(lower, 9.9);
    EXPECT_DOUBLE_EQ(upper, 10.2);
    double n = 0.0, minus = 0.0, plus = 0.0;
    // Only lower tier values have been given so far, and they are held as a nominal with
    // deviations, so the first query succeeds and the one for a pair of limits does not.
    EXPECT_TRUE(composite.GetPlusMinus(n, minus, plus));
    EXPECT_FALSE(composite.GetLimitsPair(lower, upper));
    composite.SetLowerLimits(4.0, 5.0);
    ASSERT_TRUE(composite.GetLowerLimits(lower, upper));
    // Stating limits directly discards the nominal of 10 set before.
    EXPECT_EQ(composite.GetLowerNominal(), 0.0);
    EXPECT_DOUBLE_EQ(upper, 5.0);
    composite.SetLowerDimensionType(0);
    GetErrorList()->clear();
    EXPECT_FALSE(composite.GetLowerLimits(lower, upper));
    EXPECT_EQ(Codes(), std::vector<int>{91}) << "an unknown type has no tolerance values";
    GetErrorList()->clear();
    // A general tolerance without the drawing's record is 0: the limits are the nominal itself.
    composite.SetLowerNominal(12.5);
    composite.SetLowerDimensionType(8);
    ASSERT_TRUE(composite.GetLowerLimits(lower, upper));
    EXPECT_EQ(lower, 12.5);
    EXPECT_EQ(upper, 12.5);
    EXPECT_TRUE(Codes().empty());
    GetErrorList()->clear();

    // Spacing about the geometry: members every 10 along X from an origin at 0.
    auto origin = At(0.0), a = At(10.0), b = At(20.0), c = At(30.0), d = At(40.02);
    CGDTPattern pattern;
    pattern.SetName("PAT");
    ASSERT_TRUE(pattern.SetSubFeatures({a.get(), b.get(), c.get()}));
    composite.SetLowerToleranceOnly(-0.05, 0.05);
    EXPECT_FALSE(composite.GetLowerNominalValue(nominal));
    // The tolerance alone is not enough: the nominal has to come from the geometry, and no feature
    // is set yet.
    EXPECT_EQ(Codes(), std::vector<int>{121});
    composite.SetFeature(&pattern);
    composite.SetOriginFeature(origin.get());
    composite.SetDirectionMode(1);
    composite.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    ASSERT_TRUE(composite.GetLowerNominalValue(nominal)) << testing::PrintToString(Codes());
    EXPECT_NEAR(nominal, 10.0, 1e-12);
    ASSERT_TRUE(composite.GetLowerLimits(lower, upper));
    // The limits are formed about the derived spacing, not a stated nominal: 10 - 0.05 = 9.95.
    EXPECT_NEAR(lower, 9.95, 1e-12);
    ASSERT_TRUE(pattern.SetSubFeatures({a.get(), b.get(), c.get(), d.get()}));
    GetErrorList()->clear();
    // The spacings are now 10, 10, 10 and 10.02, so there is no single value to return. A
    // difference of 0.02 is already too much.
    EXPECT_FALSE(composite.GetLowerNominalValue(nominal));
    ASSERT_EQ(Codes(), std::vector<int>{131});
    // Reading the codes leaves the error list in place, so the entry's text can still be
    // inspected. It names the pattern, not the composite.
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("PAT"), std::string::npos);

    // Members of two kinds, none a pattern, are paired as well: a circle at 30 after the points.
    CGDTCircle ring;
    ring.SetName("RING");
    ring.SetNominalCircle(CCircle(CPoint(30, 0, 0), CVector(0, 0, 1), 2.0));
    ASSERT_TRUE(pattern.SetSubFeatures({a.get(), b.get(), &ring}));
    GetErrorList()->clear();
    // Set back to the marker so that the 10 checked below must have been written by this call and
    // not left from an earlier one.
    nominal = -1.0;
    ASSERT_TRUE(composite.GetLowerNominalValue(nominal)) << testing::PrintToString(Codes());
    EXPECT_NEAR(nominal, 10.0, 1e-12);

    // Without a direction no pairs can be built: the value is left as it was, with no error, and
    // the lower limits of type 3 form about it.
    ASSERT_TRUE(pattern.SetSubFeatures({a.get(), b.get(), c.get(), d.get()}));
    composite.SetDirectionMode(0);
    nominal = -1.0;
    GetErrorList()->clear();
    EXPECT_TRUE(composite.GetLowerNominalValue(nominal));
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(nominal, -1.0);
    ASSERT_TRUE(composite.GetLowerLimits(lower, upper)) << "about the stated lower nominal, 0";
    // The tolerance-only setting replaced the 12.5 stated earlier with 0. Otherwise the limits
    // would lie around 12.5.
    EXPECT_DOUBLE_EQ(lower, -0.05);
    EXPECT_DOUBLE_EQ(upper, 0.05);
}

// The upper tier measures from the origin to the reference member; its tolerance is a plain
// distance between attached to that member.
TEST(CompositeDistanceBetween, UpperTier)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    auto origin = At(0.0), a = At(12.5), b = At(25.0);
    CGDTPattern pattern;
    ASSERT_TRUE(pattern.SetSubFeatures({a.get(), b.get()}));
    CGDTCompositeDistanceBetween composite;
    composite.SetName("CDB");
    composite.SetFeature(&pattern);
    composite.SetOriginFeature(origin.get());
    composite.SetDirectionMode(1);
    composite.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    // No nominal is stated, so the distance to the reference member supplies it.
    composite.SetToleranceOnly(-0.1, 0.1);
    double lower = 0.0, upper = 0.0;
    EXPECT_FALSE(composite.ComputeLimits(&lower, &upper));
    // The pattern and the origin are set; here 121 stands for the absent reference member.
    EXPECT_EQ(Codes(), std::vector<int>{121});
    composite.SetReferenceMember(b.get());
    ASSERT_TRUE(composite.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
    // The reference member lies 25 from the origin, giving 25 - 0.1 and 25 + 0.1. The other
    // member, at 12.5, has no influence on this tier.
    EXPECT_NEAR(lower, 24.9, 1e-12);
    EXPECT_NEAR(upper, 25.1, 1e-12);

    CGDTDistanceBetween upperTier;
    composite.CopyUpperTierTo(upperTier);
    EXPECT_EQ(upperTier.GetFeature(), b.get());
    EXPECT_EQ(upperTier.GetOriginFeature(), origin.get());
    EXPECT_EQ(upperTier.GetDimensionType(), 3);
    composite.SetLowerPointOption1(1);
    composite.SetLowerPointOption2(2);
    CGDTDistanceBetween lowerTier;
    composite.CopyLowerTierTo(lowerTier);
    // The lower tier carries settings only. The new target had no features and gains none, while
    // the two lower point options arrive as its origin side and feature side.
    EXPECT_EQ(lowerTier.GetFeature(), nullptr);
    EXPECT_EQ(lowerTier.GetOriginFeature(), nullptr);
    EXPECT_EQ(lowerTier.GetOriginSide(), 1);
    EXPECT_EQ(lowerTier.GetFeatureSide(), 2);

    // A copy links the same reference member; a member that is destroyed is forgotten.
    CGDTCompositeDistanceBetween copy(composite);
    EXPECT_EQ(copy.GetReferenceMember(), b.get());
    EXPECT_EQ(copy.GetLowerPointOption2(), 2);
    std::vector<IGDTObject*> references;
    copy.CollectReferences(references);
    // The order is fixed by the comparison: feature, origin, reference member.
    EXPECT_EQ(references, (std::vector<IGDTObject*>{&pattern, origin.get(), b.get()}));
    auto spare = At(30.0);
    copy.SetReferenceMember(spare.get());
    // The copy holds its own link, so changing it leaves the source composite alone.
    EXPECT_EQ(composite.GetReferenceMember(), b.get());
    spare.reset();
    EXPECT_EQ(copy.GetReferenceMember(), nullptr);
}

// Validation names what is missing: the feature (121), then the origin (122); a feature that is
// no pattern cannot take it (131).
TEST(CompositeDistanceBetween, Validation)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCompositeDistanceBetween composite;
    composite.SetName("CDB");
    EXPECT_FALSE(composite.Validate());
    // Both gaps are reported in one run; the first does not stop the check for the second.
    EXPECT_EQ(Codes(), (std::vector<int>{121, 122}));
    auto origin = At(0.0), single = At(5.0);
    composite.SetOriginFeature(origin.get());
    composite.SetFeature(single.get());
    EXPECT_FALSE(composite.Validate());
    // Nothing clears the list by hand after the first validation, yet 131 stands alone, so codes
    // from an earlier run do not pile up.
    EXPECT_EQ(Codes(), std::vector<int>{131});
    EXPECT_FALSE(composite.Evaluate());
    // An excluded feature still makes validation fail, but silently. A caller cannot take an empty
    // error list as success and has to look at the returned flag.
    single->SetExcluded(true);
    EXPECT_FALSE(composite.Validate());
    EXPECT_TRUE(Codes().empty());
    void* out = nullptr;
    for (int id : {0, 500, 502, 2031})
        EXPECT_TRUE(composite.QueryInterface(id, &out)) << id;
    EXPECT_FALSE(composite.QueryInterface(2023, &out));
}

namespace
{
// Unlike At, this also sets the actual point, which the evaluation needs for measured values.
// Nominal and actual x are separate so that a test can order members by one and measure by the
// other.
std::unique_ptr<CGDTPoint> PointAt(const char* name, double nominalX, double actualX)
{
    auto point = std::make_unique<CGDTPoint>();
    point->SetName(name);
    point->SetNominalPoint(CPoint(nominalX, 0, 0));
    point->SetNominalVector(CUnitVector(0, 0, 1));
    point->SetActualPoint(CPoint(actualX, 0, 0));
    point->SetActualVector(CUnitVector(0, 0, 1));
    return point;
}

// Tells whether the object is entered among the feature's links, which shows that a reference is
// registered on the feature's side too.
bool Links(IGDTObject& feature, IGDTObject* object)
{
    const auto links = feature.GetLinks();
    return std::find(links.begin(), links.end(), object) != links.end();
}

// Supplies a composite whose origin at -5 and reference member at 0 lie 5 apart along X. Members
// are destroyed in reverse order, so the composite goes before its points, and the context goes
// last.
class CompositeDistance : public ::testing::Test
{
protected:
    CompositeDistance()
    {
        composite.SetName("CDB");
        composite.SetOriginFeature(origin.get());
        composite.SetReferenceMember(member.get());
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPoint> origin = PointAt("O", -5, -5), member = PointAt("S", 0, 0);
    CGDTCompositeDistanceBetween composite;
};
} // namespace

TEST_F(CompositeDistance, TheUpperTierTargetMeasuresFromTheOriginToTheReferenceMember)
{
    composite.SetPlusMinus(5, -0.01, 0.01);
    composite.SetDirectionMode(1);
    CGDTDistanceBetween target;
    // Set before the copy to show that it touches the tier's own settings and leaves the target's
    // others standing.
    target.SetPatternCircle(1);
    composite.CopyUpperTierTo(target);
    EXPECT_EQ(target.GetOriginFeature(), origin.get());
    EXPECT_EQ(target.GetFeature(), member.get());
    EXPECT_TRUE(Links(*origin, &target));
    EXPECT_TRUE(Links(*member, &target));
    double nominal = 0, minus = 0, plus = 0;
    ASSERT_TRUE(target.GetPlusMinus(&nominal, &minus, &plus));
    EXPECT_EQ(nominal, 5);
    EXPECT_EQ(target.GetDirectionMode(), 1);
    EXPECT_EQ(target.GetPatternCircle(), 1) << "not a tier setting";

    // Without a reference member the target loses the feature it had.
    composite.SetReferenceMember(nullptr);
    composite.CopyUpperTierTo(target);
    EXPECT_EQ(target.GetFeature(), nullptr);
    // The pointer is cleared together with the link on the old feature. If the link remained, the
    // feature would still list a target that no longer refers to it.
    EXPECT_FALSE(Links(*member, &target));
}

TEST_F(CompositeDistance, TheLowerTierTargetKeepsItsFeatures)
{
    composite.SetLowerPlusMinus(5, -0.05, 0.05);
    CGDTDistanceBetween target;
    // The roles are deliberately swapped against the composite's, so any feature copied over would
    // show up as a change.
    target.SetOriginFeature(member.get());
    target.SetFeature(origin.get());
    composite.CopyLowerTierTo(target);
    EXPECT_EQ(target.GetOriginFeature(), member.get());
    EXPECT_EQ(target.GetFeature(), origin.get());
    double nominal = 0, minus = 0, plus = 0;
    ASSERT_TRUE(target.GetPlusMinus(&nominal, &minus, &plus));
    EXPECT_EQ(nominal, 5);
    EXPECT_EQ(minus, -0.05);
    EXPECT_EQ(plus, 0.05);
    EXPECT_EQ(composite.GetDimensionType(), 0) << "the composite's own dimension is unchanged";
    // The fixture sets no direction, so there is none for the target to receive.
    EXPECT_FALSE(target.GetDirection().IsValid());
}

TEST_F(CompositeDistance, ReleaseForgetsEveryRoleOfTheDying)
{
    // A feature that is both the origin and the reference member, destroyed.
    composite.SetOriginFeature(member.get());
    member.reset();
    EXPECT_EQ(composite.GetOriginFeature(), nullptr);
    EXPECT_EQ(composite.GetReferenceMember(), nullptr);

    auto stranger = PointAt("X", 1, 1);
    composite.SetOriginFeature(origin.get());
    // Releasing an object that the composite does not refer to must leave its links alone.
    composite.ReleaseObject(stranger.get());
    EXPECT_EQ(composite.GetOriginFeature(), origin.get());
}

TEST_F(CompositeDistance, APatternIsJudgedOnBothTiersAlongOneDirection)
{
    // Members nominally 10 apart along X, measured 10.02, 9.99 and 10.01 apart; the origin 5
    // before the first member, which is the reference member.
    auto p0 = PointAt("P0", 0, 0), p1 = PointAt("P1", 20, 20.01), p2 = PointAt("P2", 10, 10.02),
         p3 = PointAt("P3", 30, 30.02);
    CGDTPattern pattern;
    pattern.SetName("Pattern");
    ASSERT_TRUE(pattern.SetSubFeatures({p0.get(), p1.get(), p2.get(), p3.get()}));
    composite.SetReferenceMember(p0.get());
    composite.SetDirectionMode(1);
    composite.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    composite.SetPlusMinus(5, -0.01, 0.01);
    // The lower tier accepts 9.985 to 10.015. The pair at 10.02 is outside by 0.005, while 9.99
    // and 10.01 are inside.
    composite.SetLowerPlusMinus(10, -0.015, 0.015);
    composite.SetFeature(&pattern);

    // True means that the evaluation could be carried out, not that the pattern is within
    // tolerance, since one pair fails.
    ASSERT_TRUE(composite.Evaluate());
    const auto results = composite.GetResults();
    ASSERT_EQ(results.size(), 4u) << "the upper tier and three neighbouring pairs";
    // The upper tier comes first: from the origin at -5 to the reference member at 0, giving 5.
    // The pairs follow in order along the direction.
    EXPECT_EQ(results[0].GetFeature(), p0.get());
    EXPECT_NEAR(results[0].GetValue(), 5.0, 1e-12);
    const double pairs[] = {10.02, 9.99, 10.01};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(results[i + 1].GetValue(), pairs[i], 1e-12) << i;
    // The overall value is that of the pair outside its limits, even though the upper tier is
    // exactly on its nominal.
    EXPECT_NEAR(composite.GetMeasuredValue(), 10.02, 1e-12);
    EXPECT_EQ(composite.GetStatus(), 2);

    // Only the distance kind changes from the setup that was just evaluated, so the refusal with
    // 132 comes from that setting alone. The error's first argument carries the composite's name.
    composite.SetDistanceKind(IGDTDistanceBetween::InSpace);
    EXPECT_FALSE(composite.Validate());
    ASSERT_EQ(Codes(), std::vector<int>{132});
    EXPECT_EQ(GetErrorList()->front().GetArgument1(), CMyString("CDB"));
}
} // namespace
} // namespace CompositeDistanceBetweenCases
