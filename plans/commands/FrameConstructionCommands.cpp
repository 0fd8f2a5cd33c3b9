// Plan commands that construct frames: on an instrument's base or an object, from a working-frame
// transform, from three planes, from three points, at a point with the working Z axis clocked toward
// another, and from a known point with two object directions.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "objects/Frame.h"
#include "objects/FramesByPointsAndVectors.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

// Named, so that the helpers cannot meet another file's in a unity batch.
namespace frame_construction_commands
{

// The name for a frame of the active collection: blank becomes "Frame", then made unique there.
CString ActiveFrameName(CTDoc& doc, CString name)
{
    if (StringHelper::NameCompare(name, ""))
        name = BKWLang.Get("Frame");
    return doc.GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueName(name, RUNTIME_CLASS(Frame), TRUE);
}

// The collection of a frame's name argument, found or made, with the name ("Frame" when blank) made
// unique among its frames and written back; null after failing the step.
Collection* NamedFrameCollection(CTDoc& doc, MPStep& step, MPObjectName& name)
{
    if (StringHelper::NameCompare(name.m_object, ""))
        name.m_object = BKWLang.Get("Frame");
    Collection* collection = NewObjectCollection(doc, name, RUNTIME_CLASS(Frame));
    if (!collection)
        StepFailedWithoutText(step);
    return collection;
}

// The frame with exactly that name, added to the collection while it is the active one.
void AddNamedFrameTo(CTDoc& doc, Collection& collection, const Transform& placement, const CString& name)
{
    CollectionArray& database = doc.GetDatabase();
    const CollectionRef active = database.GetActiveCollectionRef();
    database.SetActiveCollection(collection.GetRef());
    BlobRef added;
    doc.AddNamedFrame(added, placement, name);
    database.SetActiveCollection(active);
}

// A point argument's world position and reference; false after failing the step with the text.
bool PointArgument(CTDoc& doc, MPStep& step, int argument, const char* missing, Vector& position,
                   TargetRef* found = nullptr)
{
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(argument, 142);
    if (!point)
        return false;
    if (doc.FindTargetByMPName(point->m_value, &position, found))
        return true;
    FailStep(doc, step, BKWLang.Get(missing));
    return false;
}

// "<what> <collection>::<name> not found".
CString ObjectNotFoundText(const char* what, const MPObjectName& name)
{
    CString text;
    text.Format("%s %s::%s %s", BKWLang.Get(what).GetString(), name.m_collection.GetString(),
                name.m_object.GetString(), BKWLang.Get("not found").GetString());
    return text;
}

// The collection of an optional frame name (argument), its name made unique and written back; the
// active collection, with no name, for a blank one. False after the read failed the step.
bool OptionalFrameName(CTDoc& doc, MPStep& step, int argument, Collection*& collection, const CString*& name)
{
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!value)
        return false;
    collection = nullptr;
    name = nullptr;
    if (StringHelper::IsBlank(value->m_value.m_object))
        return true;
    collection = NewObjectCollection(doc, value->m_value, RUNTIME_CLASS(Frame));
    if (!collection) {
        StepFailedWithoutText(step);
        return false;
    }
    name = &value->m_value.m_object;
    return true;
}

struct ThreePointMethod {
    const char* text;
    bool (CTDoc::*make)(CString& name, int openProperties);
};

// The sixth method is stored with X although it is the Z, ZY order.
const ThreePointMethod kThreePointMethods[] = {
    {"Origin,X,XY", &CTDoc::FrameFrom3PointsXY}, {"Origin,X,XZ", &CTDoc::FrameFrom3PointsXZ},
    {"Origin,Y,YX", &CTDoc::FrameFrom3PointsYX}, {"Origin,Y,YZ", &CTDoc::FrameFrom3PointsYZ},
    {"Origin,Z,ZX", &CTDoc::FrameFrom3PointsZX}, {"Origin,X,ZY", &CTDoc::FrameFrom3PointsZY}};

