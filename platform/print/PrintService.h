#pragma once
// The system's print service (CUPS, through libcups, loaded at the first call): the queues it offers
// and the sending of a PDF file to one of them. libcups keeps its server and connection per thread:
// every call here runs on a thread of its own, so each one reads the service's address anew and a
// sending thread never shares a connection. A service may accept a connection and never answer: a
// question is put on a thread of its own, which the caller waits for only up to a short bound, and
// one question of a kind is open at a time.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::print_service {

struct Queue {
    CString name;     // "name" or "name/instance"
    CString info;     // the description the service gives, may be empty
    CString location; // may be empty
    bool isDefault = false;
};

// How long a caller waits for the service's answer before it goes on without it.
inline constexpr std::chrono::milliseconds kAnswerBound{1500};

// A question put to the service: answered once its thread has the service's answer.
template <class T> class Question
{
public:
    // True once answered, waiting at most the bound for it.
    bool Wait(std::chrono::milliseconds bound) const
    {
        std::unique_lock lock(m_mutex);
        return m_answered.wait_for(lock, bound, [this] { return m_value.has_value(); });
    }
    bool IsAnswered() const { return Wait(std::chrono::milliseconds(0)); }
    // The answer; only once answered.
    const T& Answer() const
    {
        std::lock_guard lock(m_mutex);
        return *m_value;
    }
    void Give(T value)
    {
        {
            std::lock_guard lock(m_mutex);
            m_value = std::move(value);
        }
        m_answered.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_answered;
    std::optional<T> m_value;
};

// The queues the service offers, its default one marked; the answer is empty when it offers none or
// cannot be reached. The open question when there is one, else a new one.
std::shared_ptr<const Question<std::vector<Queue>>> AskQueues();
// The queues as the service answers within the bound; none when it has not answered by then.
std::optional<std::vector<Queue>> Queues(std::chrono::milliseconds bound = kAnswerBound);
// The paper the queue prints on by default, thousandths of an inch; 0 x 0 when it gives none or
// has not answered within the bound.
CSize DefaultPaper(const CString& queue, std::chrono::milliseconds bound = kAnswerBound);

struct Job {
    CString queue;
    CString path;  // the PDF file to send
    CString title; // the job's name at the service
    CString media; // the paper, by its PWG name ("iso_a4_210x297mm"); the queue's own when empty
};

// Called on the sending thread with the bytes sent so far and the file's size.
using SendProgress = std::function<void(long long sent, long long total)>;

// Sends the file as one job, on the calling thread (the caller gives it a thread of its own). A
// stop cancels the job at the service, also while the service keeps the sending waiting. False,
// with why, when the file could not be read, the queue refused the job, the service did not answer
// within kSendSilence or the stop cancelled it.
inline constexpr std::chrono::seconds kSendSilence{60};
bool Send(const Job& job, const SendProgress& progress, const std::atomic<bool>& stop, CString& error);

} // namespace platform::print_service
