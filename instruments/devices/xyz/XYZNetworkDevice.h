#pragma once
// An XYZ device made of several network elements (transmitters of a network measuring system, the
// cameras of a camera bar), each placed inside the device. Its records name the elements that observed
// the point.
#include "instruments/NetworkElementList.h"
#include "instruments/devices/xyz/XYZDevice.h"

class CollectionInstruments;

class XYZNetworkDevice : public XYZDevice
{
    DECLARE_SERIAL(XYZNetworkDevice)
public:
    XYZNetworkDevice() = default;

    // The XYZDevice record, version byte 1, the element list; version 0 holds the elements as the
    // interface program sent them.
    void Serialize(CArchive& ar) override;
    void SetNetworkElements(const VXIPNetworkElementList& elements) override;
    Measurement* NewMeasurement() override;
    bool ScaleLengths(double factor) override;
    // With two or more elements the model is drawn, picked and framed at each element (drawing and
    // picking in view/render/items/XYZNetworkDeviceDraw.cpp); with fewer, as a plain instrument.
    // Hidden elements are not drawn but still count for picking and extents.
    void Draw(CTView& view) override;
    void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force) override;
    double PickDistance(const CTView& view, CPoint point) override;
    // Rays from the observing elements: the live record's, then the stored records' as the job's shot
    // options choose.
    void DrawObservations() override;

    NetworkElementList& GetNetworkElements() { return m_elements; }
    const NetworkElementList& GetNetworkElements() const { return m_elements; }

    // An old job's XYZ device that kept its elements becomes a network device with the same name, codes
    // and placement, its records becoming network records that name their elements by position, and its
    // element list becoming the new device's. The caller puts the new device in the old one's place.
    // into, when given, is the new network device to fill (for example a camera network).
    static XYZNetworkDevice* FromLegacyDevice(XYZDevice& device, XYZNetworkDevice* into = nullptr);
    // An old job's instrument of another kind stored under the network type code: a new network device
    // with its name, codes and placement, and one record per old record, made at the point the old
    // record measured, with the old record's names and offsets, in the same order.
    static XYZNetworkDevice* FromOtherInstrument(Instrument& instrument);
    // This device takes the other's name, codes, placement, elements and records; the records name
    // this device as their owner and the other keeps none.
    void TakeOver(XYZNetworkDevice& other);

private:
    void PlaceModelAt(const Transform& pose);

    NetworkElementList m_elements;
};
