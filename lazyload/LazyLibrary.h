#pragma once
// A shared library loaded at the first call into it, so that a start that does not call it does not
// load it. A library linked with one this way (LazyLibrary.cmake) calls each of its functions through
// an entry of the same name, made at build time: the entry jumps through its slot, which first points
// to a stub that loads the library and finds the function (LazyEntryJump.cpp), then to the function.
#include <mutex>

namespace lazyload
{

struct LazyLibrary
{
    const char* path;         // the library as built, else null; without it the library is found
    const char* soname;       // by its name on the library path
    const char* const* names; // the entries' functions
    void** slots;             // where the entries jump
    std::once_flag opened{};
    void* handle = nullptr;
};

} // namespace lazyload

// The function of an entry of the library, its slot set to it: the entries' stubs call it. Without the
// library or the function the program ends with the reason: the call that needed it cannot fail.
extern "C" __attribute__((visibility("hidden"))) void* veltrane_lazy_resolve(lazyload::LazyLibrary* library,
                                                                             unsigned long entry);
