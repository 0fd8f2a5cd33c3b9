#include "instruments/wizards/IMeasStep.h"

IMeasStep::IMeasStep(IMeas* owner, const CString& name) : m_name(name), m_owner(owner) {}

int IMeasStep::AddSample(const InstrumentRef&, const TargetRef& point)
{
    return int(m_samples.Add(new TargetRef(point)));
}

void IMeasStep::OnLiveReading(const InstrumentRef&) {}
