#include "ReportedErrors.h"

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/SimpleCylinder.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;

namespace
{

// A plane-like feature: measured points, a plane reduction and a nominal cylinder slot.
class TestFeature : public IGDTSimpleCylinder, public IMeasurePoints, public ISupportPlaneReducible
{
public:
    explicit TestFeature(const char* name) { SetName(name); }
    TestFeature(const TestFeature&) = default;

    bool QueryInterface(int id, void** out) override
    {
        switch (id)
        {
        case GDTIds::Object: *out = static_cast<IGDTObject*>(this); return true;
        case GDTIds::Feature: *out = static_cast<IGDTFeature*>(this); return true;
        case GDTIds::MeasurePoints: *out = static_cast<IMeasurePoints*>(this); return true;
        case GDTIds::PlaneReducible: *out = static_cast<ISupportPlaneReducible*>(this); return true;
        case GDTIds::SimpleCylinder: *out = static_cast<IGDTSimpleCylinder*>(this); return true;
        default: return false;
        }
    }
    int GetTypeId() override { return GDTIds::PlaneType; }
    bool Reset() override
    {
        ++resets;
        SetSolved(false);
        return true;
    }
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override
    {
        ++solves;
        SetSolved(true);
        return true;
    }
    bool AddLink(IGDTObject* obj) override
    {
        ++linksAdded;
        return IGDTFeature::AddLink(obj);
    }
    bool BuildComparisonPoints() override { return false; }
    bool GetNominalPlane(CPlane& plane) override
    {
        plane = nominal;
        return nominal.IsValid();
    }
    bool GetActualPlane(CPlane& plane) override
    {
        plane = CPlane(CPoint(0, 0, 1), CVector(0, 0, 1));
        return IsSolved();
    }

    CPlane nominal;
    int resets = 0;
    int solves = 0;
    int linksAdded = 0;
};

// A compound of features, as a pattern is.
class TestCompound : public IGDTFeature, public IGDTSubFeatures
{
public:
    explicit TestCompound(const char* name) { SetName(name); }
    ~TestCompound() override { SetSubFeatures({}); }

    bool QueryInterface(int id, void** out) override
    {
        switch (id)
        {
        case GDTIds::Object: *out = static_cast<IGDTObject*>(this); return true;
        case GDTIds::Feature: *out = static_cast<IGDTFeature*>(this); return true;
        case GDTIds::SubFeatures: *out = static_cast<IGDTSubFeatures*>(this); return true;
        default: return false;
        }
    }
    int GetTypeId() override { return GDTIds::PatternType; }
    bool Reset() override { return true; }
    void ReleaseObject(IGDTObject* dying) override { RemoveSubFeature(dying); }
    void CollectReferences(std::vector<IGDTObject*>& out) override
    {
        auto members = GetSubFeatures();
        out.insert(out.end(), members.begin(), members.end());
    }
    bool Solve() override { return true; }
};

// An attached object that answers as an annotation.
class TestLabel : public IGDTObject
{
public:
    explicit TestLabel(IGDTObject* feature) : m_feature(feature) { m_feature->AddLink(this); }
    ~TestLabel() override
    {
        if (m_feature)
            m_feature->RemoveLink(this);
    }
    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::Object && id != GDTIds::Annotation)
            return false;
        *out = this;
        return true;
    }
    int GetTypeId() override { return GDTIds::FlatnessType; }
    bool Reset() override { return true; }
    void ReleaseObject(IGDTObject* dying) override
    {
        if (dying == m_feature)
            m_feature = nullptr;
    }
    void CollectReferences(std::vector<IGDTObject*>&) override {}

private:
    IGDTObject* m_feature;
};

class FeatureBase : public ::testing::Test
{
protected:
    CEngineContext context;
    CEngineContext::Scope scope{context};
};

TEST_F(FeatureBase, AnnotationsAndLinkedFeaturesSkipExcludedAndOtherLinks)
{
    TestFeature plane("P1");
    TestLabel kept(&plane), excluded(&plane);
    excluded.SetExcluded(true);
    TestCompound pattern("PAT");
    ASSERT_TRUE(pattern.SetSubFeatures({&plane}));

    EXPECT_EQ(plane.GetAnnotations(), std::vector<IGDTObject*>{&kept});
    EXPECT_EQ(plane.GetLinkedFeatures(), std::vector<IGDTObject*>{&pattern});
    EXPECT_TRUE(plane.GetComponentFeatures().empty());
}

TEST_F(FeatureBase, CopyOfASolvedFeatureIsUnsolvedAndProbePointsReset)
{
    TestFeature plane("P1");
    plane.Solve();
    TestFeature copy(plane);
    EXPECT_TRUE(plane.IsSolved());
    EXPECT_FALSE(copy.IsSolved());

    static_cast<IMeasurePoints&>(plane).SetProbePoints({CProbePoint(CPoint(1, 2, 3), CVector(0, 0, 1), 0.5)});
    EXPECT_EQ(plane.resets, 1);
    EXPECT_FALSE(plane.IsSolved());
    EXPECT_EQ(plane.GetProbePoints().size(), 1u);
    plane.SetComparisonPoints({CCompPt()});
    EXPECT_EQ(plane.resets, 1);
}

