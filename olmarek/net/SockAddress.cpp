/*
 * Formats an address as text and moves it through an archive, where host then port must keep the
 * same order both ways.
 */
#include "olmarek/net/SockAddress.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(SockAddress, CObject, 0)

CString SockAddress::Format() const
{
    CString text;
    text.Format("%s:%u", m_host, m_port);
    return text;
}

void SockAddress::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_host << DWORD(m_port);
        return;
    }
    BYTE version;
    DWORD port;
    ar >> version >> m_host >> port;
    m_port = port;
}
