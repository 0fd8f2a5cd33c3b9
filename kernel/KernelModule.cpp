#include "kernel/KernelModule.h"

#include <dlfcn.h>

namespace kernel
{

void* LoadModuleEntry(const char* path, const char* fileName, const char* entry, std::string& error)
{
    void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        module = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = dlerror();
        return nullptr;
    }
    void* found = dlsym(module, entry);
    if (!found)
        error = dlerror();
    return found;
}

} // namespace kernel
