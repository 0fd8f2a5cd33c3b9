// A datum established by datum targets: the targets merged by name, the measured points shared out
// to the nearest target, the engine pattern of one point per target, and the datum alignment that
// fits such a datum through its targets.
#include "MeasuredPlate.h"
#include "document/database/items/BranchGDTDatums.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/DDAConfirmAuto.h"
#include "gdt/GDTDatumAlignmentCheck.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTResult.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/PatternFeature.h"
#include "objects/Target.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr double kMmPerInch = 25.4;

struct TargetEntry {
    const char* name;
    Vector nominal;
};

class DatumTargetPattern : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.m_nUnits = 2; // millimetres
        collection = doc.GetDatabase().GetActiveCollection();
    }
    void TearDown() override
    {
        GDTFeatureBase::ClearFeaturePool();
        SetCurrentDoc(nullptr);
    }

    // A datum on the top plane with the targets, measured by a group of the points.
    DatumBase* AddDatum(const std::vector<TargetEntry>& targets, const std::vector<Vector>& measured)
    {
        auto* datum = new DatumBase;
        datum->SetName("A");
        auto* feature = new GDTFeaturePlane;
        feature->SetPlane(Vector(0, 0, 0), Vector(0, 0, 1));
        datum->SetFeature(feature);
        for (const TargetEntry& entry : targets) {
            auto* target = new DatumTarget;
            target->SetName(entry.name);
            target->SetNominal(entry.nominal);
            datum->GetTargets().Add(target);
        }
        auto* group = new Container;
        group->SetName("TargetsA");
        collection->GetBlobs().Add(group);
        for (size_t i = 0; i < measured.size(); ++i)
            group->AddTarget(measured[i], ("T" + std::to_string(i)).c_str(), 0.0);
        datum->GetMeasuredPoints().AddGroup(group->GetRef());
        collection->GetDatums().Add(datum);
        return datum;
    }

    // The merged targets as "name(points) ..." and the pattern members' names in order.
    static CString Merged(const DatumBase& datum)
    {
        CString text;
        for (unsigned long t = 0; t < datum.GetMergedTargets().GetSize(); ++t) {
            CString one;
            one.Format("%s(%lu) ", datum.GetMergedTargets()[t].GetName().GetString(),
                       datum.GetTargetPointLists()[t].m_points.GetSize());
            text += one;
        }
        return text;
    }
    static CString Members(GDTAnalysis::IGDTFeature* built)
    {
        GDTAnalysis::IGDTPattern* pattern = GDTAnalysis::AsPattern(built);
        if (!pattern)
            return "no pattern";
        std::vector<GDTAnalysis::IGDTFeature*> leaves;
        pattern->GetLeafFeatures(leaves);
        CString text = CString(pattern->GetName().GetBuffer()) + ":";
        for (GDTAnalysis::IGDTFeature* leaf : leaves)
            text += CString(" ") + leaf->GetName().GetBuffer();
        return text;
    }

    CTDoc doc;
    Collection* collection = nullptr;
    PointMotionTracker tracker;
};
} // namespace

TEST_F(DatumTargetPattern, TargetsAreMergedByNameSortedAndTakeTheirNearestPoints)
{
    // A1 has two entries 0.00005 inch apart about the origin; the names come in the order A3, A1, A2.
    const double half = 0.00005 * kMmPerInch / 2;
    DatumBase* datum = AddDatum({{"A3", Vector(40, 50, 0)},
                                 {"A1", Vector(-half, 0, 0)},
                                 {"A2", Vector(80, 0, 0)},
                                 {"A1", Vector(half, 0, 0)}},
                                {Vector(1, 0, 0), Vector(0, 1, 0), Vector(79, 0, 0), Vector(40, 49, 0),
                                 // halfway between A1 and A2: the earlier target takes it
                                 Vector(40, 0, 0)});
    CStringArray messages;
    GDTAnalysis::IGDTFeature* built = datum->BuildDatumTargetPattern(Transform(), tracker, messages, 0);

    EXPECT_EQ(messages.GetSize(), 0);
    EXPECT_EQ(Merged(*datum), CString("A1(3) A2(1) A3(1) "));
    EXPECT_NEAR(datum->GetMergedTargets()[0].GetNominal().Length(), 0.0, 1e-15);
    EXPECT_EQ(Members(built), CString("Pattern: A1 A2 A3"));
}

