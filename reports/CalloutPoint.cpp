/*
 * Archives and copies a callout for one point, with flags that choose its rows. The point is held
 * as a reference or, after reading a record below version 4, as three names waiting for
 * ResolvePendingReference.
 */
#include "reports/CalloutPoint.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutPoint, Callout, 0)

CalloutPoint::CalloutPoint()
{
    m_target.Invalidate();
}

void CalloutPoint::CopyFrom(const Callout& other)
{
    Callout::CopyFrom(other);
    const auto* same = DYNAMIC_DOWNCAST(CalloutPoint, &other);
    // A callout of another kind passes on only the common part; the point and flags here stay.
    if (!same)
        return;
    m_coordinateSystem = same->m_coordinateSystem;
    m_showCollection = same->m_showCollection;
    m_showGroup = same->m_showGroup;
    m_showTarget = same->m_showTarget;
    m_showX = same->m_showX;
    m_showY = same->m_showY;
    m_showZ = same->m_showZ;
    m_showUx = same->m_showUx;
    m_showUy = same->m_showUy;
    m_showUz = same->m_showUz;
    m_showUmag = same->m_showUmag;
    m_target = same->m_target;
}

void CalloutPoint::Serialize(CArchive& ar)
{
    Callout::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(5) << LONG(m_showGroup) << LONG(m_showTarget) << LONG(m_showX) << LONG(m_showY) << LONG(m_showZ)
           << LONG(m_showUx) << LONG(m_showUy) << LONG(m_showUz) << LONG(m_showUmag) << LONG(m_showCollection)
           << LONG(m_coordinateSystem);
        m_target.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version < 4) {
        CString group, point;
        ar >> group >> point;
        m_pendingNames = std::make_unique<CStringArray>();
        // Slot 0 is for the collection name, which only version 3 stores, further on in the
        // record. For versions 0 to 2 it stays empty.
        m_pendingNames->Add("");
        m_pendingNames->Add(group);
        m_pendingNames->Add(point);
    }
    if (version >= 1)
        ar >> m_showGroup >> m_showTarget >> m_showX >> m_showY >> m_showZ;
    if (version >= 2)
        ar >> m_showUx >> m_showUy >> m_showUz >> m_showUmag;
    if (version >= 3) {
        if (version < 4)
            ar >> m_pendingNames->ElementAt(0);
        ar >> m_showCollection;
    }
    // Read ahead of the version 4 reference because the writer puts it there; exchanging the two
    // tests would misread version 5.
    if (version >= 5)
        ar >> m_coordinateSystem;
    if (version >= 4)
        m_target.Serialize(ar);
}
