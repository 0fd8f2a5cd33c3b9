#pragma once
// The packets of received batches, handled in turns of the event loop: a turn handles packets in
// their order for a few milliseconds and leaves the rest to the next turn, so that a batch of many
// packets keeps the loop serving windows, timers and other connections meanwhile. A handler that runs
// the loop itself (a wait, a modal panel) lets later batches be handled during it; the rest of its own
// batch waits for it.
#include "platform/core/Arrays.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <memory>

class QuickHeader;

namespace olmarek::net
{

class PacketTurns
{
public:
    static constexpr std::chrono::milliseconds kTurnTime{10};
    // Between the turns of a batch that outlasts one.
    static constexpr std::chrono::milliseconds kTurnGap{1};
    // Packets waiting at most; a batch that would pass it is refused whole.
    static constexpr std::size_t kMaxWaitingPackets = 100000;

    // Gets each packet (to own) with the header of its batch, or none.
    using Handler = std::function<void(std::unique_ptr<CObject> packet, const QuickHeader* header)>;

    explicit PacketTurns(Handler handler);
    ~PacketTurns();
    PacketTurns(const PacketTurns&) = delete;
    PacketTurns& operator=(const PacketTurns&) = delete;

    // Takes the batch (its header first when it has one) and its objects over; false, with everything
    // deleted, when too many packets wait already.
    bool Add(CObArray* batch);
    std::size_t GetWaitingPackets() const { return m_waiting; }

private:
    struct Batch {
        std::unique_ptr<QuickHeader> header;
        std::deque<std::unique_ptr<CObject>> packets;
        bool inHandler = false;
    };
    void Turn();
    // After a packet's handler: the batch free for the next turn, or gone when it is done.
    void Finished(std::list<Batch>::iterator batch);
    void Schedule(std::chrono::milliseconds delay);
    std::list<Batch>::iterator NextBatch();

    Handler m_handler;
    std::list<Batch> m_batches;
    std::size_t m_waiting = 0;
    UINT_PTR m_timer = 0;
    std::shared_ptr<bool> m_alive;
};

} // namespace olmarek::net
