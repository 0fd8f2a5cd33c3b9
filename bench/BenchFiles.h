#pragma once
// Where a benchmark keeps its files: under the temporary folder, named by the process, so that
// benchmarks run at the same time (by other builds or people) never share one; they go when the
// benchmarks end.
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

inline std::filesystem::path BenchTempPath(const std::string& name)
{
    struct Made
    {
        ~Made()
        {
            std::error_code ignored;
            for (const std::filesystem::path& path : paths)
                std::filesystem::remove_all(path, ignored);
        }
        std::set<std::filesystem::path> paths;
    };
    static Made made;
    return *made.paths.insert(std::filesystem::temp_directory_path() /
                              ("veltrane-bench-" + std::to_string(::getpid()) + "-" + name))
                .first;
}
