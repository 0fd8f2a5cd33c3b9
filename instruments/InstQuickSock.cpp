#include "instruments/InstQuickSock.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/ContextSensitiveMeasurementWrapper.h"
#include "instruments/InstCaptureMeasWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/InstrumentResponseWrapper.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/cribsheets/CribSheetProcessHandler.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/net/QuickBatch.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPAuxDataWhammy.h"
#include "olmarek/packets/VXIPCaptureAnotherInstsMeasurements.h"
#include "olmarek/packets/VXIPCloud.h"
#include "olmarek/packets/VXIPContainerList.h"
#include "olmarek/packets/VXIPContextSensitiveMeasurement.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPFitQueryBlock.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPGeomFrame.h"
#include "olmarek/packets/VXIPInspectObject.h"
#include "olmarek/packets/VXIPInstReportItem.h"
#include "olmarek/packets/VXIPJointOffsetData.h"
#include "olmarek/packets/VXIPMeasData.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "olmarek/packets/VXIPOnMeasDone.h"
#include "olmarek/packets/VXIPPointGroup.h"
#include "olmarek/packets/VXIPProjector.h"
#include "olmarek/packets/VXIPRemoveMeasurement.h"
#include "olmarek/packets/VXIPRequestContainerLock.h"
#include "olmarek/packets/VXIPRequestObject.h"
#include "olmarek/packets/VXIPRequestPoint.h"
#include "olmarek/packets/VXIPScaleBar.h"
#include "olmarek/packets/VXIPScanPerimeter.h"
#include "olmarek/packets/VXIPServoView.h"
#include "olmarek/packets/VXIPSetInstTransform.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "olmarek/packets/VXIPUserName.h"
#include "olmarek/packets/VXIPVectorContainerEntry.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "platform/ui/CWinApp.h"

#include <memory>

IMPLEMENT_DYNAMIC(InstQuickSock, QuickSock)

namespace
{

constexpr LONG kClusterBarFlag = 5;

// The completion of the point pick that an interface program asked for.
const bool g_selectPointRegistered = [] {
    SelectionBodies::Register("InstQuickSock::OnSelectPoint", [](SelectionBodyCall& call) {
        InstrumentRef instrument;
        CollectionArray& database = call.doc.GetDatabase();
        if (call.doc.m_pSelection->GetInstrumentRef(instrument) && database.IsValidInstrumentRef(instrument))
            database.GetInstrument(instrument)->GetQuickSock().SendSelectedPoint();
    });
    return true;
}();

} // namespace

InstQuickSock::InstQuickSock(Instrument& instrument)
    : QuickSock(1), m_instrument(instrument), m_refusals(instrument.GetLog())
{
}

int InstQuickSock::SendPacket(VXPacket& packet)
{
    if (!m_instrument.IsInterfaceConnected()) {
        AfxMessageBox(BKWLang.Get("QuickSocket is not active."));
        return 0;
    }
    return QuickSock::SendPacket(packet);
}

void InstQuickSock::OnPacketBatch(CObArray* batch)
{
    if (m_expectHeader) {
        m_expectHeader = 0;
        if (QuickHeader* header = ProcessPacketHeader(batch))
            SetDestinationAddress(header->GetAddress());
    }
    OnPacketsReceived(batch);
    DeleteBatch(batch);
}

