/*
 * Creates the Cartesian records of the device, stores the live reading as a named record and turns
 * readings into world points. Record 0 is the live one, and EnsureLiveRecord runs before it is
 * read. Derived devices change the record type that MakeMeasurementToPoint uses by overriding
 * NewMeasurement.
 */
#include "instruments/devices/xyz/XYZDevice.h"

#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(XYZDevice, Instrument, 0)

XYZDevice::XYZDevice() = default;
XYZDevice::~XYZDevice() = default;

std::unique_ptr<VXIPNetworkElementList> XYZDevice::TakeLegacyElements()
{
    // The move leaves the member null, so GetLegacyElements returns null from then on; resolve
    // records that need the list first.
    return std::move(m_legacyElements);
}

void XYZDevice::Serialize(CArchive& ar)
{
    Instrument::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(2);
        return;
    }
    BYTE version;
    ar >> version;
    m_legacyElements.reset();
    if (version == 1) {
        m_legacyElements = std::make_unique<VXIPNetworkElementList>();
        m_legacyElements->Serialize(ar);
    }
}

bool XYZDevice::GetMeasurementUncertainty(const MeasurementIndex& index, Vector& uncertainty)
{
    // For a record without an uncertainty the caller's vector is left as it was, and the result is
    // still true.
    if (auto* record = DYNAMIC_DOWNCAST(UncertXyzShot, m_measurements->GetAt(index)))
        uncertainty = record->GetUncertainty();
    return true;
}

Measurement* XYZDevice::MakeMeasurementToPoint(const Vector& point)
{
    // The new record is not added to the device's measurements; that is left to the caller.
    Measurement* record = NewMeasurement();
    record->SetToPoint(point);
    return record;
}

Measurement* XYZDevice::NewMeasurement()
{
    auto* record = new UncertXyzShot;
    record->SetInstrument(this);
    return record;
}

VXIPMeasData* XYZDevice::NewMeasData()
{
    return new VXIPMeasDataUncertXYZ;
}

bool XYZDevice::StoreCurrentReading(const CString& collection, const CString& group, const CString& target)
{
    m_measurements->EnsureLiveRecord();
    auto* record = new UncertXyzShot;
    record->SetInstrument(this);
    if (auto* live = DYNAMIC_DOWNCAST(UncertXyzShot, m_measurements->GetAt(0ul)))
        *record = *live;
    // The names follow the assignment, which copies the measurement part of the live record and
    // could otherwise replace them.
    record->SetNames(collection, group, target);
    AddMeasurement(record, true);
    return true;
}

void XYZDevice::GetLiveReadingText(CString& text)
{
    m_measurements->EnsureLiveRecord();
    Vector reading;
    if (auto* live = DYNAMIC_DOWNCAST(XyzShot, m_measurements->GetAt(0ul)))
        reading = live->GetReading();
    text.Format("%s %f  %s %f  %s %f", BKWLang.Get("X ="), reading.x, BKWLang.Get("Y ="), reading.y, BKWLang.Get("Z ="),
                reading.z);
}

int XYZDevice::RayToTarget(const MeasurementIndex&, Ray&)
{
    // A Cartesian reading gives a point and no ray, so 0 is returned and the ray is not touched.
    return 0;
}

int XYZDevice::PointAtTargetXYZ(const Measurement& record, Vector& point)
{
    auto* xyz = DYNAMIC_DOWNCAST(XyzShot, &record);
    if (!xyz)
        return 0;
    // The scale applies to the reading before the placement, so the device's own position is not
    // scaled. A reading of (10, 0, 0) with scale 1.001 and a placement that only shifts by 100 in
    // x gives x = 110.01.
    point = m_placement * (xyz->GetReading() * m_scaleFactor);
    return 1;
}

int XYZDevice::PointAtTarget(const MeasurementIndex& index, Vector& point)
{
    if (!m_measurements->IsValidIndex(index))
        return 0;
    return PointAtTargetXYZ(*m_measurements->GetAt(index), point);
}

void XYZDevice::UpdateModelPose()
{
    SetModelPartTransform(0, m_placement);
    SetModelPartTransform(1, m_placement);
}
