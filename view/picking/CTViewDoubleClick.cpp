// The double click: the pick gesture of the selection modes. The current step's pick kind decides
// which finder runs, how the pick is stored and whether the mode moves on; a kind whose finder
// finds nothing refuses the pick with its message and leaves the selection as it was.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/guide/Guide.h"
#include "document/selection/SelectionWrapper.h"
#include "document/surfaces/ShapeManager.h"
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
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/CTDocAxisSurfacePoints.h"
#include "view/CTView.h"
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
    VXTreeBase* tree = VXTreeBase::GetJobTree();
    if (HTREEITEM node = annotation.GetTreeItem(); node && tree) {
        tree->GetTreeCtrl()->EnsureVisible(node);
        tree->GetTreeCtrl()->SelectItem(node);
    }
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        database.GetAt(c)->GetAnnotations().SetAllActive(false);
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
    ray.startFace = face;
    ray.origin = hit;
    ray.direction = normal;
    selection.faceValues.Add(document.ThicknessAlongRay(ray) ? ray.distance : 0.0);
}

// A pick on the CAD surfaces under the window point: the face hit (none when the hit has no job
// face), the point and the view it was seen in. False when the ray meets no surface.
bool PickSurfaceLocationAt(CTView& view, CTDoc& document, SelectionWrapper& selection, CPoint point)
{
    Vector hit, normal;
    std::vector<CadFace> faces;
    if (!HitSurfaceAt(view, document, point, hit, &faces, &normal))
        return false;
    selection.facePicks.push_back(faces.empty() ? CadFace{} : faces.front());
    selection.pickLocations.Add(hit);
    if (!faces.empty())
        RecordFaceValue(document, selection, faces.front(), hit, normal);
    selection.pickViews->AddCurrentView();
    return true;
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

// One more CAD face of an open list of faces: the face under the window point and the point hit.
// False when the ray meets no job face.
bool PickFaceAt(CTView& view, CTDoc& document, SelectionWrapper& selection, CPoint point)
{
    Vector hit, normal;
    std::vector<CadFace> faces;
    if (!HitSurfaceAt(view, document, point, hit, &faces, &normal) || faces.empty())
        return false;
    selection.facePicks.push_back(faces.front());
    selection.pickLocations.Add(hit);
    RecordFaceValue(document, selection, faces.front(), hit, normal);
    if (HighlightsPickedFaces(selection.mode))
        document.m_pGDTEditorMgr->AddHighlightFace(faces.front());
    return true;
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
    database.GetTarget(target)->SetHighlighted(false);
}

} // namespace

