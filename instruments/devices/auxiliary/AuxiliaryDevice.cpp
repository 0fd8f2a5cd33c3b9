/*
 * Runs a device that delivers named readings instead of coordinates. Record 0 of its measurement
 * array serves as the live record: StoreCurrentReading copies it into a named record, and
 * UpdateWatchWindows turns it into text lines. Both call EnsureLiveRecord first and still check
 * that the array is not empty. The two factory methods choose the record and packet classes that
 * carry readings.
 */
#include "instruments/devices/auxiliary/AuxiliaryDevice.h"

#include "document/ProgramRights.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/WatchItem.h"
#include "instruments/WatchItemList.h"
#include "instruments/devices/auxiliary/AuxShot.h"
#include "instruments/devices/auxiliary/DAuxInstrumentProp.h"
#include "olmarek/packets/VXIPMeasDataAux.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(AuxiliaryDevice, Instrument, 0)

void AuxiliaryDevice::Serialize(CArchive& ar)
{
    Instrument::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

void AuxiliaryDevice::ShowProperties()
{
    // Without the right to instrument properties the dialog never appears and nothing changes.
    if (!CheckRight(SecurityRight::InstrumentProperties))
        return;
    DAuxInstrumentProp dialog(GetDocument(), this, GetName(), AreMeasurementsUsed());
    DlgFontCode::PreModalWithFont(&dialog, DAuxInstrumentProp::IDD);
    if (dialog.DoModal() == IDOK)
        SetMeasurementsUsed(dialog.m_measurementsActive != 0);
}

Measurement* AuxiliaryDevice::MakeMeasurementToPoint(const Vector&)
{
    return NewMeasurement();
}

Measurement* AuxiliaryDevice::NewMeasurement()
{
    auto* record = new AuxShot;
    // Ties the record to this device before the caller gets it.
    record->SetInstrument(this);
    return record;
}

VXIPMeasData* AuxiliaryDevice::NewMeasData()
{
    return new VXIPMeasDataAux;
}

bool AuxiliaryDevice::StoreCurrentReading(const CString& collection, const CString& group, const CString& target)
{
    m_measurements->EnsureLiveRecord();
    auto* record = new AuxShot;
    record->SetInstrument(this);
    // With no live record the new one is stored all the same, under the given names but without
    // copied readings.
    if (m_measurements->GetSize() != 0)
        record->CopyFrom(*m_measurements->GetAt(0ul));
    // Names come after the copy, so the requested point's names are the ones that stand whatever
    // CopyFrom brings along.
    record->SetNames(collection, group, target);
    AddMeasurement(record, true);
    return true;
}

void AuxiliaryDevice::UpdateWatchWindows()
{
    WatchItemList& items = *m_watchItems;
    // With no watch items there is nothing to show, so no live record is requested either.
    if (items.GetSize() == 0)
        return;
    m_measurements->EnsureLiveRecord();
    CStringArray lines;
    // If record 0 is absent or is not an AuxShot, the lines stay empty and the open windows
    // receive an empty list.
    if (m_measurements->GetSize() != 0)
        if (const auto* live = DYNAMIC_DOWNCAST(AuxShot, m_measurements->GetAt(0ul)))
            live->GetReadingLines(lines);
    for (unsigned long i = 0; i < items.GetSize(); ++i) {
        WatchWrapper& window = items[i].GetWindow();
        if (!window.IsOpen())
            continue;
        // The old layout is cleared and rebuilt before the text boxes get the lines, which were
        // collected once for all windows.
        window.ClearLayout();
        window.Relayout();
        items[i].SetTextBoxes(lines);
    }
}
