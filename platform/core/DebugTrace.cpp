#include "platform/core/DebugTrace.h"

#include <cstdlib>

namespace platform
{

bool IsDebugTraceOn()
{
    static const bool on = std::getenv("VELTRANE_TRACE") != nullptr;
    return on;
}

} // namespace platform
