// Geometric picking: candidates are projected to window pixels with the view's own projection and
// the nearest wins; among equal distances the first in job order wins. No pixel tolerance applies.
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/References.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/AnnotationRef.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentRef.h"
#include "kernel/IwPolyBrep.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"
#include "view/CTView.h"

namespace
{

constexpr double kFar = 1000000.0;
// Surfaces are ordered by the depth of the ray's hit; any hit is nearer than this.
constexpr double kFarDepth = 1e12;

double SquaredPixelDistance(const int projected[2], CPoint point)
{
    double dx = projected[0] - point.x;
    double dy = projected[1] - point.y;
    return dx * dx + dy * dy;
}

// Distance of the window point from the screen segment a-b; false when the foot of the
// perpendicular lies beyond either end.
bool SegmentDistance(const int a[2], const int b[2], CPoint point, double& distance)
{
    Vector start(a[0], a[1], 0.0), end(b[0], b[1], 0.0), p(point.x, point.y, 0.0);
    double length = start.Distance(end);
    double along = Vector::DistanceAlongAxisToPoint(start, end - start, p);
    if (!(along >= 0.0 && along <= length))
        return false;
    distance = Vector::DistanceFromAxisToPoint(start, end - start, p);
    return distance >= 0.0;
}

// Calls visit(collection, index, object) for every object of the job in job order; nothing for a view
// without a job.
template <class Visit> void ForEachObject(CTDoc* document, Visit visit)
{
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            visit(int(c), int(i), objects.GetAt(i));
    }
}

} // namespace

bool CTView::PickObjectAt(CPoint point, BlobRef& out, const CRuntimeClass* filter, double& distance) const
{
    double best = kFar;
    double bestDepth = kFarDepth;
    bool found = false;
    int projected[2], other[2];
    // The pick ray, from the front clipping plane to the back one.
    const int window[2] = {point.x, point.y};
    Vector front, back;
    ScreenToWorld(window, nullptr, front, 2);
    ScreenToWorld(window, nullptr, back, 1);
    ForEachObject(GetDocument(), [&](int c, int i, Blob* object) {
        if (!IsObjectShown(object) || (filter && !object->IsKindOf(filter)))
            return;
        bool candidate = false;
        if (const Container* group = DYNAMIC_DOWNCAST(Container, object)) {
            const ContainerTargetArray& targets = group->GetTargets();
            for (unsigned long t = 0; t < targets.GetSize(); ++t) {
                WorldToScreen(*static_cast<const Target*>(targets.GetAt(t))->GetPosition(), projected);
                double d = SafeSqrt(SquaredPixelDistance(projected, point));
                if (d < best)
                    best = d, candidate = true;
            }
        } else if (auto* cloud = DYNAMIC_DOWNCAST(Cloud, object)) {
            // The points as drawn (every display-stride-th), those present only.
            CloudIndex cursor(cloud->GetDisplayStride());
            while (const CloudPoint* p = cloud->GetNextPoint(cursor)) {
                if (!(p->flags & CloudPoint::kPresent))
                    continue;
                WorldToScreen(Vector(p->x, p->y, p->z), projected);
                const double d = SafeSqrt(SquaredPixelDistance(projected, point));
                if (d < best)
                    best = d, candidate = true;
            }
        } else if (auto* vectors = DYNAMIC_DOWNCAST(VectorContainer, object)) {
            // Every vector, visible or not, as the segment from its base to its drawn tip.
            const VectorContainerGVectorArray& list = vectors->GetVectors();
            for (unsigned long v = 0; v < list.GetSize(); ++v) {
                WorldToScreen(list.GetAt(v)->m_base, projected);
                WorldToScreen(vectors->GetTip(list.GetAt(v)), other);
                double d;
                if (SegmentDistance(projected, other, point, d) && d < best)
                    best = d, candidate = true;
            }
        } else if (auto* surface = DYNAMIC_DOWNCAST(TrimmedSurf, object)) {
            // A hit beats every point and edge; among hits the one nearest the viewer wins, and an
            // equal depth keeps the earlier surface.
            Vector hit, normal;
            if (surface->IntersectRay(front, back, hit, normal)) {
                const double depth = Vector::DistanceAlongAxisToPoint(front, back - front, hit);
                if (bestDepth > depth)
                    best = 0.0, bestDepth = depth, candidate = true;
            }
        } else if (auto* polygons = DYNAMIC_DOWNCAST(PolySurf, object)) {
            if (const IwPolyBrep* mesh = polygons->GetMesh()) {
                const Transform placement = polygons->GetTransform();
                for (const auto& face : mesh->GetPolyFaces())
                    for (const auto& edge : face->GetPolyLoop().GetPolyEdges()) {
                        const IwVector3d& a = edge->GetStartVertex()->GetPoint();
                        const IwVector3d& b = edge->GetEndVertex()->GetPoint();
                        WorldToScreen(placement.Multiply(Vector(a.x, a.y, a.z)), projected);
                        WorldToScreen(placement.Multiply(Vector(b.x, b.y, b.z)), other);
                        double d;
                        if (SegmentDistance(projected, other, point, d) && d < best)
                            best = d, candidate = true;
                    }
            }
        } else {
            for (int e = 0; e < object->GetEdgeCount(); ++e) {
                const BlobEdge& edge = object->GetEdge(e);
                WorldToScreen(object->GetVertex(edge.first), projected);
                WorldToScreen(object->GetVertex(edge.second), other);
                double d;
                if (SegmentDistance(projected, other, point, d) && d < best)
                    best = d, candidate = true;
            }
        }
        if (candidate) {
            out = BlobRef(CollectionIndex(c), BlobIndex(i));
            found = true;
        }
    });
    if (found)
        distance = best;
    return found;
}

