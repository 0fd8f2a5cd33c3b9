// Plan commands that move objects by a delta: a world transform operator (with a scale about the
// working frame's origin), a transform about the working frame, and a working-frame translation.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <cfloat>

namespace
{

// The listed objects; false after failing the step with the command's text.
bool ListedObjects(CTDoc& doc, MPStep& step, const char* noneFound, BKWObArray<BlobRef>& objects, bool& missing)
{
    bool found = false;
    missing = false;
    if (!step.GetObjectNameList(0, objects, found, missing)) {
        FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
        return false;
    }
    if (!found || objects.GetSize() == 0) {
        FailStep(doc, step, BKWLang.Get(noneFound));
        return false;
    }
    return true;
}

// Moves the objects by the job's last best-fit operation as the interactive move does: logged, each
// object once, through the selection, which is empty afterwards.
void MoveThroughSelection(CTDoc& doc, const BKWObArray<BlobRef>& objects)
{
    SelectionWrapper& selection = *doc.m_pSelection;
    selection.Clear();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        selection.SetSelectedRefAt(int(i), *objects.GetAt(i));
    doc.TransformSelectedObjects();
    selection.Clear();
}

// False after failing the step, naming the delta argument, when the map is not finite or would take a
// listed object where the job cannot place it: the corners of each object's box are mapped (the mapped
// box holds the moved object, and a corner that overflows is seen as it is).
bool MovedObjectsFit(CTDoc& doc, MPStep& step, const BKWObArray<BlobRef>& objects, const Transform& map)
{
    if (!IsFiniteTransform(map)) {
        FailOverflow(doc, step, 1);
        return false;
    }
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = database.GetBlob(*objects.GetAt(i));
        if (!object)
            continue;
        Vector low(DBL_MAX, DBL_MAX, DBL_MAX), high(-DBL_MAX, -DBL_MAX, -DBL_MAX);
        object->GetBounds(Transform(), low, high);
        if (low.x > high.x) // no vertices
            continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector at(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
            if (!CheckPlacement(doc, step, 1, map * at))
                return false;
        }
    }
    return true;
}

// The motion R (o + s (p - o)) + t of a rigid transform with a scale about the origin o.
Transform ScaledMotion(const Transform& rigid, double scale, const Vector& origin)
{
    const double scaling[4][4] = {{scale, 0, 0, (1 - scale) * origin.x},
                                  {0, scale, 0, (1 - scale) * origin.y},
                                  {0, 0, scale, (1 - scale) * origin.z},
                                  {0, 0, 0, 1}};
    return rigid * Transform(scaling);
}

int ReportListOutcome(MPStep& step, bool missing)
{
    if (missing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

} // namespace

// "Transform Objects by Delta (World Transform Operator)": T x placement, the scale applied first
// about the working frame's origin.
int CTDoc::MPTransformByWorldOperator(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!::ListedObjects(*this, step, "No Objects Found", objects, missing))
        return 0;
    auto* delta = step.GetArgumentAs<MPArgReturnWorldTransformOperator>(1, 108);
    if (!delta)
        return 0;
    ScalingTransform rigid = delta->m_value;
    const double scale = rigid.RemoveScale();
    if (!::MovedObjectsFit(*this, step, objects, ::ScaledMotion(rigid, scale, GetWorkingTransform().GetTranslation())))
        return 0;
    BestFitOperationWrapper& record = GetBestFitOperation();
    record.Reset();
    record.m_scale = scale;
    record.m_transform = rigid;
    ::MoveThroughSelection(*this, objects);
    return ::ReportListOutcome(step, missing);
}

// "Transform Objects by Delta (About Working Frame)": the working-frame delta D becomes the world
// motion W x D x W^-1; no log, no best-fit record, no selection.
int CTDoc::MPTransformAboutWorkingFrame(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!::ListedObjects(*this, step, "No Objects Found", objects, missing))
        return 0;
    auto* delta = step.GetArgumentAs<MPArgReturnTransform>(1, 109);
    if (!delta)
        return 0;
    const Transform motion = delta->m_value.GetMotionInAltFrame(GetWorkingTransformInverse());
    if (!::MovedObjectsFit(*this, step, objects, motion))
        return 0;
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->BeginMove();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->MoveFromOriginal(motion);
    DeferViewUpdate();
    return ::ReportListOutcome(step, missing);
}

// "Translate Objects by Delta": the translation is given in working-frame axes.
int CTDoc::MPTranslateByDelta(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!::ListedObjects(*this, step, "Unable to locate any objects listed", objects, missing))
        return 0;
    auto* delta = step.GetArgumentAs<MPArgReturnVector>(1, 105);
    if (!delta)
        return 0;
    Vector world;
    FromWorkingRot(delta->m_value, world);
    Transform translation;
    translation.SetTranslation(world);
    if (!::MovedObjectsFit(*this, step, objects, translation))
        return 0;
    BestFitOperationWrapper& record = GetBestFitOperation();
    record.Reset();
    record.m_transform.SetTranslation(world);
    ::MoveThroughSelection(*this, objects);
    return ::ReportListOutcome(step, missing);
}

namespace
{

const MPCommandRegistration transformByWorldOperatorOld(2725, &DocumentMember<&CTDoc::MPTransformByWorldOperator>);
const MPCommandRegistration transformByWorldOperator(2729, &DocumentMember<&CTDoc::MPTransformByWorldOperator>);
const MPCommandRegistration transformAboutWorkingFrameOld(2727, &DocumentMember<&CTDoc::MPTransformAboutWorkingFrame>);
const MPCommandRegistration transformAboutWorkingFrame(2737, &DocumentMember<&CTDoc::MPTransformAboutWorkingFrame>);
const MPCommandRegistration translateByDelta(2728, &DocumentMember<&CTDoc::MPTranslateByDelta>);

} // namespace
