// Surfaces dissected into one surface per face, through the "Entire Surface" and "Select Faces"
// selection bodies: names, placement, which face each holds, and which sources are hidden.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/kernel/SolidModels.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <memory>

namespace SurfaceDissectionTest
{
// Splits a two-faced surface called the hood, and a hollow cube, into single-face surfaces and
// follows picked faces back to the surface that holds them. Setup builds the hood in a fresh job
// by copying the faces of two square surfaces into one brep, so face 0 is the floor and face 1 the
// wall. Tests then dissect by selection body or by calling the document, find the results by name
// and check their area and position in world coordinates. Face ids tie picks to surfaces, so
// surfaces are numbered after their brep is set.
class SurfaceDissection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        // Hood: a 4 x 4 floor (z = 0) and a 2 x 2 wall (x = 3), placed 5 up.
        auto combined = std::make_unique<IwBrep>();
        // The order of the list fixes the face indices the tests use. With half sides of 2 and 1,
        // the floor has an area of 16 and the wall 4; each source surface has a single face, hence
        // the {0}.
        for (TrimmedSurf* face : {&Square("F", {0, 0, 0}, {0, 0, 1}, 2.0), &Square("W", {3, 0, 1}, {1, 0, 0}, 1.0)})
            ASSERT_EQ(combined->CopyFaces(*face->GetBrep(), {0}), IW_SUCCESS);
        hood = new TrimmedSurf;
        hood->SetName("Hood");
        hood->SetBrep(combined.release());
        Objects().Add(hood);
        Transform placement;
        placement.Set(Vector(0, 0, 5), Vector(0, 0, 1));
        // The faces stay in local coordinates and only the placement lifts them: the wall spans z
        // = 0 to 2 locally and 5 to 7 in the world.
        hood->SetTransform(placement);
        hood->UpdateGeometry();
        hood->AssignFaceIds();
        ASSERT_EQ(hood->GetBrep()->GetFaceCount(), 2);
    }
    // The document is a member and is destroyed after this, so the current-document pointer is
    // cleared while it is still valid.
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // Adds a square plane with sides of 2 * half and makes a surface from its outline. Both stay
    // in the job, and the surface is picked up as the last object added.
    TrimmedSurf& Square(const char* name, const Vector& origin, const Vector& z, double half)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.Set(origin, z);
        plane->SetTransform(placement);
        for (const auto& [x, y] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}})
            plane->AddOutlineCorner(x, y);
        Objects().Add(plane);
        EXPECT_TRUE(plane->CreateSurface(name, doc.GetDatabase().GetActiveCollection()));
        auto* surface = dynamic_cast<TrimmedSurf*>(Objects().GetAt(BlobIndex(int(Objects().GetSize()) - 1)));
        return *surface;
    }

    TrimmedSurf* Named(const char* name)
    {
        // The search is limited to trimmed surfaces because a plane can carry the same name as the
        // surface made from it, as in Square. Null means there is no such surface.
        BlobIndex found;
        return Objects().FindByName(name, found, RUNTIME_CLASS(TrimmedSurf))
                   ? dynamic_cast<TrimmedSurf*>(Objects().GetAt(found))
                   : nullptr;
    }

    // The surface holds one face of that area, and the world point projects onto it at the foot.
    static void ExpectFace(TrimmedSurf* surface, double area, const Vector& point, const Vector& foot)
    {
        // A fatal failure ends only this helper, not the test that called it, so callers still
        // have to check a pointer they go on to use.
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->GetBrep()->GetFaceCount(), 1);
        EXPECT_NEAR(surface->GetBrep()->ComputeFaceArea(0, 1e-6), area, 1e-6);
        Vector projected, normal;
        ASSERT_TRUE(surface->ProjectPoint(point, projected, normal));
        EXPECT_LT(projected.Distance(foot), 1e-6);
    }

    bool Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }

    // Declared before the document, so the host exists before it and outlives it.
    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    // Points at the object added to the job in SetUp.
    TrimmedSurf* hood = nullptr;
};

