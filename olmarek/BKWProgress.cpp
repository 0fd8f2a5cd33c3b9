#include "olmarek/BKWProgress.h"

#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/loop/EventLoop.h"

#include <algorithm>
#include <chrono>

int StopNow = 0;

namespace
{
ProgressSink* g_sink = nullptr;
int g_openDisplays = 0;

std::int64_t SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void ProgressSink::Install(ProgressSink* sink)
{
    g_sink = sink;
}

ProgressSink* ProgressSink::Installed()
{
    return g_sink;
}

BKWProgress::BKWProgress() = default;

BKWProgress::BKWProgress(const char* title, int stopButton, int stayOnTop)
    : m_stopButton(stopButton != 0), m_stayOnTop(stayOnTop != 0)
{
    Start(title);
}

BKWProgress::~BKWProgress()
{
    Kill();
}

void BKWProgress::Start(const char* title)
{
    m_title = title;
    m_message.Empty();
    m_position = 0;
    m_total = 0;
    m_startedNanoseconds = SteadyNanoseconds();
    if (m_open) {
        Changed();
        return;
    }
    if (g_openDisplays++ == 0)
        StopNow = 0;
    m_open = true;
    m_sink = g_sink;
    if (m_sink)
        m_sink->OnProgressOpened(*this);
}

void BKWProgress::Update(long position, long total)
{
    if (!m_open)
        return;
    m_position = position;
    m_total = total;
    Changed();
}

void BKWProgress::SetMsg(const char* message)
{
    m_message = message;
    Changed();
}

void BKWProgress::ChangeTitle(const char* title)
{
    m_title = title;
    Changed();
}

void BKWProgress::SuppressTimeRemaining(BOOL suppress)
{
    m_suppressTimeRemaining = suppress != 0;
    Changed();
}

void BKWProgress::Kill()
{
    if (!m_open)
        return;
    m_open = false;
    --g_openDisplays;
    ProgressSink* sink = m_sink;
    m_sink = nullptr;
    if (sink)
        sink->OnProgressClosed(*this);
}

double BKWProgress::GetSecondsRemaining() const
{
    if (m_suppressTimeRemaining || m_total <= 0 || m_position <= 0 || m_position > m_total)
        return -1.0;
    double elapsed = double(SteadyNanoseconds() - m_startedNanoseconds) * 1e-9;
    return elapsed * double(m_total - m_position) / double(m_position);
}

void BKWProgress::Changed()
{
    if (m_open && m_sink)
        m_sink->OnProgressChanged(*this);
}

bool BKWProgress::DelayAndShowProgress(const char* message, double seconds)
{
    using Clock = std::chrono::steady_clock;
    BKWProgress progress(message);
    const auto start = Clock::now();
    const auto total = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    constexpr long kSteps = 100;
    while (StopNow == 0) {
        const auto elapsed = Clock::now() - start;
        if (elapsed >= total)
            return true;
        progress.Update(long(kSteps * elapsed / total), kSteps);
        const auto slice = std::min<Clock::duration>(total - elapsed, std::chrono::milliseconds(100));
        platform::EventLoop::Get().RunUntil([] { return StopNow != 0; },
                                            std::chrono::duration_cast<std::chrono::milliseconds>(slice) +
                                                std::chrono::milliseconds(1));
    }
    return false;
}
