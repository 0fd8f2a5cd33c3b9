#include "platform/settings/BackgroundSettingsWrite.h"

#include "platform/settings/SettingsStore.h"

#include <system_error>
#include <utility>

namespace platform {

BackgroundSettingsWrite::BackgroundSettingsWrite(CString filePath, std::function<void(SettingsStore&)> write)
{
    auto work = [path = std::move(filePath), write = std::move(write)] {
        SettingsStore store(path);
        store.BeginBatch();
        write(store);
        store.EndBatch();
    };
    try {
        m_thread = std::thread(work);
    } catch (const std::system_error&) {
        work(); // no thread to be had: the caller waits
    }
}

void BackgroundSettingsWrite::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform
