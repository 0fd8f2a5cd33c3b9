#include "platform/settings/BackgroundSettingsWrite.h"

#include "platform/settings/SettingsStore.h"

#include <utility>

namespace platform {

BackgroundSettingsWrite::BackgroundSettingsWrite(CString filePath, std::function<void(SettingsStore&)> write)
    : m_thread([path = std::move(filePath), write = std::move(write)] {
          SettingsStore store(path);
          store.BeginBatch();
          write(store);
          store.EndBatch();
      })
{
}

void BackgroundSettingsWrite::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform
