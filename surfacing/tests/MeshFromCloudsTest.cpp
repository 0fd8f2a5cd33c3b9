// Polygonised meshes from clouds: the depth grid's cells, the reconstruction's grid and triangles,
// and both commands through their selection bodies, with the settings dialog answered.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwError.h"
#include "kernel/IwPolyBrep.h"
#include "objects/PolySurf.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "surfacing/BackwardsEngineering.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"
#include "surfacing/DBackwardsEngineeringPolygonalization.h"
#include "surfacing/DepthGrid.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace mesh_from_clouds_test
{
using platform::UserActions;

TEST(DepthGrid, CellsAreFoundByTruncationAndAverageTheirValues)
{
    DepthGridWrapper grid;
    ASSERT_EQ(grid.Init(2, 0.0, 3.0, 3, 0.0, 2.0), 1);
    const struct {
        double x, y;
        bool valid;
        int row, column;
    } cases[] = {{2.5, 1.5, true, 1, 2}, {3.0, 1.0, false, 1, 3}, {-0.5, 1.0, true, 1, 0}, {0.0, 0.0, true, 0, 0}};
    for (const auto& c : cases) {
        int row = -1, column = -1;
        EXPECT_EQ(grid.FindCell(c.x, c.y, row, column), c.valid) << c.x << " " << c.y;
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
    int index = -1;
    ASSERT_TRUE(grid.GetCellIndex(1, 2, index));
    EXPECT_EQ(index, 5);
    double x = 0.0, y = 0.0;
    grid.GetCellCentre(1, 2, x, y);
    EXPECT_DOUBLE_EQ(x, 2.5);
    EXPECT_DOUBLE_EQ(y, 1.5);

    double average = 0.0;
    EXPECT_FALSE(grid.GetAverage(1, 2, average)) << "an empty cell has no average";
    EXPECT_TRUE(grid.AddValue(1, 2, 4.0));
    EXPECT_TRUE(grid.AddValue(1, 2, 6.0));
    EXPECT_FALSE(grid.AddValue(2, 0, 1.0));
    ASSERT_TRUE(grid.GetAverage(1, 2, average));
    EXPECT_DOUBLE_EQ(average, 5.0);
    grid.Init(2, 0.0, 3.0, 3, 0.0, 2.0);
    EXPECT_FALSE(grid.GetAverage(1, 2, average)) << "a new grid starts empty";

    DepthGridWrapper flat;
    flat.Init(2, 0.0, 0.0, 3, 0.0, 2.0);
    int row = 0, column = 0;
    EXPECT_FALSE(flat.FindCell(0.0, 1.0, row, column)) << "no extent, no cell";

    // Emptying a cell keeps it; deleting the cells leaves none to fill until the next Init.
    EXPECT_TRUE(grid.AddValue(0, 1, 2.0));
    EXPECT_TRUE(grid.ClearCell(0, 1));
    EXPECT_FALSE(grid.GetAverage(0, 1, average));
    EXPECT_FALSE(grid.ClearCell(2, 1));
    grid.DeleteAll();
    EXPECT_FALSE(grid.IsValidCell(0, 0));
    EXPECT_FALSE(grid.AddValue(0, 0, 1.0));
    EXPECT_FALSE(grid.FindCell(1.0, 1.0, row, column));
}

TEST(Reconstruction, PointsAreKeptInBlocksAndRead)
{
    BackwardsEngineering builder;
    for (int i = 0; i < 2500; ++i)
        builder.AddPoint(float(i), 1.0f, 10.0f);
    EXPECT_EQ(builder.GetPointCount(), 2500);
    builder.ResetReading();
    int read = 0;
    const BackwardsEngineering::Record* last = nullptr;
    while (const auto* record = builder.NextPoint()) {
        last = record;
        ++read;
    }
    EXPECT_EQ(read, 2500);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->radius, std::sqrt(2499.0 * 2499.0 + 1.0 + 100.0), 1e-2);
}

class MeshFromClouds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        DBackwardsEngineeringPolygonalization::s_orientation = 0;
        DBackwardsEngineeringPolygonalization::s_resolution = 1.0;
        // A 20 x 20 patch of the plane z = 50, 0.25 apart.
        cloud = new Cloud;
        cloud->SetName("Scan");
        for (int i = 0; i <= 80; ++i)
            for (int j = 0; j <= 80; ++j)
                cloud->AddPoint(float(-10 + 0.25 * i), float(-10 + 0.25 * j), 50.0f, 1);
        Objects().Add(cloud);
    }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    std::vector<PolySurf*> Meshes()
    {
        std::vector<PolySurf*> meshes;
        for (int i = 0; i < int(Objects().GetSize()); ++i)
            if (auto* mesh = dynamic_cast<PolySurf*>(Objects().GetAt(BlobIndex(i))))
                meshes.push_back(mesh);
        return meshes;
    }
    // Answers the settings; remembers the resolution offered.
    void Answer(int orientation, const char* resolution)
    {
        ui.AnswerModal<DBackwardsEngineeringPolygonalization>([=, this](DBackwardsEngineeringPolygonalization& box) {
            UserActions::Control(box, int(IDC_MESH_RESOLUTION)).GetWindowText(offered);
            if (orientation < 0) {
                UserActions::Click(box, IDCANCEL);
                return;
            }
            UserActions::Click(box, int(orientation == 0 ? IDC_MESH_POINT_OF_VIEW : IDC_MESH_WORKING_FRAME));
            if (resolution)
                UserActions::Type(box, int(IDC_MESH_RESOLUTION), resolution);
            UserActions::Click(box, IDOK);
        });
    }
    bool Run(const char* operation, const Transform& viewFrame)
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        call.frame = viewFrame;
        return SelectionBodies::Run(operation, call);
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Cloud* cloud = nullptr;
    CString offered;
};

