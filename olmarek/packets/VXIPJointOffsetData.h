#pragma once
// Calibration poses of an arm from its interface program: for each pose the joint values, the measured
// point and, when the pose was measured with orientation, the measured probe transform. Lengths in
// inches until Scale converts them.
#include "olmarek/BKWObArray.h"
#include "olmarek/GenVec.h"
#include "olmarek/Transform.h"
#include "olmarek/packets/VXPacket.h"

class JointOffsetCalItem : public CObject
{
    DECLARE_SERIAL(JointOffsetCalItem)
public:
    JointOffsetCalItem() = default;
    JointOffsetCalItem(const JointOffsetCalItem&) = default;
    JointOffsetCalItem& operator=(const JointOffsetCalItem&) = default;

    // Version BYTE 0, joints, point, transform flag (BYTE) and, when set, the transform.
    void Serialize(CArchive& ar) override;
    // False when the pose carries no transform.
    bool GetTransform(Transform& transform) const;
    void SetTransform(const Transform& transform);
    void ClearTransform() { m_hasTransform = 0; }

    GenVec m_joints;
    Vector m_point;

private:
    BYTE m_hasTransform = 0;
    Transform m_transform;

    friend class VXIPJointOffsetData;
};

class VXIPJointOffsetData : public VXPacket
{
    DECLARE_SERIAL(VXIPJointOffsetData)
public:
    VXIPJointOffsetData() = default;
    VXIPJointOffsetData(const VXIPJointOffsetData& other) : VXPacket(other), m_items(other.m_items) {}
    VXIPJointOffsetData& operator=(const VXIPJointOffsetData& other);

    // Version BYTE 0, then the poses as an object list.
    void Serialize(CArchive& ar) override;
    // Multiplies every length (points, transform translations) by the factor; joint values stay.
    void Scale(double factor);
    unsigned long GetCount() const { return m_items.GetSize(); }

    BKWObArray<JointOffsetCalItem> m_items;
};
