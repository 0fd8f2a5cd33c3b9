#include "olmarek/net/PacketTurns.h"

#include "olmarek/net/QuickHeader.h"
#include "platform/loop/EventLoop.h"

#include <algorithm>

namespace olmarek::net
{

PacketTurns::PacketTurns(Handler handler) : m_handler(std::move(handler)), m_alive(std::make_shared<bool>(true)) {}

PacketTurns::~PacketTurns()
{
    *m_alive = false;
    if (m_timer)
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
}

bool PacketTurns::Add(CObArray* batch)
{
    std::unique_ptr<CObArray> owned(batch);
    Batch entry;
    for (INT_PTR i = 0; i < owned->GetSize(); ++i) {
        std::unique_ptr<CObject> object(owned->GetAt(i));
        if (i == 0 && object && object->IsKindOf(RUNTIME_CLASS(QuickHeader)))
            entry.header.reset(static_cast<QuickHeader*>(object.release()));
        else if (object)
            entry.packets.push_back(std::move(object));
    }
    if (entry.packets.size() > kMaxWaitingPackets - m_waiting)
        return false;
    m_waiting += entry.packets.size();
    m_batches.push_back(std::move(entry));
    Schedule(std::chrono::milliseconds(0));
    return true;
}

// The first batch with packets that no handler is working through.
std::list<PacketTurns::Batch>::iterator PacketTurns::NextBatch()
{
    return std::find_if(m_batches.begin(), m_batches.end(),
                        [](const Batch& batch) { return !batch.inHandler && !batch.packets.empty(); });
}

// A batch that comes while nothing waits is handled as soon as the loop has served what waits now (a
// timer without delay: timers come after messages and connections); the turns after it come a
// millisecond apart, which gives way to windows, connections and idle work between them.
void PacketTurns::Schedule(std::chrono::milliseconds delay)
{
    platform::EventLoop& loop = platform::EventLoop::Get();
    const bool work = NextBatch() != m_batches.end();
    if (work && !m_timer)
        m_timer = loop.SetTimer(nullptr, 0, UINT(delay.count()), [this] { Turn(); });
    else if (!work && m_timer) {
        loop.KillTimer(nullptr, m_timer);
        m_timer = 0;
    }
}

void PacketTurns::Turn()
{
    std::shared_ptr<bool> alive = m_alive;
    const auto end = std::chrono::steady_clock::now() + kTurnTime;
    do {
        auto batch = NextBatch();
        if (batch == m_batches.end())
            break;
        std::unique_ptr<CObject> packet = std::move(batch->packets.front());
        batch->packets.pop_front();
        --m_waiting;
        batch->inHandler = true;
        try {
            m_handler(std::move(packet), batch->header.get());
        } catch (...) {
            if (*alive)
                Finished(batch);
            throw;
        }
        if (!*alive)
            return;
        Finished(batch);
    } while (std::chrono::steady_clock::now() < end);
    if (m_timer) {
        platform::EventLoop::Get().KillTimer(nullptr, m_timer);
        m_timer = 0;
    }
    Schedule(kTurnGap);
}

// Turns during the handler passed the batch by, so it is still there.
void PacketTurns::Finished(std::list<Batch>::iterator batch)
{
    batch->inHandler = false;
    if (batch->packets.empty())
        m_batches.erase(batch);
    Schedule(kTurnGap);
}

} // namespace olmarek::net
