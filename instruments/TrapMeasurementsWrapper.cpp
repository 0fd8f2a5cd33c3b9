#include "instruments/TrapMeasurementsWrapper.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/DatabaseItem.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"

namespace
{
// " Instrument to measure ": the item the selection holds traps the picked instrument's measurements.
const bool g_instrumentToMeasureRegistered = [] {
    SelectionBodies::Register("TrapMeasurementsWrapper::OnInstrumentToMeasure", [](SelectionBodyCall& call) {
        DatabaseItem* item = nullptr;
        const InstrumentRef* picked = call.doc.m_pSelection->GetSelectedInstrumentRef(0);
        CollectionArray& database = call.doc.GetDatabase();
        if (!call.doc.m_pSelection->GetTrapItem(&item) || !picked || !database.IsValidInstrumentRef(*picked)) {
            call.accepted = false;
            return;
        }
        database.GetInstrument(*picked)->GetTrapWrapper().StartTrapping(item);
    });
    return true;
}();
} // namespace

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
