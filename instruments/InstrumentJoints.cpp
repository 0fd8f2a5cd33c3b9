// Instrument: the joint values of a moving head as one vector.
#include "instruments/Instrument.h"

#include "olmarek/GenVec.h"

void Instrument::SetJointValues(const GenVec& values)
{
    const int count = GetJointCount();
    for (int i = 0; i < count && i < values.GetSize(); ++i)
        SetJointValue(i, values[i]);
}

void Instrument::GetJointValues(GenVec& values)
{
    const int count = GetJointCount();
    values.Create(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i)
        values[i] = GetJointValue(i);
}
