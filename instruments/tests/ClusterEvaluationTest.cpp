// A measured cluster point: its thermal compensation about the temperature frame's origin, its
// evaluation against planted planes, lines, surfaces and nominal points, and the evaluation of a whole
// session at save.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DMCF.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "document/measuring/CollectionInstruments.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cluster_evaluation_test
{
namespace
{

Vector Unit(Vector v)
{
    v.Normalize();
    return v;
}

void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Vector Actual(const TPoint& point)
{
    return {point.m_ActualX, point.m_ActualY, point.m_ActualZ};
}

Vector Deviation(const TPoint& point)
{
    return {point.m_GDTX, point.m_GDTY, point.m_GDTZ};
}

class ClusterEvaluation : public ::testing::Test
{
protected:
    ClusterEvaluation()
    {
        document.GetDatabase().CreateDefaultCollection();
        AddAdapter("A-SMR", "SMR", 0);
        AddAdapter("A-CENTER", "SMRCENTER", 0);
        AddAdapter("A-SHIFT", "SHIFT", -0.5);
        // The temperature frame: rotated, its origin away from the job's.
        auto* frame = new Frame;
        frame->SetName("TEMP");
        Transform placement;
        placement.SetRotation(0.3, -0.2, 1.1);
        placement.SetTranslation(kFrameOrigin);
        frame->SetTransform(placement);
        blobs().Add(frame);
    }

    CollectionBlobs& blobs() { return document.GetDatabase().GetAt(0)->GetBlobs(); }

    void AddAdapter(const char* id, const char* type, double baseX)
    {
        auto* adapter = new TAdapters;
        adapter->m_AdapterID = id;
        adapter->m_Type = type;
        adapter->m_BaseX = baseX;
        cluster.m_Adapters.Add(adapter);
    }

    // A group of one point, measured at the position with the adapter; returns the group's index.
    int AddGroup(const char* id, const char* feature, const char* component, const Vector& measured,
                 const char* adapter = "A-SMR", double targetOffset = 0)
    {
        auto* group = new TMeas;
        group->m_MeasurementID = id;
        group->m_FeatureType = feature;
        group->m_ComponentID = component;
        group->m_FrameName = "TEMP";
        auto* point = new TPoint;
        point->m_Description = CString(id) + "-P1";
        point->m_Adapter = adapter;
        point->m_TargetOffset = targetOffset;
        point->m_measuredPosition = measured;
        point->m_workingPosition = measured;
        group->m_points.Add(point);
        return int(cluster.m_Measurements.Add(group));
    }

    TPoint& PointOf(int group) { return *cluster.m_Measurements[group]->m_points[0]; }

    void AddPlane(const char* name, const Vector& origin, const Vector& normal)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.Set(origin, normal);
        plane->SetTransform(placement);
        blobs().Add(plane);
    }

    void AddLine(const char* name, const Vector& begin, const Vector& end)
    {
        auto* line = new Line;
        line->SetName(name);
        line->SetFromPoints(begin, end);
        blobs().Add(line);
    }

    Container* FindGroup(const char* name)
    {
        BlobIndex found;
        return blobs().FindGroup(name, found) ? static_cast<Container*>(blobs().GetAt(found)) : nullptr;
    }

    static inline const Vector kFrameOrigin{10, -4, 2};

    platform::testing::ScriptedUi ui;
    CTDoc document;
    ClusterFile cluster;
    DMCF bar{document, cluster};
};

// s = 1 + (68 - T) k below 68, 1 / (1 + (T - 68) k) above, applied about the frame's origin only.
TEST_F(ClusterEvaluation, CompensationScalesAboutTheFrameOriginToTheReferenceTemperature)
{
    const Vector measured(110, 56, -38);
    const int group = AddGroup("G", "POINT", "", measured);
    const double k = 0.0000131;
    const struct {
        double temperature;
        double factor;
    } cases[] = {{68.0, 1.0}, {78.0, 1.0 / 1.000131}, {58.0, 1.000131}, {32.0, 1.0 + 36.0 * k}};
    for (const auto& c : cases) {
        ASSERT_TRUE(bar.CompensateTemperature(c.temperature, k, group, 0)) << c.temperature;
        ExpectNear(PointOf(group).m_workingPosition, kFrameOrigin + (measured - kFrameOrigin) * c.factor);
        EXPECT_EQ(PointOf(group).m_Temperature, c.temperature);
        ExpectNear(PointOf(group).m_measuredPosition, measured, 0);
    }
}

TEST_F(ClusterEvaluation, CompensationNeedsTheTemperatureFrame)
{
    const int group = AddGroup("HOLE7", "POINT", "", Vector(1, 2, 3));
    PointOf(group).m_workingPosition = Vector(9, 9, 9);
    EXPECT_FALSE(bar.CompensateTemperature(70, 1e-5, group, 1));
    EXPECT_FALSE(bar.CompensateTemperature(70, 1e-5, -1, 0));
    EXPECT_FALSE(bar.CompensateTemperature(70, 1e-5, group + 1, 0));

    cluster.m_Measurements[group]->m_FrameName = "";
    ui.AnswerMessageBox(IDOK, "Temperature axis frame is blank!\nMeasurement ID 'HOLE7'\nContact Administrator.");
    EXPECT_FALSE(bar.CompensateTemperature(70, 1e-5, group, 0));
    cluster.m_Measurements[group]->m_FrameName = "NOFRAME";
    ui.AnswerMessageBox(IDOK,
                        "Temperature axis frame, 'NOFRAME' not found.\nMeasurement ID 'HOLE7'\nContact Administrator.");
    EXPECT_FALSE(bar.CompensateTemperature(70, 1e-5, group, 0));
    ExpectNear(PointOf(group).m_workingPosition, Vector(9, 9, 9), 0);
}

TEST_F(ClusterEvaluation, PlanePointsDeviateAlongTheNormalLessTheReflectorOffset)
{
    const Vector origin(3, 1, -2);
    const Vector normal = Unit(Vector(1, 2, 2));
    const Vector along = Unit(normal.Cross(Vector(0, 0, 1)));
    AddPlane("FLANGE", origin, normal);
    const Vector foot = origin + along * 7.5;
    const int group = AddGroup("G1", "PLANE", "FLANGE", foot + normal * 0.9, "A-SMR", 0.25);

    CString error;
    ASSERT_TRUE(bar.EvaluatePoint(group, 0, error)) << error.GetString();
    const TPoint& point = PointOf(group);
    EXPECT_NEAR(point.m_GDTMag, 0.65, 1e-9);
    ExpectNear(Deviation(point), normal * 0.65);
    ExpectNear(Actual(point), foot + normal * 0.65);
    EXPECT_EQ(point.m_resultFlag, 1);
    EXPECT_EQ(cluster.m_Processed, 1);

    // Below the plane the magnitude is negative; a point's own component overrides the group's.
    AddPlane("OTHER", origin + normal * 2.0, normal);
    const int below = AddGroup("G2", "plane", "FLANGE", foot - normal * 0.4, "A-CENTER", 0.25);
    ASSERT_TRUE(bar.EvaluatePoint(below, 0, error));
    EXPECT_NEAR(PointOf(below).m_GDTMag, -0.4, 1e-9);
    PointOf(below).m_ComponentID = "OTHER";
    ASSERT_TRUE(bar.EvaluatePoint(below, 0, error));
    EXPECT_NEAR(PointOf(below).m_GDTMag, -2.4, 1e-9);
    ExpectNear(Deviation(PointOf(below)), normal * -2.4);
}

TEST_F(ClusterEvaluation, LinePointsDeviateAlongThePerpendicularFromTheAxis)
{
    const Vector begin(0, 0, 0);
    const Vector axis = Unit(Vector(2, -1, 3));
    AddLine("EDGE", begin, begin + axis * 20.0);
    const Vector away = Unit(axis.Cross(Vector(1, 0, 0)));
    const Vector foot = begin + axis * 6.0;
    const int group = AddGroup("L1", "LINE", "EDGE", foot + away * 1.5, "A-SMR", 0.5);

    CString error;
    ASSERT_TRUE(bar.EvaluatePoint(group, 0, error)) << error.GetString();
    EXPECT_NEAR(PointOf(group).m_GDTMag, 1.0, 1e-9);
    ExpectNear(Deviation(PointOf(group)), away * 1.0);
    ExpectNear(Actual(PointOf(group)), foot + away * 1.0);
}

TEST_F(ClusterEvaluation, SurfacePointsDeviateAlongTheOutwardNormalAndEdgesAreRefused)
{
    // The 100 x 60 x 5 plate with a hole of radius 10 about (50, 30).
    auto* plate = new TrimmedSurf;
    plate->SetName("SKIN");
    plate->SetBrep(sample::PlateWithHole().release());
    blobs().Add(plate);
    plate->UpdateGeometry();
    const int top = AddGroup("S1", "SURFACE", "SKIN", Vector(20, 10, 5.7), "A-SMR", 0.2);
    CString error;
    ASSERT_TRUE(bar.EvaluatePoint(top, 0, error)) << error.GetString();
    EXPECT_NEAR(PointOf(top).m_GDTMag, 0.5, 1e-6);
    ExpectNear(Deviation(PointOf(top)), Vector(0, 0, 0.5), 1e-6);
    ExpectNear(Actual(PointOf(top)), Vector(20, 10, 5.5), 1e-6);

    const int side = AddGroup("S2", "SURFACE", "SKIN", Vector(-1, 20, 2.5));
    ASSERT_TRUE(bar.EvaluatePoint(side, 0, error)) << error.GetString();
    ExpectNear(Deviation(PointOf(side)), Vector(-1, 0, 0), 1e-6);

    const int corner = AddGroup("S3", "SURFACE", "SKIN", Vector(-3, -3, 8));
    EXPECT_FALSE(bar.EvaluatePoint(corner, 0, error));
    EXPECT_EQ(error, "Sampled point projecting to edge of SKIN. Reposition target");
    EXPECT_EQ(PointOf(corner).m_resultFlag, 0);
}

TEST_F(ClusterEvaluation, PointGroupsCompareWithTheNominalAndIgnoreTheShift)
{
    const int group = AddGroup("P1", "POINT", "", Vector(4, 6, 1), "A-SHIFT");
    PointOf(group).m_NominalX = 1;
    PointOf(group).m_NominalY = 2;
    PointOf(group).m_NominalZ = 1;
    CString error;
    ASSERT_TRUE(bar.EvaluatePoint(group, 0, error));
    ExpectNear(Deviation(PointOf(group)), Vector(3, 4, 0));
    EXPECT_DOUBLE_EQ(PointOf(group).m_GDTMag, 5.0);
    ExpectNear(Actual(PointOf(group)), Vector(4, 6, 1), 0);
}

TEST_F(ClusterEvaluation, ShiftedPlanePointsGoIntoTheGroupsPointGroupWhenItExists)
{
    AddPlane("DECK", Vector(0, 0, 0), Vector(0, 0, 1));
    const int group = AddGroup("DECKPTS", "PLANE", "DECK", Vector(2, 3, 1.25), "A-SHIFT");
    CString error;
    ASSERT_TRUE(bar.EvaluatePoint(group, 0, error));
    EXPECT_NEAR(PointOf(group).m_GDTMag, 0.75, 1e-12);
    EXPECT_EQ(FindGroup("DECKPTS"), nullptr);

    CString name = "DECKPTS";
    blobs().CreateGroup(name);
    ASSERT_TRUE(bar.EvaluatePoint(group, 0, error));
    Container* shifted = FindGroup("DECKPTS");
    ASSERT_NE(shifted, nullptr);
    ASSERT_EQ(shifted->GetTargets().GetSize(), 1u);
    const Target& added = *shifted->GetTargets().GetAt(0);
    EXPECT_EQ(added.GetName(), "DECKPTS-P1-shifted(0.5000)");
    ExpectNear(*added.GetPosition(), Vector(2, 3, 0.75));
}

TEST_F(ClusterEvaluation, FailuresLeaveTheDeviationAndNameTheGroupAndPoint)
{
    AddPlane("DECK", Vector(0, 0, 0), Vector(0, 0, 1));
    const struct {
        const char* feature;
        const char* component;
        const char* adapter;
        const char* error;
    } cases[] = {
        {"PLANE", "DECK", "NOSUCH", "Error Processing GD&T - Unrecognized Adapter, See Administrator (G::G-P1)"},
        {"", "DECK", "A-SMR", "Error Processing GD&T - Unrecognized FeatureType, See Administrator (G::G-P1)"},
        {"CIRCLE", "DECK", "A-SMR", "Error Processing GD&T - Unrecognized FeatureType, See Administrator (G::G-P1)"},
        {"PLANE", "", "A-SMR", "GD&T processing error - Blank plane name encountered!\nContact Administrator."},
        {"LINE", "", "A-SMR", "GD&T processing error - Blank line name encountered!\nContact Administrator."},
        {"SURFACE", "", "A-SMR", "GD&T processing error - Blank surface name encountered!\nContact Administrator."},
        {"PLANE", "HULL", "A-SMR", "GD&T Processing error - Plane, 'HULL' not found.\nContact Administrator."},
        {"LINE", "DECK", "A-SMR", "GD&T Processing error - Line, 'DECK' not found.\nContact Administrator."},
        {"SURFACE", "DECK", "A-SMR", "GD&T processing error - Surface, 'DECK' not found.\nContact Administrator."},
    };
    for (const auto& c : cases) {
        for (INT_PTR i = 0; i < cluster.m_Measurements.GetSize(); ++i)
            delete cluster.m_Measurements[i];
        cluster.m_Measurements.RemoveAll();
        const int group = AddGroup("G", c.feature, c.component, Vector(1, 1, 1), c.adapter);
        TPoint& point = PointOf(group);
        point.m_GDTMag = 42;
        CString error;
        EXPECT_FALSE(bar.EvaluatePoint(group, 0, error)) << c.error;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(point.m_GDTMag, 42);
        EXPECT_EQ(point.m_resultFlag, 0);
        ExpectNear(Actual(point), Vector(1, 1, 1), 0);
    }
    CString error;
    EXPECT_FALSE(bar.EvaluatePoint(5, 0, error));
    EXPECT_EQ(cluster.m_Processed, 0);
}

TEST_F(ClusterEvaluation, SessionEvaluationKeepsOneCompensatedGroupPerTemperature)
{
    const Vector measured(30, 20, 10);
    const int group = AddGroup("HOLE7", "POINT", "", measured);
    const int unmeasured = AddGroup("HOLE8", "POINT", "", Vector(5, 5, 5));
    PointOf(group).m_resultFlag = 1;

    bar.EvaluateSession(75.3, 0.0000131);
    Container* compensated = FindGroup("HOLE7-TC(75.3F)");
    ASSERT_NE(compensated, nullptr);
    ASSERT_EQ(compensated->GetTargets().GetSize(), 1u);
    const double factor = 1.0 / (1.0 + 7.3 * 0.0000131);
    ExpectNear(*compensated->GetTargets().GetAt(0)->GetPosition(), kFrameOrigin + (measured - kFrameOrigin) * factor);
    EXPECT_EQ(compensated->GetTargets().GetAt(0)->GetName(), "HOLE7-P1");
    EXPECT_EQ(FindGroup("HOLE8-TC(75.3F)"), nullptr);
    EXPECT_EQ(PointOf(unmeasured).m_resultFlag, 0);

    bar.EvaluateSession(75.3, 0.0000131);
    EXPECT_EQ(FindGroup("HOLE7-TC(75.3F)")->GetTargets().GetSize(), 1u);
    bar.EvaluateSession(68.0, 0.0000131);
    ASSERT_NE(FindGroup("HOLE7-TC(68.0F)"), nullptr);
    ExpectNear(*FindGroup("HOLE7-TC(68.0F)")->GetTargets().GetAt(0)->GetPosition(), measured);

    // A point that fails is shown and passed over.
    cluster.m_Measurements[group]->m_FeatureType = "BOGUS";
    ui.AnswerMessageBox(IDOK, "Unrecognized FeatureType");
    bar.EvaluateSession(70.0, 0.0000131);
    EXPECT_EQ(FindGroup("HOLE7-TC(70.0F)"), nullptr);
}

// Every stored measurement is told to the open bar, whichever instrument made it: the points panel
// takes the measured point of its group.
TEST_F(ClusterEvaluation, ThePointsPanelTakesAPointMeasuredByAnyInstrument)
{
    const int group = AddGroup("G", "POINT", "", Vector());
    auto* other = new XYZDevice;
    other->SetName("Other");
    document.GetDatabase().GetAt(0)->GetInstruments().Add(other);
    document.SetClusterBar(&bar);
    bar.GetPointsPanel().m_shown = 1;
    bar.GetPointsPanel().m_currentGroup = group;
    Measurement* record = other->MakeMeasurementToPoint(Vector(1, 2, 3));
    record->SetNames(document.GetDatabase().GetAt(0)->GetName(), "G", "G-P1");
    other->AddMeasurement(record, true);
    document.SetClusterBar(nullptr);
    EXPECT_EQ(PointOf(group).m_IsMeasured, 1);
    ExpectNear(Actual(PointOf(group)), Vector(1, 2, 3));
}

} // namespace
} // namespace cluster_evaluation_test
