// GD&T features made from the CAD faces an annotation stands for.
#include "document/CTDoc.h"
#include "gdt/Annotation.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFeatureSurface.h"
#include "kernel/IwBrep.h"
#include "kernel/IwFaceForms.h"
#include "objects/TrimmedSurf.h"

#include <cmath>
#include <functional>

namespace
{

// Lengths within which faces are one feature: 0.01 inch in the job's unit.
double FaceMergeTolerance()
{
    // The factor converts inches to the job's unit: a factor of 25.4 gives 0.254, and without a
    // current document the result is plain 0.01.
    const CTDoc* document = GetCurrentDoc();
    return 0.01 * (document ? document->InchesToUnitsFactor() : 1.0);
}

// One hundredth of the merge tolerance, so 0.00254 where that is 0.254; it is used to recognize
// the profile of an extrusion.
double ArcTolerance() { return 0.01 * FaceMergeTolerance(); }

// Kernel recognition is asked with the tolerance 1.0, as the CAD faces are matched.
constexpr double kRecognitionTolerance = 1.0;

Vector ToVector(const IwVector3d& v) { return Vector(v.x, v.y, v.z); }

IwFaceForm FormOf(const CadFace& face)
{
    // A face without a surface or brep counts as Other, so both predicates below answer false for
    // it.
    if (!face.surface || !face.surface->GetBrep())
        return IwFaceForm::Other;
    return IwFaceForms::Recognize(*face.surface->GetBrep(), face.face, kRecognitionTolerance);
}

// Merges each feature of the kind with the first later one that matches: a copy of the earlier
// feature with both face lists goes to the end, both originals are deleted.
template <class Feature>
void MergeFeatures(BKWObArray<GDTFeatureBase>& features, unsigned long q,
                   const std::function<bool(const Feature&, const Feature&)>& same)
{
    // After a merge q stays put, because the deletion has moved the next feature into its place.
    // Each merge shortens the list by one, so the loop ends, and the joined feature takes part in
    // later comparisons.
    while (q < features.GetSize()) {
        auto* first = dynamic_cast<Feature*>(features.GetAt(q));
        bool merged = false;
        for (unsigned long r = q + 1; first && r < features.GetSize(); ++r) {
            auto* second = dynamic_cast<Feature*>(features.GetAt(r));
            if (!second || !same(*first, *second))
                continue;
            auto* joined = new Feature;
            *joined = *first;
            joined->GetFaceIds().Append(second->GetFaceIds());
            features.Add(joined);
            // The larger index goes first; deleting q first would shift r. With A, B, C where A
            // matches C, the list becomes A, B, C, AC, then A, B, AC, then B, AC.
            features.DeleteAt(r);
            features.DeleteAt(q);
            merged = true;
            break;
        }
        if (!merged)
            ++q;
    }
}

} // namespace

bool Annotation::IsPlanarFace(const CadFace& face) { return FormOf(face) == IwFaceForm::Plane; }

bool Annotation::IsCylindricalFace(const CadFace& face)
{
    // Revolutions and extrusions only qualify as candidates here; CreateFeaturesFromFaces decides
    // afterwards whether such a face yields a radius and an axis.
    const IwFaceForm form = FormOf(face);
    return form == IwFaceForm::Cylinder || form == IwFaceForm::Revolution || form == IwFaceForm::Extrusion;
}

bool Annotation::IsSameCylinder(const GDTFeatureCylinder& a, const GDTFeatureCylinder& b)
{
    // Radius, axis angle, axis offset and length must all agree. The angle ignores sign, so faces
    // whose axes point opposite ways can still be one cylinder.
    const double tolerance = FaceMergeTolerance();
    if (std::fabs(a.GetRadius() - b.GetRadius()) > tolerance)
        return false;
    if (a.GetDirection().AngleBetweenIgnoreSign(b.GetDirection()) > 1.0)
        return false;
    if (Vector::DistanceFromAxisToPoint(b.GetLocation(), b.GetDirection() * 10.0, a.GetLocation()) > tolerance)
        return false;
    return std::fabs(a.GetLength() - b.GetLength()) <= tolerance;
}

