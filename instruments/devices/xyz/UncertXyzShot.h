#pragma once
// The record of an XYZ device: a Cartesian reading with the standard uncertainty of each axis (job
// units, instrument axes) and a copy of the reading kept while an uncertainty simulation perturbs it.
#include "instruments/NetworkElementsDeviceMapper.h"
#include "instruments/devices/xyz/XyzShot.h"

#include <memory>

class VXIPNetworkElementList;

class UncertXyzShot : public XyzShot
{
    DECLARE_SERIAL(UncertXyzShot)
public:
    UncertXyzShot();
    ~UncertXyzShot() override;
    // The measurement part, the reading, the saved reading and the uncertainty.
    UncertXyzShot& operator=(const UncertXyzShot& other);

    // The XyzShot record, version byte 2, the uncertainty; version 1 holds the elements that observed
    // the point between the version byte and the uncertainty.
    void Serialize(CArchive& ar) override;
    void SetFromMeasData(const VXIPMeasData& data) override;
    void CopyFrom(const Measurement& other) override;
    void ScaleLengths(double factor) override;
    void SaveReading() override;
    // reading = saved reading plus, per axis, a standard normal draw times the axis' uncertainty.
    void PerturbReading() override;
    void RestoreReading() override;

    const Vector& GetUncertainty() const { return m_uncertainty; }
    void SetUncertainty(const Vector& uncertainty) { m_uncertainty = uncertainty; }
    const Vector& GetSavedReading() const { return m_savedReading; }
    bool HasLegacyElements() const { return m_legacyElements != nullptr; }
    // Old jobs: the positions of the record's elements in the device's own old element list are
    // appended to the list; the record's old list is then dropped.
    void ResolveLegacyElements(NetworkElementsDeviceMapper& indices);

protected:
    Vector m_savedReading;
    Vector m_uncertainty;
    std::unique_ptr<VXIPNetworkElementList> m_legacyElements;
};
