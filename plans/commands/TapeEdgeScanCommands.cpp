// Plan commands that start a scan which the instrument's interface program carries out by itself:
// tracking a measuring tape along a part and scanning for an edge. The step waits for the plan result
// that the program sends when the scan ends.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPMeasureEdge.h"
#include "olmarek/packets/VXIPMeasureTrackTape.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// The position of a point argument in the instrument's frame and inches; false after failing the step.
bool ScanPoint(CTDoc& doc, MPStep& step, int argument, const Instrument& instrument, Vector& sent)
{
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(argument, 142);
    if (!name)
        return false;
    const MPPointName& point = name->m_value;
    Vector position;
    if (!doc.FindTarget(point.m_collection, point.m_group, point.m_target, &position)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Target"), point.m_group, point.m_target);
        FailStep(doc, step, text);
        return false;
    }
    sent = instrument.WorldToInterface(position);
    return true;
}

// The step marker, then the scan request. A send to a link that is down has told the operator; the
// step cannot get its outcome then and fails at once.
int SendScan(Instrument& instrument, MPStep& step, VXPacket& request)
{
    InstQuickSock& link = instrument.GetQuickSock();
    if (!link.SendPendingStep(step.m_stepIndex) || !link.SendPacket(request)) {
        step.ReportFailure();
        return 0;
    }
    return 1;
}

} // namespace

// "Track Tape Measurement": the scan's group gets a name that no point group of its collection has;
// the interface program makes it.
int CTDoc::MPTrackTapeMeasurement(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument)
        return 0;
    VXIPMeasureTrackTape request;
    Vector* points[] = {&request.m_tapePoint, &request.m_partPoint, &request.m_directionPoint,
                        &request.m_terminationPoint};
    for (int i = 0; i < 4; ++i)
        if (!ScanPoint(*this, step, 1 + i, *instrument, *points[i]))
            return 0;
    auto* parameterSet = step.GetArgumentAs<MPArgReturnString>(5, 103);
    auto* group = parameterSet ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(6, 197) : nullptr;
    if (!group)
        return 0;
    CollectionArray& database = GetDatabase();
    Collection& collection = *database.GetCollection(database.FindOrCreateCollection(group->m_value.m_collection));
    group->m_value.m_object = collection.GetBlobs().MakeUniqueGroupName(group->m_value.m_object, FALSE);
    auto* initialTarget = step.GetArgumentAs<MPArgReturnString>(7, 103);
    if (!initialTarget)
        return 0;
    request.m_group = group->m_value.m_object;
    request.m_initialTarget = initialTarget->m_value;
    request.m_collection = collection.GetName();
    request.m_parameterSet = parameterSet->m_value;
    return SendScan(*instrument, step, request);
}

// "Edge Scan Measurement": the edge point goes into the named group (made when missing) under a name
// that no point of the group has.
int CTDoc::MPEdgeScanMeasurement(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument)
        return 0;
    VXIPMeasureEdge request;
    if (!ScanPoint(*this, step, 1, *instrument, request.m_edgePoint) ||
        !ScanPoint(*this, step, 2, *instrument, request.m_directionPoint))
        return 0;
    auto* parameterSet = step.GetArgumentAs<MPArgReturnString>(3, 103);
    auto* group = parameterSet ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(4, 197) : nullptr;
    if (!group)
        return 0;
    CollectionArray& database = GetDatabase();
    Collection& collection = *database.GetCollection(database.FindOrCreateCollection(group->m_value.m_collection));
    CollectionBlobs& blobs = collection.GetBlobs();
    auto& points = *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(group->m_value.m_object, true)));
    DeferUpdateAll();
    auto* target = step.GetArgumentAs<MPArgReturnString>(5, 103);
    if (!target)
        return 0;
    target->m_value = points.GetTargets().MakeUniqueTargetName(target->m_value);
    request.m_group = points.GetName();
    request.m_target = target->m_value;
    request.m_collection = collection.GetName();
    request.m_parameterSet = parameterSet->m_value;
    return SendScan(*instrument, step, request);
}

namespace
{

const MPCommandRegistration trackTapeMeasurement(2622, &DocumentMember<&CTDoc::MPTrackTapeMeasurement>);
const MPCommandRegistration edgeScanMeasurement(2623, &DocumentMember<&CTDoc::MPEdgeScanMeasurement>);

} // namespace
