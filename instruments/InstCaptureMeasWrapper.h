#pragma once
// The instruments whose interface programs asked for copies of this instrument's measurements: each
// measurement this instrument stores is forwarded to every one of them that is still connected. The
// list is not stored in the job and is emptied whenever instrument references change.
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWObArray.h"

class Instrument;
class VXIPCaptureAnotherInstsMeasurements;
class VXIPMeasurement;

class InstCaptureMeasWrapper
{
public:
    explicit InstCaptureMeasWrapper(Instrument& owner) : m_owner(owner) {}
    InstCaptureMeasWrapper(const InstCaptureMeasWrapper&) = delete;
    InstCaptureMeasWrapper& operator=(const InstCaptureMeasWrapper&) = delete;

    // The owner's interface program names another instrument (collection name, blank for the active
    // one, and index): that instrument's wrapper takes the request. A name or index that designates no
    // instrument changes nothing.
    void OnCaptureRequest(const VXIPCaptureAnotherInstsMeasurements& packet);
    // With the add flag the capturing instrument is listed once (and, with the trigger flag, the owner's
    // measure button is pressed); without it, it is taken off the list.
    void SetCapture(const Instrument& capturing, const VXIPCaptureAnotherInstsMeasurements& packet);
    // A measurement packet the owner stored: a copy, with the owner's index and collection name, goes to
    // each listed instrument that is valid and connected, in list order.
    void OnMeasurement(const VXIPMeasurement& packet);
    void ClearCaptures() { m_capturing.DeleteAll(); }

    const BKWObArray<InstrumentRef>& GetCaptures() const { return m_capturing; }

private:
    Instrument& m_owner;
    BKWObArray<InstrumentRef> m_capturing;
};
