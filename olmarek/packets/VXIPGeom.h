#pragma once
// Geometry built by an interface program: the collection and object names and note lines; the
// subclasses carry the shape (instrument frame, inches).
#include "olmarek/packets/VXPacket.h"
#include "platform/core/Arrays.h"

class VXIPGeom : public VXPacket
{
    DECLARE_SERIAL(VXIPGeom)
public:
    VXIPGeom() = default;
    VXIPGeom(const VXIPGeom&) = default;
    VXIPGeom& operator=(const VXIPGeom&) = default;

    // Version BYTE 0, collection, name, note lines.
    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_name;
    CStringArray m_notes;
};
