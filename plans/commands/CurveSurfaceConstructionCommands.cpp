// Plan commands that make surfaces from curves, cylinders, planes, spheres and cones or fitted to points,
// and B-spline curves through points, along lines, from other curves and where surfaces meet.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwTypes.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/CadFace.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Line.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/values/MPNames.h"

#include <memory>
#include <vector>

namespace
{

// The fit tolerance (inches) of a surface skinned through curves.
constexpr double kSkinToleranceInches = 0.001;

// The result name argument: its collection found or made, the name raised while an object of the kind
// there has it, both written back; null after the step failed.
Collection* ResultName(CTDoc& doc, MPStep& step, int argument, const CRuntimeClass* kind, CString& name)
{
    auto* result = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!result)
        return nullptr;
    CollectionArray& database = doc.GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(result->m_value.m_collection));
    if (!collection) {
        StepFailedWithoutText(step);
        return nullptr;
    }
    result->m_value.m_collection = collection->GetName();
    result->m_value.m_object = collection->GetBlobs().MakeUniqueName(result->m_value.m_object, kind, TRUE);
    name = result->m_value.m_object;
    return collection;
}

// The object of the class that a name argument names; null after failing the step with
// "<word> <collection>::<name> not found".
template <class Kind> Kind* SourceObject(CTDoc& doc, MPStep& step, int argument, const char* word)
{
    auto* source = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!source)
        return nullptr;
    const MPObjectName& named = source->m_value;
    BlobRef found;
    if (!doc.FindObject(named.m_collection, named.m_object, Kind::GetThisClass(), found)) {
        CString text;
        text.Format("%s %s::%s %s", (const char*)BKWLang.Get(word), (const char*)named.m_collection,
                    (const char*)named.m_object, (const char*)BKWLang.Get("not found"));
        FailStep(doc, step, text);
        return nullptr;
    }
    return static_cast<Kind*>(doc.GetDatabase().GetBlob(found));
}

// The surface operations tell the operator themselves why the kernel could not make a surface.
int SurfaceMade(CTDoc& doc, MPStep& step, bool made)
{
    if (!made)
        return StepFailedWithoutText(step);
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// The points' positions in list order.
std::vector<IwVector3d> Positions(CTDoc& doc, const BKWObArray<TargetRef>& points)
{
    std::vector<IwVector3d> positions;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Vector& position = *doc.GetDatabase().GetTarget(*points.GetAt(i))->GetPosition();
        positions.emplace_back(position.x, position.y, position.z);
    }
    return positions;
}

// Success, or partial success when some listed names were not found.
int Finished(CTDoc& doc, MPStep& step, bool missing)
{
    doc.DeferUpdateAll();
    if (missing) {
        step.ReportPartialSuccess();
        return 1;
    }
    return StepSucceeded(step);
}

// "Construct Surface From Plane" and "Construct Surface From Cone": the object's own surface.
template <class Kind> int SurfaceFromObject(CTDoc& doc, MPStep& step, const char* word)
{
    CString name;
    Collection* collection = ResultName(doc, step, 0, RUNTIME_CLASS(TrimmedSurf), name);
    Kind* object = collection ? SourceObject<Kind>(doc, step, 1, word) : nullptr;
    if (!object)
        return 0;
    return SurfaceMade(doc, step, object->CreateSurface(name, collection));
}

// A point name list argument: the points found and whether a name was missing; false after failing the
// step with "Error reading Point List Argument", or without a text when it names none.
bool PointListArgument(CTDoc& doc, MPStep& step, int argument, BKWObArray<TargetRef>& points, bool& missing)
{
    bool found = false;
    if (!step.GetPointNameList(argument, points, found, missing)) {
        FailStep(doc, step, BKWLang.Get("Error reading Point List Argument"));
        return false;
    }
    if (!found)
        StepFailedWithoutText(step);
    return found;
}

// The listed objects; null after failing the step when the list cannot be read ("Error reading List
// Argument") or names nothing that is there (no text).
bool ListedObjects(CTDoc& doc, MPStep& step, int argument, BKWObArray<BlobRef>& objects, bool& missing)
{
    bool found = false;
    if (!step.GetObjectNameList(argument, objects, found, missing)) {
        FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
        return false;
    }
    if (!found)
        StepFailedWithoutText(step);
    return found;
}

} // namespace

// "Construct Surface From Cylinder": the cylinder is hidden; with "Internal Cylinder?" off the normals
// point away from the axis.
int CTDoc::MPSurfaceFromCylinder(MPStep& step)
{
    CString name;
    Collection* collection = ResultName(*this, step, 0, RUNTIME_CLASS(TrimmedSurf), name);
    auto* cylinder = collection ? SourceObject<Cylinder>(*this, step, 1, "Cylinder") : nullptr;
    auto* internal = cylinder ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!internal)
        return 0;
    BlobRef added;
    return SurfaceMade(*this, step,
                       CreateTubeSurface(name, collection, *cylinder, internal->m_value != 0, false, added));
}

int CTDoc::MPSurfaceFromPlane(MPStep& step)
{
    return SurfaceFromObject<Plane>(*this, step, "Plane");
}

int CTDoc::MPSurfaceFromCone(MPStep& step)
{
    return SurfaceFromObject<Cone>(*this, step, "Cone");
}

// "Construct Surface From Sphere": the normals point away from the centre.
int CTDoc::MPSurfaceFromSphere(MPStep& step)
{
    CString name;
    Collection* collection = ResultName(*this, step, 0, RUNTIME_CLASS(TrimmedSurf), name);
    auto* sphere = collection ? SourceObject<Ball>(*this, step, 1, "Sphere") : nullptr;
    if (!sphere)
        return 0;
    BlobRef added;
    return SurfaceMade(*this, step, MakeSphereSurface(name, collection, *sphere, false, false, added) != 0);
}

// "Construct B-Spline From Points": the cubic curve through the points in list order.
int CTDoc::MPBSplineFromPoints(MPStep& step)
{
    CString name;
    Collection* collection = ResultName(*this, step, 0, RUNTIME_CLASS(BSCurve), name);
    if (!collection)
        return 0;
    BKWObArray<TargetRef> points;
    bool missing = false;
    if (!PointListArgument(*this, step, 1, points, missing))
        return 0;
    const std::vector<IwVector3d> positions = Positions(*this, points);
    // The operation tells the operator when the kernel cannot make the curve (fewer than four points too).
    BSCurve* curve = CreateInterpolatedBSpline(positions, true, collection);
    if (!curve)
        return FailStep(*this, step, BKWLang.Get("Error Constructing BSpline - 4 points required"));
    // The curve took a working colour when it was made; it takes the next one as the step's own.
    curve->GetColor() = m_pWorkingColor->GetNewObjectColor();
    curve->SetName(name);
    curve->UpdateGeometry();
    curve->UpdateTreeLabel();
    return Finished(*this, step, missing);
}

// "Construct Perimeter From Points": a polyline through the points in list order, in the active collection,
// closed unless "Open Perimeter?" is on.
int CTDoc::MPPerimeterFromPoints(MPStep& step)
{
    auto* result = step.GetArgumentAs<MPArgReturnString>(0, 115);
    if (!result)
        return 0;
    Collection* active = GetDatabase().GetActiveCollection();
    if (!active)
        return StepFailedWithoutText(step);
    result->m_value = active->GetBlobs().MakeUniqueName(result->m_value, RUNTIME_CLASS(Perimeter), TRUE);
    BKWObArray<TargetRef> points;
    bool missing = false;
    if (!PointListArgument(*this, step, 1, points, missing))
        return 0;
    auto* open = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    if (!open)
        return 0;
    if (!CreatePerimeter(points, !open->m_value, false, &result->m_value))
        return FailStep(*this, step, BKWLang.Get("Error Constructing Perimeter"));
    return Finished(*this, step, missing);
}

