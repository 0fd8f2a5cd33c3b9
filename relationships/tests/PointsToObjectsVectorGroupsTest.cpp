// Vector groups of a points-to-objects relationship: made on request ("Make Vector Group
// (static)"), kept up to date by the automatic vector group, and switched on in its properties
// dialog; all through the job's projection of points onto objects.
#include "RelationshipJob.h"
#include "SampleModels.h"

#include "document/CTDoc.h"
#include "document/settings/DTolerance.h"
#include "document/settings/Tolerance.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/AutoRelationshipVectorGroupWrapper.h"
#include "relationships/DPtsToObjsProperties.h"
#include "relationships/PointsToObjectsRel.h"
#include "testsupport/platform/StoredRecord.h"

#include <cmath>

namespace
{

class PointsToObjectsVectors : public RelationshipJob
{
protected:
    // Points above the plane z = 0 at the heights, named P1, P2 ...
    PointsToObjectsRel& Make(std::initializer_list<double> heights, double offset = 0.0)
    {
        group = &AddGroup("G", {});
        int n = 0;
        for (double h : heights) {
            CString name;
            name.Format("P%d", ++n);
            group->AddTarget(Vector(n, 2.0 * n, h), name, offset);
        }
        Plane& plane = Add<Plane>("Floor", Along({5, 5, 0}, {0, 0, 1}));
        BKWObArray<BlobRef> groups, objects;
        groups.Add(group->GetRef());
        objects.Add(plane.GetRef());
        PointsToObjectsRel* made = nullptr;
        doc.CreateGroupsToObjectsRel("", "Fit", groups, objects, SurfProjOpts(), &made);
        return *made;
    }
    // The vector groups of the first collection, by name.
    VectorContainer* Vectors(const char* name)
    {
        auto& blobs = static_cast<BKWObArray<Blob>&>(First().GetBlobs());
        for (unsigned long i = 0; i < blobs.GetSize(); ++i) {
            auto* vectors = DYNAMIC_DOWNCAST(VectorContainer, blobs.GetAt(i));
            if (vectors && vectors->GetName() == name)
                return vectors;
        }
        return nullptr;
    }
    int CountOf(const CRuntimeClass* kind)
    {
        auto& blobs = static_cast<BKWObArray<Blob>&>(First().GetBlobs());
        int count = 0;
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            count += blobs.GetAt(i)->IsKindOf(kind) ? 1 : 0;
        return count;
    }
    static void ExpectVector(const GVector& v, const char* name, const Vector& base, const Vector& vector, int side)
    {
        EXPECT_EQ(v.m_name, name);
        EXPECT_NEAR(v.m_base.Distance(base), 0.0, 1e-9) << name;
        EXPECT_NEAR(v.m_vector.Distance(vector), 0.0, 1e-9) << name;
        EXPECT_EQ(v.m_direction, side) << name;
    }

