#pragma once
// An instrument's trap: while set, every measurement the instrument stores is first offered to one
// job item. The wrapper owns neither the instrument nor the item.
class DatabaseItem;
class Instrument;
class Measurement;
class TargetRef;

class TrapMeasurementsWrapper
{
public:
    explicit TrapMeasurementsWrapper(Instrument* owner) : m_owner(owner) {}
    TrapMeasurementsWrapper(const TrapMeasurementsWrapper&) = delete;
    TrapMeasurementsWrapper& operator=(const TrapMeasurementsWrapper&) = delete;

    // A former trap item is told that its trap ended before the new one is told that it began.
    void StartTrapping(DatabaseItem* item);
    void StopTrapping();
    bool IsTrapping() const { return m_item != nullptr; }
    bool IsTrappingInto(const DatabaseItem* item) const { return m_item && m_item == item; }
    // The item is about to be deleted.
    void OnItemRemoved(const DatabaseItem* item);
    void OnNewMeasurement(Measurement* measurement);
    // A point measured while trapping is associated with the trapping item.
    void OnTargetMeasured(const TargetRef& point);

    Instrument* GetOwner() const { return m_owner; }

private:
    Instrument* m_owner;
    DatabaseItem* m_item = nullptr;
};
