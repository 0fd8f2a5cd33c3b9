/*
 * Keeps the process-wide drag-and-drop state: the runner that performs a drag, the registered
 * format numbers and one clipboard entry. Each method locks the shared mutex for its own access.
 * Until a runner is set, Run answers DROPEFFECT_NONE.
 */
#include "platform/ui/DragDrop.h"

#include <map>
#include <mutex>

namespace platform {

namespace {
struct State {
    std::mutex mutex;
    DragDrop::Runner runner;
    std::map<CString, UINT> formats;
    DragRequest clipboard;
};

State& Shared()
{
    static State state;
    return state;
}

// Registered formats, numbered as the system numbers them.
constexpr UINT FirstRegisteredFormat = 0xC000;
} // namespace

DragDrop::Runner DragDrop::SetRunner(Runner runner)
{
    std::lock_guard lock(Shared().mutex);
    std::swap(Shared().runner, runner);
    return runner;
}

DWORD DragDrop::Run(const DragRequest& request)
{
    Runner runner;
    {
        std::lock_guard lock(Shared().mutex);
        // Copied so that it runs unlocked; a runner calling RegisterFormat or GetClipboard would
        // otherwise lock the same mutex again.
        runner = Shared().runner;
    }
    return runner ? runner(request) : DROPEFFECT_NONE;
}

UINT DragDrop::RegisterFormat(const CString& name)
{
    if (name.IsEmpty())
        return 0;
    std::lock_guard lock(Shared().mutex);
    auto& formats = Shared().formats;
    // A known name keeps its number; new ones get 0xC000, 0xC001 and so on.
    auto [it, added] = formats.emplace(name, FirstRegisteredFormat + UINT(formats.size()));
    return it->second;
}

void DragDrop::SetClipboard(const DragRequest& data)
{
    std::lock_guard lock(Shared().mutex);
    Shared().clipboard = data;
}

bool DragDrop::GetClipboard(const CString& format, std::vector<BYTE>& data)
{
    std::lock_guard lock(Shared().mutex);
    if (Shared().clipboard.format != format)
        return false;
    data = Shared().clipboard.data;
    return true;
}

} // namespace platform
