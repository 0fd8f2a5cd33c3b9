// Instrument: packets to the interface program, and the requests that wait for its answer.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/CribItem.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentResponseWrapper.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPInstBaseAndWorking.h"
#include "olmarek/packets/VXIPMeasBatchVectors.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "olmarek/packets/VXIPMeasureSinglePointHere.h"
#include "olmarek/packets/VXIPMeasureSinglePointThere.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPSetMeasMode.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{

enum RequestCode : LONG { kAim = 8001, kMeasureHere = 8002, kMeasureThere = 8003, kWeather = 8004, kMeasureButton = 8005 };

} // namespace

Vector Instrument::WorldToInterface(const Vector& world) const
{
    CTDoc* document = GetDocument();
    double unitsToInches = document ? document->UnitsToInchesFactor() : 1.0;
    return m_placement.GetInverse() * world * unitsToInches;
}

VXIPMeasData* Instrument::MakeMeasDataFor(const Vector& position)
{
    std::unique_ptr<Measurement> record(NewMeasurement());
    std::unique_ptr<VXIPMeasData> data(NewMeasData());
    if (!record || !data)
        return nullptr;
    record->SetToPoint(position);
    record->FillMeasData(*data);
    return data.release();
}

int Instrument::SendMeasurementRequest(const CString& collection, const CString& group, const CString& point,
                                       const Vector& position, bool flag, const Vector* secondPosition)
{
    if (!IsInterfaceConnected())
        return 0;
    VXIPMeasurement request;
    request.m_collection = collection;
    request.m_group = group;
    request.m_target = point;
    request.m_planarOffset = flag ? 1.0 : 0.0;
    for (const Vector* at : {&position, secondPosition})
        if (at)
            if (VXIPMeasData* data = MakeMeasDataFor(*at))
                request.m_data.Add(data);
    return m_quickSock->SendPacket(request);
}

bool Instrument::RequestMeasurement(const CString& collection, const CString& group, const CString& point,
                                    const Vector& nominal, bool manual, const Vector* aim)
{
    return SendMeasurementRequest(collection, group, point, nominal, manual, aim) != 0;
}

int Instrument::SendBaseAndWorking()
{
    CTDoc* document = GetDocument();
    if (!document || !IsInterfaceConnected())
        return 0;
    const double unitsToInches = document->UnitsToInchesFactor();
    auto inInches = [unitsToInches](Transform transform) {
        transform.SetTranslation(transform.GetTranslation() * unitsToInches);
        return transform;
    };
    VXIPInstBaseAndWorking packet;
    packet.m_workingFrameName = document->m_strWorkingFrameName;
    const CollectionArray& database = document->GetDatabase();
    if (database.IsValidBlobRef(document->GetWorkingFrameRef()))
        if (auto* frame = dynamic_cast<Frame*>(database.GetBlob(document->GetWorkingFrameRef())))
            packet.m_frameFlag = frame->IsLeftHanded() ? 1 : 0;
    packet.m_working = inInches(document->GetWorkingTransform());
    packet.m_placement = inInches(m_placement);
    packet.m_scaleFactor = m_scaleFactor;
    return m_quickSock->SendPacket(packet);
}

int Instrument::SendMeasGroup(const BKWObArray<TargetRef>& points, const CString& groupSuffix,
                              const CString& targetSuffix, double tolerance, double distance)
{
    CTDoc* document = GetDocument();
    if (!IsInterfaceConnected() || !document)
        return 0;
    const CollectionArray& database = document->GetDatabase();
    const double unitsToInches = document->UnitsToInchesFactor();
    VXIPMeasGroup group;
    group.m_groupSuffix = groupSuffix;
    group.m_targetSuffix = targetSuffix;
    group.m_tolerance = tolerance * unitsToInches;
    group.m_distance = distance * unitsToInches;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const TargetRef& point = *points.GetAt(i);
        if (!database.IsValidTargetRef(point))
            continue;
        const Target& target = *database.GetTarget(point);
        group.m_points.Add(new VXIPMeasGroupPt(database.GetBlob(point)->GetName(), target.GetName(),
                                               WorldToInterface(*target.GetPosition())));
    }
    return m_quickSock->SendPacket(group);
}

void Instrument::MeasureBatch(const BKWObArray<TargetRef>& points, const CString& groupSuffix,
                              const CString& targetSuffix, double driveTolerance, double rampStartZone)
{
    SendMeasGroup(points, groupSuffix, targetSuffix, driveTolerance, rampStartZone);
}

bool Instrument::SendBatchVectors(const VectorContainer& vectors, const CString& group)
{
    if (!IsInterfaceConnected())
        return false;
    CTDoc* document = GetDocument();
    const double toInches = document ? document->UnitsToInchesFactor() : 1.0;
    const Collection* collection = document ? document->GetDatabase().GetCollection(vectors.GetRef()) : nullptr;
    Transform toInstrument = m_placement.GetInverse();
    toInstrument.Normalize();
    VXIPMeasBatchVectors batch;
    const VectorContainerGVectorArray& list = vectors.GetVectors();
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        const GVector& vector = *list.GetAt(i);
        auto* item = new VXIPMeasBatchVectorsItem;
        item->m_collection = collection ? collection->GetName() : CString();
        item->m_group = group;
        item->m_target = vector.m_name;
        item->m_point = toInstrument * vector.m_base * toInches;
        item->m_direction = toInstrument.MultiplyRot(vector.m_vector);
        item->m_direction.Normalize();
        batch.m_items.Add(item);
    }
    return m_quickSock->SendPacket(batch) != 0;
}

