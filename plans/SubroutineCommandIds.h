#pragma once
// The commands that define, run and leave sub-plans.
namespace SubroutineCommand
{
inline constexpr int DefineInputs = 1801;
inline constexpr int DefineReturns = 1802;
inline constexpr int Run = 1803;
inline constexpr int ReturnNow = 1804;
} // namespace SubroutineCommand