TEST_F(MeshFromClouds, ThePickedCloudBecomesAFacetedObjectOnItsPoints)
{
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, cloud->GetRef());
    Answer(0, "0.5");
    ASSERT_TRUE(Run("CTDoc::OnConstructPolygonizedMeshFromPointClouds", Transform()));
    std::vector<PolySurf*> meshes = Meshes();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->GetName(), "Faceted Object");
    const IwPolyBrep& mesh = *meshes[0]->GetMesh();
    ASSERT_GT(mesh.GetPolyFaces().size(), 100u);
    for (const auto& vertex : mesh.GetPolyVertices()) {
        const IwVector3d& p = vertex->GetPoint();
        EXPECT_NEAR(p.z, 50.0, 0.1) << "each vertex at its cell's mean depth, near the plane";
        EXPECT_LT(std::fabs(p.x), 10.5) << "within half a cell of the patch";
        EXPECT_LT(std::fabs(p.y), 10.5);
    }
    // Neighbouring triangles share their vertices: no two vertices lie at one place.
    const auto& vertices = mesh.GetPolyVertices();
    for (size_t a = 0; a < vertices.size(); ++a)
        for (size_t b = a + 1; b < vertices.size(); ++b)
            ASSERT_GT((vertices[a]->GetPoint() - vertices[b]->GetPoint()).Length(), 0.001)
                << "vertices " << a << " and " << b << " coincide";
    for (const auto& vertex : vertices)
        EXPECT_LE(vertex->GetPolyEdges().size(), 6u) << "a grid vertex is a corner of six triangles at most";
    EXPECT_LT(2 * vertices.size(), 3 * mesh.GetPolyFaces().size());

    // The resolution is offered again in the same run; a second mesh gets a name of its own.
    doc.m_pSelection->Clear();
    for (size_t i = 0; i < 3000; ++i)
        doc.m_pSelection->cloudPointPicks.Add(const_cast<CloudPoint*>(&cloud->GetPoint(i * 2)));
    Answer(1, nullptr);
    ASSERT_TRUE(Run("CTDoc::OnConstructPolygonizedMeshFromSelectedCloudPoints", Transform()));
    EXPECT_NEAR(std::atof(offered), 0.5, 1e-9);
    meshes = Meshes();
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_NE(meshes[1]->GetName(), meshes[0]->GetName());
    // Only the picked points count: they end at x = 8.5, the cloud goes on to 10.
    EXPECT_GT(meshes[1]->GetMesh()->GetPolyFaces().size(), 10u);
    for (const auto& vertex : meshes[1]->GetMesh()->GetPolyVertices())
        EXPECT_LT(vertex->GetPoint().x, 9.0);
}

