#pragma once
// The programs the build made (the program, its simulators and tools), found in "app" above the
// running test's folder; empty when not built.
#include <filesystem>
#include <string>

inline std::string BuiltProgram(const char* name = "veltrane")
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (fs::is_regular_file(folder / "app" / name))
            return (folder / "app" / name).string();
    return "";
}