TEST_F(SurfaceDissection, EveryFaceOfAPickedSurfaceBecomesASurfaceOnItsPlacement)
{
    // An unusual value, so that finding it on the results shows it was taken from the source.
    hood->GetBrep()->SetTolerance(0.0025);
    doc.m_pSelection->Clear();
    doc.m_pSelection->SetSelectedRefAt(0, hood->GetRef());
    ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceByDissectingSurfacesEntireSurface",
                    SelectionMode::ConstructSurfaceByDissectingSurfacesEntireSurface));
    EXPECT_FALSE(hood->IsVisible());
    // The floor lies at z = 5 in the world, so (1, 1, 9) drops straight to (1, 1, 5). The wall at
    // x = 3 catches (7, 0, 6) at (3, 0, 6).
    ExpectFace(Named("Hood-Surf-0"), 16.0, Vector(1, 1, 9), Vector(1, 1, 5));
    ExpectFace(Named("Hood-Surf-1"), 4.0, Vector(7, 0, 6), Vector(3, 0, 6));
    TrimmedSurf* first = Named("Hood-Surf-0");
    ASSERT_NE(first, nullptr);
    // The result keeps the source's placement; its geometry is not moved into world coordinates
    // under an identity placement.
    EXPECT_LT(first->GetTransform().GetTranslation().Distance(Vector(0, 0, 5)), 1e-12);
    ASSERT_EQ(first->GetNoteLines().GetSize(), 1);
    EXPECT_EQ(first->GetNoteLines()[0], "Surface From Dissection of Hood");
    for (const char* name : {"Hood-Surf-0", "Hood-Surf-1"})
        EXPECT_DOUBLE_EQ(Named(name)->GetBrep()->GetTolerance(), 0.0025) << "the source's tolerance: " << name;
}

TEST_F(SurfaceDissection, PickedFacesAreNumberedInPickOrderAndLeaveTheSourceVisible)
{
    doc.m_pSelection->Clear();
    // The wall is picked first, so it becomes number 0 although it is face 1 of the hood. The
    // numbers follow the picks, not the face indices.
    doc.m_pSelection->facePicks = {{hood, 1}, {hood, 0}};
    ASSERT_TRUE(Run("CTDoc::OnConstructSurfaceByDissectingSurfacesSelectFaces",
                    SelectionMode::ConstructSurfaceByDissectingSurfacesSelectFaces));
    EXPECT_TRUE(hood->IsVisible());
    ExpectFace(Named("Hood-Surf-0"), 4.0, Vector(7, 0, 6), Vector(3, 0, 6));
    ExpectFace(Named("Hood-Surf-1"), 16.0, Vector(1, 1, 9), Vector(1, 1, 5));
}

