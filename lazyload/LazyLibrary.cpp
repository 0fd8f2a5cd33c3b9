#include "lazyload/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void CannotLoad(const lazyload::LazyLibrary& library, const char* reason)
{
    std::fprintf(stderr, "Veltrane cannot load %s: %s\n", library.soname, reason);
    std::_Exit(EXIT_FAILURE);
}

// The library stays loaded to the program's end.
void* Open(const lazyload::LazyLibrary& library)
{
    const int flags = RTLD_NOW | RTLD_LOCAL;
    void* handle = library.path ? dlopen(library.path, flags) : nullptr;
    if (!handle)
        handle = dlopen(library.soname, flags);
    if (!handle)
        CannotLoad(library, dlerror());
    return handle;
}

} // namespace

extern "C" void* veltrane_lazy_resolve(lazyload::LazyLibrary* library, unsigned long entry)
{
    std::call_once(library->opened, [library] { library->handle = Open(*library); });
    void* function = dlsym(library->handle, library->names[entry]);
    if (!function)
        CannotLoad(*library, dlerror());
    // Other threads read the slots without a lock: the function is published after its library.
    __atomic_store_n(&library->slots[entry], function, __ATOMIC_RELEASE);
    return function;
}
