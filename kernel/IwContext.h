#pragma once
// The kernel context that every kernel object is made in. Open CASCADE keeps no per-context state,
// so it only marks the one context of the process.
class IwContext
{
public:
    IwContext() = default;
    IwContext(const IwContext&) = delete;
    IwContext& operator=(const IwContext&) = delete;
};
