#include "platform/process/FaultHandler.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>

namespace platform
{

namespace
{

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kStackBytes = 1 << 20; // room enough to save a job from the handler

std::atomic<FaultHandler> g_handler{nullptr};
std::atomic_flag g_handling = ATOMIC_FLAG_INIT;

void RestoreDefaults()
{
    for (int signal : kFaultSignals)
        std::signal(signal, SIG_DFL);
}

void OnFault(int signal)
{
    if (!g_handling.test_and_set()) {
        if (FaultHandler handler = g_handler.load())
            handler(signal);
    }
    RestoreDefaults();
    std::raise(signal);
}

// The stack's pages are not written before a fault needs them.
void UseOwnStack()
{
    static const auto stack = std::make_unique_for_overwrite<char[]>(kStackBytes);
    stack_t alternate{};
    alternate.ss_sp = stack.get();
    alternate.ss_size = kStackBytes;
    ::sigaltstack(&alternate, nullptr);
}

} // namespace

void InstallFaultHandler(FaultHandler handler)
{
    g_handler = handler;
    if (!handler) {
        RestoreDefaults();
        return;
    }
    UseOwnStack();
    struct sigaction action {
    };
    action.sa_handler = OnFault;
    action.sa_flags = SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int signal : kFaultSignals)
        ::sigaction(signal, &action, nullptr);
}

void SuppressFaultHandler()
{
    g_handling.test_and_set();
}

} // namespace platform
