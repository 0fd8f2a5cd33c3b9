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

void EndRun()
{
    if (CTDoc* job = GetCurrentDoc())
        job->SaveModified(); // its questions take their default answers
    AfxPostQuitMessage(0);
}

} // namespace

void headless_serving::EndOnSignals()
{
    if (g_signalPipe[0] >= 0 || pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    platform::EventLoop::Get().WatchFd(g_signalPipe[0], platform::EventLoop::FdRead, [](int fd, unsigned) {
        char bytes[16];
        while (read(fd, bytes, sizeof bytes) > 0) {
        }
        EndRun();
    });
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