void CTView::OnLButtonDblClk(UINT, CPoint point)
{
    m_cursor = point;
    // A running inspection design or rehearsal creates a point where the CAD surface is hit.
    if (CTDoc* document = GetDocument(); document && document->GetGuide().WantsDoubleClick())
        if (Vector hit; HitSurfaceAt(*this, *document, point, hit, nullptr)) {
            document->GetGuide().OnViewDoubleClick(hit);
            return;
        }
    SelectionWrapper* selection = Selection();
    if (!selection || !selection->IsActive()) {
        CTDoc* document = GetDocument();
        if (document && selection && !document->GetGuide().WantsDoubleClick())
            ShowNearestItemProperties(*this, *document, *selection, point);
        return;
    }
    const PickKind kind = GetExpectedPickKind();
    if (kind == PickKind::MoveInstrument || kind == PickKind::MoveObjects)
        return;
    if (kind == PickKind::SurfaceLocation) {
        if (!PickSurfaceLocationAt(*this, *GetDocument(), *selection, point))
            return;
        if (selection->mode == SelectionMode::GuideStartSixPointAlign)
            GetDocument()->GetGuide().BeginQuickAlignPicking();
        GetDocument()->UpdateView();
        AdvanceSelection(1);
        return;
    }
    if (kind == PickKind::SurfaceLocations && selection->mode == SelectionMode::PickLocations) {
        AddClickedSurfacePoint(point);
        return;
    }
    if (kind == PickKind::SurfaceLocations && selection->mode == SelectionMode::PickLocations154) {
        if (AddClickedSurfaceVector(point)) {
            GetDocument()->UpdateView();
            DrawSelectionPrompt();
        }
        return;
    }
    // Clicking points on the picked curves: the curve point nearest the pick ray joins the group.
    if (kind == PickKind::SurfaceLocations && selection->mode == SelectionMode::PickCurveLocations) {
        const int window[2] = {point.x, point.y};
        Vector front, back, added;
        ScreenToWorld(window, nullptr, front, 2);
        ScreenToWorld(window, nullptr, back, 1);
        GetDocument()->AddPointOnCurveAtCursor(front, back, added);
        GetDocument()->UpdateView();
        DrawSelectionPrompt();
        return;
    }
    if (kind == PickKind::SurfaceLocations) {
        GetDocument()->UpdateView();
        DrawSelectionPrompt();
        return;
    }
    if (kind == PickKind::Faces) {
        if (!PickFaceAt(*this, *GetDocument(), *selection, point))
            return;
        GetDocument()->UpdateView();
        DrawSelectionPrompt();
        return;
    }
    if (kind == PickKind::ScreenLocation) {
        m_lastPickPosition = point;
        AdvanceSelection(1);
        return;
    }
    if (kind == PickKind::Annotation) {
        AnnotationRef annotation;
        if (!PickNearestAnnotation(point, annotation))
            return;
        selection->SetSelectedRefAt(selection->step, annotation);
        GetDocument()->GetDatabase().GetAnnotation(annotation)->SetActive(true);
        GetDocument()->RepaintTreeAndUpdateView();
        AdvanceSelection(1);
        return;
    }
    if (kind == PickKind::Vertex) {
        CTDoc& document = *GetDocument();
        Vector vertex;
        double distance;
        if (!PickNearestVertex(point, vertex, distance)) {
            AdvanceSelection(1);
            return;
        }
        CollectionArray& database = document.GetDatabase();
        BlobRef* groupRef =
            selection->GetSelectedCount() ? dynamic_cast<BlobRef*>(selection->GetSelectedRef(0)) : nullptr;
        Container* group =
            groupRef && database.IsValidGroupRef(*groupRef) ? database.GetTargetGroup(*groupRef) : nullptr;
        if (!group)
            return;
        document.m_strNextPointName = group->GetTargets().MakeUniqueTargetName(document.m_strNextPointName);
        group->AddTarget(vertex, document.m_strNextPointName, 0.0);
        StringHelper::IncrementName(document.m_strNextPointName, 1);
        document.RepaintTreeAndUpdateView();
        return;
    }
    PickSingleOrOpen(kind, point);
}

// The point group or vector group that the click commands put first among the picks; null when it
// is gone.
namespace
{
Blob* ClickTarget(CTDoc& document, SelectionWrapper& selection)
{
    auto* reference = selection.GetSelectedCount() ? dynamic_cast<BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    CollectionArray& database = document.GetDatabase();
    return reference && database.IsValidBlobRef(*reference) ? database.GetBlob(*reference) : nullptr;
}
} // namespace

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
    document.m_strNextPointName = group->GetTargets().MakeUniqueTargetName(document.m_strNextPointName);
    group->AddTarget(hit, document.m_strNextPointName, 0.0);
    StringHelper::IncrementName(document.m_strNextPointName, 1);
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
    CollectionArray& database = GetDocument()->GetDatabase();
    BKWObArray<InstrumentRef> instruments;
    database.GetAllInstrumentRefs(instruments);
    for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
        Instrument* instrument = database.GetInstrument(*instruments.GetAt(i));
        if (instrument->IsInterfaceConnected()) {
            instrument->AimAt(*database.GetTarget(target)->GetPosition());
            return;
        }
    }
    Tell("There are no live instruments!\nCannot point at specified target.");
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
