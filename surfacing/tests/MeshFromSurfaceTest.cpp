// A polygon mesh of a picked surface, through its selection body: the limits offered, the mesh lying
// on the surface with its seam sewn, its name, and nothing made on Cancel.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwPolyBrep.h"
#include "objects/ColorObVX.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/PolySurf.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/kernel/SampleModels.h"
#include "view/CTView.h"
#include "view/dialogs/DTessOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace MeshFromSurfaceTest
{
using platform::UserActions;

// Rows of measured points along the tube, close enough for the fitted surface to follow it between
// them as well as at them (the mesh's vertices lie between the rows).
constexpr int kRows = 9;

class MeshFromSurface : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        // A tube of radius 5 and length 20 up the Z axis from (1, 2, 0).
        auto* cylinder = new Cylinder;
        cylinder->SetName("Bore");
        Transform placement;
        placement.Set(Vector(1, 2, 0), Vector(0, 0, 1));
        cylinder->SetTransform(placement);
        cylinder->m_diameter = 10.0;
        cylinder->m_length = 20.0;
        Objects().Add(cylinder);
        BlobRef added;
        ASSERT_TRUE(doc.CreateTubeSurface("Tube", doc.GetDatabase().GetActiveCollection(), *cylinder, true, false,
                                          added));
        tube = dynamic_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(added));
        ASSERT_NE(tube, nullptr);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    std::vector<PolySurf*> Meshes()
    {
        std::vector<PolySurf*> found;
        for (int i = 0; i < int(Objects().GetSize()); ++i)
            if (auto* mesh = dynamic_cast<PolySurf*>(Objects().GetAt(BlobIndex(i))))
                found.push_back(mesh);
        return found;
    }

    // Confirms or cancels the limits, with the edge length typed when given; a message expected after
    // them is answered with OK.
    void Run(int button, const char* message = nullptr, const char* edgeLength = nullptr)
    {
        host.AnswerModal<DTessOptions>([this, button, edgeLength](DTessOptions& dialog) {
            offered = dialog.m_options;
            if (edgeLength)
                UserActions::Type(dialog, IDC_TESS_EDGE_LENGTH, edgeLength);
            UserActions::Click(dialog, button);
        });
        if (message)
            host.AnswerMessageBox(IDOK, message);
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, tube->GetRef());
        SelectionBodyCall call(doc, view, SelectionMode::ConstructPolygonizedMeshFromSurfaces);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructPolygonizedMeshFromSurfaces", call));
        EXPECT_EQ(host.PendingAnswers(), 0);
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    TrimmedSurf* tube = nullptr;
    TessOptions offered;
};

TEST_F(MeshFromSurface, TheMeshLiesOnTheSurfaceWithItsSeamSewn)
{
    Run(IDOK);
    EXPECT_EQ(offered.m_dEdgeAngle, 10.0);
    EXPECT_EQ(offered.m_dChordalDeviation, 0.0);
    EXPECT_EQ(offered.m_dMaxEdgeLength, 2.0);
    EXPECT_EQ(offered.m_dMaxAspectRatio, 0.0);
    ASSERT_EQ(Meshes().size(), 1u);
    PolySurf& made = *Meshes()[0];
    EXPECT_EQ(made.GetName(), "Tube");
    ASSERT_NE(made.GetMesh(), nullptr);
    EXPECT_FALSE(made.GetMesh()->GetPolyFaces().empty());
    const auto& vertices = made.GetMesh()->GetPolyVertices();
    ASSERT_FALSE(vertices.empty());
    for (const auto& vertex : vertices) {
        const IwVector3d& p = vertex->GetPoint();
        EXPECT_NEAR(std::hypot(p.x - 1.0, p.y - 2.0), 5.0, 1e-6);
        EXPECT_GE(p.z, -1e-9);
        EXPECT_LE(p.z, 20.0 + 1e-9);
    }
    // No facet edge is longer than the offered 2.0 (the mesher alone leaves strips the tube's length).
    for (const auto& face : made.GetMesh()->GetPolyFaces())
        for (const auto& edge : face->GetPolyLoop().GetPolyEdges())
            EXPECT_LE((edge->GetEndVertex()->GetPoint() - edge->GetStartVertex()->GetPoint()).Length(), 2.0 + 1e-9);
    // Sewn: no two vertices share a place, the seam's included.
    for (size_t i = 0; i < vertices.size(); ++i)
        for (size_t k = i + 1; k < vertices.size(); ++k)
            ASSERT_GT((vertices[i]->GetPoint() - vertices[k]->GetPoint()).Length(), 1e-4) << i << " " << k;

    // A second mesh of the same surface takes a name of its own.
    Run(IDOK);
    ASSERT_EQ(Meshes().size(), 2u);
    EXPECT_NE(Meshes()[1]->GetName(), "Tube");
}

