/*
 * Extends the point callout by a second point, with its own name flags and a comment for each
 * axis. Copying and archiving run the base part first, and each part of a record has its own
 * version byte, so the two formats can change separately.
 */
#include "reports/CalloutPointCompare.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutPointCompare, CalloutPoint, 0)

CalloutPointCompare::CalloutPointCompare()
{
    m_target2.Invalidate();
}

void CalloutPointCompare::CopyFrom(const Callout& other)
{
    CalloutPoint::CopyFrom(other);
    const auto* same = DYNAMIC_DOWNCAST(CalloutPointCompare, &other);
    // A plain CalloutPoint as source fills the first point only and leaves the second as it was.
    if (!same)
        return;
    m_showCollection2 = same->m_showCollection2;
    m_showGroup2 = same->m_showGroup2;
    m_showTarget2 = same->m_showTarget2;
    m_showMag = same->m_showMag;
    m_commentX = same->m_commentX;
    m_commentY = same->m_commentY;
    m_commentZ = same->m_commentZ;
    m_target2 = same->m_target2;
}

void CalloutPointCompare::Serialize(CArchive& ar)
{
    CalloutPoint::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(4) << LONG(m_showMag) << LONG(m_showGroup2) << LONG(m_showTarget2) << LONG(m_showCollection2)
           << m_commentX << m_commentY << m_commentZ;
        m_target2.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version < 4) {
        CString group, point;
        ar >> group >> point;
        m_pendingNames2 = std::make_unique<CStringArray>();
        m_pendingNames2->Add("");
        m_pendingNames2->Add(group);
        m_pendingNames2->Add(point);
    }
    if (version >= 1)
        ar >> m_showMag >> m_showGroup2 >> m_showTarget2;
    if (version >= 2) {
        // The names array exists here because versions 2 and 3 also passed the test below 4 above.
        // From version 4 the reference at the end replaces the names.
        if (version < 4)
            ar >> m_pendingNames2->ElementAt(0);
        ar >> m_showCollection2;
    }
    if (version >= 3)
        ar >> m_commentX >> m_commentY >> m_commentZ;
    if (version >= 4)
        m_target2.Serialize(ar);
}
