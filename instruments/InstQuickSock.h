#pragma once
// An instrument's packet link to its interface program. The first batch after a heartbeat tells where
// the program listens; every received packet is dispatched by its class to the instrument's handlers.
// Every packet to the interface program goes through SendPacket.
#include "instruments/LinkRefusalLog.h"
#include "olmarek/net/QuickSock.h"

class Instrument;
class MPResult;
class Vector;
class VXIPContainerList;
class VXIPPointGroup;
class VXIPRequestPoint;

class InstQuickSock : public QuickSock
{
    DECLARE_DYNAMIC(InstQuickSock)
public:
    explicit InstQuickSock(Instrument& instrument);

    // Sends one packet while the instrument is connected; otherwise tells the operator
    // "QuickSocket is not active." and returns 0.
    int SendPacket(VXPacket& packet) override;
    // The next batch carries the header with the interface program's address.
    void ExpectHeader() { m_expectHeader = 1; }
    bool IsExpectingHeader() const { return m_expectHeader != 0; }

    // A dropped batch or a refused connection, written to the instrument log with its repeats counted.
    void ReportRefusal(const CString& text);

    // The batch handler: takes the header when one is expected, dispatches, deletes what is left.
    void OnPacketBatch(CObArray* batch);
    // Dispatches each packet that no wait claims; handled and unknown packets are deleted, claimed
    // ones leave the batch for their waits.
    void OnPacketsReceived(CObArray* batch);
    // An answer to a request that waits goes to the instrument's response wrapper; any other result to
    // the plan listener.
    void OnMPResult(const MPResult& result);
    // A point asked for: picked by the operator, or named in the active collection.
    void OnRequestPoint(const VXIPRequestPoint& request);
    // The names of the active collection's point groups go back in the packet.
    void OnContainerList(VXIPContainerList& list);
    // The points of the named group go back in the packet, or its found flag cleared.
    void OnPointGroupRequest(VXIPPointGroup& request);

    // Shows, hides or minimises the interface program's window.
    int SendWindowState(LONG state);
    // The cluster bar's state to the program: VXIPFlags with code 5 and the value.
    int SendFlagValue(LONG value);
    // A plan result carrying the code.
    int SendMPResult(LONG code);
    // A world position as the answer to a point request.
    int SendPointToInterface(const Vector& world);
    // The one point picked in the current selection, when exactly one item is picked.
    int SendSelectedPoint();

protected:
    void ProcessPackets(CObArray* batch) override { OnPacketBatch(batch); }
    void OnBatchDropped(const CString& peer, const CString& reason) override;

private:
    Instrument& m_instrument;
    LinkRefusalLog m_refusals;
    LONG m_expectHeader = 1;
};