bool CTView::PickNearestTarget(CPoint point, TargetRef& out, double* distance) const
{
    CTDoc* document = GetDocument();
    if (!document)
        return false;
    if (!document->GetShowPoints()) {
        out.Invalidate();
        if (distance)
            *distance = kFar;
        return false;
    }
    double best = kFar;
    bool found = false;
    int projected[2];
    ForEachObject(document, [&](int c, int i, Blob* object) {
        Container* group = DYNAMIC_DOWNCAST(Container, object);
        if (!group || !IsObjectShown(group))
            return;
        // Read only, so that picking again finds the group's packed positions still good.
        const Container& points = *group;
        int nearest = -1;
        if (const Container::ShownPositions* shown = points.GetShownPositions()) {
            const std::vector<Vector>& positions = shown->positions;
            size_t slot = positions.size();
            for (size_t k = 0; k < positions.size(); ++k) {
                WorldToScreen(positions[k], projected);
                const double d = SquaredPixelDistance(projected, point);
                if (d < best)
                    best = d, slot = k;
            }
            if (slot != positions.size())
                nearest = shown->IndexOf(slot);
        } else {
            const ContainerTargetArray& targets = points.GetTargets();
            for (unsigned long t = 0; t < targets.GetSize(); ++t) {
                const Target& target = *targets.GetAt(t);
                if (!target.IsShown())
                    continue;
                WorldToScreen(*target.GetPosition(), projected);
                const double d = SquaredPixelDistance(projected, point);
                if (d < best)
                    best = d, nearest = int(t);
            }
        }
        if (nearest >= 0) {
            out = TargetRef(CollectionIndex(c), BlobIndex(i), TargetIndex(nearest));
            found = true;
        }
    });
    if (found && distance)
        *distance = SafeSqrt(best);
    return found;
}

bool CTView::PickNearestVector(CPoint point, VectorRef& out, double* distance) const
{
    double best = kFar;
    bool found = false;
    int projected[2], other[2];
    ForEachObject(GetDocument(), [&](int c, int i, Blob* object) {
        auto* vectors = DYNAMIC_DOWNCAST(VectorContainer, object);
        if (!vectors || !IsObjectShown(object))
            return;
        const VectorContainerGVectorArray& list = vectors->GetVectors();
        for (unsigned long v = 0; v < list.GetSize(); ++v) {
            WorldToScreen(list.GetAt(v)->m_base, projected);
            WorldToScreen(vectors->GetTip(list.GetAt(v)), other);
            double d;
            if (SegmentDistance(projected, other, point, d) && d < best) {
                best = d;
                out = VectorRef(CollectionIndex(c), BlobIndex(i), VectorIndex(ArrayIndex(int(v))));
                found = true;
            }
        }
    });
    if (found && distance)
        *distance = best;
    return found;
}

bool CTView::PickNearestVertex(CPoint point, Vector& vertex, double& squaredDistance) const
{
    double best = kFar;
    bool found = false;
    ForEachObject(GetDocument(), [&](int, int, Blob* object) {
        if (!IsObjectShown(object))
            return;
        Vector candidate;
        double d;
        if (object->GetPickDistance(point, candidate, d)) {
            found = true;
            if (d < best) {
                best = d;
                vertex = candidate;
                squaredDistance = d;
            }
        }
    });
    return found;
}

bool CTView::PickNearestAnnotation(CPoint point, AnnotationRef& out, double* distance) const
{
    double best = kFar;
    bool found = false;
    int projected[2];
    CTDoc* document = GetDocument();
    if (!document)
        return false;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i) {
            Annotation& annotation = *annotations.GetAt(AnnotationIndex(int(i)));
            VectorArray anchors;
            if (annotation.IsHidden() || !annotation.GetPickPoints(anchors))
                continue;
            for (INT_PTR k = 0; k < anchors.GetSize(); ++k) {
                WorldToScreen(anchors.GetAt(k), projected);
                double d = SquaredPixelDistance(projected, point);
                if (d < best) {
                    best = d;
                    out = AnnotationRef(CollectionIndex(int(c)), AnnotationIndex(int(i)));
                    found = true;
                }
            }
        }
    }
    if (found && distance)
        *distance = SafeSqrt(best);
    return found;
}