struct ClockedAxis {
    const char* text;
    bool towardPoint; // else away from it
    bool yAxis;       // else the X axis
    const char* note;
};

const ClockedAxis kClockedAxes[] = {
    {"+X Axis", true, false, "From Origin, Z Parallel to working,Clocked X"},
    {"+Y Axis", true, true, "From Origin, Z Parallel to working,Clocked Y"},
    {"-X Axis", false, false, "From Origin, Z Parallel to working,Clocked -X"},
    {"-Y Axis", false, true, "From Origin, Z Parallel to working,Clocked -Y"}};

// The axis code of a designation; any other text is "+X Axis".
int AxisCode(const CString& text)
{
    static const char* const designations[] = {"+X Axis", "-X Axis", "+Y Axis", "-Y Axis", "+Z Axis", "-Z Axis"};
    for (int code = 0; code < 6; ++code)
        if (text == designations[code])
            return code;
    return FramesByPointsAndVectors::PlusX;
}

// Both designations on one axis: the same code, or its two signs.
bool SameAxis(int first, int second)
{
    const int sum = first + second;
    return first == second || ((first - second == 1 || second - first == 1) && (sum == 1 || sum == 5 || sum == 9));
}

} // namespace frame_construction_commands

// "Construct Frame on Instrument Base": the final name goes back into argument 1.
int CTDoc::MPFrameOnInstrumentBase(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* name = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!name)
        return 0;
    name->m_value = frame_construction_commands::ActiveFrameName(*this, name->m_value);
    BlobRef added;
    AddNamedFrame(added, instrument->GetPlacement(), name->m_value);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Frame": the transform is given in the working frame.
int CTDoc::MPConstructFrame(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    // A placement whose world form the job cannot place fails before the collection is found or made.
    Transform world;
    if (auto* early = name ? step.GetArgumentAs<MPArgReturnTransform>(1, 109, true) : nullptr) {
        FromWorkingTransform(early->m_value, world);
        if (!CheckPlacement(*this, step, 1, world))
            return 0;
    }
    Collection* collection =
        name ? frame_construction_commands::NamedFrameCollection(*this, step, name->m_value) : nullptr;
    auto* transform = collection ? step.GetArgumentAs<MPArgReturnTransform>(1, 109) : nullptr;
    if (!transform)
        return 0;
    FromWorkingTransform(transform->m_value, world);
    frame_construction_commands::AddNamedFrameTo(*this, *collection, world, name->m_value.m_object);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Frame on Object": a copy of the object's placement.
int CTDoc::MPFrameOnObject(MPStep& step)
{
    MPObjectName objectName;
    Blob* object = nullptr;
    if (!step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197))
        return 0;
    if (!GetObjectFromArgument(step, 0, objectName, object, nullptr))
        return StepFailedWithoutText(step);
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    Collection* collection =
        name ? frame_construction_commands::NamedFrameCollection(*this, step, name->m_value) : nullptr;
    if (!collection)
        return 0;
    frame_construction_commands::AddNamedFrameTo(*this, *collection, object->GetTransform(), name->m_value.m_object);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Frame, 3 Planes": X along the X plane's normal, Y along the Y plane's made perpendicular
// to it, each plane met at its value along its axis from the origin.
int CTDoc::MPFrameFromThreePlanes(MPStep& step)
{
    static const char* const labels[3] = {"X Plane", "Y Plane", "Z Plane"};
    Plane* planes[3] = {};
    double values[3] = {};
    for (int role = 0; role < 3; ++role) {
        auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2 * role, 197);
        if (!name)
            return 0;
        BlobRef found;
        if (!FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Plane), found))
            return FailStep(*this, step, frame_construction_commands::ObjectNotFoundText(labels[role], name->m_value));
        planes[role] = static_cast<Plane*>(GetDatabase().GetBlob(found));
        auto* value = step.GetArgumentAs<MPArgReturnDouble>(2 * role + 1, 101);
        if (!value)
            return 0;
        values[role] = value->m_value;
    }
    Collection* collection = nullptr;
    const CString* name = nullptr;
    if (!frame_construction_commands::OptionalFrameName(*this, step, 6, collection, name))
        return 0;
    Transform placement;
    if (!ComputeFrameFrom3Planes(*planes[0], 0, values[0], *planes[1], 1, values[1], *planes[2], 2, values[2],
                                 placement))
        return FailStep(*this, step, BKWLang.Get("Problem creating frame."));
    CString given = name ? *name : CString();
    AddFrame(placement, given, 0, nullptr, 1, collection);
    return StepSucceeded(step);
}

