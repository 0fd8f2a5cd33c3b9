#include "document/files/MemoryAllowed.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

constexpr std::uint64_t kMegabyte = 1024 * 1024;

void TakeSmaller(std::uint64_t& limit, std::uint64_t value)
{
    if (value > 0 && (limit == 0 || value < limit))
        limit = value;
}

std::uint64_t ResourceLimit(int resource)
{
    rlimit value{};
    return ::getrlimit(resource, &value) == 0 && value.rlim_cur != RLIM_INFINITY ? std::uint64_t(value.rlim_cur) : 0;
}

// The control group's "memory.max" (cgroup v2); 0 for "max" or none.
std::uint64_t GroupLimit()
{
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    std::getline(groups, line);
    const std::size_t path = line.rfind(':');
    if (line.rfind("0::", 0) != 0 || path == std::string::npos)
        return 0;
    std::ifstream limit("/sys/fs/cgroup" + line.substr(path + 1) + "/memory.max");
    std::uint64_t bytes = 0;
    return limit >> bytes ? bytes : 0;
}

} // namespace

std::uint64_t MemoryLimitBytes()
{
    std::uint64_t limit = 0;
    TakeSmaller(limit, ResourceLimit(RLIMIT_AS));
    TakeSmaller(limit, ResourceLimit(RLIMIT_DATA));
    TakeSmaller(limit, GroupLimit());
    return limit;
}

CString DescribeJobOutOfMemory()
{
    CString text;
    if (const std::uint64_t limit = MemoryLimitBytes()) {
        text.Format("The job needs more memory than this program may use: at most %llu MB.",
                    static_cast<unsigned long long>(limit / kMegabyte));
    } else {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageBytes = ::sysconf(_SC_PAGESIZE);
        text.Format("The job needs more memory than this program may use: this computer's %llu MB.",
                    static_cast<unsigned long long>(std::max(0L, pages) * std::uint64_t(std::max(0L, pageBytes)) /
                                                    kMegabyte));
    }
    return text;
}
