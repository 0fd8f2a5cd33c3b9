#include "app/HeadlessServing.h"

#include "document/CTDoc.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

int g_signalPipe[2] = {-1, -1};

void OnSignal(int signal)
{
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
}

void EndRun(int exitCode)
{
    if (CTDoc* job = GetCurrentDoc())
        job->SaveModified(); // its questions take their default answers
    AfxPostQuitMessage(exitCode);
}

} // namespace

void headless_serving::EndOnSignals(bool serving)
{
    if (g_signalPipe[0] >= 0 || pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    platform::EventLoop::Get().WatchFd(g_signalPipe[0], platform::EventLoop::FdRead, [serving](int fd, unsigned) {
        char bytes[16];
        ssize_t read = 0;
        for (ssize_t n; (n = ::read(fd, bytes, sizeof bytes)) > 0;)
            read = n;
        EndRun(serving || read <= 0 ? 0 : 128 + bytes[read - 1]);
    });
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
