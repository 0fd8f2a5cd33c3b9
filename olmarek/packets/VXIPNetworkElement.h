#pragma once
// One element of an instrument network as an interface program reports it: a name and a pose relative to
// the instrument, lengths in inches.
#include "olmarek/Transform.h"

class VXIPNetworkElement : public CObject
{
    DECLARE_SERIAL(VXIPNetworkElement)
public:
    VXIPNetworkElement() = default;
    VXIPNetworkElement(const CString& name, const Transform& pose) : m_name(name), m_transform(pose) {}
    VXIPNetworkElement(const VXIPNetworkElement&) = default;
    VXIPNetworkElement& operator=(const VXIPNetworkElement&) = default;
    // Same name and same pose.
    bool operator==(const VXIPNetworkElement& o) const { return m_name == o.m_name && m_transform == o.m_transform; }

    // The record: version BYTE 0, name, pose.
    void Serialize(CArchive& ar) override;

    CString m_name;
    Transform m_transform;
};