bool Annotation::IsSamePlane(const GDTFeaturePlane& a, const GDTFeaturePlane& b)
{
    if (a.GetDirection().AngleBetweenIgnoreSign(b.GetDirection()) > 0.2)
        return false;
    // With a unit normal the offset is the plane's signed distance from the origin: normal (0, 0,
    // 1) and a location (3, 4, 5) give 5, whatever x and y are. Faces with different centres on
    // one plane therefore compare equal.
    const double offsetA = a.GetDirection().Dot(a.GetLocation());
    const double offsetB = b.GetDirection().Dot(b.GetLocation());
    return std::fabs(offsetA - offsetB) <= FaceMergeTolerance();
}

// Makes one feature for each plane or cylinder face, merges the matching ones and gathers the ids
// of the other faces into a single surface feature. False means that there were no faces, that a
// plane could not be computed, or that out ended up empty.
bool Annotation::CreateFeaturesFromFaces(BKWObArray<GDTFeatureBase>& out) const
{
    std::vector<CadFace> faces;
    CWordArray words;
    GetFaces(faces, words);
    if (faces.empty())
        return false;
    const CTDoc* document = GetJobDocument();
    CDWordArray otherFaces;
    for (size_t i = 0; i < faces.size(); ++i) {
        const CadFace& face = faces[i];
        const IwBrep& brep = *face.surface->GetBrep();
        const DWORD id = brep.GetFaceId(face.face);
        Transform placement;
        if (!document || !document->GetFaceTransform(face, placement))
            placement = Transform();
        if (IsPlanarFace(face)) {
            Vector centre;
            const std::vector<IwVector3d> vertices = brep.GetFaceVertices(face.face);
            for (const IwVector3d& v : vertices)
                centre += ToVector(v);
            if (!vertices.empty())
                centre = centre / double(vertices.size());
            // The vertex mean is dropped onto the plane to get a location amid the face's
            // vertices. It is still in the brep's coordinates, and placement is applied
            // afterwards. A failure ends the whole call before any merging.
            IwVector3d foot, normal;
            if (!IwFaceForms::DropPointOnPlane(brep, face.face, kRecognitionTolerance,
                                               IwVector3d(centre.x, centre.y, centre.z), foot, normal))
                return false;
            Vector n = ToVector(normal);
            if (words[INT_PTR(i)] != 0)
                n = n * -1.0;
            auto* plane = new GDTFeaturePlane;
            plane->SetPlane(placement * ToVector(foot), placement.MultiplyRot(n));
            plane->GetFaceIds().Add(id);
            out.Add(plane);
        } else if (IsCylindricalFace(face)) {
            IwCylinderForm cylinder;
            IwExtrusionForm extrusion;
            GDTFeatureCylinder* feature = nullptr;
            // A cylinder form is tried first; otherwise an extrusion serves if its profile is an
            // arc, with the arc's radius and the extrusion's length. A face that gives neither
            // leaves feature null and adds nothing.
            if (IwFaceForms::GetCylinder(brep, face.face, cylinder)) {
                feature = new GDTFeatureCylinder;
                feature->SetCylinder(placement * ToVector(cylinder.placement.GetOrigin()),
                                     placement.MultiplyRot(ToVector(cylinder.placement.GetZAxis())), cylinder.radius,
                                     cylinder.height);
            } else if (IwFaceForms::GetExtrusion(brep, face.face, ArcTolerance(), extrusion) && extrusion.arcProfile) {
                feature = new GDTFeatureCylinder;
                feature->SetCylinder(placement * ToVector(extrusion.arcPlacement.GetOrigin()),
                                     placement.MultiplyRot(ToVector(extrusion.direction)), extrusion.arcRadius,
                                     extrusion.length);
            }
            if (feature) {
                feature->GetFaceIds().Add(id);
                out.Add(feature);
            }
        } else {
            otherFaces.Add(id);
        }
    }
    // Both passes start at 0, so features that were in out before the call can be merged too.
    MergeFeatures<GDTFeatureCylinder>(out, 0, IsSameCylinder);
    MergeFeatures<GDTFeaturePlane>(out, 0, IsSamePlane);
    if (otherFaces.GetSize() > 0) {
        auto* surface = new GDTFeatureSurface;
        surface->GetFaceIds().Append(otherFaces);
        out.Add(surface);
    }
    // This has to follow the merging, because only then does a cylinder hold the ids of all its
    // faces.
    for (unsigned long i = 0; i < out.GetSize(); ++i)
        if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(out.GetAt(i)))
            cylinder->UpdateLengthFromFaces();
    return out.GetSize() > 0;
}
