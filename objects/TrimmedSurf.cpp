#include "objects/TrimmedSurf.h"

#include "document/CTDoc.h"
#include "document/surfaces/ShapeManager.h"
#include "kernel/IwBrep.h"
#include "kernel/IwShape.h"
#include "platform/ui/CWaitCursor.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfUtils.h"
#include "surfacing/TessOptions.h"

#include <algorithm>

IMPLEMENT_SERIAL(TrimmedSurf, Blob, 1)

TrimmedSurf::TrimmedSurf() = default;

TrimmedSurf::~TrimmedSurf()
{
    m_edgeSamples.clear();
    m_edgePolylines.clear();
    if (m_brep) {
        m_brep.reset();
        InvalidateJobShape();
    }
    ReleaseDisplayLists();
}

void TrimmedSurf::SetBrep(IwBrep* brep)
{
    m_brep.reset(brep);
    DropQueryShapes();
    ++m_facesGeneration;
    ++m_curvesGeneration;
    m_areaState = m_volumeState = 0;
}

IwBrep* TrimmedSurf::CopyBrepToWorld() const
{
    if (!m_brep)
        return nullptr;
    auto* copy = new IwBrep(*m_brep);
    copy->Transform(ToPlacement(m_transform));
    return copy;
}

void TrimmedSurf::GetBounds(const Transform& transform, Vector& minimum, Vector& maximum)
{
    if (!m_brep)
        return;
    m_size = m_boxMin.Distance(m_boxMax);
    for (int corner = 0; corner < 8; ++corner) {
        Vector local((corner & 1) ? m_boxMax.x : m_boxMin.x, (corner & 2) ? m_boxMax.y : m_boxMin.y,
                     (corner & 4) ? m_boxMax.z : m_boxMin.z);
        Vector q = transform.Multiply(m_transform.Multiply(local));
        maximum.SetMax(q);
        minimum.SetMin(q);
    }
}

bool TrimmedSurf::GetLocation(Vector& location)
{
    if (!m_brep)
        return false;
    const std::vector<IwVector3d> vertices = m_brep->GetVertices();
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
    Blob::SetVisible(visible, noLayerRefresh);
    InvalidateJobShape();
}

void TrimmedSurf::DropQueryShapes()
{
    m_worldShape.reset();
    m_worldBrep.reset();
}

