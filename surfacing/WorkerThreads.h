#pragma once
// Threads kept for the program's parallel work on points, started when first needed and kept to the
// end: a run wakes them instead of starting threads (which costs tens of microseconds each).
#include <functional>

// Runs work(part) for every part from 0 to parts - 1, part 0 on the caller's thread and each other
// on a thread of its own, and returns when all are done. A run asked for while another is under way
// (from its work or from another thread) starts threads of its own.
void RunOnWorkerThreads(int parts, const std::function<void(int)>& work);