double CTView::SquaredInstrumentDistance(Instrument& instrument, CPoint point) const
{
    if (instrument.GetGraphics().HasModel()) {
        const double distance = instrument.PickDistance(*this, point);
        return distance * distance;
    }
    // Without a 3-D model: the nearest of the placement's axis mark.
    Vector vertices[4];
    GetInstrumentMark(instrument, vertices[0], vertices + 1);
    double best = kFar;
    int projected[2];
    for (const Vector& vertex : vertices) {
        WorldToScreen(vertex, projected);
        best = std::min(best, SquaredPixelDistance(projected, point));
    }
    return best;
}

bool CTView::PickNearestInstrument(CPoint point, InstrumentRef& out, double& squaredDistance) const
{
    double best = kFar;
    bool found = false;
    CTDoc* document = GetDocument();
    if (!document)
        return false;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            Instrument& instrument = *instruments.GetAt(i);
            if (!instrument.IsShown())
                continue;
            const double d = SquaredInstrumentDistance(instrument, point);
            if (d < best) {
                best = d;
                out = InstrumentRef(CollectionIndex(int(c)), InstrumentIndex(int(i)));
                found = true;
            }
        }
    }
    if (found)
        squaredDistance = best;
    return found;
}

bool CTView::PickNearestCollection(CPoint point, CollectionRef& out, double& distance) const
{
    InstrumentRef instrument;
    double instrumentDistance;
    const bool instrumentFound = PickNearestInstrument(point, instrument, instrumentDistance);
    BlobRef object;
    double objectDistance;
    if (PickObjectAt(point, object, RUNTIME_CLASS(Blob), objectDistance)) {
        out = CollectionRef(object.GetCollectionIndex());
        distance = objectDistance;
        return true;
    }
    if (!instrumentFound)
        return false;
    out = CollectionRef(instrument.GetCollectionIndex());
    distance = instrumentDistance;
    return true;
}

CloudPoint* CTView::PickNearestCloudPoint(CPoint point, double& squaredDistance) const
{
    squaredDistance = kFar;
    CloudPoint* nearest = nullptr;
    ForEachObject(GetDocument(), [&](int, int, Blob* object) {
        auto* cloud = DYNAMIC_DOWNCAST(Cloud, object);
        if (!cloud || !cloud->IsVisible())
            return;
        double d;
        if (CloudPoint* candidate = cloud->FindNearestOnScreen(*this, point.x, point.y, d);
            candidate && d < squaredDistance)
            squaredDistance = d, nearest = candidate;
    });
    return nearest;
}

void CTView::PickRotationCentre(CPoint point)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    Vector best = document->m_viewRotationCenter;
    double bestDistance = kFar;
    int projected[2];
    auto offer = [&](const Vector& position) {
        WorldToScreen(position, projected);
        double d = SquaredPixelDistance(projected, point);
        if (d < bestDistance)
            bestDistance = d, best = position;
    };
    ForEachObject(document, [&](int, int, Blob* object) {
        if (!IsObjectShown(object))
            return;
        if (Container* group = DYNAMIC_DOWNCAST(Container, object)) {
            ContainerTargetArray& targets = group->GetTargets();
            for (unsigned long t = 0; t < targets.GetSize(); ++t)
                if (targets.GetAt(t)->IsShown())
                    offer(*targets.GetAt(t)->GetPosition());
        } else if (auto* vectors = DYNAMIC_DOWNCAST(VectorContainer, object)) {
            for (unsigned long v = 0; v < vectors->GetVectors().GetSize(); ++v)
                offer(vectors->GetVectors().GetAt(v)->m_base);
        } else if (DYNAMIC_DOWNCAST(Cloud, object)) {
            // A cloud offers the cloud point nearest over the whole job.
            double d;
            if (const CloudPoint* nearest = PickNearestCloudPoint(point, d); nearest && d < bestDistance)
                bestDistance = d, best = Vector(nearest->x, nearest->y, nearest->z);
        } else {
            for (int v = 0; v < object->GetVertexCount(); ++v)
                offer(object->GetVertex(v));
        }
    });
    document->m_viewRotationCenter = best;
}

void CTView::ToggleCloudPointPick(CloudPoint* point)
{
    SelectionWrapper* selection = Selection();
    if (!selection || !point)
        return;
    CPtrArray& picks = selection->cloudPointPicks;
    for (INT_PTR i = 0; i < picks.GetSize(); ++i) {
        if (picks[i] == point) {
            picks.RemoveAt(i);
            point->flags &= BYTE(~CloudPoint::kSelected);
            return;
        }
    }
    picks.Add(point);
    point->flags |= CloudPoint::kSelected;
}

bool CTView::ToggleTargetPick(const TargetRef& target, BKWObArray<TargetRef>& list)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        if (*list.GetAt(i) == target) {
            list.DeleteAt(i);
            return false;
        }
    }
    list.Add(target);
    return true;
}

bool CTView::TogglePick(const CollectionRef& reference, BKWObArray<CollectionRef>& list)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        if (IsSameReference(*list.GetAt(i), reference)) {
            list.DeleteAt(i);
            return false;
        }
    }
    list.Add(CopyReference(reference));
    return true;
}

bool CTView::ToggleVectorPick(const VectorRef& vector, BKWObArray<VectorRef>& list)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        if (*list.GetAt(i) == vector) {
            list.DeleteAt(i);
            return false;
        }
    }
    list.Add(vector);
    return true;
}
