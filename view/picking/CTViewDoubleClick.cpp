// The double click: the pick gesture of the selection modes. The current step's pick kind decides
// which finder runs, how the pick is stored and whether the mode moves on; a kind whose finder
// finds nothing refuses the pick with its message and leaves the selection as it was.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/guide/Guide.h"
#include "document/selection/SelectionWrapper.h"
#include "document/surfaces/ShapeManager.h"
#include "controls/CVXTree.h"
#include "document/tree/VXTreeBase.h"
#include "gdt/AnnotationRef.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/CadFace.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/ThicknessRay.h"
#include "view/CTView.h"
#include "view/picking/AdvancedPointSelection.h"
#include "view/selection/PickKind.h"

#include <vector>

namespace
{

// A kind picked with PickObjectAt: the class its object must be (by registered name; none for any
// object), whether one pick moves the mode on or the step collects picks until Enter, and the
// message that refuses a double click that finds nothing.
struct ObjectKind {
    PickKind kind;
    const char* className;
    bool single;
    const char* refusal;
};

constexpr ObjectKind kObjectKinds[] = {
    {PickKind::Line, "Line", true, "Please Select a Line."},
    {PickKind::Circle, "Circle", true, "Please Select a Circle."},
    {PickKind::Frame, "Frame", true, "Please Select a Frame."},
    {PickKind::Object, nullptr, true, "Please Select an Object"},
    {PickKind::Plane, "Plane", true, "Please Select a Plane."},
    {PickKind::PointGroup, "Container", true, "Please Select a Group."},
    {PickKind::Cylinder, "Cylinder", true, "Please Select a Cylinder."},
    {PickKind::Curve, "BaseCurve", true, "Please Select a Curve."},
    {PickKind::Surface, "TrimmedSurf", true, "Please Select a surface."},
    {PickKind::Sphere, "Ball", true, "Please Select a Sphere."},
    {PickKind::Paraboloid, "Paraboloid", true, "Please Select a Paraboloid."},
    {PickKind::Cone, "Cone", true, "Please Select a Cone."},
    {PickKind::VectorGroup, "VectorContainer", true, "Please Select a Vector Group."},
    {PickKind::Perimeter, "Perimeter", true, "Please Select a Measurement Perimeter."},
    {PickKind::Objects, nullptr, false, "Please Select an Object."},
    {PickKind::Curves, "BaseCurve", false, "Please Select a Curve."},
    {PickKind::Surfaces, "TrimmedSurf", false, "Please Select a Surface."},
    {PickKind::PointGroups, "Container", false, "Please Select a Group."},
    {PickKind::VectorGroups, "VectorContainer", false, "Please Select a Vector Group."},
    {PickKind::Cloud, "Cloud", true, "You must currently use F2 for Cloud selection."},
    {PickKind::Clouds, "Cloud", false, "Please select a Point Cloud"},
    {PickKind::BSplines, "BSCurve", false, "Please Select a B-Spline."},
    {PickKind::BSpline, "BSCurve", true, "Please Select a Curve."},
    {PickKind::PolySurface, "PolySurf", true, "Please Select a Polygonized Surface."},
    {PickKind::Lines, "Line", false, "Please Select a Line."},
    {PickKind::Frames, "Frame", false, "Please select a Frame"},
};

const ObjectKind* FindObjectKind(PickKind kind)
{
    for (const ObjectKind& entry : kObjectKinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

void Tell(const char* message)
{
    AfxMessageBox(BKWLang.Get(message), MB_OK);
}

// Shows and selects the annotation's node in the job tree and makes it the one active annotation.
void LocateInTree(CollectionArray& database, Annotation& annotation)
{
    VXTreeBase* tree = CVXTree::GetActiveTree();
    if (HTREEITEM node = annotation.GetTreeItem(); node && tree) {
        tree->GetTreeCtrl()->EnsureVisible(node);
        tree->GetTreeCtrl()->SelectItem(node);
    }
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        database.GetAt(c)->GetAnnotations().SetHighlightedAll(false);
    annotation.SetActive(true);
}

// Where the ray under the window point meets the CAD surfaces, with the faces hit (and the surface
// normal there when asked); false when it meets none.
bool HitSurfaceAt(CTView& view, CTDoc& document, CPoint point, Vector& hit, std::vector<CadFace>* faces,
                  Vector* hitNormal = nullptr)
{
    Vector normal;
    const bool found = document.m_pShapeManager->ProjectScreenPoint(point, view, hit, normal, faces);
    if (hitNormal)
        *hitNormal = normal;
    return found;
}

// When the selection collects thicknesses, the wall thickness behind the picked face at the hit
// (0 when it cannot be measured), so that the values stay aligned with the face picks.
void RecordFaceValue(CTDoc& document, SelectionWrapper& selection, const CadFace& face, const Vector& hit,
                     const Vector& normal)
{
    if (!selection.recordFaceValues)
        return;
    ThicknessRay ray;
    ray.startFace = &face;
    ray.origin = hit;
    ray.direction = normal;
    selection.faceValues.Add(document.ThicknessAlongRay(ray) ? ray.distance : 0.0);
}

// Whether the window point lies nearer the line's end than its beginning, in whole pixels; a point
// midway counts as nearer the end.
bool PickedNearerEnd(const CTView& view, const Line& line, CPoint point)
{
    Vector begin, end;
    line.GetEndPoints(begin, end);
    int a[2], b[2];
    view.WorldToScreen(begin, a);
    view.WorldToScreen(end, b);
    const auto squared = [&](const int p[2]) {
        const long dx = p[0] - point.x, dy = p[1] - point.y;
        return dx * dx + dy * dy;
    };
    return squared(a) >= squared(b);
}

// Outside a selection mode: the properties of the nearest point or vector, the vector at an equal
// distance. The item is drawn highlighted while its dialog is open.
void ShowNearestItemProperties(CTView& view, CTDoc& document, SelectionWrapper& selection, CPoint point)
{
    TargetRef target;
    VectorRef vector;
    double targetDistance = 1000000.0, vectorDistance = 1000000.0;
    const bool foundTarget = view.PickNearestTarget(point, target, &targetDistance);
    const bool foundVector = view.PickNearestVector(point, vector, &vectorDistance);
    CollectionArray& database = document.GetDatabase();
    if (vectorDistance <= targetDistance) {
        if (!foundVector)
            return;
        database.GetVector(vector)->m_highlighted = 1;
        document.RepaintTreeAndUpdateView();
        document.ShowVectorProperties(vector);
        selection.Clear();
        document.RepaintTreeAndUpdateView();
        // The dialog's "Make Line" or the group's own dialog may have changed the job.
        auto* group = database.IsValidBlobRef(vector) ? DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(vector))
                                                      : nullptr;
        const int index = vector.GetVectorIndex().GetIndex();
        if (group && index >= 0 && index < group->GetVectors().GetCount())
            database.GetVector(vector)->m_highlighted = 0;
        return;
    }
    if (!foundTarget)
        return;
    database.GetTarget(target)->SetHighlighted(true);
    document.RepaintTreeAndUpdateView();
    document.ShowPointInfo(target);
    selection.Clear();
    document.RepaintTreeAndUpdateView();
    // The dialog may have removed the point.
    if (database.IsValidTargetRef(target))
        database.GetTarget(target)->SetHighlighted(false);
}

// The modes whose picked CAD faces the view shows highlighted until the selection ends.
bool HighlightsPickedFaces(SelectionMode mode)
{
    switch (mode) {
    case SelectionMode::SelectFacesInTheDesiredFeature:
    case SelectionMode::ConstructSurfaceByDissectingSurfacesSelectFaces:
    case SelectionMode::SelectFacesForFeature1Of2:
    case SelectionMode::ConstructPlanesFromSurfaceFaces:
    case SelectionMode::ConstructSurfaceFitFromNominalFaceAndActualData:
    case SelectionMode::ConstructPolygonizedMeshColorizedMeshFromNominalFaceAnd:
    case SelectionMode::PickFaces:
        return true;
    default:
        return false;
    }
}

// A location on the CAD surfaces under the window point (kinds 41, 46, 47, and every click while
// the guided workflow takes surface points): the guide takes the hit, or the selection records the
// hit, its face (an empty face when the hit has no job face) and, when asked, the wall thickness
// there. A single location moves the mode on; nothing happens without a hit.
void PickSurfaceLocation(CTView& view, CTDoc& document, SelectionWrapper& selection, PickKind kind, bool guide,
                         CPoint point)
{
    Vector hit, normal;
    std::vector<CadFace> faces;
    if (!HitSurfaceAt(view, document, point, hit, &faces, &normal))
        return;
    if (guide) {
        document.GetGuide().OnViewDoubleClick(hit);
        return;
    }
    selection.pickLocations.Add(hit);
    if (!faces.empty()) {
        selection.facePicks.push_back(faces.front());
        RecordFaceValue(document, selection, faces.front(), hit, normal);
        if (HighlightsPickedFaces(selection.mode)) {
            document.m_pGDTEditorMgr->AddHighlightFace(faces.front());
            view.Invalidate(TRUE);
        }
    } else {
        selection.facePicks.push_back(CadFace{});
    }
    // The view each location was seen in: quick align to CAD and the alignment from surface picks
    // take the viewing direction from it.
    if (selection.mode == SelectionMode::GuideStartSixPointAlign) {
        selection.pickViews->AddCurrentView();
        document.GetGuide().BeginQuickAlignPicking();
        view.Invalidate(TRUE);
    } else if (selection.mode == SelectionMode::QuickAlignFromSurfacePicks) {
        selection.pickViews->AddCurrentView();
    }
    if (kind != PickKind::Faces)
        view.AdvanceSelection(1);
}

// A temporary point where the pick ray first meets a trimmed surface of the job, shown or not: the
// location and the surface are picked and the point "Temporary Point On Surface" of the active
// collection's group "Main" is moved there. Without a hit the mode ends.
void PickTemporarySurfacePoint(CTView& view, CTDoc& document, SelectionWrapper& selection, CPoint point)
{
    const int window[2] = {point.x, point.y};
    Vector front, back;
    view.ScreenToWorld(window, nullptr, front, 2);
    view.ScreenToWorld(window, nullptr, back, 1);
    CollectionArray& database = document.GetDatabase();
    double nearest = 1000000.0;
    Vector best;
    BlobRef surfaceRef;
    bool found = false;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            auto* surface = DYNAMIC_DOWNCAST(TrimmedSurf, objects.GetAt(i));
            Vector hit, normal;
            if (!surface || !surface->IntersectRay(front, back, hit, normal))
                continue;
            const double depth = Vector::DistanceAlongAxisToPoint(front, back - front, hit);
            if (depth < nearest) {
                nearest = depth;
                best = hit;
                surfaceRef = BlobRef(CollectionIndex(int(c)), BlobIndex(int(i)));
                found = true;
            }
        }
    }
    Collection* active = database.GetActiveCollection();
    if (!found || !active) {
        Tell("No surface point found");
        document.EndSelectionMode();
        return;
    }
    selection.pickLocations.Add(best);
    selection.picks.Add(new BlobRef(surfaceRef));
    CollectionBlobs& objects = active->GetBlobs();
    auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(objects.FindOrCreateGroup("Main", true)));
    if (group) {
        group->SetVisible(true, false);
        ContainerTargetArray& targets = group->GetTargets();
        Target* temporary = targets.GetAt(targets.FindOrAddTarget("Temporary Point On Surface"));
        temporary->SetShown(true);
        temporary->SetMeasured(false);
        *temporary->GetPosition() = best;
    }
    document.UpdateTreeAndView();
    view.AdvanceSelection(1);
}

