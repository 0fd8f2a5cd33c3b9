// The measurement features of one TDF plan operation: reported, tied to the job objects made from
// their geometry, and, where no GD&T feature uses them, checked as points against those objects.
#include "cad/AimsLibrary.h"
#include "cad/AimsWrapper.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/Annotation.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/GDTFeatureSurface.h"
#include "gdt/editors/DEditGDTCheck.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DeclutterWrapper.h"
#include "olmarek/ObArrayHelper.h"
#include "view/CTView.h"

#include <algorithm>
#include <cmath>

namespace
{
// The average of the vertices of the job's faces of those ids, placed in the job; false when no
// face carries one of them.
bool FaceCentroid(CTDoc& doc, const CDWordArray& ids, Vector& centroid)
{
    // The average is taken over face vertices, so a corner shared by two faces counts once for
    // each of them and finely outlined faces weigh more than their area would.
    std::vector<CadFace> faces;
    CWordArray swapped;
    // The call needs the swapped list, but nothing here reads it.
    doc.FindFacesByIds(ids, faces, swapped);
    Vector sum;
    int count = 0;
    for (const CadFace& face : faces) {
        // A face without a surface or a brep adds nothing; if that is true of all of them, count
        // stays 0 and the result is false.
        if (!face.surface || !face.surface->GetBrep())
            continue;
        const Transform placement = face.surface->GetTransform();
        for (const IwVector3d& v : face.surface->GetBrep()->GetFaceVertices(face.face)) {
            // Vertices are stored in the surface's own coordinates, so each is placed before it is
            // summed. With an identity placement, (0,0,0), (4,0,0), (4,2,0) and (0,2,0) sum to
            // (8,4,0), and 1/4 of that gives (2,1,0).
            sum += placement * Vector(v.x, v.y, v.z);
            ++count;
        }
    }
    // This guards the division below and leaves the caller's centroid untouched.
    if (count == 0)
        return false;
    centroid = sum * (1.0 / count);
    return true;
}
} // namespace

// The point of the faces of those ids nearest to their vertex centroid; the centroid itself when
// the faces give no surface to search, the origin when no face has those ids.
Vector AimsWrapper::FacePickPoint(const CDWordArray& ids, bool centroidWhenNoShape)
{
    Vector centroid;
    const bool found = FaceCentroid(m_doc, ids, centroid);
    GDTFeatureSurface surface;
    surface.GetFaceIds().Copy(ids);
    Vector closest, normal;
    int onEdge = 0;
    // The order of the conditions matters: the search needs a centroid to start from and a built
    // shape to search, and closest is meaningful only once all three have succeeded.
    if (found && surface.BuildAnalysisShape(m_doc) && surface.FindClosestPoint(centroid, closest, normal, onEdge))
        return closest;
    // The flag decides the fallback. Measurement features pass true and get the centroid; the GD&T
    // features pass false and get the origin even where a centroid was found. With true and no
    // matching face, the centroid is still its initial value.
    return centroidWhenNoShape ? centroid : Vector();
}

