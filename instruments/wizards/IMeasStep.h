#pragma once
// One entity a measurement wizard measures ("Plane", "Circle1" ...): the points that the instrument's
// measurements produced while the step was current, oldest first.
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"

class IMeas;
class InstrumentRef;

class IMeasStep : public CObject
{
public:
    // The name is the display name, already translated by the wizard that makes the step.
    IMeasStep(IMeas* owner, const CString& name);

    // Appends the point; returns its index among the samples.
    virtual int AddSample(const InstrumentRef& instrument, const TargetRef& point);
    virtual void OnLiveReading(const InstrumentRef& instrument);

    const CString& GetName() const { return m_name; }
    BKWObArray<TargetRef>& GetSamples() { return m_samples; }
    const BKWObArray<TargetRef>& GetSamples() const { return m_samples; }
    IMeas* GetOwner() const { return m_owner; }

private:
    CString m_name;
    BKWObArray<TargetRef> m_samples;
    IMeas* m_owner;
};
