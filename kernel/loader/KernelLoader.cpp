// The program calls the geometry kernel through entries that load it at the first call: a start that
// touches no geometry loads neither the kernel nor Open CASCADE. The entries (one a kernel function,
// made at build time from the library's functions) jump through a table that first points to the
// loader (KernelEntryLoad.S) and, once the kernel is loaded, to its functions.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

extern "C" {
#define VELTRANE_HIDDEN __attribute__((visibility("hidden")))
VELTRANE_HIDDEN extern const unsigned long veltrane_kernel_entry_count;
VELTRANE_HIDDEN extern const char* const veltrane_kernel_entry_names[];
VELTRANE_HIDDEN extern void* veltrane_kernel_entries[];
VELTRANE_HIDDEN void veltrane_load_kernel();
#undef VELTRANE_HIDDEN
}

namespace
{

// Without its kernel the program can do nothing more: the call that needed it has no way to fail.
[[noreturn]] void CannotLoad(const char* reason)
{
    std::fprintf(stderr, "Veltrane cannot load its geometry kernel: %s\n", reason);
    std::_Exit(EXIT_FAILURE);
}

// The kernel as built, else by its name on the library path. It stays loaded to the program's end.
void* OpenKernel()
{
    void* kernel = dlopen(VELTRANE_KERNEL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!kernel)
        kernel = dlopen(VELTRANE_KERNEL_LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (!kernel)
        CannotLoad(dlerror());
    return kernel;
}

void SetEntries()
{
    void* kernel = OpenKernel();
    for (unsigned long entry = 0; entry < veltrane_kernel_entry_count; ++entry) {
        void* function = dlsym(kernel, veltrane_kernel_entry_names[entry]);
        if (!function)
            CannotLoad(dlerror());
        // Other threads read the table without a lock: a function's address is published after its library.
        __atomic_store_n(&veltrane_kernel_entries[entry], function, __ATOMIC_RELEASE);
    }
}

} // namespace

// Called by the entries while the table still points to the loader; threads that meet it at once wait
// for the one that loads.
extern "C" void veltrane_load_kernel()
{
    static std::once_flag loaded;
    std::call_once(loaded, SetEntries);
}
