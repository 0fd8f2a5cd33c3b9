// The collection fit against a known rigid motion: a moving collection's motion comes out as the
// inverse of the motion that displaced it, locked components keep their start values, a fixed
// collection contributes no parameter but its relationships still count, and restore puts
// everything back.
#include "RelationshipJob.h"

#include "relationships/GroupToGroupRel.h"
#include "relationships/RelationshipFitUsingCollections.h"
#include "relationships/RelationshipWrapper.h"

#include <string>

namespace
{

// The origin and one point on each axis do not lie in one plane, so they determine all three
// translations and all three rotations of a rigid motion.
const Vector kNominal[4] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};

// Collection A holds the four points at their nominal places and collection B holds them displaced
// by motion. One relationship ties the two groups, so a perfect fit moves B back onto A.
class CollectionFitJob : public RelationshipJob
{
protected:
    void SetUp() override
    {
        // The base class has to create the document first, since First() reads the collection that
        // comes with it.
        RelationshipJob::SetUp();
        First().SetName("A");
        second = new Collection;
        second->SetName("B");
        doc.GetDatabase().AddCollection(second);
        // Must be set before the moved group is built, because Group applies it to the points as
        // they are added.
        motion.SetTranslationRotation(Vector(0.5, -0.2, 0.3), Vector(1.0, -2.0, 3.0));
        fixed = &Group(First(), "Fixed", Transform());
        moved = &Group(*second, "Moved", motion);
        ASSERT_TRUE(doc.MakeGroupToGroupRelationship("A", "G2G", fixed->GetRef(), moved->GetRef(), &relationship));
        relationship->Evaluate();
    }
    Container& Group(Collection& into, const char* name, const Transform& by)
    {
        auto* group = new Container;
        group->SetName(name);
        for (int i = 0; i < 4; ++i) {
            CString point;
            point.Format("P%d", i + 1);
            // The displacement goes into the points themselves and not into a transform of the
            // group. Both groups use the same names, P1 to P4.
            group->AddTarget(by * kNominal[i], point, 0.0);
        }
        into.GetBlobs().Add(group);
        return *group;
    }
    // Reads the position anew on each call, so it shows what a fit, a motion by hand or a restore
    // has done to the point.
    Vector Point(const Container& group, int i) const { return *group.GetTargets()[unsigned(i)].GetPosition(); }
    BKWObArray<CollectionRef> Both()
    {
        BKWObArray<CollectionRef> collections;
        // The order matters: the tests address A as body 0 and B as body 1.
        collections.Add(new CollectionRef(First().GetRef()));
        collections.Add(new CollectionRef(second->GetRef()));
        return collections;
    }

    Collection* second = nullptr;
    Transform motion;
    Container* fixed = nullptr;
    Container* moved = nullptr;
    GroupToGroupRel* relationship = nullptr;
};

TEST_F(CollectionFitJob, TheMovingCollectionsMotionIsTheInverseOfTheDisplacement)
{
    // Both solving modes must start from the same displaced points. The restore at the end of each
    // pass provides that, so it is part of the setup as well as a thing tested.
    for (const bool direct : {false, true}) {
        RelationshipFitUsingCollections fit(doc);
        fit.SetCollections(Both());
        ASSERT_EQ(fit.GetBodyCount(), 2);
        fit.GetBody(0).SetMoving(false);
        // The first three flags free the translations and the next three the rotations.
        fit.GetBody(1).SetDegreesOfFreedom(1, 1, 1, 1, 1, 1, 0); // about the working frame's origin
        ASSERT_TRUE(fit.Fit(direct));
        // The world motion undoes the displacement: applied to a displaced point it gives the nominal.
        const Transform& found = fit.GetBody(1).GetMotion();
        for (int i = 0; i < 4; ++i) {
            // The first check applies the reported motion to the displaced point, the second reads
            // where the point really went, so report and model must agree. The direct mode is held
            // to a wider limit, 1e-3 against 1e-6.
            EXPECT_LT((found * (motion * kNominal[i]) - kNominal[i]).Length(), direct ? 1e-3 : 1e-6) << i;
            EXPECT_LT((Point(*moved, i) - kNominal[i]).Length(), direct ? 1e-3 : 1e-6) << i;
            EXPECT_LT((Point(*fixed, i) - kNominal[i]).Length(), 1e-12);
        }
        EXPECT_TRUE(fit.GetBody(0).GetMotion().IsIdentity());
        fit.RestoreInitialState();
        for (int i = 0; i < 4; ++i)
            EXPECT_LT((Point(*moved, i) - motion * kNominal[i]).Length(), 1e-12) << i;
    }
}

