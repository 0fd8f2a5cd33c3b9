#include "objects/TrimmedSurf.h"

#include "document/CTDoc.h"
#include "document/surfaces/ShapeManager.h"
#include "kernel/IwBrep.h"
#include "kernel/IwShape.h"
#include "platform/ui/CWaitCursor.h"
#include "surfacing/KernelValues.h"
#include "surfacing/TessOptions.h"

#include <algorithm>

IMPLEMENT_SERIAL(TrimmedSurf, Blob, 1)

TrimmedSurf::TrimmedSurf() = default;

TrimmedSurf::~TrimmedSurf()
{
    edgeSamples.clear();
    edgePolylines.clear();
    if (brep) {
        brep.reset();
        InvalidateJobShape();
    }
    ReleaseDisplayLists();
}

void TrimmedSurf::SetBrep(IwBrep* model)
{
    brep.reset(model);
    DropQueryShapes();
    ++m_facesGeneration;
    ++m_curvesGeneration;
    areaState = volumeState = 0;
}

IwBrep* TrimmedSurf::CopyBrepToWorld() const
{
    if (!brep)
        return nullptr;
    auto* copy = new IwBrep(*brep);
    copy->Transform(ToPlacement(m_transform));
    return copy;
}

void TrimmedSurf::GetBounds(const Transform& transform, Vector& minimum, Vector& maximum)
{
    if (!brep)
        return;
    size = boxMin.Distance(boxMax);
    for (int corner = 0; corner < 8; ++corner) {
        Vector local((corner & 1) ? boxMax.x : boxMin.x, (corner & 2) ? boxMax.y : boxMin.y,
                     (corner & 4) ? boxMax.z : boxMin.z);
        Vector q = transform.Multiply(m_transform.Multiply(local));
        maximum.SetMax(q);
        minimum.SetMin(q);
    }
}

bool TrimmedSurf::GetLocation(Vector& location)
{
    if (!brep)
        return false;
    const std::vector<IwVector3d> vertices = brep->GetVertices();
    if (vertices.empty())
        return false;
    location = m_transform.Multiply(FromIw(vertices[vertices.size() / 2]));
    return true;
}

void TrimmedSurf::SetTransform(const Transform& transform)
{
    Blob::SetTransform(transform);
    ++m_curvesGeneration;
    InvalidateJobShape();
}

void TrimmedSurf::MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre)
{
    Blob::MoveScaledFromOriginal(motion, scale, centre);
    ++m_curvesGeneration;
    InvalidateJobShape();
}

void TrimmedSurf::SetVisible(bool visible, bool noLayerRefresh)
{
    // The job's shape forgets this surface; both refresh the layer dialog unless it is spared.
    Blob::SetVisible(visible, noLayerRefresh);
    InvalidateJobShape(noLayerRefresh);
}

void TrimmedSurf::DropQueryShapes()
{
    m_worldShape.reset();
    m_worldBrep.reset();
}

void TrimmedSurf::UpdateWorldModel() const
{
    if (!brep) {
        m_worldShape.reset();
        m_worldBrep.reset();
        return;
    }
    if (m_worldShape && m_worldTransform == m_transform && m_worldGeneration == brep->GetGeneration())
        return;
    auto placed = std::make_shared<IwBrep>(*brep, ToPlacement(m_transform));
    placed->StorePlaneCurves();
    m_worldBrep = placed;
    // The search keeps the copy it reads alive.
    m_worldShape = std::shared_ptr<const IwShape>(new IwShape({placed.get()}), [placed](const IwShape* shape) {
        delete shape;
    });
    m_worldTransform = m_transform;
    m_worldGeneration = brep->GetGeneration();
}

std::shared_ptr<const IwBrep> TrimmedSurf::GetWorldBrep() const
{
    UpdateWorldModel();
    return m_worldBrep;
}

std::shared_ptr<const IwShape> TrimmedSurf::GetWorldShape() const
{
    UpdateWorldModel();
    return m_worldShape;
}

Blob* TrimmedSurf::Clone()
{
    auto* copy = new TrimmedSurf;
    if (brep)
        copy->SetBrep(new IwBrep(*brep));
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    copy->AssignFaceIds();
    return copy;
}

const TessOptions& TrimmedSurf::TessellationLimits() const
{
    static const TessOptions defaults;
    const CTDoc* document = GetDoc();
    return document && document->m_pTessOptions ? *document->m_pTessOptions : defaults;
}

void TrimmedSurf::RebuildDerivedData()
{
    const bool rebuild = IsFacesListValid();
    ++m_facesGeneration;
    ++m_curvesGeneration;
    if (rebuild)
        BuildFacesList();
    RebuildEdges();
    if (IsVisible())
        InvalidateJobShape();
}

