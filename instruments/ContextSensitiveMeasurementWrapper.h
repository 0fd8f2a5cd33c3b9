#pragma once
// An instrument's context-sensitive measurement: while its interface program has the mode on, the program
// hears which job item the operator selects in the job tree, and on its own button asks that item to be
// measured the way that suits it (a point group's points, a vector group, a perimeter scan, a circle).
#include "platform/core/CObject.h"

class DatabaseItem;
class Instrument;
class VXIPContextSensitiveMeasurement;

class ContextSensitiveMeasurementWrapper : public CObject
{
public:
    explicit ContextSensitiveMeasurementWrapper(Instrument& instrument) : m_instrument(instrument) {}
    ContextSensitiveMeasurementWrapper(const ContextSensitiveMeasurementWrapper&) = delete;
    ContextSensitiveMeasurementWrapper& operator=(const ContextSensitiveMeasurementWrapper&) = delete;

    // The operator selected the item in the job tree: the program hears of it while the mode is on and the
    // program connected; an object (not a point) becomes the current object once that was sent.
    void OnObjectSelected(DatabaseItem* item);
    // The item is about to leave the job: when it is the current object, the program hears that nothing is
    // selected.
    void OnItemDeleting(const DatabaseItem* item);
    // From the program: switches the mode (request 0), or measures the current object.
    void OnPacket(const VXIPContextSensitiveMeasurement& packet);

    bool IsEnabled() const { return m_enabled != 0; }
    DatabaseItem* GetCurrentObject() const { return m_currentObject; }

private:
    void MeasureCurrentObject(bool perPoint);

    int m_enabled = 0;
    Instrument& m_instrument;
    DatabaseItem* m_currentObject = nullptr;
};