void InstQuickSock::OnPacketsReceived(CObArray* batch)
{
    for (INT_PTR i = 0; i < batch->GetSize(); ++i) {
        CObject* packet = batch->GetAt(i);
        batch->SetAt(i, nullptr);
        if (!packet || SomeoneIsWaitingForThisPacket(packet))
            continue;
        std::unique_ptr<CObject> owned(packet);
        // In table order: a subclass is taken by its base's row.
        if (auto* auxiliary = DYNAMIC_DOWNCAST(VXIPAuxDataWhammy, packet))
            m_instrument.OnAuxDataPacket(*auxiliary);
        else if (auto* measurement = DYNAMIC_DOWNCAST(VXIPMeasurement, packet))
            m_instrument.OnMeasurementPacket(*measurement);
        else if (auto* reading = DYNAMIC_DOWNCAST(VXIPMeasData, packet))
            m_instrument.OnLiveReading(*reading, 0.0, 0.0);
        else if (auto* update = DYNAMIC_DOWNCAST(VXIPUpdate, packet))
            m_instrument.OnUpdatePacket(*update);
        else if (auto* cloud = DYNAMIC_DOWNCAST(VXIPCloud, packet))
            m_instrument.OnCloudPacket(*cloud);
        else if (auto* flags = DYNAMIC_DOWNCAST(VXIPFlags, packet))
            m_instrument.OnFlagsPacket(*flags);
        else if (auto* user = DYNAMIC_DOWNCAST(VXIPUserName, packet))
            m_instrument.SendSignOn(*user);
        else if (auto* fit = DYNAMIC_DOWNCAST(VXIPFitQueryBlock, packet))
            m_instrument.OnFitQueryBlock(*fit);
        else if (auto* placement = DYNAMIC_DOWNCAST(VXIPSetInstTransform, packet))
            m_instrument.OnSetTransformPacket(*placement);
        else if (auto* group = DYNAMIC_DOWNCAST(VXIPMeasGroup, packet))
            m_instrument.OnMeasGroupPacket(*group);
        else if (auto* weather = DYNAMIC_DOWNCAST(VXIPWeatherWrap, packet))
            m_instrument.OnWeatherPacket(*weather);
        else if (auto* frame = DYNAMIC_DOWNCAST(VXIPGeomFrame, packet))
            OnGeomFrame(*frame);
        else if (auto* geometry = DYNAMIC_DOWNCAST(VXIPGeom, packet))
            m_instrument.OnGeometryPacket(*geometry);
        else if (auto* report = DYNAMIC_DOWNCAST(VXIPInstReportItem, packet))
            m_instrument.OnInstReportItem(*report);
        else if (auto* perimeter = DYNAMIC_DOWNCAST(VXIPScanPerimeter, packet))
            OnScanPerimeterRequest(*perimeter);
        else if (auto* request = DYNAMIC_DOWNCAST(VXIPRequestPoint, packet))
            OnRequestPoint(*request);
        else if (auto* inspect = DYNAMIC_DOWNCAST(VXIPInspectObject, packet))
            m_instrument.OnInspectObject(*inspect);
        else if (auto* lock = DYNAMIC_DOWNCAST(VXIPRequestContainerLock, packet))
            m_instrument.OnContainerLockPacket(*lock);
        else if (auto* vector = DYNAMIC_DOWNCAST(VXIPVectorContainerEntry, packet))
            m_instrument.OnVectorEntryPacket(*vector);
        else if (auto* result = DYNAMIC_DOWNCAST(MPResult, packet))
            OnMPResult(*result);
        else if (auto* object = DYNAMIC_DOWNCAST(VXIPRequestObject, packet))
            OnRequestObject(*object);
        else if (auto* list = DYNAMIC_DOWNCAST(VXIPContainerList, packet))
            OnContainerList(*list);
        else if (auto* elements = DYNAMIC_DOWNCAST(VXIPNetworkElementList, packet)) {
            CTDoc* document = m_instrument.GetDocument();
            elements->ScaleLengths(document ? document->InchesToUnitsFactor() : 1.0);
            m_instrument.SetNetworkElements(*elements);
        } else if (auto* servo = DYNAMIC_DOWNCAST(VXIPServoView, packet))
            OnServoView(*servo);
        else if (auto* step = DYNAMIC_DOWNCAST(VXIPCribSheet, packet)) {
            if (CTDoc* document = m_instrument.GetDocument())
                document->GetCribSheetHandler().OnCribSheetPacket(m_instrument.GetRef(), *step);
        } else if (auto* done = DYNAMIC_DOWNCAST(VXIPOnMeasDone, packet)) {
            if (CTDoc* document = m_instrument.GetDocument())
                document->GetCribSheetHandler().OnMeasDone(m_instrument.GetRef(), *done);
        } else if (auto* capture = DYNAMIC_DOWNCAST(VXIPCaptureAnotherInstsMeasurements, packet))
            m_instrument.GetCaptureWrapper().OnCaptureRequest(*capture);
        else if (auto* projection = DYNAMIC_DOWNCAST(VXIPProjector, packet))
            m_instrument.OnProjectorPacket(*projection);
        else if (auto* offsets = DYNAMIC_DOWNCAST(VXIPJointOffsetData, packet))
            m_instrument.OnJointOffsetData(*offsets);
        else if (auto* bar = DYNAMIC_DOWNCAST(VXIPScaleBar, packet))
            OnScaleBar(*bar);
        else if (auto* context = DYNAMIC_DOWNCAST(VXIPContextSensitiveMeasurement, packet))
            m_instrument.GetContextMeasurement().OnPacket(*context);
        else if (auto* points = DYNAMIC_DOWNCAST(VXIPPointGroup, packet))
            OnPointGroupRequest(*points);
        else if (auto* removal = DYNAMIC_DOWNCAST(VXIPRemoveMeasurement, packet))
            m_instrument.OnRemoveMeasurementPacket(*removal);
    }
}

