#include "ReportedErrors.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/SupportInterfaces.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;

namespace
{

// A feature that can serve as a datum when asked to; its datum support is an aspect it owns.
class DatumFeature : public IGDTFeature
{
public:
    struct Support : ISupportGDTDatum {
        bool QueryInterface(int, void**) override { return false; }
        int GetTypeId() override { return 0; }
        bool Check(IGDTAnnotation*) override { return true; }
        bool Prepare(IGDTAnnotation*, int, int) override { return preparePasses; }
        bool Evaluate(IGDTAnnotation* label) override
        {
            label->SetStatus(1);
            return true;
        }
        bool preparePasses = true;
    };

    DatumFeature() { SetName("F1"); }
    bool QueryInterface(int id, void** out) override
    {
        if (id == GDTIds::Object || id == GDTIds::Feature)
            *out = this;
        else if (id == ISupportGDTDatum::Id && isDatum)
            *out = support.AsAnswer();
        else
            return false;
        return true;
    }
    int GetTypeId() override { return GDTIds::PlaneType; }
    bool Reset() override { return true; }
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override
    {
        SetSolved(true);
        return true;
    }

    Support support;
    bool isDatum = true;
};

class DatumLabels : public ::testing::Test
{
protected:
    DatumLabels()
    {
        label.SetName("DATUM1");
        label.SetFeature(&feature);
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    DatumFeature feature;
    CGDTDatum label;
};

TEST_F(DatumLabels, LabelCharactersFollowTheChosenStandard)
{
    struct Case {
        const char* label;
        int standard;
        bool allowed;
    } cases[] = {
        {"A", 0, true}, {"AB", 0, true},  {"ABC", 0, false}, {"I", 0, false}, {"AQ", 0, false}, {"a", 0, false},
        {"I", 1, true}, {"AB", 1, false}, {"a", 1, false},   {"Z", 1, true},  {"a1?", 2, true}, {"ABC", -1, true},
    };
    for (const Case& c : cases) {
        label.SetLabel(c.label);
        EXPECT_EQ(label.Prepare(c.standard, 0), c.allowed) << c.label << " " << c.standard;
        EXPECT_EQ(Codes(), c.allowed ? std::vector<int>{} : std::vector<int>{123}) << c.label << " " << c.standard;
        if (!c.allowed) {
            EXPECT_STREQ((*GetErrorList())[0].GetArgument1().GetBuffer(), "DATUM1");
        }
    }
}

TEST_F(DatumLabels, ValidationReportsEveryFault)
{
    EXPECT_FALSE(label.Prepare(0, 0));
    EXPECT_EQ(Codes(), std::vector<int>{21}) << "an empty label is not checked for characters";

    label.SetLabel("A");
    feature.isDatum = false;
    EXPECT_FALSE(label.Validate());
    ASSERT_EQ(Codes(), std::vector<int>{25});
    EXPECT_STREQ((*GetErrorList())[0].GetArgument1().GetBuffer(), "F1");

    label.SetLabel("");
    EXPECT_FALSE(label.Validate());
    EXPECT_EQ(Codes(), (std::vector<int>{25, 21}));

    feature.isDatum = true;
    label.SetLabel("Q");
    feature.support.preparePasses = false;
    EXPECT_FALSE(label.Prepare(0, 0));
    EXPECT_EQ(Codes(), std::vector<int>{123});

    feature.SetExcluded(true);
    EXPECT_FALSE(label.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{121});
    EXPECT_FALSE(feature.IsSolved());
}

TEST_F(DatumLabels, EvaluationGoesThroughTheDatumSupport)
{
    label.SetLabel("B");
    CGDTDatum copy(label);
    EXPECT_STREQ(copy.GetLabel().GetBuffer(), "B");
    EXPECT_EQ(copy.GetFeature(), &feature);
    ASSERT_TRUE(label.Evaluate());
    EXPECT_TRUE(feature.IsSolved());
    EXPECT_EQ(label.GetStatus(), 1);
    EXPECT_TRUE(label.Reset());
    EXPECT_EQ(label.GetStatus(), 1);
    void* out = nullptr;
    EXPECT_TRUE(label.QueryInterface(GDTIds::DatumType, &out));
    EXPECT_FALSE(label.QueryInterface(GDTIds::WithDatums, &out));
}
} // namespace

// Faces, cylinders and circles carry datum labels; a surface cannot.
TEST(DatumFeatures, LabelsOnTheEngineFeatures)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane face;
    face.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    CGDTCylinder bore;
    bore.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    CGDTCircle circle;
    for (IGDTFeature* feature :
         {static_cast<IGDTFeature*>(&face), static_cast<IGDTFeature*>(&bore), static_cast<IGDTFeature*>(&circle)}) {
        CGDTDatum label;
        label.SetName("DATUM");
        label.SetLabel("A");
        label.SetFeature(feature);
        EXPECT_TRUE(label.Validate()) << testing::PrintToString(Codes());
        EXPECT_TRUE(label.Prepare(0, 1)) << testing::PrintToString(Codes());
        EXPECT_TRUE(label.Evaluate()) << testing::PrintToString(Codes());
    }
    CGDTSurface surface;
    surface.SetName("SURF");
    CGDTDatum label;
    label.SetLabel("B");
    label.SetFeature(&surface);
    EXPECT_FALSE(label.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{25});
}
