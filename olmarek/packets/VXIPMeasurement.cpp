/*
 * Archives a measurement and copies it deeply. The copy constructor and the assignment each copy
 * the plain members one by one, then share CopyData for the observations. A new member therefore
 * has to be added to both of them and to Serialize.
 */
#include "olmarek/packets/VXIPMeasurement.h"

#include "olmarek/packets/PacketClone.h"
#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasurement, VXPacket, 0)

using namespace olmarek::packets;

VXIPMeasurement::VXIPMeasurement(const VXIPMeasurement& other)
    : VXPacket(other), m_weather(other.m_weather), m_planarOffset(other.m_planarOffset),
      m_radialOffset(other.m_radialOffset), m_info(other.m_info), m_collection(other.m_collection),
      m_group(other.m_group), m_target(other.m_target), m_targetIncrement(other.m_targetIncrement)
{
    // The initialiser list leaves out m_data, which starts empty and is filled here with clones.
    CopyData(other);
}

// Copies each observation whole, whatever its class.
void VXIPMeasurement::CopyData(const VXIPMeasurement& other)
{
    // Drops the old observations first, so that assignment replaces the list and does not append
    // to it.
    m_data.DeleteAll();
    for (unsigned long i = 0; i < other.m_data.GetSize(); ++i)
        m_data.Add(Clone(*other.m_data.GetAt(i)));
}

VXIPMeasurement& VXIPMeasurement::operator=(const VXIPMeasurement& other)
{
    // Needed because CopyData empties the target before reading the source: on self-assignment the
    // observations would be gone before they could be cloned.
    if (this != &other) {
        m_weather = other.m_weather;
        m_planarOffset = other.m_planarOffset;
        m_radialOffset = other.m_radialOffset;
        m_info = other.m_info;
        m_collection = other.m_collection;
        m_group = other.m_group;
        m_target = other.m_target;
        m_targetIncrement = other.m_targetIncrement;
        CopyData(other);
    }
    return *this;
}

void VXIPMeasurement::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_weather.Serialize(ar);
    SerializeFields(ar, m_planarOffset, m_radialOffset);
    m_info.Serialize(ar);
    SerializeFields(ar, m_collection, m_group, m_target, m_targetIncrement);
    // The observations come last, after the weather, offsets, info and names.
    m_data.SerializeObArray(ar);
}
