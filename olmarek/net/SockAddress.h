#pragma once
// A computer's dotted address (or name) and a port.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class SockAddress : public CObject
{
    DECLARE_SERIAL(SockAddress)
public:
    SockAddress() = default;
    SockAddress(const CString& host, UINT port) : m_host(host), m_port(port) {}
    SockAddress(const SockAddress&) = default;
    SockAddress& operator=(const SockAddress&) = default;
    bool operator==(const SockAddress& o) const { return m_host == o.m_host && m_port == o.m_port; }
    bool operator!=(const SockAddress& o) const { return !(*this == o); }

    const CString& GetHost() const { return m_host; }
    UINT GetPort() const { return m_port; }
    void Set(const CString& host, UINT port)
    {
        m_host = host;
        m_port = port;
    }
    // A host and a port to send to.
    bool IsSet() const { return !m_host.IsEmpty() && m_port != 0; }
    // "host:port"
    CString Format() const;

    // The record: version BYTE 0, host, port (32-bit).
    void Serialize(CArchive& ar) override;

private:
    CString m_host;
    UINT m_port = 0;
};
