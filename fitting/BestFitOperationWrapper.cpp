#include "fitting/BestFitOperationWrapper.h"

void BestFitOperationWrapper::Reset()
{
    m_transform.SetIdentity();
    m_scale = 1.0;
    m_description.Empty();
    m_objectsMoved = m_instrumentsMoved = m_adjustInstrumentScale = 0;
    m_objects.DeleteAll();
    m_instruments.DeleteAll();
}

void BestFitOperationWrapper::RemoveDuplicateInstruments()
{
    for (unsigned long i = 1; i < m_instruments.GetSize();) {
        bool seen = false;
        for (unsigned long j = 0; j < i && !seen; ++j)
            seen = m_instruments[j] == m_instruments[i];
        if (seen)
            m_instruments.DeleteAt(i);
        else
            ++i;
    }
}
