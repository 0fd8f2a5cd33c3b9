// Plan commands that fit a sphere target of known radius to a point group: seated in a hole on a
// contact plane, or checked against an axis line.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/OptimizationParameters.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "tessagar/SphereFit.h"

namespace
{

// Two plan commands share one path: look up the point group, fit a sphere of fixed radius through
// its points, store the resulting points and write figures back into the step's arguments. The
// first command projects the fitted centre onto a plane, while the second measures from the centre
// to a line. The fit's centre and summary travel together in the struct below, because the fit
// object itself lives only inside the helper. Helpers that read arguments or fit return null or
// false once the step has failed, so the bodies simply return 0.
struct FittedSphere {
    Vector centre;
    FitSummary summary;
};

// The point group of the sphere's points; null after failing the step.
Container* SphereGroup(CTDoc& doc, MPStep& step, int argument)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!groupName)
        return nullptr;
    BlobRef found;
    // The lookup asks for a Container, so the reference found can be handed to GetTargetGroup
    // below.
    if (!doc.FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(Container), found)) {
        FailStep(doc, step, NotFoundText("Unable to locate Group", groupName->m_value.m_object));
        return nullptr;
    }
    return doc.GetDatabase().GetTargetGroup(found);
}

// The sphere of the given radius through the group's points; false after failing the step.
bool FitSphereTarget(CTDoc& doc, MPStep& step, const Container& group, double radius, FittedSphere& sphere)
{
    BKWObArray<TargetRef> points;
    group.GetTargets().GetTargetRefs(points);
    SphereFit fit;
    // Too few points end the step with a message of their own, before any point is handed to the
    // fit.
    if (int(points.GetSize()) < fit.GetMinPoints()) {
        FailStep(doc, step, BKWLang.Get("Not enough points selected for fit."));
        return false;
    }
    fit.SetOptParams(doc.m_optimizationParameters);
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target* target = doc.GetDatabase().GetTarget(points[i]);
        CString name;
        doc.FormatTargetName(points[i], name);
        // Each point goes in with its own two target offsets as well as its position, under its
        // formatted name.
        fit.AddData(name, *target->GetPosition(), target->GetOffset1(), target->GetOffset2());
    }
    // The radius has to be fixed before Fit runs, since the caller supplies it and only the centre
    // is taken from the geometry.
    fit.SetFixedRadius(true, radius);
    // A fit can fail or yield no geometry; either way the output sphere is left as the caller
    // passed it.
    if (!fit.Fit(1, nullptr) || !fit.GetGeometry()) {
        StepFailedWithoutText(step);
        return false;
    }
    sphere.centre = fit.GetGeometry()->centre;
    fit.Stats(&sphere.summary);
    return true;
}

// Adds a point at the position to the group, under the name with "*" appended while it is taken;
// the name used.
CString AddUniquePoint(Collection& collection, const CString& group, const CString& name, const Vector& position)
{
    CollectionBlobs& blobs = collection.GetBlobs();
    // The cast relies on the group blob being a Container.
    auto* points = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(group, true)));
    // The name is made unique before the point is added. If "P1" is taken, the point becomes
    // "P1*", and if that is taken too, "P1**".
    const CString unique = points->GetTargets().MakeUniqueTargetName(name);
    points->AddTarget(position, unique, 0.0);
    return unique;
}

// Writes the RMS at the given index and the largest absolute deviation at the next one, so 5 fills
// arguments 5 and 6. Both arguments are fetched before either is written, so a failed read changes
// neither.
bool WriteFitFigures(MPStep& step, int rmsArgument, const FitSummary& summary)
{
    auto* rms = step.GetArgumentAs<MPArgReturnDouble>(rmsArgument, 101);
    auto* maximum = rms ? step.GetArgumentAs<MPArgReturnDouble>(rmsArgument + 1, 101) : nullptr;
    if (!maximum)
        return false;
    rms->m_value = summary.m_rms;
    maximum->m_value = summary.m_maxAbs;
    return true;
}

} // namespace

int CTDoc::MPMushroomTargetHoleInspection(MPStep& step)
{
    if (!step.GetArgumentAs<MPArgReturnString>(0, 140))
        return 0;
    // Each read runs only if the one before it succeeded, so the first bad argument is the one
    // that fails the step.
    Container* group = SphereGroup(*this, step, 1);
    auto* radius = group ? step.GetArgumentAs<MPArgReturnDouble>(2, 101) : nullptr;
    auto* planeName = radius ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(3, 197) : nullptr;
    if (!planeName)
        return 0;
    BlobRef planeRef;
    if (!FindObject(planeName->m_value.m_collection, planeName->m_value.m_object, RUNTIME_CLASS(Plane), planeRef))
        return FailStep(*this, step, NotFoundText("Unable to locate Plane", planeName->m_value.m_object));
    FittedSphere sphere;
    if (!FitSphereTarget(*this, step, *group, radius->m_value, sphere))
        return 0;
    // The hole point is the fitted centre projected onto the contact plane.
    const Vector hole = static_cast<const Plane*>(GetDatabase().GetBlob(planeRef))->ProjectPoint(sphere.centre);

    auto* holeName = step.GetArgumentAs<MPArgReturnPointName>(4, 142);
    if (!holeName)
        return 0;
    Collection& active = *GetDatabase().GetActiveCollection();
    const CString& holeGroup = holeName->m_value.m_group;
    // The argument takes the name really used, so later readers of it get the stored point even
    // when "*" was appended.
    holeName->m_value.m_target = AddUniquePoint(active, holeGroup, holeName->m_value.m_target, hole);
    // Added after the hole point, so a hole named "Center" keeps that name and the sphere centre
    // becomes "Center*".
    AddUniquePoint(active, holeGroup, "Center", sphere.centre);
    if (!WriteFitFigures(step, 5, sphere.summary))
        return 0;
    DeferUpdateAll();
    return StepSucceeded(step);
}

int CTDoc::MPSphereAxisCheck(MPStep& step)
{
    Container* group = SphereGroup(*this, step, 0);
    auto* radius = group ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    FittedSphere sphere;
    if (!radius || !FitSphereTarget(*this, step, *group, radius->m_value, sphere))
        return 0;
    auto* centreName = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!centreName)
        return 0;
    CollectionArray& database = GetDatabase();
    // The collection named in the argument receives the centre and is created when missing,
    // whereas the hole command adds to the active collection.
    Collection& collection = *database.GetCollection(database.FindOrCreateCollection(centreName->m_value.m_collection));
    centreName->m_value.m_target =
        AddUniquePoint(collection, centreName->m_value.m_group, centreName->m_value.m_target, sphere.centre);
    if (!WriteFitFigures(step, 3, sphere.summary))
        return 0;

    auto* lineName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(5, 197);
    if (!lineName)
        return 0;
    BlobRef lineRef;
    if (!FindObject(lineName->m_value.m_collection, lineName->m_value.m_object, RUNTIME_CLASS(Line), lineRef))
        return FailStep(*this, step, NotFoundText("Unable to locate Line", lineName->m_value.m_object));
    Vector nearest, normal;
    int face = 0;
    // Only the nearest point is used afterwards; the normal and face index are there to satisfy
    // the call.
    database.GetBlob(lineRef)->ProjectPointOnFace(sphere.centre, nearest, normal, face);
    Vector offset;
    // The offset runs from the sphere centre to the line. Being a difference of two positions, it
    // needs only the rotation into the working frame, not its origin.
    ToWorkingRot(nearest - sphere.centre, offset);

    auto* vector = step.GetArgumentAs<MPArgReturnVector>(6, 105);
    MPArgReturnDouble* figures[4] = {};
    // Arguments 7 to 10 are all fetched before anything is written, so a wrong one leaves the
    // vector and all four figures unchanged. The loop is skipped when the vector read has already
    // failed.
    for (int i = 0; i < 4 && vector; ++i)
        if (!(figures[i] = step.GetArgumentAs<MPArgReturnDouble>(7 + i, 101)))
            return 0;
    if (!vector)
        return 0;
    vector->m_value = offset;
    figures[0]->m_value = offset.x;
    figures[1]->m_value = offset.y;
    figures[2]->m_value = offset.z;
    // The length is the distance between centre and line: an offset of (0, 3, 4) gives 5.
    figures[3]->m_value = offset.Length();
    DeferUpdateAll();
    return StepSucceeded(step);
}

namespace
{

// These objects tie each command number to its body when they are constructed during static
// initialization.
const MPCommandRegistration mushroomTargetHoleInspection(2851, &DocumentMember<&CTDoc::MPMushroomTargetHoleInspection>);
const MPCommandRegistration sphereAxisCheck(2852, &DocumentMember<&CTDoc::MPSphereAxisCheck>);

} // namespace
