#pragma once
// Letting the program breathe inside a long operation: the waiting window messages, timers and
// socket events are handled, so that displays stay live and a Stop button can set StopNow.
#include "platform/core/WinTypes.h"

void ProcessWaitingMessages();
// Waits the time while handling messages; ends early when StopNow is set.
void Delay(DWORD milliseconds);
