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
    if (!same)
        return;
    m_nCoordinateSystem = same->m_nCoordinateSystem;
    m_bShowCollection = same->m_bShowCollection;
    m_bShowGroup = same->m_bShowGroup;
    m_bShowTarget = same->m_bShowTarget;
    m_bShowX = same->m_bShowX;
    m_bShowY = same->m_bShowY;
    m_bShowZ = same->m_bShowZ;
    m_bShowUx = same->m_bShowUx;
    m_bShowUy = same->m_bShowUy;
    m_bShowUz = same->m_bShowUz;
    m_bShowUmag = same->m_bShowUmag;
    m_target = same->m_target;
}

void CalloutPoint::Serialize(CArchive& ar)
{
    Callout::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(5) << LONG(m_bShowGroup) << LONG(m_bShowTarget) << LONG(m_bShowX) << LONG(m_bShowY) << LONG(m_bShowZ)
           << LONG(m_bShowUx) << LONG(m_bShowUy) << LONG(m_bShowUz) << LONG(m_bShowUmag) << LONG(m_bShowCollection)
           << LONG(m_nCoordinateSystem);
        m_target.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version < 4) {
        CString group, point;
        ar >> group >> point;
        m_pendingNames = std::make_unique<CStringArray>();
        m_pendingNames->Add("");
        m_pendingNames->Add(group);
        m_pendingNames->Add(point);
    }
    if (version >= 1)
        ar >> m_bShowGroup >> m_bShowTarget >> m_bShowX >> m_bShowY >> m_bShowZ;
    if (version >= 2)
        ar >> m_bShowUx >> m_bShowUy >> m_bShowUz >> m_bShowUmag;
    if (version >= 3) {
        if (version < 4)
            ar >> m_pendingNames->ElementAt(0);
        ar >> m_bShowCollection;
    }
    if (version >= 5)
        ar >> m_nCoordinateSystem;
    if (version >= 4)
        m_target.Serialize(ar);
}
