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
    if (!same)
        return;
    m_bShowCollection2 = same->m_bShowCollection2;
    m_bShowGroup2 = same->m_bShowGroup2;
    m_bShowTarget2 = same->m_bShowTarget2;
    m_bShowMag = same->m_bShowMag;
    m_strCommentX = same->m_strCommentX;
    m_strCommentY = same->m_strCommentY;
    m_strCommentZ = same->m_strCommentZ;
    m_target2 = same->m_target2;
}

void CalloutPointCompare::Serialize(CArchive& ar)
{
    CalloutPoint::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(4) << LONG(m_bShowMag) << LONG(m_bShowGroup2) << LONG(m_bShowTarget2) << LONG(m_bShowCollection2)
           << m_strCommentX << m_strCommentY << m_strCommentZ;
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
        ar >> m_bShowMag >> m_bShowGroup2 >> m_bShowTarget2;
    if (version >= 2) {
        if (version < 4)
            ar >> m_pendingNames2->ElementAt(0);
        ar >> m_bShowCollection2;
    }
    if (version >= 3)
        ar >> m_strCommentX >> m_strCommentY >> m_strCommentZ;
    if (version >= 4)
        m_target2.Serialize(ar);
}
