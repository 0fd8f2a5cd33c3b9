#pragma once
// Raw loopback connections to the program's servers for tests: a burst that the system must queue
// while the program accepts nothing, and a frame written from a thread while the program reads it.
#include "platform/core/WinTypes.h"

#include <thread>
#include <vector>

// Makes that many connections to the port without running the event loop; how many the system
// completed within ten seconds (they are closed again).
int QueuedConnections(UINT port, int burst);

// Writes the bytes on a new connection to the port from a thread of its own; join it.
std::thread SendFromThread(UINT port, const std::vector<BYTE>& bytes);