TEST_F(FeatureBase, SubFeaturesRefuseBadListsAndSelfContainment)
{
    TestFeature a("A"), b("B"), c("C");
    TestCompound inner("INNER"), outer("OUTER");
    EXPECT_FALSE(inner.SetSubFeatures({&a, &b, &c}, {1, 2}));
    EXPECT_TRUE(inner.GetSubFeatures().empty());

    ASSERT_TRUE(inner.SetSubFeatures({&a, &b}, {1, 2}));
    ASSERT_TRUE(outer.SetSubFeatures({&inner}));
    // Directly and through the nested compound.
    EXPECT_FALSE(inner.SetSubFeatures({&c, &inner}, {1, 1}));
    EXPECT_FALSE(inner.SetSubFeatures({&outer}, {1}));
    EXPECT_EQ(inner.GetSubFeatures(), (std::vector<IGDTObject*>{&a, &b}));
    EXPECT_EQ(a.FindLink(&inner), 0);
    // A null member would be linked and searched: the list is refused, the members stay linked.
    EXPECT_FALSE(inner.SetSubFeatures({&c, nullptr}, {1, 1}));
    EXPECT_EQ(inner.GetSubFeatures(), (std::vector<IGDTObject*>{&a, &b}));
    EXPECT_EQ(c.FindLink(&inner), -1);
    EXPECT_FALSE(IGDTSubFeatures::ContainsFeature(&c, {nullptr, &outer}));

    // The same members again: nothing is relinked.
    const int linked = a.linksAdded;
    EXPECT_TRUE(inner.SetSubFeatures({&a, &b}, {1, 2}));
    EXPECT_EQ(a.linksAdded, linked);

    // New members: the old ones lose the link, the new ones gain it.
    ASSERT_TRUE(inner.SetSubFeatures({&b, &c}, {4, 5}));
    EXPECT_EQ(a.FindLink(&inner), -1);
    EXPECT_EQ(c.FindLink(&inner), 0);
}

TEST_F(FeatureBase, DestroyedMemberLeavesTheCompoundWithEveryEntry)
{
    TestCompound pattern("PAT");
    TestFeature kept("K");
    {
        TestFeature twice("T");
        ASSERT_TRUE(pattern.SetSubFeatures({&twice, &kept, &twice}, {4, 5, 6}));
    }
    EXPECT_EQ(pattern.GetSubFeatures(), std::vector<IGDTObject*>{&kept});
    EXPECT_EQ(pattern.GetMemberValues(), std::vector<int>{5});
}

TEST_F(FeatureBase, ReductionsReportMissingWrongAndUndefinedSubFeatures)
{
    TestCompound pattern("PAT");
    TestFeature plane("P1");
    CPlane out;
    CLine line;

    EXPECT_FALSE(pattern.ReduceToPlane(0, nullptr, 0, out));
    ASSERT_EQ(Codes(), std::vector<int>{8});
    EXPECT_STREQ((*GetErrorList())[0].GetArgument1().GetBuffer(), "PAT");

    GetErrorList()->clear();
    EXPECT_FALSE(pattern.ReduceToLine(1, &plane, 1, line));
    ASSERT_EQ(Codes(), std::vector<int>{11});
    EXPECT_STREQ((*GetErrorList())[0].GetArgument1().GetBuffer(), "P1");
    EXPECT_STREQ((*GetErrorList())[0].GetArgument2().GetBuffer(), "PAT");

    // Nominal: an undefined nominal names the compound.
    GetErrorList()->clear();
    EXPECT_FALSE(pattern.ReduceToPlane(1, &plane, 0, out));
    CCylinder cylinder;
    EXPECT_FALSE(pattern.ReduceToCylinder(0, &plane, 1, cylinder));
    EXPECT_EQ(Codes(), (std::vector<int>{9, 9}));
    EXPECT_STREQ((*GetErrorList())[1].GetArgument1().GetBuffer(), "PAT");
    plane.nominal = CPlane(CPoint(0, 0, 0), CVector(0, 0, 2));
    EXPECT_TRUE(pattern.ReduceToPlane(0, &plane, 0, out));
    EXPECT_EQ(plane.solves, 0);

    // Actual: the sub-feature is solved first; its failure is reported by the result alone.
    GetErrorList()->clear();
    EXPECT_TRUE(pattern.ReduceToPlane(1, &plane, 1, out));
    EXPECT_EQ(plane.solves, 1);
    EXPECT_DOUBLE_EQ(out.GetPointZ(), 1.0);
    EXPECT_TRUE(pattern.ReduceToCylinder(1, &plane, 1, cylinder));
    EXPECT_EQ(plane.solves, 1);
    EXPECT_TRUE(GetErrorList()->empty());
}
} // namespace