    Container* group = nullptr;
};

TEST_F(PointsToObjectsVectors, MakeVectorGroupAsksForTheNameAndRecordsEachChosenOutput)
{
    PointsToObjectsRel& relationship = Make({2.0, -1.0}, 0.5);
    relationship.GetResultTolerance().Set(0.0, 0.0);      // a zero band: the whole deviations
    relationship.GetProjectionOptions().m_bOutput[0] = 1; // probe to object
    relationship.GetProjectionOptions().m_bOutput[6] = 1; // object points: vector groups only
    platform::ScriptedUiHost host;
    CString proposed;
    host.AnswerModal<DAskUser>([&](DAskUser& box) {
        proposed = box.m_strText;
        platform::UserActions::Click(box, IDOK);
    });
    relationship.MakeVectorGroup();
    EXPECT_EQ(proposed, "Fit");
    EXPECT_EQ(relationship.GetProjectionOptions().m_bOutput[6], 0) << "point outputs switched off for good";
    EXPECT_EQ(CountOf(RUNTIME_CLASS(Container)), 1) << "no point group made";

    // P1 at height 2 with offset 0.5: probe point at 1.5, deviation 1.5; P2 at -1: probe at -1.5.
    VectorContainer* probeToObject = Vectors("Fit-ProbeToObject");
    VectorContainer* objectToProbe = Vectors("Fit-ObjectToProbe");
    ASSERT_TRUE(probeToObject && objectToProbe);
    ASSERT_EQ(objectToProbe->GetVectors().GetSize(), 2ul);
    ExpectVector(*objectToProbe->GetVectors().GetAt(0), "P1", {1, 2, 0}, {0, 0, 1.5}, 1);
    ExpectVector(*objectToProbe->GetVectors().GetAt(1), "P2", {2, 4, 0}, {0, 0, -1.5}, 0);
    ExpectVector(*probeToObject->GetVectors().GetAt(0), "P1", {1, 2, 1.5}, {0, 0, -1.5}, 1);
    EXPECT_TRUE(objectToProbe->GetPropertiesTracker().IsAlreadyPopped()) << "its properties open";
    EXPECT_EQ(objectToProbe->GetNoteLines().GetSize(), relationship.GetResultLines().GetSize());

    // A second group of the same name gets "*" appended.
    host.AnswerModal<DAskUser>([&](DAskUser& box) { platform::UserActions::Click(box, IDOK); });
    relationship.MakeVectorGroup();
    EXPECT_NE(Vectors("Fit-ObjectToProbe*"), nullptr);
    // Cancel makes nothing.
    host.AnswerModal<DAskUser>([&](DAskUser& box) { platform::UserActions::Click(box, IDCANCEL); });
    const int groups = CountOf(RUNTIME_CLASS(VectorContainer));
    relationship.MakeVectorGroup();
    EXPECT_EQ(CountOf(RUNTIME_CLASS(VectorContainer)), groups);
    host.VerifyAllAnswersUsed();
}

// With a result tolerance of +-0.1 a point inside gives zero-length vectors at its probe point and a
// point outside is measured to the surface offset by the crossed limit.
TEST_F(PointsToObjectsVectors, TheAutomaticGroupIsRefilledAfterEveryEvaluationWithinTheTolerance)
{
    PointsToObjectsRel& relationship = Make({0.05, 0.3, -0.3});
    relationship.GetResultTolerance().Set(-0.1, 0.1);
    relationship.GetAutoVectors().SetEnabled(true);
    platform::ScriptedUiHost host;
    ASSERT_TRUE(relationship.Evaluate());

    VectorContainer* automatic = Vectors("Auto Vectors: Fit");
    ASSERT_NE(automatic, nullptr);
    ASSERT_EQ(automatic->GetVectors().GetSize(), 3ul);
    ExpectVector(*automatic->GetVectors().GetAt(0), "P1", {1, 2, 0.05}, {0, 0, 0}, 1);
    ExpectVector(*automatic->GetVectors().GetAt(1), "P2", {2, 4, 0}, {0, 0, 0.2}, 1);
    ExpectVector(*automatic->GetVectors().GetAt(2), "P3", {3, 6, 0}, {0, 0, -0.2}, 0);
    EXPECT_EQ(automatic->GetColorScale().GetOptions().m_dHighTolerance, 0.1);
    EXPECT_EQ(automatic->GetColorScale().GetOptions().m_dLowTolerance, -0.1);

    // A point moves: the same group is refilled.
    group->GetTargets().GetAt(1ul)->GetPosition()->z = 0.5;
    ASSERT_TRUE(relationship.Evaluate());
    EXPECT_EQ(Vectors("Auto Vectors: Fit"), automatic);
    ASSERT_EQ(automatic->GetVectors().GetSize(), 3ul);
    ExpectVector(*automatic->GetVectors().GetAt(1), "P2", {2, 4, 0}, {0, 0, 0.4}, 1);

    // Switched off, the group keeps its last vectors; a deleted group is made anew.
    relationship.GetAutoVectors().SetEnabled(false);
    group->GetTargets().GetAt(1ul)->GetPosition()->z = 0.7;
    ASSERT_TRUE(relationship.Evaluate());
    ExpectVector(*automatic->GetVectors().GetAt(1), "P2", {2, 4, 0}, {0, 0, 0.4}, 1);
    relationship.GetAutoVectors().SetEnabled(true);
    BKWObArray<BlobRef> doomed;
    doomed.Add(automatic->GetRef());
    doc.DeleteObjects(doomed);
    EXPECT_FALSE(relationship.GetAutoVectors().GetGroupRef().IsValid());
    ASSERT_TRUE(relationship.Evaluate());
    ASSERT_NE(Vectors("Auto Vectors: Fit"), nullptr);
    EXPECT_EQ(Vectors("Auto Vectors: Fit")->GetVectors().GetSize(), 3ul);

    // The option's record: version 0, the switch, the group's reference; kept by the relationship.
    AutoRelationshipVectorGroupWrapper& option = relationship.GetAutoVectors();
    BlobRef groupRef = option.GetGroupRef();
    EXPECT_EQ(Store(option), Golden().Byte(0).Int(1).Bytes(Store(groupRef)).bytes());
    PointsToObjectsRel read;
    const RecordBytes stored = Store(relationship);
    Load(stored, read);
    EXPECT_TRUE(read.GetAutoVectors().IsEnabled());
    EXPECT_EQ(read.GetAutoVectors().GetGroupRef(), option.GetGroupRef());
}

// The automatic group is the one group the evaluations fill, one vector per point in the direction of
// the indicator style (the first vector output chosen). Options that choose further outputs make no
// further groups at each evaluation and stay as the operator chose them; options that choose no
// vector output still have the group emptied and refilled.
TEST_F(PointsToObjectsVectors, TheAutomaticGroupAloneIsFilledWhateverOutputsTheOptionsChoose)
{
    PointsToObjectsRel& relationship = Make({2.0, -1.0});
    relationship.GetResultTolerance().Set(0.0, 0.0);
    SurfProjOpts& options = relationship.GetProjectionOptions();
    for (int output = 0; output < 7; ++output)
        options.m_bOutput[output] = output == 1 || output == 3 || output == 5;
    relationship.GetAutoVectors().SetEnabled(true);
    platform::ScriptedUiHost host;
    for (int pass = 0; pass < 3; ++pass)
        ASSERT_TRUE(relationship.Evaluate());
    EXPECT_EQ(CountOf(RUNTIME_CLASS(VectorContainer)), 1);
    EXPECT_EQ(CountOf(RUNTIME_CLASS(Container)), 1) << "no point group made";
    VectorContainer* automatic = Vectors("Auto Vectors: Fit");
    ASSERT_NE(automatic, nullptr);
    ASSERT_EQ(automatic->GetVectors().GetSize(), 2ul);
    // Style 1, object to probe: from the plane up to P1 at height 2.
    ExpectVector(*automatic->GetVectors().GetAt(0), "P1", {1, 2, 0}, {0, 0, 2}, 1);
    for (int output = 0; output < 7; ++output)
        EXPECT_EQ(options.m_bOutput[output], output == 1 || output == 3 || output == 5) << output;

    // No vector output chosen: the options' default style fills the same group.
    for (int output = 0; output < 7; ++output)
        options.m_bOutput[output] = 0;
    group->GetTargets().GetAt(0ul)->GetPosition()->z = 3.0;
    ASSERT_TRUE(relationship.Evaluate());
    EXPECT_EQ(Vectors("Auto Vectors: Fit"), automatic);
    ASSERT_EQ(automatic->GetVectors().GetSize(), 2ul);
    ExpectVector(*automatic->GetVectors().GetAt(0), "P1", {1, 2, 0}, {0, 0, 3}, 1);
}

// The vectors show what lies beyond the result tolerance: a point inside it (every point while no
// limit is on) collapses onto its probe point; a zero band shows the whole deviations.
TEST_F(PointsToObjectsVectors, TheResultToleranceDecidesWhatTheVectorsShow)
{
    struct Case {
        const char* name;
        bool highOn, lowOn;
        double high, low;
        // Per point at heights 0.05, 0.3 and -0.3: base, vector and side flag.
        Vector base[3], vector[3];
        int side[3];
    };
    const Case cases[] = {
        {"no limit on",
         false,
         false,
         0.0,
         0.0,
         {{1, 2, 0.05}, {2, 4, 0.3}, {3, 6, -0.3}},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {1, 1, 1}},
        {"zero band",
         true,
         true,
         0.0,
         0.0,
         {{1, 2, 0}, {2, 4, 0}, {3, 6, 0}},
         {{0, 0, 0.05}, {0, 0, 0.3}, {0, 0, -0.3}},
         {1, 1, 0}},
        {"high limit 0.1 only",
         true,
         false,
         0.1,
         0.0,
         {{1, 2, 0.05}, {2, 4, 0}, {3, 6, -0.3}},
         {{0, 0, 0}, {0, 0, 0.2}, {0, 0, 0}},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointsToObjectsRel& relationship = Make({0.05, 0.3, -0.3});
        Tolerance& tolerance = relationship.GetResultTolerance();
        tolerance.m_bHighOn = c.highOn;
        tolerance.m_bLowOn = c.lowOn;
        tolerance.m_dHigh = c.high;
        tolerance.m_dLow = c.low;
        platform::ScriptedUiHost host;
        ASSERT_TRUE(relationship.MakeVectorGroupNamed(First().GetName(), c.name, false));
        CString name;
        name.Format("%s-ObjectToProbe", c.name);
        VectorContainer* vectors = Vectors(name);
        ASSERT_NE(vectors, nullptr);
        ASSERT_EQ(vectors->GetVectors().GetSize(), 3ul);
        const char* points[3] = {"P1", "P2", "P3"};
        for (int i = 0; i < 3; ++i)
            ExpectVector(*vectors->GetVectors().GetAt(static_cast<unsigned long>(i)), points[i], c.base[i], c.vector[i],
                         c.side[i]);
    }
}

TEST_F(PointsToObjectsVectors, ThePropertiesDialogRenamesAndSwitchesTheAutomaticGroup)
{
    PointsToObjectsRel& relationship = Make({1.0, 2.0});
    platform::ScriptedUiHost host;
    host.AnswerModal<DPtsToObjsProperties>([](DPtsToObjsProperties& box) {
        CString name;
        platform::UserActions::Control(box, IDC_PTO_NAME).GetWindowText(name);
        EXPECT_EQ(name, "Fit");
        platform::UserActions::Type(box, IDC_PTO_NAME, "Deviations");
        platform::UserActions::Click(box, IDC_PTO_AUTO_VECTORS);
        platform::UserActions::Click(box, IDOK);
    });
    relationship.ShowProperties();
    EXPECT_EQ(relationship.GetName(), "Deviations");
    EXPECT_TRUE(relationship.GetAutoVectors().IsEnabled());
    relationship.EvaluateIfNeeded();
    ASSERT_NE(Vectors("Auto Vectors: Deviations"), nullptr);

    // Cancel keeps the switch and the name, though the box was cleared.
    host.AnswerModal<DPtsToObjsProperties>([](DPtsToObjsProperties& box) {
        platform::UserActions::Type(box, IDC_PTO_NAME, "Other");
        platform::UserActions::Click(box, IDC_PTO_AUTO_VECTORS);
        platform::UserActions::Click(box, IDCANCEL);
    });
    relationship.ShowProperties();
    EXPECT_EQ(relationship.GetName(), "Deviations");
    EXPECT_TRUE(relationship.GetAutoVectors().IsEnabled());
    host.VerifyAllAnswersUsed();
}

// The buttons edit the relationship at once: a tolerance changed through one stays after Cancel,
// while the name and the switch do not.
TEST_F(PointsToObjectsVectors, AToleranceChangedThroughThePropertiesDialogStaysAfterCancel)
{
    PointsToObjectsRel& relationship = Make({1.0, 2.0});
    platform::ScriptedUiHost host;
    host.AnswerModal<DPtsToObjsProperties>([&](DPtsToObjsProperties& box) {
        platform::UserActions::Type(box, IDC_PTO_NAME, "Other");
        platform::UserActions::Click(box, IDC_PTO_AUTO_VECTORS);
        host.AnswerModal<DTolerance>([](DTolerance& tolerance) {
            platform::UserActions::Click(tolerance, IDC_HIGH_LIMIT_ON);
            platform::UserActions::Type(tolerance, IDC_HIGH_LIMIT, "0.25");
            platform::UserActions::Click(tolerance, IDOK);
        });
        platform::UserActions::Click(box, IDC_PTO_TOLERANCE);
        platform::UserActions::Click(box, IDCANCEL);
    });
    relationship.ShowProperties();
    host.VerifyAllAnswersUsed();
    EXPECT_TRUE(relationship.GetResultTolerance().m_bHighOn);
    EXPECT_EQ(relationship.GetResultTolerance().m_dHigh, 0.25);
    EXPECT_EQ(relationship.GetName(), "Fit");
    EXPECT_FALSE(relationship.GetAutoVectors().IsEnabled());
}

TEST_F(PointsToObjectsVectors, TheProjectionWithoutOutputsWithPointGroupsAndIgnoringEdges)
{
    Make({1.0});
    BKWObArray<TargetRef> points;
    group->GetTargets().GetTargetRefs(points);
    BKWObArray<BlobRef> objects;
    TrimmedSurf& cylinder = Add<TrimmedSurf>("Cylinder");
    cylinder.SetBrep(sample::Cylinder().release());
    cylinder.UpdateGeometry();
    objects.Add(cylinder.GetRef());

    SurfProjOpts none;
    none.m_bOutput[1] = 0;
    const int before = int(First().GetBlobs().GetSize());
    EXPECT_EQ(doc.ProjectPointsToObjects(points, objects, none, false, First().GetName(), nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(int(First().GetBlobs().GetSize()), before);

    // Two points: one beside the cylinder's side, one beyond its top rim (an edge).
    group->AddTarget(Vector(20, 0, 40), "Rim", 0.0);
    group->GetTargets().GetAt(0ul)->GetPosition()->Set(25, 0, 15);
    points.DeleteAll();
    group->GetTargets().GetTargetRefs(points);
    SurfProjOpts options;
    options.m_strResultsPrefix = "Q";
    options.m_bOutput[5] = options.m_bOutput[6] = 1;
    options.m_bIgnoreEdgeProjections = 1;
    options.m_bSingleResult = 0;
    BKWObArray<BlobRef> vectorGroups, pointGroups;
    platform::ScriptedUiHost host;
    ASSERT_EQ(doc.ProjectPointsToObjects(points, objects, options, false, "Results", &vectorGroups, &pointGroups,
                                         nullptr),
              1);
    ASSERT_EQ(vectorGroups.GetSize(), 1ul);
    ASSERT_EQ(pointGroups.GetSize(), 2ul);
    Container* objectPoints = doc.GetDatabase().GetTargetGroup(*pointGroups.GetAt(1ul));
    ASSERT_NE(objectPoints, nullptr);
    EXPECT_EQ(objectPoints->GetName(), "Q-ObjectPoint");
    ASSERT_EQ(objectPoints->GetTargets().GetSize(), 1ul) << "the edge point is ignored";
    EXPECT_NEAR(objectPoints->GetTargets().GetAt(0ul)->GetPosition()->Distance(Vector(10, 0, 15)), 0.0, 1e-4);

    // With the single-result flag the ignored points are reported in manual mode only.
    options.m_bSingleResult = 1;
    host.AnswerMessageBox(IDOK, "1 of 2 points projected to edges and ignored");
    ASSERT_EQ(doc.ProjectPointsToObjects(points, objects, options, false, "Results", nullptr, nullptr, nullptr), 1);
    doc.m_userInteractionMode.m_mode = VXIPUserInteractionMode::silent;
    ASSERT_EQ(doc.ProjectPointsToObjects(points, objects, options, false, "Results", nullptr, nullptr, nullptr), 1);
    host.VerifyAllAnswersUsed();
}

} // namespace