// The pattern belongs to the feature pool, not to the datum: it outlives the datum until the pool
// lets go of it, and the datum then no longer knows its points.
TEST_F(DatumTargetPattern, ThePoolOwnsTheLastPattern)
{
    DatumBase* datum =
        AddDatum({{"A1", Vector(0, 0, 0)}, {"A2", Vector(50, 0, 0)}}, {Vector(1, 0, 0), Vector(49, 0, 0)});
    CStringArray messages;
    GDTAnalysis::IGDTFeature* built = datum->BuildDatumTargetPattern(Transform(), tracker, messages, 0);
    ASSERT_NE(built, nullptr);
    std::vector<GDTAnalysis::IGDTFeature*> members;
    GDTAnalysis::AsPattern(built)->GetLeafFeatures(members);
    ASSERT_EQ(members.size(), 2u);
    GDTAnalysis::IGDTFeature* member = members[0];
    EXPECT_TRUE(datum->IsTargetFeature(member));
    CString identifier;
    EXPECT_TRUE(GDTFeatureBase::FindPoolIdentifier(built, identifier));

    // A second build leaves the first pattern in the pool and points the datum at the new one.
    GDTAnalysis::IGDTFeature* again = datum->BuildDatumTargetPattern(Transform(), tracker, messages, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(GDTFeatureBase::FindPoolIdentifier(built, identifier));
    EXPECT_EQ(Members(built), CString("Pattern: A1 A2"));

    GDTFeatureBase::ClearFeaturePool();
    EXPECT_FALSE(datum->IsTargetFeature(member)) << "the pool let go of the pattern";
}

// A build that gives no pattern leaves the datum with none, though the pool still holds the one
// built before.
TEST_F(DatumTargetPattern, AFailedBuildForgetsTheEarlierPattern)
{
    DatumBase* datum =
        AddDatum({{"A1", Vector(0, 0, 0)}, {"A2", Vector(50, 0, 0)}}, {Vector(1, 0, 0), Vector(49, 0, 0)});
    CStringArray messages;
    GDTAnalysis::IGDTFeature* built = datum->BuildDatumTargetPattern(Transform(), tracker, messages, 0);
    ASSERT_NE(built, nullptr);
    std::vector<GDTAnalysis::IGDTFeature*> members;
    GDTAnalysis::AsPattern(built)->GetLeafFeatures(members);
    ASSERT_EQ(members.size(), 2u);
    ASSERT_TRUE(datum->IsTargetFeature(members[0]));

    Transform away;
    away.SetTranslationRotation(Vector(49, 0, 0), Vector(0, 0, 0));
    EXPECT_EQ(datum->BuildDatumTargetPattern(away, tracker, messages, 0), nullptr);
    CString identifier;
    ASSERT_TRUE(GDTFeatureBase::FindPoolIdentifier(built, identifier));
    EXPECT_FALSE(datum->IsTargetFeature(members[0]));
    EXPECT_FALSE(datum->IsTargetFeature(members[1]));
}

TEST_F(DatumTargetPattern, PointsAreSharedOutWhereTheTransformTakesThem)
{
    // Measured in a frame moved 100 along X: without the transform every point is nearest to A2.
    Transform back;
    back.SetTranslationRotation(Vector(-100, 0, 0), Vector(0, 0, 0));
    DatumBase* datum = AddDatum({{"A1", Vector(0, 0, 0)}, {"A2", Vector(50, 0, 0)}},
                                {Vector(100, 0, 0), Vector(101, 0, 0), Vector(150, 0, 0)});
    CStringArray messages;
    EXPECT_NE(datum->BuildDatumTargetPattern(back, tracker, messages, 0), nullptr);
    EXPECT_EQ(Merged(*datum), CString("A1(2) A2(1) "));

    EXPECT_EQ(datum->BuildDatumTargetPattern(Transform(), tracker, messages, 0), nullptr);
    ASSERT_EQ(messages.GetSize(), 1);
    EXPECT_EQ(messages[0], CString("No measurements were associated with Datum Target, A1"));
}

TEST_F(DatumTargetPattern, UnusableTargetsGiveNoPatternAndSayWhy)
{
    const double apart = 0.001 * kMmPerInch;
    const struct {
        std::vector<TargetEntry> targets;
        std::vector<Vector> measured;
        std::vector<const char*> messages;
    } cases[] = {
        // Every name whose entries disagree is told, with the distance in inches.
        {{{"A1", Vector(0, 0, 0)}, {"A1", Vector(apart, 0, 0)}, {"A2", Vector(50, 0, 0)}, {"A2", Vector(50, 0, 0)},
          {"A3", Vector(0, 50, 0)}, {"A3", Vector(0, 50, 2 * apart)}},
         {Vector(0, 0, 0), Vector(50, 0, 0), Vector(0, 50, 0)},
         {"Inconsistent Nominal Points for Datum Target A1, Point Distance = 1.00000000e-03",
          "Inconsistent Nominal Points for Datum Target A3, Point Distance = 2.00000000e-03"}},
        // Only the first target left without points is told.
        {{{"A1", Vector(0, 0, 0)}, {"A2", Vector(50, 0, 0)}, {"A3", Vector(0, 50, 0)}},
         {Vector(1, 0, 0), Vector(0, 1, 0)},
         {"No measurements were associated with Datum Target, A2"}},
        {{{"A1", Vector(0, 0, 0)}}, {}, {"No measurements were associated with Datum Target, A1"}},
        // A datum without targets has no pattern.
        {{}, {Vector(0, 0, 0)}, {}},
    };
    for (const auto& c : cases) {
        DatumBase* datum = AddDatum(c.targets, c.measured);
        CStringArray messages;
        EXPECT_EQ(datum->BuildDatumTargetPattern(Transform(), tracker, messages, 0), nullptr);
        ASSERT_EQ(messages.GetSize(), INT_PTR(c.messages.size()));
        for (size_t m = 0; m < c.messages.size(); ++m)
            EXPECT_EQ(messages[INT_PTR(m)], CString(c.messages[m]));
    }
}

TEST_F(DatumTargetPattern, AFeatureLinkedToTheDatumIsBuiltFromTheTargets)
{
    DatumBase* datum =
        AddDatum({{"A1", Vector(0, 0, 0)}, {"A2", Vector(50, 0, 0)}}, {Vector(0, 0, 0.1), Vector(50, 0, -0.1)});
    std::unique_ptr<GDTFeatureBase> copy(datum->GetFeature()->Clone());
    copy->SetDatumOwner(datum);
    CStringArray messages;
    BKWObArray<PointBucketPoint> ignored;
    EXPECT_EQ(Members(copy->BuildEngineFeature(ignored, Transform(), tracker, messages, 1, false)),
              CString("Pattern: A1 A2"));
    EXPECT_EQ(messages.GetSize(), 0);
}

// A check of the feature built from a datum's targets gets the engine's result of each target, whose
// point feature no check feature names; dropped as unmatched, every target's result would be lost.
TEST_F(DatumTargetPattern, TheTargetsResultsGoToTheFeatureBuiltFromThem)
{
    DatumBase* datum =
        AddDatum({{"A1", Vector(0, 0, 0)}, {"A2", Vector(50, 0, 0)}}, {Vector(0, 0, 0.1), Vector(50, 0, -0.1)});
    GDTCheckFlatness check;
    GDTFeatureBase* feature = datum->GetFeature()->Clone();
    feature->SetDatumOwner(datum);
    check.GetFeatures().Add(feature);
    CStringArray messages;
    BKWObArray<PointBucketPoint> ignored;
    GDTAnalysis::IGDTPattern* pattern =
        GDTAnalysis::AsPattern(feature->BuildEngineFeature(ignored, Transform(), tracker, messages, 1, false));
    ASSERT_NE(pattern, nullptr);
    std::vector<GDTAnalysis::IGDTFeature*> leaves;
    pattern->GetLeafFeatures(leaves);
    ASSERT_EQ(leaves.size(), 2u);
    for (size_t i = 0; i < leaves.size(); ++i) {
        auto* result = new GDTResult;
        result->m_value = 0.1 * double(i + 1);
        check.FileFeatureResult(result, leaves[i]);
    }
    ASSERT_EQ(feature->GetResults().GetSize(), 2u);
    EXPECT_EQ(feature->GetResults()[0].m_value, 0.1);
    EXPECT_EQ(feature->GetResults()[1].m_value, 0.2);
}

TEST_F(DatumTargetPattern, AlignFitsADatumThroughItsTargets)
{
    Transform moved;
    moved.SetTranslationRotation(Vector(3.0, -2.0, 1.5), Vector(1.0, -0.5, 2.0));
    MeasuredPlate plate(doc, moved);
    // A on the top face, contacted at three targets; B and C on their faces.
    const std::vector<TargetEntry> targets = {{"A1", Vector(10, 10, 0)}, {"A2", Vector(70, 10, 0)},
                                              {"A3", Vector(40, 55, 0)}};
    std::vector<Vector> measured;
    for (const TargetEntry& target : targets)
        for (const Vector& near : {Vector(0.2, 0, 0), Vector(0, -0.2, 0)})
            measured.push_back(moved * (target.nominal + near));
    DatumBase* a = AddDatum(targets, measured);
    plate.AddDatum("B");
    plate.AddDatum("C");

    platform::testing::ScriptedUi ui;
    ui.AnswerModal<DDAConfirmAuto>([](DDAConfirmAuto& dialog) { platform::UserActions::Click(dialog, IDOK); });
    BranchGDTDatums(plate.collection).Align();

    auto* check = dynamic_cast<GDTDatumAlignmentCheck*>(doc.GetDatumAlignmentCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetName(), CString("Datum Alignment Check (Surf)"));
    ASSERT_EQ(check->GetFeatures().GetSize(), 3u);
    // Only the copy of the datum with targets is linked to its datum.
    int linked = 0;
    for (unsigned long f = 0; f < 3; ++f) {
        const DatumBase* owner = check->GetFeatures()[f].GetDatumOwner();
        EXPECT_TRUE(owner == nullptr || owner == a) << f;
        linked += owner == a ? 1 : 0;
    }
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(Merged(*a), CString("A1(2) A2(2) A3(2) "));

    // The fit undoes the motion the measurements were taken in.
    const Transform back = check->GetPointTransform() * moved;
    EXPECT_NEAR(back.GetTranslation().Length(), 0.0, 1e-4);
    Vector rotation;
    back.GetRotation(rotation);
    EXPECT_NEAR(rotation.Length(), 0.0, 1e-4);
}