// The point group or vector group that the click commands put first among the picks; null when it
// is gone.
Blob* ClickTarget(CTDoc& document, SelectionWrapper& selection)
{
    auto* reference = selection.GetSelectedCount() ? dynamic_cast<BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    CollectionArray& database = document.GetDatabase();
    return reference && database.IsValidBlobRef(*reference) ? database.GetBlob(*reference) : nullptr;
}

// A point of the group at the position, named with the job's next point name made unique in the
// group; the next point name then counts up.
void AddNextNamedPoint(CTDoc& document, Container& group, const Vector& position)
{
    document.m_strNextPointName = group.GetTargets().MakeUniqueTargetName(document.m_strNextPointName);
    group.AddTarget(position, document.m_strNextPointName, 0.0);
    StringHelper::IncrementName(document.m_strNextPointName, 1);
}

// A point of the group the command put first among the picks at the display vertex nearest the
// window point; the step stays, so each double click adds one more. Far from every vertex the
// one-step mode moves on and so ends.
void AddPointAtVertex(CTView& view, CTDoc& document, SelectionWrapper& selection, CPoint point)
{
    Vector vertex;
    double distance;
    if (!view.PickNearestVertex(point, vertex, distance)) {
        view.AdvanceSelection(1);
        return;
    }
    auto* group = dynamic_cast<Container*>(ClickTarget(document, selection));
    if (!group)
        return;
    AddNextNamedPoint(document, *group, vertex);
    document.RepaintTreeAndUpdateView();
}

} // namespace

