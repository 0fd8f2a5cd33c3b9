/*
 * Keeps a faceted mesh in the object's own coordinates and brings in the placement where a result
 * in job coordinates is needed: projection and export place a copy, the bounds place the corners
 * of the mesh's box. Import goes the other way and carries working-frame coordinates through the
 * working transform into the stored mesh. Scaling and mirroring alter the mesh itself and then
 * refresh a display list that was already built, while import and clearing delete the list. Legend
 * requests are handed to the surface's property dialog if one is open.
 */
#include "objects/PolySurf.h"

#include "document/CTDoc.h"
#include "kernel/IwBrep.h"
#include "kernel/IwPolyBrep.h"
#include "objects/PolySurfDialog.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfUtils.h"

#include <cmath>

IMPLEMENT_SERIAL(PolySurf, Blob, 0)

PolySurf::PolySurf() : colorLegend(std::make_unique<ColorObVX>())
{
    colorLegend->SetOwner(this);
}

PolySurf::~PolySurf()
{
    Clear();
}

void PolySurf::SetMesh(IwPolyBrep* newMesh)
{
    // Frees the previous mesh but leaves the display list alone, so a caller replacing a drawn
    // mesh must rebuild it.
    mesh.reset(newMesh);
}

bool PolySurf::CopyMeshToWorld(IwPolyBrep*& out) const
{
    out = new IwPolyBrep(*mesh);
    out->Transform(ToPlacement(m_transform));
    return true;
}

void PolySurf::Clear()
{
    Blob::SetTransform(Transform());
    mesh.reset();
    colorLegend->GetValues().RemoveAll();
    DeleteDisplayList();
}

void PolySurf::OpenPropertiesDialog()
{
    ObjectPropertiesDialog::OpenOn<PolySurfDialog>(this, &PolySurfDialog::SetSurface);
}

void PolySurf::OnColorScaleEdit()
{
    // With no dialog open, or one of another type, the cast gives null and the request is dropped.
    if (auto* dialog = dynamic_cast<PolySurfDialog*>(GetPropertiesTracker().GetDlg()))
        dialog->EditLegend();
}

void PolySurf::OnColorScaleUpdate()
{
    if (auto* dialog = dynamic_cast<PolySurfDialog*>(GetPropertiesTracker().GetDlg()))
        dialog->Update();
}

void PolySurf::SetLegendDisplay(bool inView, bool percentages, bool fractions)
{
    showLegendInView = inView;
    showPercentages = percentages;
    showFractions = fractions;
}

void PolySurf::GetBounds(const Transform& transform, Vector& minimum, Vector& maximum)
{
    if (!mesh)
        return;
    const IwExtent3d box = mesh->CalculateBoundingBox();
    if (box.IsEmpty())
        return;
    // The three bits of corner pick max or min on each axis: corner 5 (binary 101) is max.x,
    // min.y, max.z. All eight are needed because a rotation can make any of them the extreme one.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector local((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                           (corner & 4) ? box.max.z : box.min.z);
        const Vector q = transform.Multiply(m_transform.Multiply(local));
        // The caller's limits are only widened, never reset, so several objects can be gathered
        // into one box. Without a mesh they stay as passed in.
        maximum.SetMax(q);
        minimum.SetMin(q);
    }
}

bool PolySurf::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    int onEdge = 0;
    return ProjectPointToEdge(point, projected, normal, onEdge);
}

bool PolySurf::ProjectPointToEdge(const Vector& point, Vector& projected, Vector& normal, int& onEdge)
{
    if (!mesh)
        return false;
    // Works on a placed copy, so the stored mesh keeps its own coordinates. The whole mesh is
    // copied on each call, which matters when projecting many points.
    IwPolyBrep placed(*mesh);
    placed.Transform(ToPlacement(m_transform));
    const CTDoc* doc = GetDoc();
    // Without a document there is no job tolerance to use, so 1e-6 stands in.
    return SurfUtils(doc ? doc->m_dSurfaceTolerance : 1e-6)
        .ClosestPointOnMesh(placed, point, projected, normal, &onEdge);
}

