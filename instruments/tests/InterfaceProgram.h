#pragma once
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/tests/RunUntil.h"
#include "olmarek/net/QuickHeader.h"
#include "olmarek/net/QuickSock.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/VXIPProjector.h"
#include "platform/net/CSocket.h"

#include <functional>
#include <memory>
#include <vector>

// An instrument's interface program played by a test over the real link: it keeps every packet the
// instrument sends.
class InterfaceProgram : public QuickSock
{
public:
    // The instrument takes this program as its interface while it lives.
    bool Connect(Instrument& instrument)
    {
        instrument.ExpectInterface([alive = std::weak_ptr<bool>(m_lifetime)] { return !alive.expired(); });
        const CString host = instrument.GetListeningHost();
        if (!ListenForPackets(new QuickSockListen) || !m_heartbeat.Connect(host, instrument.GetListeningPort()))
            return false;
        SetDestination(host, instrument.GetListeningPort());
        return true;
    }
    // Called for each packet received, after it was kept: the program's answers.
    std::function<void(InterfaceProgram&, CObject&)> onPacket;
    template <class T> std::vector<T*> Received() const
    {
        std::vector<T*> found;
        for (const auto& packet : m_received)
            if (T* typed = DYNAMIC_DOWNCAST(T, packet.get()))
                found.push_back(typed);
        return found;
    }
    bool Send(VXPacket& packet)
    {
        CObArray packets;
        packets.Add(&packet);
        return SendPackets(packets) != 0;
    }
    // A projector's answer to a projection list.
    bool AnswerProjection()
    {
        VXIPProjector answer;
        return Send(answer);
    }

protected:
    void ProcessPackets(CObArray* batch) override
    {
        for (INT_PTR i = 0; i < batch->GetSize(); ++i)
            if (!DYNAMIC_DOWNCAST(QuickHeader, batch->GetAt(i))) {
                m_received.emplace_back(batch->GetAt(i));
                if (onPacket)
                    onPacket(*this, *batch->GetAt(i));
            } else
                delete batch->GetAt(i);
        delete batch;
    }

private:
    std::shared_ptr<bool> m_lifetime = std::make_shared<bool>(true);
    CSocket m_heartbeat;
    std::vector<std::unique_ptr<CObject>> m_received;
};

// Connects the program to the instrument and makes itself known with a first batch; false when the link
// did not come up in time.
inline bool LinkProgram(InterfaceProgram& program, Instrument& instrument)
{
    if (!program.Connect(instrument) || !RunUntil([&] { return instrument.IsInterfaceConnected(); }))
        return false;
    // The first batch tells the instrument where the program listens.
    return program.AnswerProjection() &&
           RunUntil([&] { return instrument.GetQuickSock().GetDestinationAddress().IsSet(); });
}