TEST_F(MeshFromClouds, TheViewOrientsTheMeshUnlessTheWorkingFrameIsChosen)
{
    // Two points of view: above the middle of the patch, and off to its side.
    Transform above, aside;
    above.SetTranslation(0, 0, 100);
    aside.SetTranslation(40, 0, 0);
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, cloud->GetRef());
    auto verticesOf = [this](int orientation, const Transform& viewFrame) {
        Answer(orientation, "0.5");
        EXPECT_TRUE(Run("CTDoc::OnConstructPolygonizedMeshFromPointClouds", viewFrame));
        std::vector<std::vector<double>> points;
        for (const auto& vertex : Meshes().back()->GetMesh()->GetPolyVertices()) {
            const IwVector3d& p = vertex->GetPoint();
            EXPECT_NEAR(p.z, 50.0, 0.2);
            points.push_back({p.x, p.y, p.z});
        }
        return points;
    };
    EXPECT_EQ(verticesOf(1, above), verticesOf(1, aside)) << "the working frame: the same whatever the view";
    EXPECT_NE(verticesOf(0, above), verticesOf(0, aside)) << "the point of view: seen from where the view is";
    EXPECT_EQ(Meshes().size(), 4u);

    // Cancel makes nothing.
    Answer(-1, nullptr);
    ASSERT_TRUE(Run("CTDoc::OnConstructPolygonizedMeshFromPointClouds", above));
    EXPECT_EQ(Meshes().size(), 4u);
}

TEST_F(MeshFromClouds, AResolutionNotBelowTheDistanceIsRefused)
{
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, cloud->GetRef());
    Answer(0, "1000");
    ui.AnswerMessageBox(IDOK, "Error defining surface paramters (145)");
    ASSERT_TRUE(Run("CTDoc::OnConstructPolygonizedMeshFromPointClouds", Transform()));
    EXPECT_TRUE(Meshes().empty());
}
TEST_F(MeshFromClouds, PointsGivingNoTriangleMakeNoObjectAndAreReported)
{
    std::vector<IwErrorReport> reports;
    const IwErrorHandler previous = iwos_SetErrorHandler([&](const IwErrorReport& r) { reports.push_back(r); });
    // Two picked points one row apart fill two grid cells of one column: no triangle has three corners.
    doc.m_pSelection->Clear();
    doc.m_pSelection->cloudPointPicks.Add(const_cast<CloudPoint*>(&cloud->GetPoint(0)));
    doc.m_pSelection->cloudPointPicks.Add(const_cast<CloudPoint*>(&cloud->GetPoint(1)));
    Answer(0, "0.5");
    // The build itself succeeded: its time still goes into the main window's caption.
    CWinApp application{"Veltrane"};
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "before", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    application.m_pMainWnd = &main;
    ASSERT_TRUE(Run("CTDoc::OnConstructPolygonizedMeshFromSelectedCloudPoints", Transform()));
    application.m_pMainWnd = nullptr;
    iwos_SetErrorHandler(previous);
    EXPECT_TRUE(Meshes().empty());
    CString caption;
    main.GetWindowText(caption);
    EXPECT_NE(caption, "before");
    EXPECT_FALSE(caption.IsEmpty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, 1006);
    EXPECT_EQ(reports[0].source, "Surfacing\\BackwardsEngineering");
}

