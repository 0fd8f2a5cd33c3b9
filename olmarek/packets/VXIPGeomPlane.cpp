/*
 * Archives a plane as the base record, transform and outline, and checks the outline's size on
 * loading.
 */
#include "olmarek/packets/VXIPGeomPlane.h"

#include "olmarek/packets/PacketFields.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_SERIAL(VXIPGeomPlane, VXIPGeom, 0)

using namespace olmarek::packets;

void VXIPGeomPlane::Serialize(CArchive& ar)
{
    VXIPGeom::Serialize(ar);
    m_transform.Serialize(ar);
    m_outline.Serialize(ar);
    // Tested once the outline has been read: exactly 1,000,000 points pass, 1,000,001 do not.
    if (ar.IsLoading() && m_outline.GetSize() > kMaxOutlinePoints) {
        CString message;
        message.Format("A plane's outline of %lld points is more than can be drawn (%lld at most).",
                       static_cast<long long>(m_outline.GetSize()), static_cast<long long>(kMaxOutlinePoints));
        // Emptied before the error, so code that catches it does not keep the oversized outline.
        m_outline.RemoveAll();
        ar.ThrowError(CArchiveException::badIndex, message);
    }
}
