// The quick alignment to CAD against three sphere surfaces whose points are known exactly: the
// motion by number of pairs, the offset side taken from the pick's view, and the ending of the
// selection mode after the surface fit.
#include "fitting/QuickAlign.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/TrimmedSurf.h"
#include "SampleModels.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Sphere k has radius 20 about centre k; each pick is paired with a measured point of the group.
const Vector kCentres[3] = {{0, 0, 0}, {60, 0, 0}, {0, 60, 0}};

struct SurfacePick {
    int sphere;
    Vector position;
};

// Two picks on each sphere, so that six of them hold every freedom.
const std::vector<SurfacePick> kPicks = {{0, {0, 0, 20}},  {0, {0, -20, 0}}, {1, {80, 0, 0}},
                                         {1, {60, 0, 20}}, {2, {0, 80, 0}},  {2, {-20, 60, 0}}};

Transform Placement(const Vector& angles, const Vector& translation)
{
    Transform placement;
    placement.SetTranslationRotation(translation, angles);
    return placement;
}

class QuickAlignEngine : public testing::Test
{
protected:
    QuickAlignEngine()
    {
        document.GetDatabase().CreateDefaultCollection();
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        for (const Vector& centre : kCentres) {
            auto* ball = new Ball;
            ball->m_radius = 20.0;
            Transform placement;
            placement.SetTranslation(centre);
            ball->SetTransform(placement);
            blobs.Add(ball);
            EXPECT_TRUE(document.MakeSurfaceFromObject(*ball));
        }
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(i)))
                surfaces.push_back(surface);
        group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Measured", true)));
    }

    // A measured point where the motion's inverse puts the pick's surface point, with a target offset.
    void AddPair(int pick, const Transform& motion, double offset = 0.0)
    {
        const SurfacePick& each = kPicks[size_t(pick)];
        faces.push_back({surfaces[size_t(each.sphere)], 0});
        positions.Add(each.position);
        Vector outward = each.position - kCentres[each.sphere];
        outward.Normalize();
        views.Add(outward);
        CString name;
        name.Format("M%d", pick + 1);
        targets.Add(new TargetRef(group->GetRef(),
                                  group->AddTarget(motion.GetInverse() * (each.position + outward * offset), name,
                                                   offset)));
    }

    bool Compute(QuickAlign& engine, Transform& motion)
    {
        engine.SetInput(faces, targets, positions, views);
        return engine.Compute(motion);
    }

    Vector TargetPosition(int i) { return *document.GetDatabase().GetTarget(*targets.GetAt(static_cast<unsigned long>(i)))->GetPosition(); }

    platform::testing::ScriptedUi ui;
    CTDoc document;
    std::vector<TrimmedSurf*> surfaces;
    Container* group = nullptr;
    std::vector<CadFace> faces;
    BKWObArray<TargetRef> targets;
    VectorArray positions;
    VectorArray views;
};

TEST_F(QuickAlignEngine, NoPairIsTheIdentityWithoutResiduals)
{
    QuickAlign engine(document);
    Transform motion = Placement({1, 2, 3}, {4, 5, 6});
    ASSERT_TRUE(Compute(engine, motion));
    EXPECT_EQ(engine.GetPairCount(), 0);
    EXPECT_EQ(engine.m_residuals.GetSize(), 0);
    EXPECT_NEAR(motion.GetTranslation().Length(), 0.0, 1e-12);
}

TEST_F(QuickAlignEngine, OnePairIsTheTranslationOntoItsOffsetSurfacePoint)
{
    AddPair(2, Placement({0, 0, 0}, {3, -2, 7}), 0.5);
    QuickAlign engine(document);
    Transform motion;
    ASSERT_TRUE(Compute(engine, motion));
    ASSERT_EQ(engine.m_residuals.GetSize(), 1);
    EXPECT_EQ(engine.m_residuals[0], 0.0);
    // Seen from outside: the target's centre lies half a unit outside the sphere.
    EXPECT_NEAR((motion * TargetPosition(0)).Distance(Vector(80.5, 0, 0)), 0.0, 1e-6);
    Vector rotation;
    motion.GetRotation(rotation);
    EXPECT_NEAR(rotation.Length(), 0.0, 1e-12);
}

TEST_F(QuickAlignEngine, TheOffsetLiesOnTheSideThePickWasSeenFrom)
{
    AddPair(2, Transform(), 0.5);
    QuickAlign outside(document);
    Transform motion;
    ASSERT_TRUE(Compute(outside, motion));
    views[0] = Vector(-1, 0, 0); // the same pick seen from inside the sphere
    QuickAlign inside(document);
    ASSERT_TRUE(Compute(inside, motion));
    EXPECT_NEAR(outside.GetSurfacePoints()[0].Distance(Vector(80.5, 0, 0)), 0.0, 1e-6);
    EXPECT_NEAR(inside.GetSurfacePoints()[0].Distance(Vector(79.5, 0, 0)), 0.0, 1e-6);
    ASSERT_EQ(outside.GetFlipFlags().size(), 1u);
    EXPECT_NE(outside.GetFlipFlags()[0], inside.GetFlipFlags()[0]);
}