void TrimmedSurf::RebuildEdges()
{
    if (!brep)
        return;
    edgePolylines.clear();
    edgeSamples.clear();
    const TessOptions& limits = TessellationLimits();
    for (const auto& line : brep->TessellateEdges(limits.m_dChordalDeviation, limits.m_dEdgeAngle)) {
        std::vector<Vector> polyline;
        for (const IwVector3d& p : line)
            polyline.push_back(FromIw(p));
        const size_t step = polyline.size() > 15 ? polyline.size() / 8 : 1;
        for (size_t i = 0; i < polyline.size(); i += step)
            edgeSamples.push_back(polyline[i]);
        edgePolylines.push_back(std::move(polyline));
    }
    edgesBuilt = 1;
    InvalidateJobShape();
    IwExtent3d box = brep->CalculateBoundingBox();
    if (!box.IsEmpty()) {
        boxMax = FromIw(box.max);
        boxMin = FromIw(box.min);
    }
}

void TrimmedSurf::UpdateGeometry()
{
    RebuildDerivedData();
    ClearGraphics();
    for (size_t i = 0; i + 1 < edgeSamples.size(); i += 2) {
        int a = AddVertex(edgeSamples[i]);
        int b = AddVertex(edgeSamples[i + 1]);
        AddEdge(a, b);
    }
    Blob::UpdateGeometry();
}

void TrimmedSurf::ReverseNormals()
{
    if (!brep)
        return;
    for (int f = 0; f < brep->GetFaceCount(); ++f)
        brep->SwapUV(f);
    DropQueryShapes();
    InvalidateDisplay(false);
    UpdateGeometry();
    NotifyChanged();
}

void TrimmedSurf::Mirror(const Transform& plane)
{
    if (!brep)
        return;
    brep->Transform(ToPlacement(m_transform));
    Blob::SetTransform(Transform());
    brep->Mirror(ToPlacement(plane));
    ReverseNormals();
    NotifyChanged();
}

void TrimmedSurf::ScaleGeometry(double factor)
{
    if (!brep)
        return;
    brep->Transform(IwAxis2Placement(), factor);
    DropQueryShapes();
    if (areaState == 1)
        area *= factor * factor;
    if (volumeState == 1)
        volume *= factor * factor * factor;
}

bool TrimmedSurf::ComputeAreaAndVolume()
{
    CWaitCursor wait;
    areaState = volumeState = 0;
    if (!brep)
        return false;
    const double tolerance = std::max(boxMin.Distance(boxMax) / 10000.0, 1e-6);
    double wholeArea = 0.0, wholeVolume = 0.0;
    if (brep->ComputePreciseMassProperties(tolerance, wholeArea, wholeVolume) == IW_SUCCESS && wholeVolume != 0.0) {
        volume = wholeVolume;
        volumeState = 1;
        area = wholeArea;
        areaState = 1;
        return true;
    }
    volumeState = 2;
    double sum = 0.0;
    for (int f = 0; f < brep->GetFaceCount(); ++f)
        sum += brep->ComputeFaceArea(f, tolerance);
    if (sum == 0.0) {
        areaState = 2;
        return false;
    }
    area = sum;
    areaState = 1;
    return true;
}

bool TrimmedSurf::CachedValue(int& state, const double& value, double& out)
{
    if (state == 0) {
        ComputeAreaAndVolume();
        if (state == 1)
            out = value;
        return state == 1;
    }
    if (state == 1) {
        out = value;
        return true;
    }
    if (state == 2)
        out = 0.0;
    return false;
}

bool TrimmedSurf::GetArea(double& out) { return CachedValue(areaState, area, out); }

bool TrimmedSurf::GetVolume(double& out) { return CachedValue(volumeState, volume, out); }

void TrimmedSurf::AssignFaceIds()
{
    if (CTDoc* document = GetDoc())
        AssignFaceIds(*document);
}

void TrimmedSurf::AssignFaceIds(CTDoc& counter)
{
    for (int f = 0; brep && f < brep->GetFaceCount(); ++f)
        brep->SetFaceId(f, unsigned(counter.NextFaceId()));
}

void TrimmedSurf::GetFaceIds(CDWordArray& ids) const
{
    ids.RemoveAll();
    for (int f = 0; brep && f < brep->GetFaceCount(); ++f)
        ids.Add(DWORD(brep->GetFaceId(f)));
}

double TrimmedSurf::SurfaceTolerance() const
{
    const CTDoc* document = GetDoc();
    return document ? document->m_dSurfaceTolerance : 1e-6;
}

void TrimmedSurf::InvalidateJobShape(bool quiet)
{
    DropQueryShapes();
    if (CTDoc* document = GetDoc())
        if (document->m_pShapeManager) // none while the job itself is being destroyed
            document->m_pShapeManager->Invalidate(quiet ? 1 : 0);
}
