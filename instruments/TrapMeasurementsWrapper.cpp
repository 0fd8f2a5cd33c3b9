#include "instruments/TrapMeasurementsWrapper.h"

#include "document/DatabaseItem.h"
#include "objects/TargetRef.h"

void TrapMeasurementsWrapper::StartTrapping(DatabaseItem* item)
{
    StopTrapping();
    m_item = item;
    if (m_item)
        m_item->OnTrapStart();
}

void TrapMeasurementsWrapper::StopTrapping()
{
    if (!m_item)
        return;
    DatabaseItem* former = m_item;
    m_item = nullptr;
    former->OnTrapStop();
}

void TrapMeasurementsWrapper::OnItemRemoved(const DatabaseItem* item)
{
    if (IsTrappingInto(item))
        StopTrapping();
}

void TrapMeasurementsWrapper::OnTargetMeasured(const TargetRef& point)
{
    if (!m_item)
        return;
    m_item->AddAssociation(point);
    m_item->UpdateTreeLabel();
}

void TrapMeasurementsWrapper::OnNewMeasurement(Measurement* measurement)
{
    if (m_item)
        m_item->AddTrappedMeasurement(measurement);
}
