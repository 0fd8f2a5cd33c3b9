#pragma once
// The auto-correspond mode with proximity trigger of one instrument: the interface program measures by
// itself whenever the live reading comes near a nominal point or vector still pending, naming the point
// after it. This side holds the request sent to the program, checks every point stored into the mode's
// group (a point measured otherwise is renamed "<name> - manual"), can build a vector group of results
// while measuring and a group of the nominals still pending at the end, and posts 2 (all measured) or 4
// to a waiting plan step when the mode's window closes.
#include "olmarek/packets/VXIPAutoMeasProximity.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/core/CString.h"

class CStringArray;
class DAutoMeasProxTrigger;
class Instrument;
class TargetRef;
class VectorContainer;
class WatchAutoCorrespondProximityTrigger;

class AutoCorrProxTriggerWrapper
{
public:
    explicit AutoCorrProxTriggerWrapper(Instrument& instrument);
    AutoCorrProxTriggerWrapper(const AutoCorrProxTriggerWrapper&) = delete;
    AutoCorrProxTriggerWrapper& operator=(const AutoCorrProxTriggerWrapper&) = delete;

    // The request cleared, the flags off, the names empty; the results group of the run forgotten.
    void Reset();
    // Sends the request while the interface program is connected; false after telling the operator.
    bool SendRequest();
    // Sends the request and opens the mode's window; the starter ends an open mode first.
    bool Start();
    // Closes the open mode's window, which ends the mode.
    void EndOpenMode();
    // The request's log lines appended.
    void GetLogInfo(CStringArray& lines) const;
    // A stored measurement updated the point: inside the mode's group it is checked against the nominals.
    void OnTargetMeasured(const TargetRef& point);
    // Refills the open window's lists.
    void RefreshDialog();
    bool HasPendingNominals() const;
    // The nominals still pending become a point group (points) or a vector group (vectors) named after
    // the measurement group followed by " - unmeasured ".
    bool CreatePendingNominals();
    // Brings the mode's watch window forward, or makes the watch and opens it.
    void OpenWatchWindow();
    // The mode's watch among the instrument's watches, or null.
    WatchAutoCorrespondProximityTrigger* FindWatchItem() const;
    // A job point (job units and frame) in the request's frame and units, and back.
    Vector ToRequest(const Vector& point) const;
    Vector FromRequest(const Vector& point) const;
    Vector DirectionFromRequest(const Vector& direction) const;

    Instrument& GetInstrument() const { return m_instrument; }
    VXIPAutoMeasProximity& GetRequest() { return m_request; }
    const VXIPAutoMeasProximity& GetRequest() const { return m_request; }
    bool IsActive() const { return m_tracker.GetDlg() != nullptr; }
    DAutoMeasProxTrigger* GetDialog() const;

    BYTE m_makeVectors = 0;
    CString m_resultsGroupName;
    BYTE m_pendingAtEnd = 0;
    BYTE m_openWatchAtStart = 0;

private:
    // Ends the mode when its window closes.
    class Tracker : public ModelessDialogTracker
    {
    public:
        explicit Tracker(AutoCorrProxTriggerWrapper& wrapper) : m_wrapper(wrapper) {}
        void OnDialogClosed() override { m_wrapper.EndMode(); }

    private:
        AutoCorrProxTriggerWrapper& m_wrapper;
    };

    void EndMode();

    Instrument& m_instrument;
    VXIPAutoMeasProximity m_request;
    Tracker m_tracker{*this};
    VectorContainer* m_resultsGroup = nullptr;
};