void CTView::OnLButtonDblClk(UINT, CPoint point)
{
    m_pPointSelection->m_currentPoint = point;
    CTDoc* document = GetDocument();
    SelectionWrapper* selection = Selection();
    if (!document || !selection)
        return;
    // A running inspection design or rehearsal takes the points where the CAD surface is hit.
    const bool guide = document->GetGuide().WantsDoubleClick();
    if (!selection->IsActive() && !guide) {
        ShowNearestItemProperties(*this, *document, *selection, point);
        return;
    }
    const PickKind kind = PickKindOf(GetExpectedPickKind());
    switch (kind) {
    case PickKind::MoveInstrument:
        return;
    case PickKind::ScreenLocation:
        m_lastPickPosition = point;
        AdvanceSelection(1);
        return;
    case PickKind::Point:
        PickSingleOrOpen(kind, point);
        return;
    case PickKind::Annotation: {
        AnnotationRef annotation;
        if (!PickNearestAnnotation(point, annotation))
            return;
        selection->SetSelectedRefAt(selection->step, annotation);
        document->GetDatabase().GetAnnotation(annotation)->SetActive(true);
        document->RepaintTreeAndUpdateView();
        AdvanceSelection(1);
        return;
    }
    case PickKind::Vertex:
        AddPointAtVertex(*this, *document, *selection, point);
        return;
    case PickKind::TemporarySurfacePoint:
        PickTemporarySurfacePoint(*this, *document, *selection, point);
        return;
    case PickKind::SurfaceLocation:
    case PickKind::Faces:
    case PickKind::Face:
        PickSurfaceLocation(*this, *document, *selection, kind, guide, point);
        return;
    default:
        break;
    }
    if (guide) {
        PickSurfaceLocation(*this, *document, *selection, kind, true, point);
        return;
    }
    if (kind != PickKind::SurfaceLocations) {
        PickSingleOrOpen(kind, point);
        return;
    }
    if (selection->mode == SelectionMode::PickLocations) {
        AddClickedSurfacePoint(point);
        return;
    }
    if (selection->mode == SelectionMode::PickLocations154) {
        if (!AddClickedSurfaceVector(point))
            return;
    } else if (selection->mode == SelectionMode::PickCurveLocations) {
        // The curve point nearest the pick ray joins the group.
        CWaitCursor wait;
        const int window[2] = {point.x, point.y};
        Vector front, back, added;
        ScreenToWorld(window, nullptr, front, 2);
        ScreenToWorld(window, nullptr, back, 1);
        document->AddPointOnCurveAtCursor(front, back, added);
    }
    document->UpdateView();
    DrawSelectionPrompt();
}


