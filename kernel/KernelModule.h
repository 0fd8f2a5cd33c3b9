#pragma once
// The kernel's optional modules (kernel/module/), loaded when first needed.
#include <string>

namespace kernel
{

// The entry point of the module at `path` (else found by its file name), or null with the reason in
// `error`. The module stays loaded to the program's end.
void* LoadModuleEntry(const char* path, const char* fileName, const char* entry, std::string& error);

} // namespace kernel