int Instrument::MeasureSinglePointHere(const CString& collection, const CString& group, const CString& point)
{
    VXIPMeasureSinglePointHere request;
    request.m_collection = collection;
    request.m_group = group;
    request.m_target = point;
    return m_quickSock->SendPacket(request);
}

int Instrument::MeasureSinglePointThere(const CString& collection, const CString& group, const CString& point,
                                        const Vector& position)
{
    VXIPMeasureSinglePointThere request;
    request.m_collection = collection;
    request.m_group = group;
    request.m_target = point;
    if (VXIPMeasData* data = MakeMeasDataFor(position))
        request.m_data.Add(data);
    return m_quickSock->SendPacket(request);
}

int Instrument::AimAt(const Vector& position)
{
    if (!IsInterfaceConnected()) {
        AfxMessageBox(BKWLang.Get("This function only works when the instrument is connected."));
        return 0;
    }
    std::unique_ptr<VXIPMeasData> data(MakeMeasDataFor(position));
    return data ? m_quickSock->SendPacket(*data) : 0;
}

int Instrument::HitMeasureButton(bool release)
{
    VXIPHitMeasureButton button;
    button.m_value = release ? 0 : 1;
    return m_quickSock->SendPacket(button);
}

bool Instrument::SendCribSheet(const CribItem& item, LONG index, LONG sheet, bool measureNow)
{
    if (!IsInterfaceConnected())
        return false;
    VXIPCribSheet packet;
    packet.m_collection = item.collection;
    packet.m_group = item.group;
    packet.m_target = item.target;
    packet.m_mode = item.mode;
    packet.m_notes.Copy(item.notes);
    packet.m_index = index;
    packet.m_sheet = sheet;
    packet.m_measureNow = measureNow ? 1 : 0;
    return m_quickSock->SendPacket(packet) != 0;
}

namespace
{

// The request pattern: announce, send the request, wait; the answer's status, or the failure value.
template <class Send>
int RequestAndWait(Instrument& instrument, LONG code, const double* timeout, int failure, Send send,
                   bool* answered = nullptr)
{
    InstrumentResponseWrapper& wrapper = instrument.GetResponseWrapper();
    if (timeout)
        wrapper.SetWaitMode(*timeout);
    MPResult announcement(code);
    announcement.SetRequestId(wrapper.NewRequestId());
    if (!instrument.GetQuickSock().SendPacket(announcement) || !send() || !wrapper.WaitForResult(announcement))
        return failure;
    if (answered)
        *answered = true;
    return wrapper.GetAnswer().GetStatus();
}

} // namespace

int Instrument::AimAtAndWait(const Vector& position, const double* timeout)
{
    int status = RequestAndWait(*this, kAim, timeout, 0, [&] { return AimAt(position); });
    return status == MPResult::kSuccessful ? 1 : 0;
}

bool Instrument::MeasureAndWait(const double* timeout)
{
    const int status =
        RequestAndWait(*this, kMeasureButton, timeout, MPResult::kFailure, [&] { return HitMeasureButton(false) != 0; });
    return status == MPResult::kSuccessful;
}

int Instrument::MeasureHereAndWait(const CString& collection, const CString& group, const CString& point,
                                   const double* timeout)
{
    return RequestAndWait(*this, kMeasureHere, timeout, MPResult::kFailure,
                          [&] { return MeasureSinglePointHere(collection, group, point); });
}

int Instrument::MeasureThereAndWait(const CString& collection, const CString& group, const CString& point,
                                    const Vector& position, const double* timeout)
{
    return RequestAndWait(*this, kMeasureThere, timeout, MPResult::kFailure,
                          [&] { return MeasureSinglePointThere(collection, group, point, position); });
}

bool Instrument::SetMeasurementMode(const CString& mode, CString& message)
{
    VXIPSetMeasMode request;
    request.m_mode = mode;
    request.m_request = 1;
    if (!m_quickSock->SendPacket(request))
        return false;
    std::unique_ptr<CObject> packet(m_quickSock->WaitForQuickSockPacket(RUNTIME_CLASS(VXIPSetMeasMode), 0.0, 0));
    const auto* answer = dynamic_cast<const VXIPSetMeasMode*>(packet.get());
    if (!answer) {
        message = BKWLang.Get("No response to set measurement mode command.");
        return false;
    }
    message = answer->m_answer;
    if (!answer->m_success)
        AfxMessageBox(message);
    return answer->m_success != 0;
}

int Instrument::GetWeatherAndWait(VXIPWeatherWrap& weather, const double* timeout)
{
    weather.m_set = 0;
    weather.m_weather.InvalidateAll();
    bool answered = false;
    const int status = RequestAndWait(*this, kWeather, timeout, MPResult::kFailure, [&] {
        return m_quickSock->SendPacket(weather) != 0;
    }, &answered);
    CTDoc* document = GetDocument();
    if (answered && document)
        weather = document->m_weather;
    return status;
}

int Instrument::SetWeatherAndWait(VXIPWeatherWrap& weather, const double* timeout)
{
    weather.m_set = 1;
    return RequestAndWait(*this, kWeather, timeout, MPResult::kFailure,
                          [&] { return m_quickSock->SendPacket(weather) != 0; });
}

void Instrument::OnWeatherPacket(const VXIPWeatherWrap& weather)
{
    if (CTDoc* document = GetDocument())
        document->m_weather = weather;
}