void CTView::AddClickedSurfacePoint(CPoint point)
{
    CTDoc& document = *GetDocument();
    CWaitCursor wait;
    Vector hit;
    if (!HitSurfaceAt(*this, document, point, hit, nullptr))
        return;
    auto* group = dynamic_cast<Container*>(ClickTarget(document, *Selection()));
    if (!group)
        return;
    AddNextNamedPoint(document, *group, hit);
    document.UpdateTreeAndView();
}

bool CTView::AddClickedSurfaceVector(CPoint point)
{
    CTDoc& document = *GetDocument();
    CWaitCursor wait;
    Vector hit, normal;
    if (!HitSurfaceAt(*this, document, point, hit, nullptr, &normal))
        return false;
    auto* group = dynamic_cast<VectorContainer*>(ClickTarget(document, *Selection()));
    if (!group)
        return false;
    normal.Normalize();
    CString name;
    name.Format("P%d", int(group->GetVectors().GetSize()));
    group->AddVector(new GVector(name, hit, normal));
    group->UpdateGeometry();
    return true;
}

void CTView::PickSingleOrOpen(PickKind kind, CPoint point)
{
    CTDoc& document = *GetDocument();
    SelectionWrapper& selection = *Selection();
    CollectionArray& database = document.GetDatabase();

    if (kind == PickKind::Point || kind == PickKind::Points) {
        TargetRef target;
        if (!document.GetShowPoints() || !PickNearestTarget(point, target))
            return;
        if (kind == PickKind::Points) {
            ToggleTargetPick(target, selection.pointPicks);
            document.HighlightPickedPoints();
            document.RepaintTreeAndUpdateView();
            DrawSelectionPrompt();
            return;
        }
        selection.SetSelectedRefAt(selection.step, target);
        database.GetTarget(target)->SetHighlighted(true);
        document.RepaintTreeAndUpdateView();
        AdvanceSelection(1);
        return;
    }

    if (kind == PickKind::Instrument || kind == PickKind::Instruments) {
        if (!document.m_bShowInstruments)
            return;
        InstrumentRef instrument;
        double distance;
        if (!PickNearestInstrument(point, instrument, distance)) {
            Tell("No instrument was selected!");
            return;
        }
        if (kind == PickKind::Instrument)
            selection.SetSelectedRefAt(selection.step, instrument);
        else
            selection.picks.Add(new InstrumentRef(instrument));
        database.GetInstrument(instrument)->ShowModel(true);
        document.RepaintTreeAndUpdateView();
        if (kind == PickKind::Instrument)
            AdvanceSelection(1);
        return;
    }

    if (kind == PickKind::CloudPoints) {
        double squared;
        CloudPoint* nearest = document.GetShowPoints() ? PickNearestCloudPoint(point, squared) : nullptr;
        if (!nearest)
            return;
        ToggleCloudPointPick(nearest);
        document.RepaintTreeAndUpdateView();
        DrawSelectionPrompt();
        return;
    }

    if (kind == PickKind::Vectors) {
        VectorRef vector;
        if (!PickNearestVector(point, vector))
            return;
        ToggleVectorPick(vector, selection.vectorPicks);
        document.HighlightPickedVectors();
        document.RepaintTreeAndUpdateView();
        DrawSelectionPrompt();
        return;
    }

    if (kind == PickKind::Annotations) {
        AnnotationRef reference;
        if (!PickNearestAnnotation(point, reference))
            return;
        Annotation& annotation = *database.GetAnnotation(reference);
        if (selection.mode == SelectionMode::LocateAnnotationInTree) // locating stores no pick
            LocateInTree(database, annotation);
        else
            annotation.SetActive(TogglePick(reference, selection.picks));
        document.RepaintTreeAndUpdateView();
        DrawSelectionPrompt();
        return;
    }

    if (kind == PickKind::Collection || kind == PickKind::Collections) {
        CollectionRef collection;
        double distance;
        if (!PickNearestCollection(point, collection, distance)) {
            Tell("No collection was selected!");
            return;
        }
        if (kind == PickKind::Collection)
            selection.SetSelectedRefAt(selection.step, collection);
        else
            selection.picks.Add(new CollectionRef(collection));
        database.GetCollection(collection)->ToggleHighlight();
        if (kind == PickKind::Collection)
            AdvanceSelection(1);
        return;
    }

    const ObjectKind* objectKind = FindObjectKind(kind);
    if (!objectKind)
        return; // kinds picked otherwise (surfaces by ray, vectors, annotations)
    if (kind == PickKind::Frame && !document.m_bShowFrames)
        return;
    const CRuntimeClass* filter = objectKind->className ? CRuntimeClass::FromName(objectKind->className) : nullptr;
    BlobRef object;
    double distance;
    // A class that this build does not hold yet has no objects to pick.
    bool found = (!objectKind->className || filter) && PickObjectAt(point, object, filter, distance);
    if (!found) {
        Tell(objectKind->refusal);
        document.RepaintTreeAndUpdateView();
        return;
    }
    if (objectKind->single)
        selection.SetSelectedRefAt(selection.step, object);
    else
        selection.picks.Add(new BlobRef(object));
    if (auto* line = DYNAMIC_DOWNCAST(Line, database.GetBlob(object)); line && kind == PickKind::Line)
        line->m_pickedEnd = PickedNearerEnd(*this, *line, point) ? 1 : 0;
    database.GetBlob(object)->SetHighlighted(true);
    document.RepaintTreeAndUpdateView();
    if (objectKind->single)
        AdvanceSelection(1);
}

void CTView::OnRButtonDblClk(UINT, CPoint point)
{
    TargetRef target;
    if (!PickNearestTarget(point, target))
        return;
    CTDoc& document = *GetDocument();
    CollectionArray& database = document.GetDatabase();
    InstrumentRef live;
    if (!document.FindFirstConnectedInstrument(live)) {
        Tell("There are no live instruments!\nCannot point at specified target.");
        return;
    }
    database.GetInstrument(live)->AimAt(*database.GetTarget(target)->GetPosition());
}

bool ShapeManager::ProjectScreenPoint(CPoint point, const CTView& view, Vector& hit, Vector& normal,
                                      std::vector<CadFace>* faces)
{
    // From the view volume's second depth limit towards its first.
    const int window[2] = {point.x, point.y};
    Vector from, towards;
    view.ScreenToWorld(window, nullptr, from, 2);
    view.ScreenToWorld(window, nullptr, towards, 1);
    return ProjectPoint(from, towards, hit, normal, faces);
}
