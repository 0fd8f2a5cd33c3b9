/*
 * Adds a per-axis uncertainty to the Cartesian reading and carries out the steps of an uncertainty
 * simulation on it. SaveReading has to run before PerturbReading or RestoreReading, because both
 * overwrite the reading from the saved copy. Version 1 archives also bring in a list of observing
 * elements, held until ResolveLegacyElements turns it into positions.
 */
#include "instruments/devices/xyz/UncertXyzShot.h"

#include "document/CTDoc.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(UncertXyzShot, XyzShot, 0)

UncertXyzShot::UncertXyzShot() = default;
UncertXyzShot::~UncertXyzShot() = default;

UncertXyzShot& UncertXyzShot::operator=(const UncertXyzShot& other)
{
    Measurement::CopyFrom(other);
    m_reading = other.m_reading;
    m_savedReading = other.m_savedReading;
    m_uncertainty = other.m_uncertainty;
    return *this;
}

void UncertXyzShot::Serialize(CArchive& ar)
{
    XyzShot::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(2);
    } else {
        BYTE version;
        ar >> version;
        m_legacyElements.reset();
        // The old list lies ahead of the uncertainty in the archive, so it must be read here for
        // the uncertainty to be found at the right place.
        if (version == 1) {
            m_legacyElements = std::make_unique<VXIPNetworkElementList>();
            m_legacyElements->Serialize(ar);
        }
    }
    m_uncertainty.Serialize(ar);
}

void UncertXyzShot::SetFromMeasData(const VXIPMeasData& data)
{
    XyzShot::SetFromMeasData(data);
    // The packet's values are scaled to job units: at 25.4 units per inch, 0.001 becomes 0.0254.
    if (auto* uncertain = DYNAMIC_DOWNCAST(VXIPMeasDataUncertXYZ, &data))
        m_uncertainty = uncertain->m_uncertainty * InchesToUnits();
}

void UncertXyzShot::CopyFrom(const Measurement& other)
{
    XyzShot::CopyFrom(other);
    if (auto* uncertain = DYNAMIC_DOWNCAST(UncertXyzShot, &other))
        m_uncertainty = uncertain->m_uncertainty;
}

void UncertXyzShot::ScaleLengths(double factor)
{
    XyzShot::ScaleLengths(factor);
    // An uncertainty is a length, not a variance, so it takes the plain factor and not its square.
    m_uncertainty *= factor;
}

void UncertXyzShot::SaveReading()
{
    m_savedReading = m_reading;
}

void UncertXyzShot::PerturbReading()
{
    static RandomDataGenerator unbound;
    CTDoc* document = GetDocument();
    RandomDataGenerator& random = document ? document->GetRandomGenerator() : unbound;
    // Each draw starts from the saved reading, so repeated calls do not drift. With a saved x of
    // 10, an uncertainty of 0.002 and a draw of -1.5, x becomes 9.997.
    m_reading = m_savedReading;
    m_reading.x += random.GaussianRandom() * m_uncertainty.x;
    m_reading.y += random.GaussianRandom() * m_uncertainty.y;
    m_reading.z += random.GaussianRandom() * m_uncertainty.z;
}

void UncertXyzShot::RestoreReading()
{
    m_reading = m_savedReading;
}

void UncertXyzShot::ResolveLegacyElements(NetworkElementsDeviceMapper& indices)
{
    if (!m_legacyElements)
        return;
    auto* device = DYNAMIC_DOWNCAST(XYZDevice, m_instrument);
    if (device && device->GetLegacyElements()) {
        const VXIPNetworkElementList& own = *device->GetLegacyElements();
        for (unsigned long i = 0; i < m_legacyElements->GetSize(); ++i) {
            int position = own.Find(*m_legacyElements->GetAt(i));
            if (position >= 0)
                indices.Add(new NetworkElementIndex(position));
        }
    }
    // The list goes even when the owner had none to search, so each record is resolved at most
    // once.
    m_legacyElements.reset();
}
