// Feeds arbitrary bytes to the plan file reader: every input must end normally or in an archive
// exception, never in a crash, a hang or a huge allocation.
#include "plans/MPWrapper.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ConsoleUiHost.h"

#include <cstddef>
#include <cstdint>
#include <ostream>

namespace
{

// Questions take their default answers and messages go nowhere: a newer writer's question is answered No.
platform::ConsoleUiHost& QuietHost()
{
    static std::ostream nowhere(nullptr);
    static platform::ConsoleUiHost host(&nowhere);
    return host;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static platform::UiHost* installed = platform::UiHost::Install(&QuietHost());
    (void)installed;
    CMemFile file(data, UINT(size));
    MPWrapper plan;
    try {
        CArchive ar(&file, CArchive::load);
        plan.Serialize(ar);
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CInvalidArgException&) {
    }
    return 0;
}
