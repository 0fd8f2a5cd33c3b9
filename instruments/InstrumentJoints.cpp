// Instrument: the joint values of a moving head as one vector.
#include "instruments/Instrument.h"

#include "olmarek/GenVec.h"

int Instrument::SetJointValues(const GenVec& values)
{
    const int count = GetJointCount();
    for (int i = 0; i < count; ++i) {
        // Values beyond the joint count are ignored. With too few, the joints already set keep
        // their new values: 6 joints and 4 values set joints 0 to 3, then give 0.
        if (i >= values.GetSize())
            return 0;
        SetJointValue(i, values[i]);
    }
    return 1;
}

int Instrument::GetJointValues(GenVec& values)
{
    const int count = GetJointCount();
    if (count < 0)
        return count;
    values.Create(count);
    for (int i = 0; i < count; ++i)
        values[i] = GetJointValue(i);
    return count;
}