// Works feature by feature: reports the fields, turns the geometry into references to job objects
// with an anchor and a size each, then hands one check per eligible feature to PlaceCheck.
void AimsWrapper::BuildMeasurementFeatures(AIMSMeasurementOperation& operation)
{
    const int count = SafeCount(operation.getNumFeatures(), "measurement features");
    if (count <= 0)
        return;
    Line(1, "=== " + BKWLang.Get("MEASUREMENT FEATURES") + " ===");
    for (int k = 0; k < count; ++k) {
        Label(2, "Feature", k);
        AIMSMeasurementFeature* feature = operation.getFeatureFromList(k);
        if (!feature) {
            Message(3, "Measurement Feature is NULL");
            continue;
        }
        const CString name = feature->getFeatureName() ? CString(feature->getFeatureName()) : CString();
        Label(3, "Feature Name", name);
        Label(3, "Feature Type", FeatureTypeText(feature->getFeatureType()));
        double* value = nullptr;
        // A plan value counts as present only when the getter returns 0 and also hands over a
        // pointer. The other optional fields below follow the same rule.
        if (feature->getNominalValue(&value) == 0 && value) {
            *value *= m_unitFactor;
            Label(3, "Nominal Value", *value);
        }
        double* upper = nullptr;
        if (feature->getUpperTolerance(&upper) == 0 && upper) {
            *upper *= m_unitFactor;
            Label(3, "Feature Hi Tol", *upper);
        } else {
            // A failed call may still have written the pointer. Clearing it makes the check
            // further down use 0 for this side.
            upper = nullptr;
        }
        double* lower = nullptr;
        if (feature->getLowerTolerance(&lower) == 0 && lower) {
            *lower *= m_unitFactor;
            Label(3, "Feature Lo Tol", *lower);
        } else {
            // Cleared for the same reason as the upper limit, since the pointer is tested again
            // when the tolerance is set.
            lower = nullptr;
        }
        long* probes = nullptr;
        if (feature->getNumberOfProbing(&probes) == 0 && probes)
            Label(3, "Probes", int(*probes));
        if (const AIMSMeasLocations* locations = feature->getMeasLocations())
            Label(3, "Num Meas Locs", locations->getNumMeasPointVectors());
        char* text = nullptr;
        if (feature->getComments(&text) == 0 && text)
            Label(3, "Feature Comments", CString(text));
        CString profile;
        text = nullptr;
        if (feature->getMeasDeviceProfile(&text) == 0 && text) {
            profile = text;
            Label(3, "Meas Profile Name", profile);
        }
        long* useFlag = nullptr;
        // The flag is asked for only in a setup operation, and it must be both present and nonzero
        // to be reported.
        if (m_setupOperation && feature->getTDFUseFlag(&useFlag) == 0 && useFlag && *useFlag)
            Message(3, "Use this feature for Setup");

        // These collections start empty for every feature. The objects go to the check; the first
        // anchor and the first size place its label.
        BKWObArray<BlobRef> associated;
        VectorArray anchors;
        DoubleArray sizes;
        Container* group = nullptr;
        int pointNumber = 0;
        const int geometryCount = SafeCount(feature->getNumGeometry(), "geometry objs");
        if (geometryCount > 0)
            Count(3, geometryCount, "geometry objs");
        // There may be no active collection. Only point geometry needs one, so the other kinds are
        // still handled without it.
        Collection* active = m_doc.GetDatabase().GetActiveCollection();
        for (int j = 0; j < geometryCount; ++j) {
            Label(3, "Geometry Obj", j);
            AIMSCadPrimitive* geometry = feature->getGeometryFromList(j);
            if (!geometry) {
                Message(4, "Geometry Obj is NULL");
                continue;
            }
            const int kind = geometry->getPrimType();
            Label(4, "Geometry Obj Type", PrimitiveTypeText(kind));
            // Trimmed surfaces, points, holes and cylinders yield job objects. Any other primitive
            // type is reported and adds nothing to the check.
            if (kind == AIMS_PRIM_TRIM_SURF) {
                const auto* face = dynamic_cast<const AIMSCadFace*>(geometry);
                const CDWordArray* ids = face ? LookupFaceIds(face) : nullptr;
                if (!ids) {
                    Message(4, "Unable to locate associated Face IDs");
                    continue;
                }
                CString identifier;
                ObArrayHelper::FormIdentifier(*ids, identifier);
                Label(4, "Face IDs", identifier);
                const Vector anchor = FacePickPoint(*ids, true);
                BlobRef surface;
                // The surface joins the check only if its reference resolves to a trimmed surface
                // in the job; otherwise the face has been reported but gives neither object nor
                // anchor.
                if (LookupFaceSurface(face, surface) &&
                    dynamic_cast<TrimmedSurf*>(m_doc.GetDatabase().GetBlob(surface))) {
                    associated.Add(new BlobRef(surface));
                    anchors.Add(anchor);
                    // The label offset for a face is one inch in job units, for example 25.4 where
                    // the job is in millimetres.
                    sizes.Add(m_doc.InchesToUnitsFactor() * 1.0);
                }
            } else if (kind == AIMS_PRIM_POINT) {
                const auto* point = dynamic_cast<const AIMSCadPoint*>(geometry);
                if (!point || !active)
                    continue;
                // The group is made at the first usable point, so a feature without points leaves
                // no empty group behind. If creation fails, the next point tries again.
                if (!group) {
                    CString groupName;
                    groupName.Format("AIMS-%s", name.GetString());
                    group = static_cast<Container*>(active->GetBlobs().CreateGroup(groupName));
                    if (!group)
                        continue;
                    // The group is one object however many points it holds, while each point adds
                    // its own anchor: three points give one reference and three anchors.
                    associated.Add(new BlobRef(group->GetRef()));
                }
                double x = 0.0, y = 0.0, z = 0.0;
                point->getPoint(x, y, z);
                const Vector position = Vector(x, y, z) * m_unitFactor;
                CString pointName;
                // Numbering restarts with each feature, so the targets in its group are p0, p1, p2
                // and so on.
                pointName.Format("p%d", pointNumber++);
                group->AddTarget(position, pointName, 0.0);
                anchors.Add(position);
                sizes.Add(m_doc.InchesToUnitsFactor() * 1.0);
            } else if (kind == AIMS_PRIM_HOLE || kind == AIMS_PRIM_CYLINDER) {
                BlobRef tube;
                Vector centre, axis;
                double diameter = 0.0, height = 0.0;
                // Both kinds are reduced to the same five values, so the code after the branches
                // need not know which it had. For a cylinder, centre holds the bottom point, not
                // the middle.
                if (kind == AIMS_PRIM_HOLE) {
                    const auto* hole = dynamic_cast<const AIMSCadHoleACR*>(geometry);
                    if (!hole || !LookupHole(hole, tube))
                        continue;
                    centre = Vector(hole->getCenterX(), hole->getCenterY(), hole->getCenterZ());
                    axis = Vector(hole->getAxisX(), hole->getAxisY(), hole->getAxisZ());
                    diameter = hole->getDiameter(), height = hole->getHeight();
                } else {
                    const auto* cylinder = dynamic_cast<const AIMSCadCylinder*>(geometry);
                    if (!cylinder || !LookupCylinder(cylinder, tube))
                        continue;
                    centre = Vector(cylinder->getBottomX(), cylinder->getBottomY(), cylinder->getBottomZ());
                    axis = Vector(cylinder->getAxisX(), cylinder->getAxisY(), cylinder->getAxisZ());
                    diameter = cylinder->getDiameter(), height = cylinder->getHeight();
                }
                associated.Add(new BlobRef(tube));
                // The axis is a pure direction and is normalized, not scaled; the lengths and the
                // centre are what take the unit factor.
                axis.Normalize();
                diameter *= m_unitFactor, height *= m_unitFactor;
                // This cylinder is a local aid for working out the anchor and is not added to the
                // job. The check refers to the tube found by the lookup.
                Cylinder temporary;
                Transform placement;
                placement.Set(centre * m_unitFactor, axis);
                temporary.SetTransform(placement);
                temporary.m_diameter = diameter;
                temporary.m_length = height;
                anchors.Add(temporary.GetTransform().GetTranslation());
                // The offset is twice the larger of radius and height. Diameter 10 with height 3
                // gives 2 * 5 = 10; with height 20 it gives 40.
                sizes.Add(2.0 * std::max(diameter / 2.0, height));
            }
        }

        // View-only features and those with an entry in m_featureOwners get no check here. Their
        // geometry has already been processed, so a point group made above stays in the job even
        // when the feature is skipped.
        if (associated.GetSize() == 0 || feature->getFeatureType() == AIMS_FEATURE_VIEW_ONLY ||
            m_featureOwners.count(feature))
            continue;
        auto check = std::make_unique<BKWCheckPointsToObjects>();
        // The check receives its own BlobRef copies, so it shares no pointers with the local
        // array.
        for (unsigned long i = 0; i < associated.GetSize(); ++i)
            check->GetObjects().Add(new BlobRef(*associated.GetAt(i)));
        check->SetName(name);
        check->SetAnnotationView(CStringArray(), 1);
        check->SetMeasurementProfileName(profile);
        // Without a limit from the plan that side is 0.
        check->GetTolerance(0).Set(lower ? *lower : 0.0, upper ? *upper : 0.0);
        // Index 0 is valid here: each branch that adds an object goes on to add an anchor and a
        // size, and an empty object list has already been skipped.
        PlaceCheck(std::move(check), anchors.GetAt(0), sizes.GetAt(0));
    }
}

