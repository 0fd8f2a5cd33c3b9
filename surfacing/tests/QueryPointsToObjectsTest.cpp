// The queries of picked points and clouds against picked objects as their selection modes end: the
// options proposed and edited in "Query Point To Surface Options", then the deviation groups made.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "platform/ui/UserActions.h"
#include "relationships/DPtToSurfOpts.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"
#include "surfacing/SurfProjOpts.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace query_points_to_objects_test
{

using platform::UserActions;

// Stands in for the user: picks are written straight into the selection, the dialog's answer is
// queued, and the command body is then run by its name. Answers must be queued before Run, because
// the dialog opens inside it.
class QueryPointsToObjects : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.OnNewDocument());
        SetCurrentDoc(&document);
        auto* floor = new Plane;
        floor->SetName("Floor");
        Transform placement;
        // The floor lies in z = 0 facing +z, so the foot of a point keeps its x and y, and its z
        // is the signed distance.
        placement.Set(Vector(5, 5, 0), Vector(0, 0, 1));
        floor->SetTransform(placement);
        // Add returns the new object's index, which together with the index of the active
        // collection makes the reference used later as a pick.
        floorRef = BlobRef(CollectionIndex(document.GetDatabase().GetActiveCollectionRef().GetCollectionIndex()),
                           blobs().Add(floor));
        auto* points = new Container;
        points->SetName("G");
        // The last argument is the point's offset. A and B have none, while C and D differ so that
        // the dialog has a range to report.
        points->AddTarget(Vector(1, 2, 3), "A", 0.0);
        points->AddTarget(Vector(4, 5, -2), "B", 0.0);
        points->AddTarget(Vector(0, 0, 1), "C", 0.5);
        points->AddTarget(Vector(0, 0, 1), "D", 0.25);
        // A plain pointer kept for making point references; it is usable only while the group
        // stays in the document.
        group = points;
        blobs().Add(points);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }
    CollectionBlobs& blobs() { return document.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // A failed assertion here marks the test as failed but returns only from this helper, so the
    // test goes on.
    void Run(const char* operation)
    {
        SelectionBodyCall call(document, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }
    // Clears the whole selection before adding points, then always picks the floor as the object.
    // An empty list therefore means an object without points.
    void PickPoints(std::initializer_list<int> indices)
    {
        document.m_pSelection->Clear();
        for (int i : indices)
            document.m_pSelection->pointPicks.Add(new TargetRef(group->GetRef(), TargetIndex(i)));
        document.m_pSelection->SetSelectedRefAt(0, floorRef);
    }
    // Answers the options dialog with the output "object to probe" alone, noting what it proposed.
    void AnswerOptions(int button)
    {
        // Both texts are read before the click, since the click ends the dialog. They are kept in
        // the fixture for checking after the command returns.
        host.AnswerModal<DPtToSurfOpts>([this, button](DPtToSurfOpts& dialog) {
            dialog.GetDlgItem(IDC_PSO_PREFIX)->GetWindowText(prefix);
            dialog.GetDlgItem(IDC_PSO_INFO)->GetWindowText(note);
            UserActions::Click(dialog, button);
        });
    }
    // The cast passes over planes, point groups and clouds, so only a vector group of exactly this
    // name is returned, or null if there is none.
    VectorContainer* Vectors(const CString& name)
    {
        for (unsigned long i = 0; i < blobs().GetSize(); ++i)
            if (auto* vectors = dynamic_cast<VectorContainer*>(blobs().GetAt(i)); vectors && vectors->GetName() == name)
                return vectors;
        return nullptr;
    }

    platform::testing::ScriptedUi host;
    CTDoc document;
    CTView view;
    BlobRef floorRef;
    Container* group = nullptr;
    CString prefix, note;
};

TEST_F(QueryPointsToObjects, PointsGetTheProposedPrefixAndTheirDeviationVectors)
{
    // With a single output on, the run should make a single group, whose name ends in
    // "-ObjectToProbe".
    document.m_pSurfProjOpts->m_bOutput[1] = 1; // object to probe
    for (int output : {0, 2, 3, 4, 5, 6})
        document.m_pSurfProjOpts->m_bOutput[output] = 0;
    PickPoints({0, 1});
    AnswerOptions(IDOK);
    // Counted before the run, because the proposed prefix uses the number of objects present then:
    // with 2 objects it would be "Query2".
    const unsigned long objects = blobs().GetSize();
    Run("CTDoc::OnQueryPointsToObjects");

    CString proposed;
    proposed.Format("Query%lu", objects);
    EXPECT_EQ(prefix, proposed) << "the number of objects in the active collection";
    EXPECT_EQ(note, "All selected points have a 0.0 offset.");
    // Both points share one group, so the collection grows by one and not by two.
    ASSERT_EQ(blobs().GetSize(), objects + 1);
    VectorContainer* vectors = Vectors(proposed + "-ObjectToProbe");
    ASSERT_NE(vectors, nullptr);
    ASSERT_EQ(vectors->GetVectors().GetCount(), 2);
    // From the foot on the floor up (or down) to the point.
    EXPECT_LT(vectors->GetVectors().GetAt(0)->m_base.Distance({1, 2, 0}), 1e-9);
    EXPECT_LT(vectors->GetVectors().GetAt(0)->m_vector.Distance({0, 0, 3}), 1e-9);
    EXPECT_LT(vectors->GetVectors().GetAt(1)->m_vector.Distance({0, 0, -2}), 1e-9);
}

TEST_F(QueryPointsToObjects, OffsetsAreNotedAndCancelMakesNothing)
{
    for (const char* operation : {"CTDoc::OnQueryPointsToObjects", "CTDoc::OnQueryPointsToCurves"}) {
        SCOPED_TRACE(operation);
        // C (0.5) is picked before D (0.25), yet the note gives the smaller offset first: the
        // range does not follow the order of picking.
        PickPoints({2, 3});
        // Queued again in each pass, as each command opens its own dialog.
        AnswerOptions(IDCANCEL);
        const unsigned long objects = blobs().GetSize();
        Run(operation);
        EXPECT_EQ(note, "The selected points' offsets range from 0.250000 to 0.500000");
        EXPECT_EQ(blobs().GetSize(), objects);
    }
}

TEST_F(QueryPointsToObjects, WithoutPickedPointsNoOptionsAreShown)
{
    // The floor is still picked here, so it is the lack of points that stops both commands before
    // the dialog.
    PickPoints({});
    Run("CTDoc::OnQueryPointsToObjects");
    Run("CTDoc::OnQueryPointsToCurves");
    EXPECT_EQ(host.PendingAnswers(), 0);
}

// Clouds are the first stage's picks, the objects the last stage's.
class QueryCloudsToObjects : public QueryPointsToObjects
{
protected:
    // Each cloud has one point above the floor and one below. It is added to the document before
    // being picked, so that its reference can be resolved when the command runs.
    Cloud& AddCloud(const char* name, double planar, double radial)
    {
        auto* cloud = new Cloud;
        cloud->SetName(name);
        cloud->AddPoint(Vector(1, 1, 2));
        cloud->AddPoint(Vector(2, 1, -1));
        cloud->SetTargetingOffsets(planar, radial);
        blobs().Add(cloud);
        document.m_pSelection->firstStagePicks.Add(new BlobRef(cloud->GetRef()));
        return *cloud;
    }
    // Empties only the last stage's picks, so clouds added earlier stay picked; PickPoints would
    // clear the whole selection.
    void PickFloor()
    {
        document.m_pSelection->picks.DeleteAll();
        document.m_pSelection->SetSelectedRefAt(0, floorRef);
    }
};

TEST_F(QueryCloudsToObjects, SharedOffsetsProposeTheOverrideAndCancelRestoresIt)
{
    document.m_pSurfProjOpts->m_dOverrideValue = 0.75;
    AddCloud("C1", 0.3, 0.1);
    AddCloud("C2", 0.3, 0.1);
    PickFloor();
    double shown = 0.0;
    // The override is read while the dialog is open, the only time the proposed value is in place.
    // Both clouds share a planar offset of 0.3, which replaces 0.75 until Cancel puts it back.
    host.AnswerModal<DPtToSurfOpts>([&](DPtToSurfOpts& dialog) {
        shown = document.m_pSurfProjOpts->m_dOverrideValue;
        UserActions::Click(dialog, IDCANCEL);
    });
    const unsigned long objects = blobs().GetSize();
    Run("CTDoc::OnQueryPointCloudsToObjects");
    EXPECT_DOUBLE_EQ(shown, 0.3);
    EXPECT_DOUBLE_EQ(document.m_pSurfProjOpts->m_dOverrideValue, 0.75);
    EXPECT_EQ(blobs().GetSize(), objects);
}

TEST_F(QueryCloudsToObjects, DifferingOffsetsKeepTheOverrideAndOkProjectsEveryCloudPoint)
{
    document.m_pSurfProjOpts->m_dOverrideValue = 0.75;
    for (int output : {0, 2, 3, 4, 5, 6})
        document.m_pSurfProjOpts->m_bOutput[output] = 0;
    document.m_pSurfProjOpts->m_bOutput[1] = 1;
    document.m_pCloudDisplayProps->SetStride(1);
    AddCloud("C1", 0.3, 0.1);
    // Only the radial offset differs (0.1 against 0.2). That is enough for the stored override of
    // 0.75 to be kept, although the planar offsets agree.
    AddCloud("C2", 0.3, 0.2);
    PickFloor();
    AnswerOptions(IDOK);
    CString proposed;
    // The clouds are already in the collection here and count towards the number in the prefix.
    proposed.Format("Query%lu", blobs().GetSize());
    Run("CTDoc::OnQueryPointCloudsToObjects");
    EXPECT_DOUBLE_EQ(document.m_pSurfProjOpts->m_dOverrideValue, 0.75);
    EXPECT_EQ(prefix, proposed);
    VectorContainer* vectors = Vectors(proposed + "-ObjectToProbe");
    ASSERT_NE(vectors, nullptr);
    EXPECT_EQ(vectors->GetVectors().GetCount(), 4) << "two points of each cloud at the display stride of 1";
}

TEST_F(QueryCloudsToObjects, NoCloudOrNoObjectDoesNothing)
{
    PickFloor();
    Run("CTDoc::OnQueryPointCloudsToObjects"); // no cloud
    AddCloud("C1", 0.0, 0.0);
    // The cloud stays picked in the first stage, so this run lacks only the object.
    document.m_pSelection->picks.DeleteAll();
    Run("CTDoc::OnQueryPointCloudsToObjects"); // no object
    // Neither run had an answer queued, and both must end silently, without a message box.
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_TRUE(host.MessageTexts().empty());
}

} // namespace query_points_to_objects_test