TEST_F(CollectionFitJob, ASecondFitWithOnlyZFreeKeepsTheFirstFitsOtherComponents)
{
    RelationshipFitUsingCollections fit(doc);
    fit.SetCollections(Both());
    fit.GetBody(0).SetMoving(false);
    fit.GetBody(1).SetDegreesOfFreedom(1, 1, 1, 1, 1, 1, 0);
    ASSERT_TRUE(fit.Fit(false));
    // A copy, because the second fit changes the motion of the same body.
    const Transform first = fit.GetBody(1).GetMotion();
    // Displace B along z by hand, then fit only z: the rest of the first fit stays.
    Transform lifted = first;
    lifted.SetTranslation(first.GetTranslation() + Vector(0, 0, 2));
    fit.GetBody(1).ApplyMotion(lifted);
    // Only z may move now, so the fit has to take back exactly the 2 units added by hand and must
    // start from the other components as they stand.
    fit.GetBody(1).SetDegreesOfFreedom(0, 0, 1, 0, 0, 0, 0);
    ASSERT_TRUE(fit.Fit(false));
    // This local transform hides the member of the same name, which is collection B.
    const Transform second = fit.GetBody(1).GetMotion();
    EXPECT_LT((second.GetTranslation() - first.GetTranslation()).Length(), 1e-6);
    Vector r1, r2;
    first.GetRotation(r1);
    second.GetRotation(r2);
    // The limit is tighter than for the translation because the rotations are locked: they should
    // be carried over and not solved again.
    EXPECT_LT((r1 - r2).Length(), 1e-9);
    fit.Accept();
    for (int i = 0; i < 4; ++i)
        EXPECT_LT((Point(*moved, i) - kNominal[i]).Length(), 1e-6) << i;
}

TEST_F(CollectionFitJob, NothingToFitReturnsFalseAndMovesNothing)
{
    // Each row breaks one condition for a fit and leaves the others fulfilled, so a failure points
    // at the condition named in the row.
    const struct {
        const char* what;
        bool moving;
        int free;
        bool included;
        double weight;
    } cases[] = {
        {"no moving collection", false, 1, true, 1.0},
        {"no free component", true, 0, true, 1.0},
        {"relationship left out", true, 1, false, 1.0},
        {"weight zero", true, 1, true, 0.0},
    };
    for (const auto& c : cases) {
        // The relationship is shared by all rows, so both settings are written each time;
        // otherwise the left out state of one row would carry over into the next.
        relationship->SetIncludedInFit(c.included);
        relationship->SetFitWeight(c.weight);
        RelationshipFitUsingCollections fit(doc);
        fit.SetCollections(Both());
        for (int b = 0; b < 2; ++b) {
            fit.GetBody(b).SetMoving(c.moving);
            fit.GetBody(b).SetDegreesOfFreedom(c.free, c.free, c.free, c.free, c.free, c.free, 1);
        }
        EXPECT_FALSE(fit.Fit(false)) << c.what;
        for (int i = 0; i < 4; ++i)
            EXPECT_LT((Point(*moved, i) - motion * kNominal[i]).Length(), 1e-12) << c.what;
        fit.RestoreInitialState();
    }
}

TEST_F(CollectionFitJob, TheReportListsEveryRelationshipWithItsFitFlagAndWeight)
{
    // The two relationships differ in opposite ways: G2G is left out of the fit but keeps its
    // weight of 1, while Zero is included with weight 0. The report must still list both.
    relationship->SetIncludedInFit(false);
    GroupToGroupRel* other = nullptr;
    ASSERT_TRUE(doc.MakeGroupToGroupRelationship("B", "Zero", fixed->GetRef(), moved->GetRef(), &other));
    other->SetFitWeight(0.0);
    other->Evaluate();
    // Sets the decimals of the positions and angles. The weights are still expected with four.
    doc.m_nDecimalPlaces = 2;
    RelationshipFitUsingCollections fit(doc);
    fit.SetCollections(Both());
    fit.GetBody(0).SetMoving(false);
    // Moved by hand only: the parameter transform stays the identity.
    Transform byHand;
    byHand.SetTranslation(Vector(1, 0, 0));
    fit.GetBody(1).ApplyMotion(byHand);
    CStringArray lines;
    fit.BuildReportLines(lines);
    std::vector<std::string> text;
    for (int i = 0; i < lines.GetSize(); ++i)
        text.push_back(lines[i].GetString());
    ASSERT_EQ(text.size(), 13u);
    EXPECT_EQ(text[1], "(FIXED)  A  XYZ 0.00,0.00,0.00  Rxyz 0.00,0.00,0.00");
    EXPECT_EQ(text[3], "(Moving)  B  XYZ 0.00,0.00,0.00  Rxyz 0.00,0.00,0.00");
    // Each collection's name heads the relationships that were made in it: G2G under A and Zero
    // under B.
    EXPECT_EQ(text[7], "A");
    EXPECT_EQ(text[8].substr(0, 15), "     1.0000  G2");
    EXPECT_EQ(text[9], "B");
    // The X marks a relationship that is included in the fit; the G2G line has a blank in that
    // column.
    EXPECT_EQ(text[10].substr(0, 18), "   X 0.0000  Zero ");
    EXPECT_EQ(text[11], "");
    // Fit was not called, so there are no equations and both objective values are zero.
    EXPECT_EQ(text[12], "Equations: 0, Max Obj: 0.00, RMS Obj: 0.00");
    fit.RestoreInitialState();
}

} // namespace