void InstQuickSock::OnMPResult(const MPResult& result)
{
    if (m_instrument.GetResponseWrapper().OnResult(result))
        return;
    if (CTDoc* document = m_instrument.GetDocument())
        document->PostMPResult(result);
}

void InstQuickSock::OnBatchDropped(const CString& peer, const CString& reason)
{
    CString text;
    text.Format("Packet batch from %s dropped: %s", peer, reason);
    ReportRefusal(text);
}

void InstQuickSock::OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost)
{
    m_instrument.GetLog().AddEntry("Packet batch from " + peer + ": " + olmarek::net::DescribeLostPackets(lost), LogEntry::eOperation);
}

void InstQuickSock::ReportRefusal(const CString& text)
{
    m_refusals.Report(text);
}

void InstQuickSock::OnRequestPoint(const VXIPRequestPoint& request)
{
    if (request.m_interactive) {
        if (CTDoc* document = m_instrument.GetDocument()) {
            InstrumentRef instrument = m_instrument.GetRef();
            ViewHint::SelectionStart start(SelectionMode::InstQuickSockSelectPoint, &instrument);
            document->UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
        }
        return;
    }
    CTDoc* document = m_instrument.GetDocument();
    Vector position;
    if (document && document->FindTarget("", request.m_group, request.m_point, &position)) {
        SendPointToInterface(position);
        return;
    }
    VXIPRequestPoint answer;
    answer.m_notFound = 1;
    SendPacket(answer);
}

int InstQuickSock::SendWindowState(LONG state)
{
    VXIPWindowState packet(state);
    return SendPacket(packet);
}

int InstQuickSock::SendFlagValue(LONG value)
{
    VXIPFlags flags;
    flags.m_code = kClusterBarFlag;
    flags.m_value = value;
    return SendPacket(flags);
}

int InstQuickSock::SendPendingStep(LONG stepIndex)
{
    MPResult marker;
    marker.SetStepIndex(stepIndex);
    return SendPacket(marker);
}

int InstQuickSock::SendMPResult(LONG code)
{
    MPResult result(code);
    return SendPacket(result);
}

int InstQuickSock::SendPointToInterface(const Vector& world)
{
    VXIPRequestPoint answer;
    answer.m_position = m_instrument.WorldToInterface(world);
    return SendPacket(answer);
}

int InstQuickSock::SendSelectedPoint()
{
    CTDoc* document = m_instrument.GetDocument();
    if (!document || document->m_pSelection->GetSelectedCount() != 1)
        return 0;
    TargetRef* point = document->m_pSelection->GetSelectedTargetRef(0);
    if (!point || !document->GetDatabase().IsValidTargetRef(*point))
        return 0;
    return SendPointToInterface(*document->GetDatabase().GetTarget(*point)->GetPosition());
}

void InstQuickSock::OnContainerList(VXIPContainerList& list)
{
    if (CTDoc* document = m_instrument.GetDocument())
        document->ListPointGroups(list.m_names);
    SendPacket(list);
}

void InstQuickSock::OnPointGroupRequest(VXIPPointGroup& request)
{
    CTDoc* document = m_instrument.GetDocument();
    BlobRef found;
    request.m_points.DeleteAll();
    if (!document || !document->GetDatabase().FindGroup(request.m_collection, request.m_group, found)) {
        request.m_found = 0;
        SendPacket(request);
        return;
    }
    CollectionArray& database = document->GetDatabase();
    Container& group = *database.GetTargetGroup(found);
    request.m_collection = database.GetCollection(found)->GetName();
    request.m_group = group.GetName();
    request.m_found = 1;
    const ContainerTargetArray& targets = group.GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const Target& target = *targets.GetAt(i);
        request.m_points.Add(
            new VXIPPointGroupPoint(target.GetName(), m_instrument.WorldToInterface(*target.GetPosition())));
    }
    SendPacket(request);
}

void InstQuickSock::OnScaleBar(const VXIPScaleBar& bar)
{
    if (CTDoc* document = m_instrument.GetDocument())
        document->m_pScaleBars->AddFromPacket(bar);
}
