#include "olmarek/ui/ProcessWaitingMessages.h"

#include "olmarek/StopNow.h"
#include "platform/loop/EventLoop.h"

void ProcessWaitingMessages() { platform::EventLoop::Get().PumpWaiting(); }

void Delay(DWORD milliseconds)
{
    platform::EventLoop::Get().RunUntil([] { return StopNow != 0; }, std::chrono::milliseconds(milliseconds));
}