// A 2 x 2 grid seen from the origin, whose first triangle (0, 0), (1, 1), (0, 1) cannot close its loop:
// a zero record at the origin fills cell (0, 0), and the four radii of cell (0, 1) average to the depth
// that puts its grid point exactly the tolerance (0.001 inch) from the origin, so that its edge back to
// the first corner starts and ends at one vertex. Cells (1, 0) and (1, 1) lie 0.01 out; the far corner
// (last) sets both maxima.
TEST_F(MeshFromClouds, ATriangleWhoseLoopCannotCloseLeavesTheMeshWithTheOthersWhole)
{
    const float at[][3] = {
        {0x0p+0f, 0x0p+0f, 0x0p+0f},
        {0x1.a0f73ap-13f, 0x1.0ef5f4p-14f, 0x1.04b52ap-9f},
        {0x1.a4b05p-13f, 0x1.144e32p-14f, 0x1.04ade8p-9f},
        {0x1.ddcc36p-36f, 0x1.332d16p-37f, 0x1.2d79eep-32f},
        {0x1.eb98ep-56f, 0x1.464d94p-57f, 0x1.3a566p-52f},
        {0x1.f78518p-6f, 0x1.a7606ap-9f, 0x1.858d82p-4f},
        {0x1.e1838p-6f, 0x1.38e814p-7f, 0x1.858d82p-4f},
        {0x1.306462p-5f, 0x1.0f0c58p-6f, 0x1.76303p-4f},
    };
    auto* corner = new Cloud;
    corner->SetName("Corner");
    for (const auto& p : at)
        corner->AddPoint(p[0], p[1], p[2], 1);
    Objects().Add(corner);
    std::vector<IwErrorReport> reports;
    const IwErrorHandler previous = iwos_SetErrorHandler([&](const IwErrorReport& r) { reports.push_back(r); });
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, corner->GetRef());
    Answer(0, "0.01174");
    ASSERT_TRUE(Run("CTDoc::OnConstructPolygonizedMeshFromPointClouds", Transform()));
    iwos_SetErrorHandler(previous);
    ASSERT_EQ(reports.size(), 1u) << "the first triangle's loop is refused";
    EXPECT_EQ(reports[0].status, IW_ERR_GENERAL);
    EXPECT_EQ(reports[0].source, "Surfacing\\BackwardsEngineering");

    const std::vector<PolySurf*> meshes = Meshes();
    ASSERT_EQ(meshes.size(), 1u);
    const auto& faces = meshes[0]->GetMesh()->GetPolyFaces();
    ASSERT_EQ(faces.size(), 1u) << "only the triangle (0, 0), (1, 0), (1, 1) is left";
    const auto& loop = faces[0]->GetPolyLoop().GetPolyEdges();
    ASSERT_EQ(loop.size(), 3u);
    double distances[3];
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(loop[k]->GetEndVertex(), loop[(k + 1) % 3]->GetStartVertex()) << "a closed loop, edge " << k;
        distances[k] = loop[k]->GetStartVertex()->GetPoint().Length();
    }
    EXPECT_EQ(distances[0], 0.0) << "from the origin's grid point";
    EXPECT_NEAR(distances[1], 0.1, 1e-6);
    EXPECT_NEAR(distances[2], 0.1, 1e-6);
}

// A planted 2 x 2 grid of three filled cells: points at radius 100 seen at theta 10 .. 12, phi 80 .. 82
// degrees; the corner cell (row 1, column 0) is left empty. The far corner lies past both maxima so
// that the grid is 2 x 2.
void PlantGrid(BackwardsEngineering& builder)
{
    builder.SetFrame(Transform());
    const double at[][3] = {{100, 10.2, 80.2}, {100, 11.2, 80.2}, {100, 11.2, 81.2}, {100, 12, 82}};
    for (const auto& p : at) {
        const Vector xyz = Vector::RTPtoXYZ(p[0], p[1], p[2]);
        builder.AddPoint(float(xyz.x), float(xyz.y), float(xyz.z));
    }
    builder.m_resolutionA = builder.m_resolutionB = 100.0 * std::sin(1.0 * DTR);
    ASSERT_TRUE(builder.Define());
    ASSERT_EQ(builder.GetRowCount(), 2);
    ASSERT_EQ(builder.GetColumnCount(), 2);
    builder.BuildGrid();
    ASSERT_TRUE(builder.BuildMesh());
}

// The grid's triangles: only the one whose corners are all filled.
TEST(Reconstruction, OnlyTrianglesOfFilledGridPointsAreMade)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    BackwardsEngineering builder;
    PlantGrid(builder);
    EXPECT_NE(builder.GetValidGridPoint(0, 0), nullptr);
    EXPECT_EQ(builder.GetValidGridPoint(1, 0), nullptr);
    EXPECT_NE(builder.GetValidGridPoint(1, 1), nullptr) << "the cell of (11.2, 81.2)";
    ASSERT_EQ(builder.MakeFacetedObject(doc), 1);
    PolySurf* made = nullptr;
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    for (int i = 0; i < int(blobs.GetSize()); ++i)
        if (auto* mesh = dynamic_cast<PolySurf*>(blobs.GetAt(BlobIndex(i))))
            made = mesh;
    ASSERT_NE(made, nullptr);
    const IwPolyBrep& mesh = *made->GetMesh();
    ASSERT_EQ(mesh.GetPolyFaces().size(), 1u);
    const auto& loop = mesh.GetPolyFaces()[0]->GetPolyLoop().GetPolyEdges();
    ASSERT_EQ(loop.size(), 3u);
    const BackwardsEngineering::GridPoint* corners[3] = {builder.GetValidGridPoint(0, 0), builder.GetValidGridPoint(1, 1),
                                   builder.GetValidGridPoint(0, 1)};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(corners[k], nullptr);
        const IwVector3d& p = loop[size_t(k)]->GetStartVertex()->GetPoint();
        EXPECT_LT((Vector(p.x, p.y, p.z) - corners[k]->point).Length(), 1e-9) << k;
    }
}

