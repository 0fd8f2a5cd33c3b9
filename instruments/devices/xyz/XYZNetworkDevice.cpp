/*
 * Manages a device built from several elements and converts older devices into this form. Element
 * transforms are relative to the device, so the placement is applied on top of them wherever a job
 * position is needed. Records refer to elements by position in m_elements, which ties the order of
 * that list to the stored records. The two conversion functions build a network device and hand it
 * to the caller, while TakeOver empties one network device into another.
 */
#include "instruments/devices/xyz/XYZNetworkDevice.h"

#include "document/CTDoc.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(XYZNetworkDevice, XYZDevice, 0)

void XYZNetworkDevice::Serialize(CArchive& ar)
{
    XYZDevice::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1);
        m_elements.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version == 0) {
        VXIPNetworkElementList packets;
        packets.Serialize(ar);
        // Elements stored as packets pass through the same conversion as those arriving from the
        // interface program in SetNetworkElements.
        m_elements.SetFromPacketList(packets);
    } else {
        m_elements.Serialize(ar);
    }
}

void XYZNetworkDevice::SetNetworkElements(const VXIPNetworkElementList& elements)
{
    m_elements.SetFromPacketList(elements);
    if (CTDoc* document = GetDocument())
        document->DeferViewUpdate();
}

Measurement* XYZNetworkDevice::NewMeasurement()
{
    auto* record = new UncertXyzNetworkShot;
    record->SetInstrument(this);
    return record;
}

void XYZNetworkDevice::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force)
{
    if (!force && !IsShown())
        return;
    // A single element does not count as a network, so the plain device supplies the extents.
    if (m_elements.GetSize() < 2) {
        XYZDevice::GetExtents(transform, minimum, maximum, force);
        return;
    }
    for (unsigned long i = 0; i < m_elements.GetSize(); ++i)
        GrowExtentsAround(transform * (GetPlacement() * m_elements.GetAt(i)->GetTransform()).GetTranslation(), minimum,
                          maximum);
}

bool XYZNetworkDevice::ScaleLengths(double factor)
{
    bool scaled = XYZDevice::ScaleLengths(factor);
    // The elements' places inside the device are lengths too; left unscaled, they would no longer
    // fit the scaled records.
    m_elements.ScaleLengths(factor);
    return scaled;
}

XYZNetworkDevice* XYZNetworkDevice::FromOtherInstrument(Instrument& instrument)
{
    auto* network = new XYZNetworkDevice;
    network->SetName(instrument.GetName());
    network->SetTypeCode(instrument.GetTypeCode());
    network->SetModelCode(instrument.GetModelCode());
    // The placement is set before the loop, so the records are made for a device that already
    // stands in its final place.
    network->SetPlacement(instrument.GetPlacement());
    InstrumentMeasurementArray& records = instrument.GetMeasurements();
    for (unsigned long i = 0; i < records.GetSize(); ++i) {
        const Measurement& old = *records.GetAt(i);
        Vector measured;
        instrument.PointAtTarget(MeasurementIndex(int(i)), measured);
        // The old reading may be of any kind, so only its measured point is carried over, and a
        // new Cartesian record is built from that point.
        Measurement* record = network->MakeMeasurementToPoint(measured);
        record->SetNames(old.GetCollectionName(), old.GetGroupName(), old.GetTargetName());
        record->SetOffsets(old.GetPlanarOffset(), old.GetRadialOffset());
        network->GetMeasurements().Add(record);
    }
    return network;
}

void XYZNetworkDevice::TakeOver(XYZNetworkDevice& other)
{
    SetName(other.GetName());
    SetTypeCode(other.GetTypeCode());
    SetModelCode(other.GetModelCode());
    SetPlacement(other.GetPlacement());
    // The device's own elements and records are deleted before the other's are moved in, so the
    // two sets never mix.
    m_elements.DeleteAll();
    other.m_elements.MoveAllTo(m_elements);
    GetMeasurements().DeleteAll();
    other.GetMeasurements().MoveAllTo(GetMeasurements());
    // The moved records still name the other device as owner. Without this step they would point
    // to it even after it is deleted.
    SetMeasurementsOwner();
}

XYZNetworkDevice* XYZNetworkDevice::FromLegacyDevice(XYZDevice& device, XYZNetworkDevice* into)
{
    XYZNetworkDevice* network = into ? into : new XYZNetworkDevice;
    network->SetName(device.GetName());
    network->SetTypeCode(device.GetTypeCode());
    network->SetModelCode(device.GetModelCode());
    network->SetPlacement(device.GetPlacement());
    InstrumentMeasurementArray& records = device.GetMeasurements();
    InstrumentMeasurementArray& converted = network->GetMeasurements();
    for (unsigned long i = 0; i < records.GetSize(); ++i) {
        Measurement* old = records.GetAt(i);
        // ResolveLegacyElements finds the old element list through the record's owner, so the old
        // record must name the old device.
        old->SetInstrument(&device);
        // The cast relies on NewMeasurement returning a network record; a device class passed in
        // through into must keep to that.
        auto* record = static_cast<UncertXyzNetworkShot*>(network->NewMeasurement());
        record->CopyFrom(*old);
        // Set after the copy, so the record belongs to the new device whatever the copy brought
        // along.
        record->SetInstrument(network);
        if (auto* uncertain = DYNAMIC_DOWNCAST(UncertXyzShot, old))
            uncertain->ResolveLegacyElements(record->GetObservingElements());
        converted.Add(record);
    }
    // The list is taken only after the loop, because each record above still searches it in the
    // old device. The same list then fills the new device, which is what gives the stored
    // positions their meaning.
    if (std::unique_ptr<VXIPNetworkElementList> legacy = device.TakeLegacyElements())
        network->m_elements.SetFromPacketList(*legacy);
    return network;
}
