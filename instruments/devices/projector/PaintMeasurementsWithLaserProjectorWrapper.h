#pragma once
// Paints an instrument's measurements with a laser projector: every point the instrument measures
// while painting is active joins an open polyline of the job, and the polylines are sent to the
// projector on a timer, one list at a time (the next waits for the projector's answer).
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/TimerWrapper.h"
#include "olmarek/ui/ModelessDialogTracker.h"

#include <memory>

class CollectionRef;
class DPaintMeasurementsWithProjector;
class Instrument;
class InstrumentRef;
class Perimeter;
class TargetRef;
class Vector;

class PaintMeasurementsWithLaserProjectorWrapper : public TimerWrapper
{
public:
    static constexpr unsigned kTimerId = 1027;

    explicit PaintMeasurementsWithLaserProjectorWrapper(Instrument& instrument);
    ~PaintMeasurementsWithLaserProjectorWrapper() override;

    // Binds the projector, forgets the earlier polylines (they stay in the job), closes an open control
    // window, opens a new one and starts the timer.
    void Start(const InstrumentRef& projector);
    // True while the control window is open.
    bool IsActive() const;
    // Closes the window, forgets the projector and the polylines, stops the timer.
    void Stop();

    // A measurement of the instrument was stored: while active with the brush on, the point's position
    // joins the current polyline.
    void OnTargetMeasured(const TargetRef& point);
    // A projector's interface program took a list.
    void OnProjectorAnswered(const InstrumentRef& projector);
    // Reference upkeep.
    void OnInstrumentRemoved(const InstrumentRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void OnCollectionRemoved(const CollectionRef& removed);
    void OnObjectRemoved(const BlobRef& removed);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);

    // Appends the point to the current polyline (a new one when there is none).
    void AddPoint(const Vector& point);
    // Forgets every polyline and starts a new one.
    void ClearAll();
    // Forgets the trailing polylines up to and including the last one that has points, and starts a
    // new one.
    void ClearLast();
    // Starts a new current polyline: the next points form a new stroke.
    void StartNewPolyline();
    // Sends the polylines to the projector; false when it is no connected laser projector or the list
    // could not go.
    bool SendPaintList();

    void SetCycleRate(double seconds) { m_cycleRate = seconds; }
    double GetCycleRate() const { return m_cycleRate; }
    // Whether points are added: the open control window's "ON (F9)".
    bool IsBrushOn() const;

    Instrument& GetInstrument() const { return m_instrument; }
    const InstrumentRef* GetProjector() const { return m_projector.get(); }
    const BKWObArray<BlobRef>& GetPaintedObjects() const { return m_painted; }
    bool HasChanged() const { return m_changed; }
    bool IsAwaitingAnswer() const { return m_awaitingAnswer; }
    DPaintMeasurementsWithProjector* GetDialog() const;
    ModelessDialogTracker& GetTracker() { return m_tracker; }

protected:
    // Sends the changes unless a list is still in flight, then sets itself again.
    void OnTimer(unsigned id) override;

private:
    Perimeter* GetCurrentPolyline();
    void ArmTimer();

    BKWObArray<BlobRef> m_painted;
    Instrument& m_instrument;
    ModelessDialogTracker m_tracker;
    std::unique_ptr<InstrumentRef> m_projector;
    double m_cycleRate = 0.5;
    bool m_changed = false;
    bool m_awaitingAnswer = false;
};
