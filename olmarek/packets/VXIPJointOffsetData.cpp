/*
 * Archives calibration poses and converts their lengths. The packet holds an array of items, and
 * each item's record has its own version and carries a transform only when its flag is set.
 */
#include "olmarek/packets/VXIPJointOffsetData.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(JointOffsetCalItem, CObject, 0)
IMPLEMENT_SERIAL(VXIPJointOffsetData, VXPacket, 0)

using namespace olmarek::packets;

void JointOffsetCalItem::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_joints.Serialize(ar);
    m_point.Serialize(ar);
    // On loading, this sets the flag tested next, so it has to precede the transform.
    SerializeFields(ar, m_hasTransform);
    if (m_hasTransform)
        m_transform.Serialize(ar);
}

// Leaves the argument untouched when it returns false.
bool JointOffsetCalItem::GetTransform(Transform& transform) const
{
    if (!m_hasTransform)
        return false;
    transform = m_transform;
    return true;
}

void JointOffsetCalItem::SetTransform(const Transform& transform)
{
    m_transform = transform;
    m_hasTransform = 1;
}

VXIPJointOffsetData& VXIPJointOffsetData::operator=(const VXIPJointOffsetData& other)
{
    if (this != &other)
        m_items.Copy(other.m_items);
    return *this;
}

void VXIPJointOffsetData::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_items.SerializeObArray(ar);
}

// Works in place, so calls accumulate: with factor 25.4 a coordinate of 2 becomes 50.8, and a
// second call makes it 1290.32.
void VXIPJointOffsetData::Scale(double factor)
{
    for (unsigned long i = 0; i < m_items.GetSize(); ++i) {
        JointOffsetCalItem& item = m_items[i];
        item.m_point = item.m_point * factor;
        if (item.m_hasTransform)
            item.m_transform.SetTranslation(item.m_transform.GetTranslation() * factor);
    }
}