// Takes over the check and runs it through a GD&T editor without user input. Without an editor
// manager the check is simply destroyed and no label is made.
void AimsWrapper::PlaceCheck(std::unique_ptr<FeatureCheckBase> check, const Vector& anchor, double size)
{
    if (!m_doc.m_pGDTEditorMgr)
        return;
    // The editor keeps a raw pointer to the tracker, so the tracker is created first and must
    // outlive the editor.
    auto tracker = std::make_unique<GDTEditorMgr::Tracker>(m_doc.m_pGDTEditorMgr.get());
    auto editor = std::make_unique<DEditGDTCheck>(tracker.get(), nullptr);
    editor->SetCheck(2, std::move(check), 0);
    // The first preview is drawn at the anchor itself, because the label's outline is needed
    // before the direction of the offset can be chosen.
    tracker->SetPlacement(anchor);
    editor->UpdatePreview();
    // Set off from the anchor by the size, towards the label's corner farthest from it.
    if (const Annotation* preview = editor->GetPreview()) {
        const VectorArray& outline = preview->m_outlinePoints;
        int farthest = -1;
        // Starting below zero lets the first outline point win even at distance 0. The later test
        // for a positive distance then keeps a zero vector from being normalized.
        double distance = -1.0;
        for (INT_PTR i = 0; i < outline.GetSize(); ++i)
            if (const double d = (outline.GetAt(i) - anchor).Length(); d > distance)
                distance = d, farthest = int(i);
        if (farthest >= 0 && distance > 0.0) {
            Vector towards = outline.GetAt(farthest) - anchor;
            towards.Normalize();
            // With the anchor at the origin, a farthest corner at (3,4,0) and size 10, the
            // direction is (0.6,0.8,0) and the label moves to (6,8,0).
            tracker->SetPlacement(anchor + towards * size);
            editor->UpdatePreview();
        }
    }
    editor->OnCreateAnnotation();
    // The annotation pointer and the check have to be taken out before the editor is destroyed.
    Annotation* created = editor->GetCreatedAnnotation();
    std::unique_ptr<FeatureCheckBase> made = editor->ReleaseCheck();
    // The editor goes first because it still points to the tracker.
    editor.reset();
    tracker.reset();
    Collection* active = m_doc.GetDatabase().GetActiveCollection();
    if (!created || !made || !active)
        return;
    // The reference ties the check to its label, and must be set while this function still holds
    // the check.
    made->GetAnnotationReference() = created->GetAnnotationRef();
    // Ownership passes to the active collection here; until this line an early return destroys the
    // check.
    active->GetFeatureChecks().Add(made.release());
    // The pointer is not owned. DeclutterAnnotations uses it later, so the annotation must still
    // exist then.
    m_annotations.push_back(created);
}

