/*
 * Stores the sensor readings of one measurement and moves them between archive, packet and dialog.
 * Each method leaves the common part to Measurement and handles just the readings itself. The
 * readings are separate heap objects owned by the record's array, so copying and packet conversion
 * create new ones instead of sharing pointers.
 */
#include "instruments/devices/auxiliary/AuxShot.h"

#include "instruments/devices/auxiliary/DAuxShot.h"
#include "olmarek/packets/AuxiliaryDataItem.h"
#include "olmarek/packets/VXIPMeasDataAux.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(AuxShot, Measurement, 0)

namespace
{

void CopyReadings(const BKWObArray<AuxiliaryShotData>& from, BKWObArray<AuxiliaryShotData>& to)
{
    // Without this test, copying a list onto itself would delete the source readings before they
    // are read.
    if (&from == &to)
        return;
    to.DeleteAll();
    for (unsigned long i = 0; i < from.GetSize(); ++i) {
        auto* reading = new AuxiliaryShotData;
        reading->CopyFrom(*from.GetAt(i));
        to.Add(reading);
    }
}

} // namespace

void AuxShot::Serialize(CArchive& ar)
{
    Measurement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    // One call serves both directions, after the base part and the version byte.
    m_readings.SerializeObArray(ar);
}

void AuxShot::FillMeasData(VXIPMeasData& data) const
{
    Measurement::FillMeasData(data);
    auto* aux = DYNAMIC_DOWNCAST(VXIPMeasDataAux, &data);
    // For any other packet class the base part is still filled and the readings are left out.
    if (!aux)
        return;
    for (unsigned long i = 0; i < m_readings.GetSize(); ++i) {
        auto* item = new AuxiliaryDataItem;
        m_readings.GetAt(i)->FillItem(*item);
        aux->m_items.Add(item);
    }
}

void AuxShot::SetFromMeasData(const VXIPMeasData& data)
{
    Measurement::SetFromMeasData(data);
    const auto* aux = DYNAMIC_DOWNCAST(VXIPMeasDataAux, &data);
    // The readings are replaced only when the packet can carry them; otherwise the old ones stay.
    if (!aux)
        return;
    m_readings.DeleteAll();
    for (unsigned long i = 0; i < aux->m_items.GetSize(); ++i) {
        auto* reading = new AuxiliaryShotData;
        reading->SetFromItem(*aux->m_items.GetAt(i));
        m_readings.Add(reading);
    }
}

void AuxShot::CopyFrom(const Measurement& other)
{
    // A source of another measurement type contributes only its base part, and the present
    // readings stay.
    if (const auto* aux = DYNAMIC_DOWNCAST(AuxShot, &other))
        CopyReadings(aux->m_readings, m_readings);
    Measurement::CopyFrom(other);
}

bool AuxShot::Edit()
{
    // The dialog shows a copy of the record: base part and readings.
    AuxShot copy;
    // The dialog keeps a pointer to this copy's readings, so the copy is declared before the
    // dialog and outlives it.
    copy.CopyFrom(*this);
    const bool wasActive = IsActive();
    DAuxShot dialog(&copy.m_readings);
    GetDetailLines(dialog.m_detailLines);
    dialog.m_active = wasActive ? 1 : 0;
    DlgFontCode::PreModalWithFont(&dialog, DAuxShot::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    SetActive(dialog.m_active != 0);
    // Reports a change of the flag, not the OK: an active record confirmed with the box still
    // checked gives false, and with it cleared gives true.
    return IsActive() != wasActive;
}

void AuxShot::GetReadingLines(CStringArray& lines) const
{
    lines.RemoveAll();
    for (unsigned long i = 0; i < m_readings.GetSize(); ++i)
        lines.Add(m_readings.GetAt(i)->GetText());
}
