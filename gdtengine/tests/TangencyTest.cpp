#include "ReportedErrors.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/TangencyConstraint.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace GDTAnalysis;

namespace TangencyCases
{

namespace
{
// The program creates no tangency constraint; the tests give the kind a class of their own.
class TestTangency final : public CGDTToleranceKind<IGDTTangency, GDTIds::TangencyConstraintType>
{
};

// The engine has no sphere or open-slot feature; a client's answers its type id and tangency.
template <class Kind, int TypeId> class TangencyOrigin : public Kind
{
public:
    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::Object && id != GDTIds::Feature && id != TypeId &&
            id != GDTIds::SupportFor(GDTIds::TangencyConstraintType))
            return false;
        *out = static_cast<IGDTObject*>(this);
        return true;
    }
    int GetTypeId() override { return TypeId; }
    bool Reset() override { return true; }
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override { return true; }
};

class Ball : public TangencyOrigin<IGDTSphereFeature, GDTIds::SphereType>
{
public:
    CSphere GetNominalSphere() override { return sphere; }
    CSphere sphere;
};

class OpenSlot : public TangencyOrigin<IGDTOpenSlotFeature, GDTIds::OpenSlotType>
{
public:
    COpenSlot GetNominalOpenSlot() override { return slot; }
    COpenSlot slot;
};

// A face on z = 0 and pins of radius 5 and 10 along X.
class Tangency : public ::testing::Test
{
protected:
    void SetUp() override
    {
        face.SetName("FACE");
        face.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
        pin.SetName("PIN");
        journal.SetName("JOURNAL");
        constraint.SetName("TAN1");
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane face;
    CGDTCylinder pin, journal;
    TestTangency constraint;
};

TEST_F(Tangency, APinOnAFaceOrBesideAJournal)
{
    // Design relations hold within 1e-5.
    struct Case {
        IGDTFeature* origin;
        double height;
        bool tangent;
    } cases[] = {
        {&face, 5.000005, true},
        {&face, 5.00002, false},
        {&journal, 15.000005, true},
        {&journal, 15.00002, false},
    };
    journal.SetNominalCylinder(CCylinder(CPoint(), CVector(1, 0, 0), 10.0));
    constraint.SetFeature(&pin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        pin.SetNominalCylinder(CCylinder(CPoint(0, 0, c.height), CVector(1, 0, 0), 5.0));
        constraint.SetOriginFeature(c.origin);
        ASSERT_TRUE(constraint.Validate()) << testing::PrintToString(Codes());
        EXPECT_EQ(constraint.Prepare(0, 1), c.tangent);
        EXPECT_EQ(Codes(), c.tangent ? std::vector<int>{} : std::vector<int>{136});
        GetErrorList()->clear();
        // Without the relation test nothing is asked of the geometry.
        EXPECT_TRUE(constraint.Prepare(0, 0));
    }

    // The plane's own support: the origin must be a cylinder lying on it.
    TestTangency onFace;
    onFace.SetName("TAN2");
    onFace.SetFeature(&face);
    onFace.SetOriginFeature(&journal);
    journal.SetNominalCylinder(CCylinder(CPoint(0, 3, 10.000005), CVector(1, 1, 0), 10.0));
    ASSERT_TRUE(onFace.Validate()) << testing::PrintToString(Codes());
    EXPECT_TRUE(onFace.Prepare(0, 1)) << testing::PrintToString(Codes());
    // The plane's support refuses an excluded journal by the journal's name (the constraint's own
    // check stops before it with error 122).
    void* support = nullptr;
    ASSERT_TRUE(face.QueryInterface(GDTIds::SupportFor(GDTIds::TangencyConstraintType), &support));
    journal.SetExcluded(true);
    EXPECT_FALSE(static_cast<ISupportGDTBase*>(support)->Prepare(&onFace, 0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{136});
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("JOURNAL"), std::string::npos);
    GetErrorList()->clear();
    journal.SetExcluded(false);
    journal.SetNominalCylinder(CCylinder(CPoint(0, 3, 10.00002), CVector(1, 1, 0), 10.0));
    EXPECT_FALSE(onFace.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{136});
    // A journal standing on the face does not lie on it.
    journal.SetNominalCylinder(CCylinder(CPoint(0, 3, 10), CVector(0, 0.01, 1), 10.0));
    EXPECT_FALSE(onFace.Prepare(0, 1));
}

// A sphere on the pin's axis as wide as the pin, or an open slot along the pin as wide as it.
TEST_F(Tangency, ABallOnThePinsAxisOrThePinInASlot)
{
    pin.SetNominalCylinder(CCylinder(CPoint(0, 0, 5), CVector(1, 0, 0), 5.0));
    constraint.SetFeature(&pin);
    Ball ball;
    ball.SetName("BALL");
    OpenSlot slot;
    slot.SetName("SLOT");
    constraint.SetOriginFeature(&ball);
    struct BallCase {
        CPoint centre;
        double radius;
        bool tangent;
    } balls[] = {{CPoint(30, 0, 5.000005), 5.0, true}, {CPoint(30, 0, 5.00002), 5.0, false},
                 {CPoint(-8, 0, 5), 5.000005, true}, {CPoint(-8, 0, 5), 5.00002, false}};
    for (const BallCase& c : balls) {
        ball.sphere = CSphere(c.centre, c.radius);
        ASSERT_TRUE(constraint.Validate()) << testing::PrintToString(Codes());
        EXPECT_EQ(constraint.Prepare(0, 1), c.tangent) << c.radius;
        EXPECT_EQ(Codes(), c.tangent ? std::vector<int>{} : std::vector<int>{136});
    }
    constraint.SetOriginFeature(&slot);
    struct SlotCase {
        CVector normal;
        double offset, width;
        bool tangent;
    } slots[] = {{CVector(0, 1, 0), 0.0, 10.00001, true},  {CVector(0, 1, 0), 0.0, 10.0001, false},
                 {CVector(0, 1, 0), 0.00002, 10.0, false}, {CVector(0.001, 1, 0), 0.0, 10.0, false}};
    for (const SlotCase& c : slots) {
        slot.slot = COpenSlot(CPlane(CPoint(0, c.offset, 5), c.normal), c.width);
        ASSERT_TRUE(constraint.Validate()) << testing::PrintToString(Codes());
        EXPECT_EQ(constraint.Prepare(0, 1), c.tangent) << c.width;
        EXPECT_EQ(Codes(), c.tangent ? std::vector<int>{} : std::vector<int>{136});
    }
}

TEST_F(Tangency, TheOriginMustBeAbleToTouch)
{
    constraint.SetFeature(&pin);
    EXPECT_FALSE(constraint.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{122});

    CGDTCircle circle;
    circle.SetName("CIRCLE");
    constraint.SetOriginFeature(&circle);
    EXPECT_FALSE(constraint.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{136});
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("CIRCLE"), std::string::npos);