// Runs over the labels collected by PlaceCheck and PickFacesWithToolBar, so it has to be called
// after the features have been built.
void AimsWrapper::DeclutterAnnotations()
{
    CTView* view = GetCurrentView();
    std::vector<Annotation*> moved;
    std::vector<DeclutterRect> shapes;
    for (Annotation* annotation : m_annotations) {
        // Drawing brings the label's outline up to date.
        if (view)
            annotation->Draw(view);
        const VectorArray& outline = annotation->m_outlinePoints;
        // Corners 0, 2 and 3 are read below, so an outline needs at least four points. A label
        // with fewer keeps its place and is not considered as an obstacle.
        if (outline.GetSize() <= 3)
            continue;
        // moved and shapes grow together, so the same index means the same label in both.
        moved.push_back(annotation);
        Vector a = outline.GetAt(0), b = outline.GetAt(3), c = outline.GetAt(2);
        const double h = (c - b).Length(), w = (a - b).Length();
        // Each box is widened by a quarter of its shorter side to leave a gap between labels.
        // Corners (0,2), (0,0) and (8,0) give a margin of 0.5 and a box from (-0.5,-0.5) to
        // (8.5,2.5).
        const double m = 0.25 * std::min(w, h);
        // The signs push outwards when corner 0 is upper left, corner 3 lower left and corner 2
        // lower right.
        a.x -= m, a.y += m;
        b.x -= m, b.y -= m;
        c.x += m, c.y -= m;
        shapes.emplace_back(a, b, c);
    }
    DeclutterWrapper::ComputeOffsetsToRemoveOverlap(shapes);
    // The offsets come back in the shapes themselves. A label for which no leader point is found
    // is left where it is, although its box took part in the calculation.
    for (size_t k = 0; k < moved.size(); ++k)
        if (moved[k]->FindNearestLeaderPoint())
            moved[k]->m_placement.SetTranslation(moved[k]->m_placement.GetTranslation() + shapes[k].offset);
}