TEST_F(QuickAlignEngine, TwoToFivePairsFitPointsToPointsAndLeaveTheSelectionModeRunning)
{
    const Transform hidden = Placement({2, -3, 1.5}, {4, -1, 2});
    document.m_pSelection->mode = SelectionMode::GuideStartSixPointAlign;
    for (int pairs = 1; pairs <= 5; ++pairs) {
        AddPair(pairs - 1, hidden);
        if (pairs < 2)
            continue;
        QuickAlign engine(document);
        Transform motion;
        ASSERT_TRUE(Compute(engine, motion)) << pairs;
        ASSERT_EQ(engine.m_residuals.GetSize(), pairs) << "the mid-point pair of two is not reported";
        for (int i = 0; i < pairs; ++i)
            EXPECT_NEAR((motion * TargetPosition(i)).Distance(kPicks[size_t(i)].position), engine.m_residuals[i],
                        1e-6)
                << pairs << " pairs, residual " << i;
        if (pairs >= 3) { // three exact pairs fix the motion
            for (int i = 0; i < pairs; ++i)
                EXPECT_LT(engine.m_residuals[i], 1e-6) << pairs;
        }
    }
    EXPECT_EQ(document.m_pSelection->mode, SelectionMode::GuideStartSixPointAlign);
}

TEST_F(QuickAlignEngine, SixPairsAreRefinedOntoTheSurfacesAndEndTheSelectionMode)
{
    const Transform hidden = Placement({2, -3, 1.5}, {4, -1, 2});
    for (int i = 0; i < 6; ++i)
        AddPair(i, hidden, 0.25);
    // A pick a little off its true point: the surface fit still finds the motion.
    positions[3] = Vector(60, 3, 19.7);
    document.m_pSelection->mode = SelectionMode::GuideStartSixPointAlign;
    QuickAlign engine(document);
    Transform motion;
    ASSERT_TRUE(Compute(engine, motion));
    ASSERT_EQ(engine.m_residuals.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(engine.m_residuals[i], 0.0, 1e-3) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR((motion * TargetPosition(i)).Distance(hidden * TargetPosition(i)), 0.0, 5e-3) << i;
    EXPECT_EQ(document.m_pSelection->mode, SelectionMode::None);
}

TEST_F(QuickAlignEngine, AFaceTurnedIntoItsSolidIsCopiedFacingOutOfIt)
{
    // A solid cylinder of radius 10 and height 30 whose side is turned to face its axis.
    std::unique_ptr<IwBrep> model = sample::Cylinder();
    int side = -1;
    for (int f = 0; f < model->GetFaceCount(); ++f)
        if (model->CalculateFaceBoundingBox(f).max.z - model->CalculateFaceBoundingBox(f).min.z > 29.0)
            side = f;
    ASSERT_GE(side, 0);
    model->SwapUV(side);
    auto* cylinder = new TrimmedSurf;
    cylinder->SetBrep(model.release());
    document.GetDatabase().GetActiveCollection()->GetBlobs().Add(cylinder);

    // Picked from outside, with a target offset of 0.5: the copy faces out of the material again, so
    // the pick needs no flip and the offset lies outside.
    faces.push_back({cylinder, side});
    positions.Add(Vector(10, 0, 15));
    views.Add(Vector(1, 0, 0));
    targets.Add(new TargetRef(group->GetRef(), group->AddTarget(Vector(10.5, 0, 15), "M1", 0.5)));
    QuickAlign engine(document);
    Transform motion;
    ASSERT_TRUE(Compute(engine, motion));
    ASSERT_EQ(engine.GetFlipFlags().size(), 1u);
    EXPECT_EQ(engine.GetFlipFlags()[0], 0);
    EXPECT_NEAR(engine.GetSurfacePoints()[0].Distance(Vector(10.5, 0, 15)), 0.0, 1e-6);
}

TEST_F(QuickAlignEngine, FewerViewDirectionsThanPairsFailTheComputation)
{
    for (int i = 0; i < 6; ++i)
        AddPair(i, Transform());
    views.RemoveAt(5);
    QuickAlign engine(document);
    Transform motion;
    EXPECT_FALSE(Compute(engine, motion));
}

TEST_F(QuickAlignEngine, AFaceThatIsGoneFailsTheComputation)
{
    AddPair(0, Transform());
    faces[0].face = 7;
    QuickAlign engine(document);
    Transform motion;
    EXPECT_FALSE(Compute(engine, motion));
}

} // namespace
