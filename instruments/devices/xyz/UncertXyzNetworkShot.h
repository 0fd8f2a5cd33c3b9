#pragma once
// The record of an XYZ network device: an uncertain Cartesian reading and the positions of the network
// elements of its device that observed the point, in the order the interface program named them.
#include "instruments/devices/xyz/UncertXyzShot.h"

class CWordArray;

class UncertXyzNetworkShot : public UncertXyzShot
{
    DECLARE_SERIAL(UncertXyzNetworkShot)
public:
    UncertXyzNetworkShot();
    ~UncertXyzNetworkShot() override;

    // The UncertXyzShot record, version byte 1, the observing elements; version 0 holds the elements
    // themselves instead.
    void Serialize(CArchive& ar) override;
    void SetFromMeasData(const VXIPMeasData& data) override;
    void CopyFrom(const Measurement& other) override;

    // Element numbers of a packet: those that are positions in the owning network device's element
    // list are kept, in order; a record of another kind of device keeps none.
    void TakeElementIndices(const CWordArray& numbers);
    // One GL line (inside the caller's line list) from each observing element with rays shown to the
    // point, both through the transform; nothing unless the owner is a network device.
    void DrawElementLines(const Transform& transform) const;
    // Old jobs: the stored elements are matched by name to the device's elements.
    void ResolveLegacyElements();

    NetworkElementsDeviceMapper& GetObservingElements() { return m_elements; }
    const NetworkElementsDeviceMapper& GetObservingElements() const { return m_elements; }

private:
    NetworkElementsDeviceMapper m_elements;
    std::unique_ptr<VXIPNetworkElementList> m_legacyNetworkElements;
};