// "Construct Frame, 3 Points": the points become the selection (origin, primary, secondary) that the
// interactive construction of the method reads; they stay selected.
int CTDoc::MPFrameFromThreePoints(MPStep& step)
{
    auto* method = step.GetArgumentAs<MPArgReturnString>(0, 152);
    if (!method)
        return 0;
    static const char* const missing[3] = {"Origin point not found", "Primary Axis point not found",
                                           "Secondary Axis point not found"};
    TargetRef points[3];
    for (int i = 0; i < 3; ++i) {
        Vector position;
        if (!frame_construction_commands::PointArgument(*this, step, 1 + i, missing[i], position, &points[i]))
            return 0;
    }
    auto* name = step.GetArgumentAs<MPArgReturnString>(4, 103);
    if (!name)
        return 0;
    const frame_construction_commands::ThreePointMethod* chosen = nullptr;
    for (const frame_construction_commands::ThreePointMethod& candidate :
         frame_construction_commands::kThreePointMethods)
        if (method->m_value == candidate.text)
            chosen = &candidate;
    if (!chosen)
        return StepFailedWithoutText(step);
    SelectionWrapper& selection = *m_pSelection;
    selection.Clear();
    for (int i = 0; i < 3; ++i)
        selection.SetSelectedRefAt(i, points[i]);
    CString frameName = name->m_value;
    // Coincident or collinear points make no frame (the operator is told).
    if (!(this->*chosen->make)(frameName, 0))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Construct Frame, at Point, with working Z, and clocked axis".
int CTDoc::MPFrameWorkingZClocked(MPStep& step)
{
    Vector origin, clock;
    if (!frame_construction_commands::PointArgument(*this, step, 0, "Origin point not found", origin))
        return 0;
    auto* axis = step.GetArgumentAs<MPArgReturnString>(1, 103);
    if (!axis || !frame_construction_commands::PointArgument(*this, step, 2, "Clocking Axis point not found", clock))
        return 0;
    auto* name = step.GetArgumentAs<MPArgReturnString>(3, 103);
    if (!name)
        return 0;
    const frame_construction_commands::ClockedAxis* chosen = nullptr;
    for (const frame_construction_commands::ClockedAxis& candidate : frame_construction_commands::kClockedAxes)
        if (axis->m_value == candidate.text)
            chosen = &candidate;
    if (!chosen)
        return FailStep(*this, step, BKWLang.Get("Invalid Axis Selection"));
    Vector z;
    FromWorkingRot(Vector(0, 0, 10), z);
    z.Normalize();
    // Origin, a point along Z, and the clocking point (or its reflection) on the clocked axis' plane.
    const Vector points[3] = {origin, origin + z, chosen->towardPoint ? clock : origin * 2.0 - clock};
    Transform placement;
    if (!(chosen->yAxis ? CTDoc::TransformFrom3PointsZY : CTDoc::TransformFrom3PointsZX)(points, placement))
        return FailStep(*this, step, BKWLang.Get("The clocking point lies on the Z axis through the origin"));
    CStringArray notes;
    notes.Add(BKWLang.Get(chosen->note));
    CString frameName = name->m_value;
    AddFrame(placement, frameName, 0, &notes, 1);
    return StepSucceeded(step);
}

// "Construct Frame, Known Origin, Object Direction, Object Direction".
int CTDoc::MPFrameKnownOriginTwoDirections(MPStep& step)
{
    FramesByPointsAndVectors construction;
    if (!frame_construction_commands::PointArgument(*this, step, 0, "Known Origin point not found",
                                                    construction.m_anchorPoint))
        return 0;
    auto* known = step.GetArgumentAs<MPArgReturnVector>(1, 105);
    auto* primaryName = known ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197) : nullptr;
    if (!primaryName)
        return 0;
    construction.m_anchorValues = known->m_value;
    BlobRef primary;
    if (!FindObject(primaryName->m_value.m_collection, primaryName->m_value.m_object, RUNTIME_CLASS(Blob), primary))
        return FailStep(*this, step,
                        frame_construction_commands::ObjectNotFoundText("Primary Object", primaryName->m_value));
    auto* primaryAxis = step.GetArgumentAs<MPArgReturnString>(3, 103);
    auto* secondaryName = primaryAxis ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(4, 197) : nullptr;
    if (!secondaryName)
        return 0;
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(secondaryName->m_value.m_type);
    BlobRef secondary;
    if (!FindObject(secondaryName->m_value.m_collection, secondaryName->m_value.m_object,
                    kind ? kind : RUNTIME_CLASS(Blob), secondary))
        return FailStep(*this, step,
                        frame_construction_commands::ObjectNotFoundText("Secondary Object", secondaryName->m_value));
    auto* secondaryAxis = step.GetArgumentAs<MPArgReturnString>(5, 103);
    if (!secondaryAxis)
        return 0;
    Collection* collection = nullptr;
    const CString* name = nullptr;
    if (!frame_construction_commands::OptionalFrameName(*this, step, 6, collection, name))
        return 0;
    if (!GetDatabase().GetBlob(primary)->GetDirection(construction.m_primaryDirection))
        return FailStep(
            *this, step,
            NotFoundText("Selected Primary Object not valid for direction -", primaryName->m_value.m_object));
    construction.m_nPrimaryAxis = frame_construction_commands::AxisCode(primaryAxis->m_value);
    if (!GetDatabase().GetBlob(secondary)->GetDirection(construction.m_secondaryDirection))
        return FailStep(
            *this, step,
            NotFoundText("Selected Secondary Object not valid for direction -", secondaryName->m_value.m_object));
    construction.m_nSecondaryAxis = frame_construction_commands::AxisCode(secondaryAxis->m_value);
    if (frame_construction_commands::SameAxis(construction.m_nPrimaryAxis, construction.m_nSecondaryAxis))
        return FailStep(*this, step, BKWLang.Get("Incompatible selection of Axis Designations"));
    // Parallel directions define no frame.
    if (!construction.Construct(*this, name, 0, nullptr, 1, collection).IsValid())
        return FailStep(*this, step, BKWLang.Get("Problem creating frame."));
    DeferUpdateAll();
    return StepSucceeded(step);
}

namespace frame_construction_commands
{

const MPCommandRegistration frameOnInstrumentBase(2505, &DocumentMember<&CTDoc::MPFrameOnInstrumentBase>);
const MPCommandRegistration constructFrame(2499, &DocumentMember<&CTDoc::MPConstructFrame>);
const MPCommandRegistration frameOnObject(2513, &DocumentMember<&CTDoc::MPFrameOnObject>);
const MPCommandRegistration frameFromThreePlanes(2497, &DocumentMember<&CTDoc::MPFrameFromThreePlanes>);
const MPCommandRegistration frameFromThreePoints(2506, &DocumentMember<&CTDoc::MPFrameFromThreePoints>);
const MPCommandRegistration frameWorkingZClocked(2560, &DocumentMember<&CTDoc::MPFrameWorkingZClocked>);
const MPCommandRegistration frameKnownOrigin(2507, &DocumentMember<&CTDoc::MPFrameKnownOriginTwoDirections>);
const MPCommandRegistration frameKnownOriginNew(5503, &DocumentMember<&CTDoc::MPFrameKnownOriginTwoDirections>);

} // namespace frame_construction_commands
