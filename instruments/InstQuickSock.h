#pragma once
// An instrument's packet link to its interface program. The first batch after a heartbeat tells where
// the program listens; every received packet is dispatched by its class to the instrument's handlers.
// Every packet to the interface program goes through SendPacket.
#include "document/selection/SelectionMode.h"
#include "instruments/LinkRefusalLog.h"
#include "olmarek/net/QuickSock.h"

class Blob;
class Instrument;
class MPResult;
class Perimeter;
class Vector;
class VXIPContainerList;
class VXIPPointGroup;
class VXIPGeomFrame;
class VXIPRequestObject;
class VXIPRequestPoint;
class VXIPScaleBar;
class VXIPScanPerimeter;
class VXIPServoView;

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
    // A live or measured 6-D frame of the interface program.
    void OnGeomFrame(const VXIPGeomFrame& frame);
    // A scan perimeter asked for: picked by the operator, or named (answered not found).
    void OnScanPerimeterRequest(const VXIPScanPerimeter& request);
    // A frame (kind 0) or plane (kind 1) picked by the operator; requests by name are refused.
    void OnRequestObject(const VXIPRequestObject& request);
    // Guides the operator to a point, or closes the guidance.
    void OnServoView(const VXIPServoView& request);
    // The names of the active collection's point groups go back in the packet.
    void OnContainerList(VXIPContainerList& list);
    // The points of the named group go back in the packet, or its found flag cleared.
    void OnPointGroupRequest(VXIPPointGroup& request);
    // A scale bar definition for the job's scale bars.
    void OnScaleBar(const VXIPScaleBar& bar);

    // Shows, hides or minimises the interface program's window.
    int SendWindowState(LONG state);
    // The cluster bar's state to the program: VXIPFlags with code 5 and the value.
    int SendFlagValue(LONG value);
    // The step marker: a plan result carrying the running step's index, after which the program reports
    // that step's outcome when the command that follows is done.
    int SendPendingStep(LONG stepIndex);
    // A plan result carrying the code.
    int SendMPResult(LONG code);
    // A world position as the answer to a point request.
    int SendPointToInterface(const Vector& world);
    // The one point picked in the current selection, when exactly one item is picked.
    int SendSelectedPoint();
    // A scan: the perimeter (name, points in the instrument frame and inches, closed flag) when given,
    // the parameter set (which sets the text flag), group, collection.
    int SendScanPerimeter(const Perimeter* perimeter, const CString* parameterSet, const CString* group,
                          const CString* collection);
    // The perimeter's name, points (instrument frame, inches) and closed flag into the packet.
    void FillPerimeter(const Perimeter& perimeter, VXIPScanPerimeter& packet) const;
    // A frame as VXIPGeomFrame, a plane as VXIPGeomPlane, in the instrument frame and inches; other
    // objects send nothing.
    int SendGeomFrame(const Blob& object);
    // The one object of the kind picked in the current selection, sent as above.
    int SendSelectedScanPerimeter();
    int SendSelectedFrame();
    int SendSelectedPlane();
    // Where the interface program's window goes; with rightEdge, x is its right edge.
    int SendWindowPos(LONG flags, LONG x, LONG y, LONG width, LONG height, LONG rightEdge);
    // The names under which the interface program stores its next measurement.
    int SendGroupTarget(const CString& group, const CString& point);
    // A measurement at a position in job units, with its code.
    int SendKLXMeasure(LONG code, const Vector& position);

protected:
    void ProcessPackets(CObArray* batch) override { OnPacketBatch(batch); }
    void OnBatchDropped(const CString& peer, const CString& reason) override;
    // One line in the instrument log: where the batch came from, how many packets were lost and why.
    void OnPacketsLost(const CString& peer, const olmarek::net::LostPackets& lost) override;

private:
    void BeginInstrumentSelection(SelectionMode mode);
    const Blob* SelectedObject(const CRuntimeClass* kind) const;

    Instrument& m_instrument;
    LinkRefusalLog m_refusals;
    LONG m_expectHeader = 1;
};
