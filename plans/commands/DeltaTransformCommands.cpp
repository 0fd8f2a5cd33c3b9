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
#include <cmath>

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

// Whether the map is finite and keeps every listed object's vertices finite.
bool MovedObjectsFit(CTDoc& doc, const BKWObArray<BlobRef>& objects, const Transform& map)
{
    if (!IsFiniteTransform(map))
        return false;
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = database.GetBlob(*objects.GetAt(i));
        if (!object)
            continue;
        Vector minimum(DBL_MAX, DBL_MAX, DBL_MAX), maximum(-DBL_MAX, -DBL_MAX, -DBL_MAX);
        object->GetBounds(map, minimum, maximum);
        for (double bound : {minimum.x, minimum.y, minimum.z, maximum.x, maximum.y, maximum.z})
            if (!std::isfinite(bound))
                return false;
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

// "Transform Objects by Delta (World Transform Operator)": T x placement, the scale applied first
// about the working frame's origin.
int TransformByWorldOperator(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ListedObjects(doc, step, "No Objects Found", objects, missing))
        return 0;
    auto* delta = step.GetArgumentAs<MPArgReturnWorldTransformOperator>(1, 108);
    if (!delta)
        return 0;
    ScalingTransform rigid = delta->m_value;
    const double scale = rigid.RemoveScale();
    if (!MovedObjectsFit(doc, objects, ScaledMotion(rigid, scale, doc.GetWorkingTransform().GetTranslation())))
        return FailOverflow(doc, step, 1);
    BestFitOperationWrapper& record = doc.GetBestFitOperation();
    record.Reset();
    record.m_scale = scale;
    record.m_transform = rigid;
    MoveThroughSelection(doc, objects);
    return ReportListOutcome(step, missing);
}

// "Transform Objects by Delta (About Working Frame)": the working-frame delta D becomes the world
// motion W x D x W^-1; no log, no best-fit record, no selection.
int TransformAboutWorkingFrame(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ListedObjects(doc, step, "No Objects Found", objects, missing))
        return 0;
    auto* delta = step.GetArgumentAs<MPArgReturnTransform>(1, 109);
    if (!delta)
        return 0;
    const Transform motion = delta->m_value.GetMotionInAltFrame(doc.GetWorkingTransformInverse());
    if (!MovedObjectsFit(doc, objects, motion))
        return FailOverflow(doc, step, 1);
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->BeginMove();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->MoveFromOriginal(motion);
    doc.DeferViewUpdate();
    return ReportListOutcome(step, missing);
}

// "Translate Objects by Delta": the translation is given in working-frame axes.
int TranslateByDelta(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ListedObjects(doc, step, "Unable to locate any objects listed", objects, missing))
        return 0;
    auto* delta = step.GetArgumentAs<MPArgReturnVector>(1, 105);
    if (!delta)
        return 0;
    Vector world;
    doc.FromWorkingRot(delta->m_value, world);
    Transform translation;
    translation.SetTranslation(world);
    if (!MovedObjectsFit(doc, objects, translation))
        return FailOverflow(doc, step, 1);
    BestFitOperationWrapper& record = doc.GetBestFitOperation();
    record.Reset();
    record.m_transform.SetTranslation(world);
    MoveThroughSelection(doc, objects);
    return ReportListOutcome(step, missing);
}

const MPCommandRegistration transformByWorldOperatorOld(2725, &WithDocument<TransformByWorldOperator>);
const MPCommandRegistration transformByWorldOperator(2729, &WithDocument<TransformByWorldOperator>);
const MPCommandRegistration transformAboutWorkingFrameOld(2727, &WithDocument<TransformAboutWorkingFrame>);
const MPCommandRegistration transformAboutWorkingFrame(2737, &WithDocument<TransformAboutWorkingFrame>);
const MPCommandRegistration translateByDelta(2728, &WithDocument<TranslateByDelta>);

} // namespace