TEST_F(MeshFromSurface, AnEdgeLengthTooFineForTheSurfaceIsRefused)
{
    Run(IDOK, "Error Generating Polygonized Mesh, Try coarser discretization", "0.001");
    EXPECT_TRUE(Meshes().empty());
}

TEST_F(MeshFromSurface, CancelMakesNoMesh)
{
    Run(IDCANCEL);
    EXPECT_TRUE(Meshes().empty());
}

TEST_F(MeshFromSurface, FacesTurnedAgainstEachOtherAreReportedAndTheMeshIsKept)
{
    // Two 10 x 10 faces meeting along x = 10; the second is the first turned over about that line.
    std::unique_ptr<IwBrep> pair = sample::FaceGrid(1, 1);
    std::unique_ptr<IwBrep> turned = sample::FaceGrid(1, 1);
    turned->Transform(IwAxis2Placement({20, 0, 0}, {-1, 0, 0}, {0, 1, 0}));
    ASSERT_EQ(pair->MergeBrep(*turned), IW_SUCCESS);
    tube->SetBrep(pair.release());
    tube->UpdateGeometry();

    Run(IDOK, "problem sewing facets");
    ASSERT_EQ(Meshes().size(), 1u);
    const IwPolyBrep* mesh = Meshes()[0]->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(mesh->GetPolyFaces().empty());
    // Sewn all the same: the common edge's points are shared.
    size_t onTheEdge = 0;
    for (const auto& vertex : mesh->GetPolyVertices())
        onTheEdge += std::fabs(vertex->GetPoint().x - 10.0) < 1e-9 ? 1 : 0;
    EXPECT_GE(onTheEdge, 2u);
    for (const auto& a : mesh->GetPolyVertices())
        for (const auto& b : mesh->GetPolyVertices()) {
            if (a != b) {
                ASSERT_GT((a->GetPoint() - b->GetPoint()).Length(), 1e-4);
            }
        }

    // Faces that agree raise no message.
    std::unique_ptr<IwBrep> agreeing = sample::FaceGrid(1, 1);
    std::unique_ptr<IwBrep> beside = sample::FaceGrid(1, 1);
    beside->Transform(IwAxis2Placement({10, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    ASSERT_EQ(agreeing->MergeBrep(*beside), IW_SUCCESS);
    tube->SetBrep(agreeing.release());
    tube->UpdateGeometry();
    Run(IDOK);
    EXPECT_EQ(Meshes().size(), 2u);
    EXPECT_EQ(host.MessageTexts().size(), 1u);
}

TEST_F(MeshFromSurface, AFaceMeshTakesItsDeviationsFromTheMeasuredSurface)
{
    // Measured points on radius 5.5, each with probe offset 0: the measured surface lies 0.5 from the
    // tube on the side away from its (inward) normals, a deviation of -0.5 (within what a quartic fit
    // of seven control points a turn, through twelve points a turn, allows).
    auto* measured = new Container;
    measured->SetName("M");
    Objects().Add(measured);
    for (int a = 0; a < 12; ++a)
        for (int k = 0; k < kRows; ++k) {
            const double angle = a * 30.0 * DTR;
            CString name;
            name.Format("Q%d", a * kRows + k);
            measured->AddTarget(Vector(1 + 5.5 * std::cos(angle), 2 + 5.5 * std::sin(angle), 20.0 / (kRows - 1) * k),
                                name, 0.0);
        }
    const int before = int(Objects().GetSize());
    host.AnswerModal<DTessOptions>([](DTessOptions& dialog) { UserActions::Click(dialog, IDOK); });
    doc.m_pSelection->Clear();
    doc.m_pSelection->facePicks = {{tube, 0}};
    for (int i = 0; i < 12 * kRows; ++i)
        doc.m_pSelection->pointPicks.Add(TargetRef(measured->GetRef(), TargetIndex(i)));
    SelectionBodyCall call(doc, view, SelectionMode::ConstructPolygonizedMeshColorizedMeshFromNominalFaceAnd);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructPolygonizedMeshColorizedMeshFromNominalFaceAnd", call));
    EXPECT_EQ(host.PendingAnswers(), 0);
    // Only the mesh is left; the face copy it was made from is gone.
    ASSERT_EQ(int(Objects().GetSize()), before + 1);
    ASSERT_EQ(Meshes().size(), 1u);
    PolySurf& made = *Meshes()[0];
    EXPECT_TRUE(made.IsColorMapped());
    int valued = 0;
    for (const auto& face : made.GetMesh()->GetPolyFaces())
        for (const auto& edge : face->GetPolyLoop().GetPolyEdges()) {
            const IwVector3d& p = edge->GetStartVertex()->GetPoint();
            EXPECT_NEAR(made.GetVertexValue(*edge), -0.5, 0.06) << p.x << " " << p.y << " " << p.z;
            ++valued;
        }
    EXPECT_GT(valued, 0);
    EXPECT_EQ(made.GetColorLegend().GetValues().GetSize(), [&] {
        size_t edges = 0;
        for (const auto& face : made.GetMesh()->GetPolyFaces())
            edges += face->GetPolyLoop().GetPolyEdges().size();
        return edges;
    }());
}

TEST_F(MeshFromSurface, AFaceMeshThatIsNotMadeIsReportedAndLeavesNoFaceCopy)
{
    auto* measured = new Container;
    measured->SetName("M");
    Objects().Add(measured);
    for (int a = 0; a < 12; ++a) {
        const double angle = a * 30.0 * DTR;
        measured->AddTarget(Vector(1 + 5.5 * std::cos(angle), 2 + 5.5 * std::sin(angle), 1.0 * (a % 4)), "Q", 0.0);
    }
    const int before = int(Objects().GetSize());
    host.AnswerModal<DTessOptions>([](DTessOptions& dialog) { UserActions::Click(dialog, IDCANCEL); });
    host.AnswerMessageBox(IDOK, "Error generating faceted representation.");
    doc.m_pSelection->Clear();
    doc.m_pSelection->facePicks = {{tube, 0}};
    for (int i = 0; i < 12; ++i)
        doc.m_pSelection->pointPicks.Add(TargetRef(measured->GetRef(), TargetIndex(i)));
    EXPECT_EQ(doc.DeviationMeshFromFace(), 0);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(int(Objects().GetSize()), before) << "the face copy is taken out again";
    EXPECT_TRUE(Meshes().empty());
}

TEST_F(MeshFromSurface, ASharedProbeOffsetCorrectsTheDeviationsAndMixedOffsetsAreIgnored)
{
    // Probe centres on radius 5.5: with one probe radius r the surface touched lies 0.5 - r from the
    // tube (deviation r - 0.5); radii that differ leave the centres uncorrected (deviation -0.5).
    struct Case {
        double first, others, deviation;
    };
    for (const Case c : {Case{0.2, 0.2, -0.3}, Case{0.2, 0.20005, -0.3}, Case{0.2, 0.3, -0.5}}) {
        SCOPED_TRACE(c.others);
        auto* measured = new Container;
        measured->SetName("M");
        Objects().Add(measured);
        for (int a = 0; a < 12; ++a)
            for (int k = 0; k < kRows; ++k) {
                const double angle = a * 30.0 * DTR;
                CString name;
                name.Format("Q%d", a * kRows + k);
                measured->AddTarget(
                    Vector(1 + 5.5 * std::cos(angle), 2 + 5.5 * std::sin(angle), 20.0 / (kRows - 1) * k), name,
                    a + k == 0 ? c.first : c.others);
            }
        host.AnswerModal<DTessOptions>([](DTessOptions& dialog) { UserActions::Click(dialog, IDOK); });
        doc.m_pSelection->Clear();
        doc.m_pSelection->facePicks = {{tube, 0}};
        for (int i = 0; i < 12 * kRows; ++i)
            doc.m_pSelection->pointPicks.Add(TargetRef(measured->GetRef(), TargetIndex(i)));
        ASSERT_EQ(doc.DeviationMeshFromFace(), 1);
        PolySurf& made = *Meshes().back();
        double sum = 0.0;
        int count = 0;
        for (const auto& face : made.GetMesh()->GetPolyFaces())
            for (const auto& edge : face->GetPolyLoop().GetPolyEdges()) {
                EXPECT_NEAR(made.GetVertexValue(*edge), c.deviation, 0.06);
                sum += made.GetVertexValue(*edge);
                ++count;
            }
        ASSERT_GT(count, 0);
        EXPECT_NEAR(sum / count, c.deviation, 0.02);
    }
}

} // namespace MeshFromSurfaceTest
