// Picking many items at once with the rectangle or polygon of the point selection tool: every item
// of the step's kind whose projected points lie in (or outside) the region joins the picks.
#include <algorithm>
#include <functional>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "kernel/IwPolyBrep.h"
#include "objects/ContainerTargetArray.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWaitCursor.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"
#include "view/CTView.h"
#include "view/picking/AdvancedPointSelection.h"
#include "view/selection/PickKind.h"

namespace
{

// The progress display of the cloud points is updated once per this many tested points.
constexpr int kProgressEvery = 5000;

// Whether one object is hit, fed its tested points one by one: in the any mode at its first point
// in the region, in the all mode when it has points and every one is.
class ObjectHit
{
public:
    ObjectHit(const CTView& view, bool all) : m_view(view), m_all(all), m_hit(all) {}
    // False once the answer is known.
    bool Visit(const Vector& world)
    {
        double window[2];
        m_view.WorldToScreenD(world, window);
        ++m_tested;
        const bool hit = m_view.GetPointSelection().IsHit(window);
        if (hit != m_all) {
            m_hit = hit;
            return false;
        }
        return true;
    }
    bool IsHit() const { return m_hit && m_tested > 0; }

private:
    const CTView& m_view;
    bool m_all;
    bool m_hit;
    int m_tested = 0;
};

bool IsOfAny(const Blob& object, std::initializer_list<const CRuntimeClass*> classes)
{
    return std::any_of(classes.begin(), classes.end(),
                       [&](const CRuntimeClass* cls) { return cls && object.IsKindOf(cls); });
}

// Feeds an object's tested points to its hit test.
using TestedPoints = std::function<void(Blob& object, ObjectHit& hit)>;

void DisplayVertices(Blob& object, ObjectHit& hit)
{
    for (int k = 0; k < object.GetVertexCount(); ++k)
        if (!hit.Visit(object.GetVertex(k)))
            return;
}

// A polygonised surface has no display vertices: its mesh's vertices, placed, are tested.
void ObjectVertices(Blob& object, ObjectHit& hit)
{
    auto* surface = dynamic_cast<PolySurf*>(&object);
    if (!surface) {
        DisplayVertices(object, hit);
        return;
    }
    const IwPolyBrep* mesh = surface->GetMesh();
    if (!mesh)
        return;
    const Transform placement = surface->GetTransform();
    for (const auto& vertex : mesh->GetPolyVertices()) {
        const IwVector3d& point = vertex->GetPoint();
        if (!hit.Visit(placement.Multiply(Vector(point.x, point.y, point.z))))
            return;
    }
}

// Every shown object that qualifies and is hit is highlighted and, unless picked already, picked
// and counted.
int SelectObjectsInRegion(CTView& view, bool all, const std::function<bool(const Blob&)>& qualifies,
                          const TestedPoints& points)
{
    if (!view.GetPointSelection().PrepareRegion())
        return 0;
    SelectionWrapper& selection = *view.GetDocument()->m_pSelection;
    CollectionArray& database = view.GetDocument()->GetDatabase();
    int count = 0;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob& object = *objects.GetAt(i);
            if (!qualifies(object) || !view.IsObjectShown(&object))
                continue;
            ObjectHit hit(view, all);
            points(object, hit);
            if (!hit.IsHit())
                continue;
            object.SetHighlighted(true);
            const BlobRef reference{CollectionIndex(int(c)), BlobIndex(int(i))};
            if (!selection.IsPicked(reference)) {
                selection.picks.Add(new BlobRef(reference));
                ++count;
            }
        }
    }
    return count;
}

// Calls visit(group, collection, index) for every shown object of class Group.
template <class Group, class Visit>
void ForEachShownOf(CTView& view, Visit visit)
{
    CollectionArray& database = view.GetDocument()->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            auto* group = DYNAMIC_DOWNCAST(Group, objects.GetAt(i));
            if (group && view.IsObjectShown(group))
                visit(*group, int(c), int(i));
        }
    }
}

bool ProjectsIntoRegion(const CTView& view, const Vector& world)
{
    double window[2];
    view.WorldToScreenD(world, window);
    return view.GetPointSelection().IsHit(window);
}

// Adds the reference to the picks unless it is there already; true when added.
template <class Ref>
bool AddPickOnce(BKWObArray<Ref>& picks, const Ref& reference)
{
    for (unsigned long k = 0; k < picks.GetSize(); ++k)
        if (picks[k] == reference)
            return false;
    picks.Add(new Ref(reference));
    return true;
}

} // namespace

