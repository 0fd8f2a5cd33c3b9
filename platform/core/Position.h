#pragma once
// The framework's opaque iteration position in lists and maps; null ends an iteration.
namespace platform {
struct PositionTag;
} // namespace platform

using POSITION = platform::PositionTag*;