    // A plane can take part in tangency with a cylinder only.
    TestTangency onFace;
    onFace.SetName("TAN3");
    onFace.SetFeature(&face);
    CGDTPlane other;
    other.SetName("OTHER");
    onFace.SetOriginFeature(&other);
    EXPECT_FALSE(onFace.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{136});

    constraint.SetOriginFeature(&face);
    face.SetExcluded(true);
    EXPECT_FALSE(constraint.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{122});
    // Preparing the pin against the excluded face refuses the face by its name, as any origin it
    // cannot touch.
    void* support = nullptr;
    ASSERT_TRUE(pin.QueryInterface(GDTIds::SupportFor(GDTIds::TangencyConstraintType), &support));
    GetErrorList()->clear();
    EXPECT_FALSE(static_cast<ISupportGDTBase*>(support)->Prepare(&constraint, 0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{136});
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("FACE"), std::string::npos);
}

TEST_F(Tangency, EvaluationPassesWithoutLookingAtTheFeature)
{
    // A pin measured off the face, and a journal designed and measured far from it.
    pin.SetNominalCylinder(CCylinder(CPoint(0, 0, 5), CVector(1, 0, 0), 5.0));
    pin.SetActualCylinder(CCylinder(CPoint(0, 0, 5.3), CVector(1, 0, 0), 5.0));
    journal.SetNominalCylinder(CCylinder(CPoint(0, 0, 40), CVector(1, 0, 0), 10.0));
    journal.SetActualCylinder(CCylinder(CPoint(0, 0, 41), CVector(0, 1, 0), 9.0));
    constraint.SetOriginFeature(&face);
    for (CGDTCylinder* feature : {&pin, &journal}) {
        SCOPED_TRACE(feature->GetName().GetBuffer());
        constraint.SetFeature(feature);
        EXPECT_TRUE(constraint.Evaluate());
        EXPECT_EQ(constraint.GetStatus(), 1);
        EXPECT_TRUE(Codes().empty()) << testing::PrintToString(Codes());
    }
    // The face's own support passes likewise, though the face has no measured plane.
    TestTangency onFace;
    onFace.SetName("TAN2");
    onFace.SetFeature(&face);
    onFace.SetOriginFeature(&journal);
    EXPECT_TRUE(onFace.Evaluate());
    EXPECT_EQ(onFace.GetStatus(), 1);
    onFace.SetOriginFeature(nullptr);
    onFace.SetFeature(nullptr);

    // The origin keeps the constraint in its links while it is set.
    auto holds = [&](IGDTFeature& feature) {
        const std::vector<IGDTObject*> links = feature.GetLinks();
        return std::find(links.begin(), links.end(), &constraint) != links.end();
    };
    EXPECT_TRUE(holds(face));
    constraint.SetOriginFeature(nullptr);
    EXPECT_FALSE(holds(face));
    {
        TestTangency temporary;
        temporary.SetOriginFeature(&face);
        EXPECT_EQ(face.GetLinks().size(), 1u);
    }
    EXPECT_TRUE(face.GetLinks().empty());
}
} // namespace
} // namespace TangencyCases