bool CTView::ShowGraphicalSelectionSettings() { return m_pPointSelection->ShowOptions(); }

bool CTView::PickInRegion()
{
    const PickKind kind = PickKindOf(GetSelectionStepKind());
    if (kind == PickKind::None || !GetDocument())
        return false;
    CWaitCursor wait;
    const bool all = m_pPointSelection->MustBeEntirely();
    int count = 0;
    const char* label = nullptr;
    switch (kind) {
    case PickKind::Points: count = RegionSelectTargets(), label = "points"; break;
    case PickKind::Annotations: count = RegionSelectAnnotations(), label = "annotations"; break;
    case PickKind::CloudPoints: count = RegionSelectCloudPoints(), label = "cloud points"; break;
    case PickKind::Vectors: count = RegionSelectVectors(), label = "vectors"; break;
    case PickKind::Surfaces: count = RegionSelectSurfaces(all), label = "surfaces"; break;
    case PickKind::Curves: count = RegionSelectCurves(all), label = "curves"; break;
    case PickKind::PointGroups: count = RegionSelectGroups(all), label = "groups"; break;
    case PickKind::VectorGroups: count = RegionSelectVectorGroups(all), label = "vector groups"; break;
    case PickKind::Clouds: count = RegionSelectClouds(all), label = "clouds"; break;
    case PickKind::Objects: count = RegionSelectObjects(all), label = "objects"; break;
    case PickKind::BSplines: count = RegionSelectBSplines(all), label = "BSplines"; break;
    default: return false;
    }
    CString text;
    text.Format("%s %d %s", BKWLang.Get("Picked").GetString(), count, label);
    ShowStatusText(text);
    GetDocument()->RepaintTreeAndUpdateView();
    return true;
}

int CTView::RegionSelectTargets()
{
    if (!m_pPointSelection->PrepareRegion())
        return 0;
    BKWObArray<TargetRef>& picks = Selection()->pointPicks;
    int count = 0;
    ForEachShownOf<Container>(*this, [&](Container& group, int c, int i) {
        ContainerTargetArray& targets = group.GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t) {
            Target& target = *targets.GetAt(t);
            if (!target.IsShown() || !ProjectsIntoRegion(*this, *target.GetPosition()))
                continue;
            target.SetHighlighted(true);
            count += AddPickOnce(picks, TargetRef{CollectionIndex(c), BlobIndex(i), TargetIndex(int(t))});
        }
    });
    return count;
}

int CTView::RegionSelectVectors()
{
    if (!m_pPointSelection->PrepareRegion())
        return 0;
    BKWObArray<VectorRef>& picks = Selection()->vectorPicks;
    int count = 0;
    ForEachShownOf<VectorContainer>(*this, [&](VectorContainer& group, int c, int i) {
        const VectorContainerGVectorArray& vectors = group.GetVectors();
        for (unsigned long v = 0; v < vectors.GetSize(); ++v) {
            GVector& vector = *vectors.GetAt(v);
            if (!vector.m_visible || !ProjectsIntoRegion(*this, vector.m_base))
                continue;
            vector.m_highlighted = 1;
            count += AddPickOnce(picks, VectorRef{CollectionIndex(c), BlobIndex(i), VectorIndex(ArrayIndex(int(v)))});
        }
    });
    return count;
}

int CTView::RegionSelectAnnotations()
{
    if (!m_pPointSelection->PrepareRegion())
        return 0;
    SelectionWrapper& selection = *Selection();
    CollectionArray& database = GetDocument()->GetDatabase();
    int count = 0;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i) {
            Annotation& annotation = *annotations.GetAt(AnnotationIndex(int(i)));
            if (annotation.IsHidden())
                continue;
            // Hit when one of its pick points lies in the region.
            VectorArray points;
            annotation.GetPickPoints(points);
            bool hit = false;
            for (INT_PTR p = 0; p < points.GetSize() && !hit; ++p) {
                double window[2];
                WorldToScreenD(points[p], window);
                hit = m_pPointSelection->IsHit(window);
            }
            if (!hit)
                continue;
            // Picked again, an annotation leaves the picks.
            annotation.SetActive(TogglePick(AnnotationRef(CollectionIndex(int(c)), AnnotationIndex(int(i))),
                                            selection.picks));
            ++count;
        }
    }
    return count;
}