// "Construct B-Splines From Lines": a straight curve over each listed line, in the line's collection;
// each curve is appended to the output list, whose earlier entries stay. Other objects are skipped.
int CTDoc::MPBSplinesFromLines(MPStep& step)
{
    auto* prefix = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!prefix)
        return 0;
    BKWObArray<BlobRef> objects;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(1, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    if (!found)
        return StepFailedWithoutText(step);
    auto* output = step.GetArgumentAs<MPArgReturnArgList>(2, 198);
    if (!output)
        return 0;
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        const BlobRef& ref = *objects.GetAt(i);
        const auto* line = dynamic_cast<const Line*>(database.GetBlob(ref));
        if (!line)
            continue;
        Collection& collection = *database.GetCollection(ref);
        BSCurve& curve = CreateCurveFromLine(*line, prefix->m_value, collection);
        auto* entry = new MPCollectionObjectNameArguement;
        entry->SetWrapper(step.GetArgumentAt(2)->GetWrapper());
        entry->SetStep(&step);
        entry->SetMode(0, 0, entry->GetAllowedModes()[0], nullptr);
        MPObjectName& named = entry->Own().m_value;
        named.m_collection = collection.GetName();
        named.m_object = curve.GetName();
        CTDoc::TypeNameFromObject(&curve, named.m_type);
        output->m_entries.Add(entry);
    }
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Surface From BSplines": the surface skinned through the listed curves in list order; with
// fewer than four curves, or when the kernel fails, nothing is made and the step still succeeds.
int CTDoc::MPSurfaceFromBSplines(MPStep& step)
{
    CString name;
    Collection* collection = ResultName(*this, step, 0, RUNTIME_CLASS(TrimmedSurf), name);
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!collection || !ListedObjects(*this, step, 1, objects, missing))
        return 0;
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        auto* curve = dynamic_cast<BSCurve*>(GetDatabase().GetBlob(*objects.GetAt(i)));
        if (!curve)
            return FailStep(*this, step, BKWLang.Get("Invalid Object Type Selected - Check for duplicate names"));
        curves.emplace_back();
        curve->GetPlacedKernelCurve(curves.back());
    }
    std::vector<const IwBSplineCurve*> sections;
    for (const auto& curve : curves)
        sections.push_back(curve.get());
    SkinSurfaceThroughCurves(sections, kSkinToleranceInches * InchesToUnitsFactor(), name, collection);
    return Finished(*this, step, missing);
}

// "Construct B-Spline From Several B-Splines": an existing curve of the result name is refused; the
// name is not changed.
int CTDoc::MPBSplineFromBSplines(MPStep& step)
{
    auto* result = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!result)
        return 0;
    const MPObjectName& named = result->m_value;
    BlobRef existing;
    if (FindObject(named.m_collection, named.m_object, RUNTIME_CLASS(BSCurve), existing))
        return FailStep(*this, step, BKWLang.Get("Target Curve Already Exists"));
    CollectionArray& database = GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(named.m_collection));
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!collection)
        return StepFailedWithoutText(step);
    if (!ListedObjects(*this, step, 1, objects, missing))
        return 0;
    auto* close = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    if (!close)
        return 0;
    if (!MergeBSplines(objects, collection->GetName(), named.m_object, close->m_value != 0))
        return FailStep(*this, step, BKWLang.Get("Problem Combining B-Splines"));
    return Finished(*this, step, missing);
}

