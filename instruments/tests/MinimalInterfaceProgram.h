#pragma once
// An interface program written from the link's rules alone, inside the test: a heartbeat connection,
// then one short connection per batch both ways. A batch is "VXQS", the payload length (32-bit
// little-endian) and an archive of the header (or null), the packet count and the packets; only the
// first batch after a heartbeat carries the header. It presents no greeting and no token, and builds
// and reads its frames with the archive alone.
#include "olmarek/net/QuickHeader.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/net/CSocket.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MinimalInterfaceProgram
{
public:
    // Called for every packet the instrument sends, in order.
    std::function<void(CObject& packet)> onPacket;

    MinimalInterfaceProgram() : m_listener(*this)
    {
        m_listener.Create(0, SOCK_STREAM, FD_ACCEPT, "127.0.0.1");
        m_listener.Listen();
    }

    // Connects the heartbeat; the next batch carries the header.
    bool Connect(const CString& host, UINT port)
    {
        m_host = host;
        m_port = port;
        m_heartbeat = std::make_unique<CSocket>();
        m_headerDue = true;
        return m_heartbeat->Create(0, SOCK_STREAM, 0) && m_heartbeat->Connect(host, port);
    }
    // Closes the heartbeat: the link is down.
    void Drop() { m_heartbeat.reset(); }
    // Whether the instrument closed the heartbeat (looked at without waiting).
    bool IsRefused()
    {
        BYTE byte;
        return !m_heartbeat || m_heartbeat->CAsyncSocket::Receive(&byte, 1) == 0;
    }

    // Sends one batch of the packets; the program keeps them. Where a class name is given, a packet of
    // that class, unknown to the instrument, stands before the packet of that index.
    bool Send(const std::vector<CObject*>& packets, int unknownAt = -1, const char* unknownClass = "")
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            UINT listening = 0;
            CString address;
            m_listener.GetSockName(address, listening);
            QuickHeader header(SockAddress("127.0.0.1", listening));
            ar.WriteObject(m_headerDue ? &header : nullptr);
            const bool unknown = unknownAt >= 0;
            ar.WriteCount(DWORD(packets.size() + (unknown ? 1 : 0)));
            for (std::size_t i = 0; i < packets.size(); ++i) {
                if (unknown && std::size_t(unknownAt) == i)
                    WriteUnknownObject(ar, unknownClass);
                ar.WriteObject(packets[i]);
            }
            ar.Close();
        }
        std::vector<BYTE> payload = file.Detach();
        std::vector<BYTE> frame = {'V', 'X', 'Q', 'S'};
        for (int i = 0; i < 4; ++i)
            frame.push_back(BYTE(payload.size() >> (8 * i)));
        frame.insert(frame.end(), payload.begin(), payload.end());
        CSocket connection;
        if (!connection.Create(0, SOCK_STREAM, 0) || !connection.Connect(m_host, m_port) ||
            connection.Send(frame.data(), int(frame.size())) != int(frame.size()))
            return false;
        m_headerDue = false;
        return true;
    }

private:
    // A new class record (tag 0xFFFF, schema, name length, name) and a few bytes of its object.
    static void WriteUnknownObject(CArchive& ar, const char* name)
    {
        ar << WORD(0xFFFF) << WORD(0) << WORD(std::strlen(name));
        ar.Write(name, UINT(std::strlen(name)));
        ar << DWORD(0x12345678);
    }

    // Reads each connection of the instrument to its end and hands out the packets of its batch.
    class Listener : public CAsyncSocket
    {
    public:
        explicit Listener(MinimalInterfaceProgram& owner) : m_owner(owner) {}

    protected:
        void OnAccept(int) override
        {
            CSocket connection;
            if (!Accept(connection))
                return;
            std::vector<BYTE> bytes;
            BYTE buffer[4096];
            for (int received; (received = connection.Receive(buffer, sizeof buffer)) > 0;)
                bytes.insert(bytes.end(), buffer, buffer + received);
            if (bytes.size() < 8 || std::memcmp(bytes.data(), "VXQS", 4) != 0)
                return;
            CMemFile file(bytes.data() + 8, UINT(bytes.size() - 8));
            CArchive ar(&file, CArchive::load);
            std::unique_ptr<CObject> header(ar.ReadObject(nullptr));
            const DWORD count = ar.ReadCount(2);
            for (DWORD i = 0; i < count; ++i) {
                std::unique_ptr<CObject> packet(ar.ReadObject(nullptr));
                if (packet && m_owner.onPacket)
                    m_owner.onPacket(*packet);
            }
        }

    private:
        MinimalInterfaceProgram& m_owner;
    };

    Listener m_listener;
    std::unique_ptr<CSocket> m_heartbeat;
    CString m_host;
    UINT m_port = 0;
    bool m_headerDue = true;
};