int CTView::RegionSelectCloudPoints()
{
    if (!m_pPointSelection->PrepareRegion())
        return 0;
    SelectionWrapper& selection = *Selection();
    CollectionArray& database = GetDocument()->GetDatabase();
    BKWProgress progress;
    progress.Start(BKWLang.Get("Toggling selection on cloud points..."));
    MonitorDuration duration("toggling...");
    int count = 0, tested = 0;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            auto* cloud = DYNAMIC_DOWNCAST(Cloud, objects.GetAt(i));
            if (!cloud || !IsObjectShown(cloud))
                continue;
            const int stride = m_pPointSelection->UseAllCloudPoints() ? 1 : cloud->GetDisplayStride();
            const long total = cloud->GetPointCount();
            long position = 0;
            CloudIndex cursor(stride);
            for (;;) {
                if (StopNow)
                    return count;
                CloudPoint* point = cloud->GetNextPoint(cursor);
                if (!point)
                    break;
                if (point->flags & CloudPoint::kSelected)
                    continue;
                double window[2];
                WorldToScreenD(Vector(point->x, point->y, point->z), window);
                if (m_pPointSelection->IsHit(window)) {
                    selection.cloudPointPicks.Add(point);
                    point->flags |= CloudPoint::kSelected;
                    ++count;
                }
                position += stride;
                if (++tested > kProgressEvery) {
                    tested = 0;
                    progress.Update(position, total);
                }
            }
        }
    }
    return count;
}

int CTView::RegionSelectObjectsOfClass(const CRuntimeClass* cls, bool all)
{
    return RegionSelectObjectsOfClasses({cls}, all);
}

int CTView::RegionSelectObjectsOfClasses(std::initializer_list<const CRuntimeClass*> classes, bool all)
{
    return SelectObjectsInRegion(
        *this, all, [&](const Blob& object) { return IsOfAny(object, classes); }, ObjectVertices);
}

int CTView::RegionSelectVectorGroups(bool all)
{
    return SelectObjectsInRegion(
        *this, all, [](const Blob& object) { return object.IsKindOf(RUNTIME_CLASS(VectorContainer)); },
        [](Blob& object, ObjectHit& hit) {
            const VectorContainerGVectorArray& list = static_cast<VectorContainer&>(object).GetVectors();
            for (unsigned long v = 0; v < list.GetSize(); ++v)
                if (list.GetAt(v)->m_visible && !hit.Visit(list.GetAt(v)->m_base))
                    return;
        });
}

int CTView::RegionSelectGroups(bool all)
{
    return SelectObjectsInRegion(
        *this, all, [](const Blob& object) { return object.IsKindOf(RUNTIME_CLASS(Container)); },
        [](Blob& object, ObjectHit& hit) {
            ContainerTargetArray& targets = static_cast<Container&>(object).GetTargets();
            for (unsigned long t = 0; t < targets.GetSize(); ++t)
                if (targets.GetAt(t)->IsShown() && !hit.Visit(*targets.GetAt(t)->GetPosition()))
                    return;
        });
}

int CTView::RegionSelectClouds(bool all)
{
    return SelectObjectsInRegion(
        *this, all, [](const Blob& object) { return object.IsKindOf(RUNTIME_CLASS(Cloud)); },
        [](Blob& object, ObjectHit& hit) {
            auto& cloud = static_cast<Cloud&>(object);
            CloudIndex cursor(cloud.GetDisplayStride());
            while (const CloudPoint* point = cloud.GetNextPoint(cursor))
                if ((point->flags & CloudPoint::kPresent) && !hit.Visit(Vector(point->x, point->y, point->z)))
                    return;
        });
}

int CTView::RegionSelectSurfaces(bool all)
{
    return RegionSelectObjectsOfClass(CRuntimeClass::FromName("TrimmedSurf"), all);
}

int CTView::RegionSelectBSplines(bool all)
{
    return RegionSelectObjectsOfClass(CRuntimeClass::FromName("BSCurve"), all);
}

int CTView::RegionSelectCurves(bool all)
{
    return RegionSelectObjectsOfClasses({CRuntimeClass::FromName("BSCurve"), CRuntimeClass::FromName("Line"),
                                         CRuntimeClass::FromName("Circle"), CRuntimeClass::FromName("Ellips")},
                                        all);
}

int CTView::RegionSelectObjects(bool all)
{
    // Every object by its display vertices, then clouds and point groups by their points.
    return RegionSelectObjectsOfClass(RUNTIME_CLASS(Blob), all) + RegionSelectClouds(all) + RegionSelectGroups(all);
}