TEST_F(SurfaceDissection, EachFaceOfAHollowSolidKeepsTheSideItTurnedOutOfTheMaterial)
{
    // A 10 cube with the cavity [3, 7]^3: outer faces face away from the centre, cavity faces towards it.
    auto* block = new TrimmedSurf;
    block->SetName("Block");
    block->SetBrep(sample::HollowCube(10, 3, 7).release());
    Objects().Add(block);
    block->UpdateGeometry();
    block->AssignFaceIds();
    // Six outer faces and six faces of the cavity.
    ASSERT_EQ(block->GetBrep()->GetFaceCount(), 12);
    const int before = int(Objects().GetSize());
    BKWObArray<BlobRef> list;
    list.Add(block->GetRef());
    // Any plane will do; the first one found was left in the job by Square during setup.
    for (unsigned long i = 0; i < Objects().GetSize(); ++i)
        if (Blob* plane = DYNAMIC_DOWNCAST(Plane, Objects().GetAt(BlobIndex(int(i))))) {
            list.Add(plane->GetRef()); // other kinds are passed over
            break;
        }
    ASSERT_EQ(list.GetSize(), 2u);
    // The 1 returned is not the number of surfaces made, which is twelve. The block is not hidden
    // by this call.
    ASSERT_EQ(doc.DissectSurfaceList(list, 0), 1);
    EXPECT_TRUE(block->IsVisible());
    ASSERT_EQ(int(Objects().GetSize()), before + 12);
    const Vector centre(5, 5, 5);
    int cavity = 0;
    for (int k = 0; k < 12; ++k) {
        CString name;
        name.Format("Block-Surf-%d", k);
        TrimmedSurf* single = Named(name);
        ASSERT_NE(single, nullptr) << k;
        ASSERT_EQ(single->GetBrep()->GetFaceCount(), 1);
        const IwExtent3d box = single->GetBrep()->CalculateFaceBoundingBox(0);
        // The faces are flat and aligned with the axes, so the middle of the bounding box lies on
        // the face itself.
        const Vector middle((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, (box.min.z + box.max.z) / 2);
        // The middle of an outer face is 5 from the centre and that of a cavity face 2, so 2.5
        // separates them.
        const bool inner = (middle - centre).Length() < 2.5;
        cavity += inner ? 1 : 0;
        Vector projected, normal;
        ASSERT_TRUE(single->ProjectPoint(middle, projected, normal));
        // The normal is compared with the unit direction away from the centre: 1 when it points
        // outwards, -1 when it points into the cavity.
        EXPECT_NEAR(normal.Dot(middle - centre) / (middle - centre).Length(), inner ? -1.0 : 1.0, 1e-9) << k;
    }
    EXPECT_EQ(cavity, 6);
}

TEST_F(SurfaceDissection, APickedFaceIsFoundByItsIdInTheFirstSurfaceHoldingIt)
{
    TrimmedSurf* found = nullptr;
    const CadFace wall{hood, 1};
    ASSERT_EQ(doc.FindSurfaceOfFace(&wall, &found), 1);
    EXPECT_EQ(found, hood);
    // A face is matched by its id: a later copy's face leads to the first surface holding that id.
    auto* twin = new TrimmedSurf;
    twin->SetName("Twin");
    // Copying the brep copies its face ids too, so at this point the twin's wall has the same id
    // as the hood's.
    twin->SetBrep(new IwBrep(*hood->GetBrep()));
    Objects().Add(twin);
    const CadFace copied{twin, 1};
    ASSERT_EQ(doc.FindSurfaceOfFace(&copied, &found), 1);
    EXPECT_EQ(found, hood);
    // Fresh ids end the clash, and the same pick now leads to the twin.
    twin->AssignFaceIds();
    ASSERT_EQ(doc.FindSurfaceOfFace(&copied, &found), 1);
    EXPECT_EQ(found, twin);
    // A face never given an id is its own surface's.
    auto* fresh = new TrimmedSurf;
    fresh->SetBrep(new IwBrep(*hood->GetBrep()));
    // Id 0 cannot be searched for, as it marks a face without a number; the answer has to come
    // from the pick's own surface.
    fresh->GetBrep()->SetFaceId(0, 0);
    Objects().Add(fresh);
    const CadFace unnumbered{fresh, 0};
    ASSERT_EQ(doc.FindSurfaceOfFace(&unnumbered, &found), 1);
    EXPECT_EQ(found, fresh);
    // No face, no output, a face that is not on its surface, a surface no longer in the job.
    EXPECT_EQ(doc.FindSurfaceOfFace(nullptr, &found), 0);
    EXPECT_EQ(doc.FindSurfaceOfFace(&wall, nullptr), 0);
    // The hood has only the faces 0 and 1. On this failure the output is also reset to null
    // instead of keeping the surface found before.
    const CadFace missing{hood, 2};
    EXPECT_EQ(doc.FindSurfaceOfFace(&missing, &found), 0);
    EXPECT_EQ(found, nullptr);
    TrimmedSurf outside;
    outside.SetBrep(new IwBrep(*hood->GetBrep()));
    const CadFace stray{&outside, 0};
    EXPECT_EQ(doc.FindSurfaceOfFace(&stray, &found), 0);
    // A face of a surface outside the job gives 0, the same value as an unnumbered face.
    EXPECT_EQ(doc.PickedFaceId(stray), 0u);
}

TEST_F(SurfaceDissection, APickedFaceWhoseSurfaceIsGoneIsSkipped)
{
    auto* gone = new TrimmedSurf;
    gone->SetBrep(new IwBrep(*hood->GetBrep()));
    gone->SetName("Gone");
    Objects().Add(gone);
    // New ids are needed here: with the ids copied from the hood, the pick would lead to the hood,
    // which is still in the job.
    gone->AssignFaceIds();
    doc.m_pSelection->Clear();
    doc.m_pSelection->facePicks = {{gone, 0}, {hood, 0}};
    // Removed only after it was picked, so the pick list still names it when the dissection runs.
    doc.GetDatabase().RemoveBlob(gone->GetRef());
    EXPECT_EQ(doc.DissectFaces(), 1);
    EXPECT_EQ(Named("Gone-Surf-0"), nullptr);
    // The skipped pick still uses up its number: the hood's face was picked second and is number
    // 1, not 0.
    ExpectFace(Named("Hood-Surf-1"), 16.0, Vector(1, 1, 9), Vector(1, 1, 5));
    doc.m_pSelection->facePicks.clear();
    // Without picks there is nothing to dissect, and the result is 0.
    EXPECT_EQ(doc.DissectFaces(), 0);
}

} // namespace SurfaceDissectionTest