bool PolySurf::ProjectPointOnFace(const Vector& point, Vector& projected, Vector& normal, int&)
{
    return ProjectPoint(point, projected, normal);
}

Blob* PolySurf::Clone()
{
    auto* copy = new PolySurf;
    if (mesh)
        copy->SetMesh(new IwPolyBrep(*mesh));
    CopyBaseTo(*copy);
    copy->smoothShading = smoothShading;
    copy->colorMapped = colorMapped;
    copy->SetLegendDisplay(showLegendInView, showPercentages, showFractions);
    *copy->colorLegend = *colorLegend;
    // Set after the assignment, so the copy's legend refers to the copy whatever owner the
    // assignment brought along.
    copy->colorLegend->SetOwner(copy);
    if (CurrentBlock().built)
        copy->BuildDisplayList();
    return copy;
}

void PolySurf::Scale(double factor)
{
    // The identity placement leaves only the factor, which scales the mesh about the object's own
    // origin.
    if (mesh)
        mesh->Transform(IwAxis2Placement(), factor);
    Blob::Scale(factor);
    RebuildDisplayListIfBuilt();
    colorLegend->Scale(factor);
}

void PolySurf::Mirror(const Transform& plane)
{
    if (mesh) {
        // The mirror plane is in job coordinates, so the mesh is placed there first and the
        // transform reset, or the placement would be applied twice. With a shift of 5 in z and a
        // mirror at z = 0, local z = 1 becomes 6 and then -6; mirroring first would give -1, drawn
        // at 4.
        mesh->Transform(ToPlacement(m_transform));
        Blob::SetTransform(Transform());
        mesh->Mirror(ToPlacement(plane));
        RebuildDisplayListIfBuilt();
    }
    Blob::Mirror(plane);
}

void PolySurf::RebuildDisplayListIfBuilt()
{
    if (CurrentBlock().built)
        BuildDisplayList();
}

void PolySurf::SetVertexValue(IwPolyEdge& edge, double value)
{
    // Narrowed to float, so a value does not always read back exactly: 0.1 returns as about
    // 0.1000000015.
    edge.GetAuxData()->value = float(value);
}

double PolySurf::GetVertexValue(const IwPolyEdge& edge) const
{
    return edge.GetAuxData()->value;
}

bool PolySurf::WriteSTL(const CString& path, IwFileType type)
{
    if (!mesh)
        return false;
    IwPolyBrep copy(*mesh);
    copy.Transform(ToPlacement(m_transform));
    const CTDoc* doc = GetDoc();
    // Second step of two: the copy is already in job coordinates and now goes into the working
    // frame. With a working origin at x = 10, a job point at x = 12 is written as 2, and import
    // brings it back to 12.
    copy.Transform(ToPlacement(doc ? doc->GetWorkingTransformInverse() : Transform()));
    return copy.WriteToSTLFile(path.GetString(), type) == IW_SUCCESS;
}

bool PolySurf::ReadSTL(const CString& path, IwFileType type)
{
    const CTDoc* doc = GetDoc();
    return ReadSTL(path, type, doc ? doc->GetWorkingTransform() : Transform());
}

bool PolySurf::ReadSTL(const CString& path, IwFileType type, const Transform& working)
{
    std::unique_ptr<IwPolyBrep> read;
    // A file that does not read, holds no triangle or a corner that is not a number leaves the
    // mesh as it was.
    if (IwPolyBrep::ReadFromSTLFile(path.GetString(), type, read) != IW_SUCCESS || !read ||
        read->GetPolyFaces().empty())
        return false;
    // Checked while the new mesh is still local, so a refusal here drops it and keeps both the old
    // mesh and its display list.
    for (const auto& vertex : read->GetPolyVertices()) {
        const IwVector3d& p = vertex->GetPoint();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    }
    // The file holds working-frame coordinates, as export writes them.
    read->Transform(ToPlacement(working));
    DeleteDisplayList();
    mesh = std::move(read);
    return true;
}