// "Construct B-Spline From Intersection of Surfaces": one curve per curve where they meet.
int CTDoc::MPBSplineFromSurfaceIntersection(MPStep& step)
{
    CString name;
    Collection* collection = ResultName(*this, step, 0, RUNTIME_CLASS(BSCurve), name);
    auto* first = collection ? SourceObject<TrimmedSurf>(*this, step, 1, "Surface") : nullptr;
    auto* second = first ? SourceObject<TrimmedSurf>(*this, step, 2, "Surface") : nullptr;
    auto* tolerance = second ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    if (!tolerance)
        return 0;
    if (!IntersectSurfaces(*first, *second, name, tolerance->m_value, collection)) {
        const MPObjectName& a = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197)->m_value;
        const MPObjectName& b = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197)->m_value;
        CString text;
        text.Format("%s %s::%s + %s::%s", (const char*)BKWLang.Get("Unable to intersect the surfaces"),
                    (const char*)a.m_collection, (const char*)a.m_object, (const char*)b.m_collection,
                    (const char*)b.m_object);
        return FailStep(*this, step, text);
    }
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct B-Spline From Intersection of Plane and Surface": one curve per curve of the section.
int CTDoc::MPBSplineFromPlaneSection(MPStep& step)
{
    CString name;
    Collection* collection = ResultName(*this, step, 0, RUNTIME_CLASS(BSCurve), name);
    auto* plane = collection ? SourceObject<Plane>(*this, step, 1, "Plane") : nullptr;
    auto* surface = plane ? SourceObject<TrimmedSurf>(*this, step, 2, "Surface") : nullptr;
    auto* tolerance = surface ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    if (!tolerance)
        return 0;
    if (!IntersectPlaneAndSurface(*plane, *surface, *collection, tolerance->m_value, name))
        return StepFailedWithoutText(step);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Surface Fit From Nominal Surfaces and Actual Data": the nominal surface, of one face, bent
// through the points; missing point names do not make it partial.
int CTDoc::MPSurfaceFitToPoints(MPStep& step)
{
    auto* nominal = SourceObject<TrimmedSurf>(*this, step, 0, "Surface");
    if (!nominal)
        return 0;
    const std::unique_ptr<IwBrep> world(nominal->CopyBrepToWorld());
    if (!world)
        return StepFailedWithoutText(step);
    if (world->GetFaceCount() != 1)
        return FailStep(*this, step, BKWLang.Get("Surface must contain only a single face"));
    BKWObArray<TargetRef> points;
    bool missing = false;
    if (!PointListArgument(*this, step, 1, points, missing))
        return 0;
    CString name;
    Collection* collection = ResultName(*this, step, 2, RUNTIME_CLASS(TrimmedSurf), name);
    if (!collection)
        return 0;
    MPObjectName result;
    result.m_collection = collection->GetName();
    result.m_object = name;
    return SurfaceMade(*this, step, MorphFaceToPoints(CadFace{nominal, 0}, points, result) != 0);
}

namespace
{

const MPCommandRegistration surfaceFromCylinder(1055, &DocumentMember<&CTDoc::MPSurfaceFromCylinder>);
const MPCommandRegistration surfaceFromPlane(1056, &DocumentMember<&CTDoc::MPSurfaceFromPlane>);
const MPCommandRegistration surfaceFromSphere(1057, &DocumentMember<&CTDoc::MPSurfaceFromSphere>);
const MPCommandRegistration surfaceFromCone(1058, &DocumentMember<&CTDoc::MPSurfaceFromCone>);
const MPCommandRegistration bsplineFromPoints(1050, &DocumentMember<&CTDoc::MPBSplineFromPoints>);
const MPCommandRegistration bsplinesFromLines(1051, &DocumentMember<&CTDoc::MPBSplinesFromLines>);
const MPCommandRegistration surfaceFromBSplines(1060, &DocumentMember<&CTDoc::MPSurfaceFromBSplines>);
const MPCommandRegistration bsplineFromBSplines(1052, &DocumentMember<&CTDoc::MPBSplineFromBSplines>);
const MPCommandRegistration bsplineFromSurfaceIntersection(1049,
                                                           &DocumentMember<&CTDoc::MPBSplineFromSurfaceIntersection>);
const MPCommandRegistration bsplineFromPlaneSection(1053, &DocumentMember<&CTDoc::MPBSplineFromPlaneSection>);
const MPCommandRegistration surfaceFitToPoints(1059, &DocumentMember<&CTDoc::MPSurfaceFitToPoints>);
const MPCommandRegistration perimeterFromPoints(2555, &DocumentMember<&CTDoc::MPPerimeterFromPoints>);

} // namespace