TEST(Reconstruction, GridNormalsAndTheVertexCloudUseOnlyValidGridPoints)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    BackwardsEngineering builder;
    PlantGrid(builder);
    const Vector p00 = builder.GetValidGridPoint(0, 0)->point;
    const Vector p01 = builder.GetValidGridPoint(0, 1)->point;
    const Vector p11 = builder.GetValidGridPoint(1, 1)->point;
    // Around (0, 0) only the neighbours (1, 1) and (0, 1) form a valid pair.
    const Vector expected = (p11 - p00).Cross(p01 - p00);
    EXPECT_LT((builder.GridNormal(0, 0) - expected).Length(), 1e-9 * expected.Length());
    // Around (1, 1): the pairs ((0, 1), (0, 0)) and nothing else, (1, 0) being empty.
    const Vector aroundCorner = (p01 - p11).Cross(p00 - p11);
    EXPECT_LT((builder.GridNormal(1, 1) - aroundCorner).Length(), 1e-9 * aroundCorner.Length());
    EXPECT_EQ(builder.GridNormal(1, 0).Length(), 0.0) << "an empty centre has no normal";

    Cloud* vertices = builder.MakeVertexCloud(doc);
    ASSERT_NE(vertices, nullptr);
    EXPECT_EQ(vertices->GetName(), "Polygon Vertices");
    EXPECT_TRUE(vertices->IsVisible());
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    BlobIndex found;
    ASSERT_TRUE(blobs.FindCloud("Polygon Vertices", found));
    EXPECT_EQ(blobs.GetAt(found), vertices);
    ASSERT_EQ(vertices->GetPointCount(), 3);
    const Vector rowByRow[] = {p00, p01, p11};
    for (int i = 0; i < 3; ++i) {
        const CloudPoint& p = vertices->GetPoint(size_t(i));
        EXPECT_LT((Vector(p.x, p.y, p.z) - rowByRow[i]).Length(), 1e-4) << i;
    }
    EXPECT_NE(builder.MakeVertexCloud(doc)->GetName(), "Polygon Vertices") << "a second cloud gets a name of its own";
}

// Records near a direction are gathered once until their flags are set again; their mean radius in that
// direction, through the frame, is the set's point.
TEST(Reconstruction, NearSetsGatherFlaggedRecordsWithinHalfASteps)
{
    BackwardsEngineering builder;
    Transform frame;
    frame.SetTranslation(5, -2, 1);
    builder.SetFrame(frame);
    // (radius, theta, phi): three near (10, 80) within a degree, two beyond it on one angle each.
    const double at[][3] = {{10, 10, 80}, {10, 10.5, 80.5}, {12, 10.2, 79.8}, {10, 11.5, 80}, {10, 10, 81.5}};
    for (const auto& p : at) {
        const Vector xyz = frame * Vector::RTPtoXYZ(p[0], p[1], p[2]);
        builder.AddPoint(float(xyz.x), float(xyz.y), float(xyz.z));
    }
    // A step of 2 degrees at the mean radius: half steps of 1 degree.
    builder.m_resolutionA = builder.m_resolutionB = 10.4 * std::sin(2.0 * DTR);
    ASSERT_TRUE(builder.Define());
    ASSERT_NEAR(builder.GetStepA(), 2.0, 1e-4);

    std::vector<Vector> nearSet;
    ASSERT_TRUE(builder.CollectNear(10, 80, nearSet));
    ASSERT_EQ(nearSet.size(), 3u);
    std::multiset<long> radii;
    for (const Vector& rtp : nearSet)
        radii.insert(std::lround(rtp.x));
    EXPECT_EQ(radii, (std::multiset<long>{10, 10, 12}));
    std::vector<Vector> again;
    EXPECT_FALSE(builder.CollectNear(10, 80, again)) << "gathered records lose their flag";
    builder.SetAllFlags(1);
    EXPECT_TRUE(builder.CollectNear(10, 80, again));
    EXPECT_EQ(again.size(), 3u);

    Vector point;
    ASSERT_TRUE(builder.PointFromNearSet(10, 80, nearSet, point));
    EXPECT_LT((point - frame * Vector::RTPtoXYZ(32.0 / 3.0, 10, 80)).Length(), 1e-4);
    EXPECT_FALSE(builder.PointFromNearSet(10, 80, {}, point));
}
} // namespace mesh_from_clouds_test