void TrimmedSurf::UpdateWorldModel() const
{
    if (!m_brep) {
        m_worldShape.reset();
        m_worldBrep.reset();
        return;
    }
    if (m_worldShape && m_worldTransform == m_transform && m_worldGeneration == m_brep->GetGeneration())
        return;
    auto placed = std::make_shared<IwBrep>(*m_brep, ToPlacement(m_transform));
    placed->StorePlaneCurves();
    m_worldBrep = placed;
    // The search keeps the copy it reads alive.
    m_worldShape = std::shared_ptr<const IwShape>(new IwShape({placed.get()}), [placed](const IwShape* shape) {
        delete shape;
    });
    m_worldTransform = m_transform;
    m_worldGeneration = m_brep->GetGeneration();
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

bool TrimmedSurf::IntersectSegment(const Vector& a, const Vector& b, Vector& hit)
{
    const std::shared_ptr<const IwShape> shape = GetWorldShape();
    if (!shape)
        return false;
    const double tolerance = SurfaceTolerance();
    return SurfUtils(tolerance).IntersectSegmentWithShape(*shape, a, b, hit, tolerance) != 0;
}

Blob* TrimmedSurf::Clone()
{
    auto* copy = new TrimmedSurf;
    if (m_brep)
        copy->SetBrep(new IwBrep(*m_brep));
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
    if (!m_brep)
        return;
    m_edgePolylines.clear();
    m_edgeSamples.clear();
    const TessOptions& limits = TessellationLimits();
    for (const auto& line : m_brep->TessellateEdges(limits.m_dChordalDeviation, limits.m_dEdgeAngle)) {
        std::vector<Vector> polyline;
        for (const IwVector3d& p : line)
            polyline.push_back(FromIw(p));
        const size_t step = polyline.size() > 15 ? polyline.size() / 8 : 1;
        for (size_t i = 0; i < polyline.size(); i += step)
            m_edgeSamples.push_back(polyline[i]);
        m_edgePolylines.push_back(std::move(polyline));
    }
    m_edgesBuilt = 1;
    InvalidateJobShape();
    IwExtent3d box = m_brep->CalculateBoundingBox();
    if (!box.IsEmpty()) {
        m_boxMax = FromIw(box.max);
        m_boxMin = FromIw(box.min);
    }
}

void TrimmedSurf::UpdateGeometry()
{
    RebuildDerivedData();
    ClearGraphics();
    for (size_t i = 0; i + 1 < m_edgeSamples.size(); i += 2) {
        int a = AddVertex(m_edgeSamples[i]);
        int b = AddVertex(m_edgeSamples[i + 1]);
        AddEdge(a, b);
    }
    Blob::UpdateGeometry();
}

void TrimmedSurf::ReverseNormals()
{
    if (!m_brep)
        return;
    for (int f = 0; f < m_brep->GetFaceCount(); ++f)
        m_brep->SwapUV(f);
    DropQueryShapes();
    InvalidateDisplay(false);
    UpdateGeometry();
    NotifyChanged();
}

void TrimmedSurf::Mirror(const Transform& plane)
{
    if (!m_brep)
        return;
    m_brep->Transform(ToPlacement(m_transform));
    Blob::SetTransform(Transform());
    m_brep->Mirror(ToPlacement(plane));
    ReverseNormals();
    NotifyChanged();
}

void TrimmedSurf::ScaleGeometry(double factor)
{
    if (!m_brep)
        return;
    m_brep->Transform(IwAxis2Placement(), factor);
    DropQueryShapes();
    if (m_areaState == 1)
        m_area *= factor * factor;
    if (m_volumeState == 1)
        m_volume *= factor * factor * factor;
}

bool TrimmedSurf::ComputeAreaAndVolume()
{
    CWaitCursor wait;
    m_areaState = m_volumeState = 0;
    if (!m_brep)
        return false;
    const double tolerance = std::max(m_boxMin.Distance(m_boxMax) / 10000.0, 1e-6);
    double area = 0.0, volume = 0.0;
    if (m_brep->ComputePreciseMassProperties(tolerance, area, volume) == IW_SUCCESS && volume != 0.0) {
        m_volume = volume;
        m_volumeState = 1;
        m_area = area;
        m_areaState = 1;
        return true;
    }
    m_volumeState = 2;
    double sum = 0.0;
    for (int f = 0; f < m_brep->GetFaceCount(); ++f)
        sum += m_brep->ComputeFaceArea(f, tolerance);
    if (sum == 0.0) {
        m_areaState = 2;
        return false;
    }
    m_area = sum;
    m_areaState = 1;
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

bool TrimmedSurf::GetArea(double& area) { return CachedValue(m_areaState, m_area, area); }

bool TrimmedSurf::GetVolume(double& volume) { return CachedValue(m_volumeState, m_volume, volume); }

void TrimmedSurf::AssignFaceIds()
{
    CTDoc* document = GetDoc();
    if (!m_brep || !document)
        return;
    for (int f = 0; f < m_brep->GetFaceCount(); ++f)
        m_brep->SetFaceId(f, unsigned(document->NextFaceId()));
}

std::vector<unsigned> TrimmedSurf::GetFaceIds() const
{
    std::vector<unsigned> ids;
    for (int f = 0; m_brep && f < m_brep->GetFaceCount(); ++f)
        ids.push_back(m_brep->GetFaceId(f));
    return ids;
}

double TrimmedSurf::SurfaceTolerance() const
{
    const CTDoc* document = GetDoc();
    return document ? document->m_dSurfaceTolerance : 1e-6;
}

void TrimmedSurf::InvalidateJobShape()
{
    DropQueryShapes();
    if (CTDoc* document = GetDoc())
        if (document->m_pShapeManager) // none while the job itself is being destroyed
            document->m_pShapeManager->Invalidate(1);
}
