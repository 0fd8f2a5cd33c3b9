#pragma once
// The developer trace: what the original wrote for a debugger to see. It goes to the standard error
// stream only when the environment variable VELTRANE_TRACE is set, so operators never see it.

namespace platform
{

bool IsDebugTraceOn();

} // namespace platform
