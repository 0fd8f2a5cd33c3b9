#include "instruments/InstQuickSock.h"

#include "document/CTDoc.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentResponseWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPInstReportItem.h"
#include "olmarek/packets/VXIPMeasData.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "platform/ui/CWinApp.h"

#include <memory>

IMPLEMENT_DYNAMIC(InstQuickSock, QuickSock)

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
        if (auto* measurement = DYNAMIC_DOWNCAST(VXIPMeasurement, packet))
            m_instrument.OnMeasurementPacket(*measurement);
        else if (auto* reading = DYNAMIC_DOWNCAST(VXIPMeasData, packet))
            m_instrument.OnLiveReading(*reading, 0.0, 0.0);
        else if (auto* update = DYNAMIC_DOWNCAST(VXIPUpdate, packet))
            m_instrument.OnUpdatePacket(*update);
        else if (auto* report = DYNAMIC_DOWNCAST(VXIPInstReportItem, packet))
            m_instrument.OnInstReportItem(*report);
        else if (auto* result = DYNAMIC_DOWNCAST(MPResult, packet))
            OnMPResult(*result);
        else if (auto* elements = DYNAMIC_DOWNCAST(VXIPNetworkElementList, packet)) {
            CTDoc* document = m_instrument.GetDocument();
            elements->ScaleLengths(document ? document->InchesToUnitsFactor() : 1.0);
            m_instrument.SetNetworkElements(*elements);
        }
    }
}

void InstQuickSock::OnMPResult(const MPResult& result)
{
    m_instrument.GetResponseWrapper().OnResult(result);
}

void InstQuickSock::OnBatchDropped(const CString& peer, const CString& reason)
{
    CString text;
    text.Format("Packet batch from %s dropped: %s", peer, reason);
    m_instrument.GetLog().AddEntry(text, LogEntry::eOperation);
}
