#include "instruments/InstCaptureMeasWrapper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPCaptureAnotherInstsMeasurements.h"

namespace
{

bool Listed(const BKWObArray<InstrumentRef>& list, const InstrumentRef& instrument, unsigned long& at)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        if (*list.GetAt(i) == instrument) {
            at = i;
            return true;
        }
    return false;
}

} // namespace

void InstCaptureMeasWrapper::OnCaptureRequest(const VXIPCaptureAnotherInstsMeasurements& packet)
{
    CTDoc* document = m_owner.GetDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    CollectionRef collection;
    if (StringHelper::IsBlank(packet.m_collection))
        collection = database.GetActiveCollectionRef();
    else if (!database.FindCollection(packet.m_collection, collection))
        return;
    if (packet.m_instrumentIndex < 0)
        return;
    const InstrumentRef captured(collection, InstrumentIndex(int(packet.m_instrumentIndex)));
    if (!database.IsValidInstrumentRef(captured))
        return;
    database.GetInstrument(captured)->GetCaptureWrapper().SetCapture(m_owner, packet);
}

void InstCaptureMeasWrapper::SetCapture(const Instrument& capturing, const VXIPCaptureAnotherInstsMeasurements& packet)
{
    const InstrumentRef reference = capturing.GetRef();
    unsigned long at = 0;
    const bool listed = Listed(m_capturing, reference, at);
    if (!packet.m_add) {
        if (listed)
            m_capturing.DeleteAt(at);
        return;
    }
    if (!listed)
        m_capturing.Add(reference);
    if (packet.m_trigger)
        m_owner.HitMeasureButton(false);
}

void InstCaptureMeasWrapper::OnMeasurement(const VXIPMeasurement& packet)
{
    if (m_capturing.GetSize() == 0)
        return;
    CTDoc* document = m_owner.GetDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    VXIPCaptureAnotherInstsMeasurements forwarded;
    forwarded.m_instrumentIndex = LONG(m_owner.GetIndex().GetIndex());
    if (Collection* collection = database.GetCollection(m_owner.GetRef()))
        forwarded.m_collection = collection->GetName();
    forwarded.m_measurement = packet;
    for (unsigned long i = 0; i < m_capturing.GetSize(); ++i) {
        const InstrumentRef& capturing = *m_capturing.GetAt(i);
        if (!database.IsValidInstrumentRef(capturing))
            continue;
        Instrument& instrument = *database.GetInstrument(capturing);
        if (instrument.IsInterfaceConnected())
            instrument.GetQuickSock().SendPacket(forwarded);
    }
}
