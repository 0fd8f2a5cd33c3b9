/*
 * Keeps, beside an uncertain reading, the positions of the observing elements in the owning
 * network device's element list. Positions come from a measurement packet, from another network
 * record or from the archive. A version 0 archive yields whole elements instead, which wait in
 * m_legacyNetworkElements until ResolveLegacyElements swaps them for positions. Both lookups go
 * through m_instrument, so the record needs its owner, with its element list filled, before either
 * is called.
 */
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"

#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(UncertXyzNetworkShot, UncertXyzShot, 0)

UncertXyzNetworkShot::UncertXyzNetworkShot() = default;
UncertXyzNetworkShot::~UncertXyzNetworkShot() = default;

void UncertXyzNetworkShot::Serialize(CArchive& ar)
{
    UncertXyzShot::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1);
        m_elements.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    m_legacyNetworkElements.reset();
    m_elements.DeleteAll();
    if (version == 0) {
        m_legacyNetworkElements = std::make_unique<VXIPNetworkElementList>();
        m_legacyNetworkElements->Serialize(ar);
    } else {
        m_elements.Serialize(ar);
    }
}

void UncertXyzNetworkShot::SetFromMeasData(const VXIPMeasData& data)
{
    UncertXyzShot::SetFromMeasData(data);
    if (auto* uncertain = DYNAMIC_DOWNCAST(VXIPMeasDataUncertXYZ, &data))
        TakeElementIndices(uncertain->m_elements);
}

void UncertXyzNetworkShot::CopyFrom(const Measurement& other)
{
    UncertXyzShot::CopyFrom(other);
    if (auto* network = DYNAMIC_DOWNCAST(UncertXyzNetworkShot, &other))
        m_elements.Copy(network->m_elements);
}

void UncertXyzNetworkShot::TakeElementIndices(const CWordArray& numbers)
{
    auto* device = DYNAMIC_DOWNCAST(XYZNetworkDevice, m_instrument);
    if (!device)
        return;
    const NetworkElementList& elements = device->GetNetworkElements();
    // Numbers outside the list are dropped: with three elements, the packet numbers 0, 2, 5 leave
    // 0 and 2.
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
        if (elements.IsValidIndex(numbers[i]))
            m_elements.Add(new NetworkElementIndex(numbers[i]));
}

void UncertXyzNetworkShot::ResolveLegacyElements()
{
    if (!m_legacyNetworkElements)
        return;
    // Without a network device as owner the old list stays, so a later call can still resolve it.
    auto* device = DYNAMIC_DOWNCAST(XYZNetworkDevice, m_instrument);
    if (!device)
        return;
    const NetworkElementList& elements = device->GetNetworkElements();
    for (unsigned long i = 0; i < m_legacyNetworkElements->GetSize(); ++i) {
        for (unsigned long j = 0; j < elements.GetSize(); ++j) {
            if (elements.GetAt(j)->NameEquals(*m_legacyNetworkElements->GetAt(i))) {
                m_elements.Add(new NetworkElementIndex(int(j)));
                // The first element with the name wins; an old element without a namesake adds
                // nothing.
                break;
            }
        }
    }
    // Dropping the list makes a second call do nothing instead of adding the positions again.
    m_legacyNetworkElements.reset();
}
