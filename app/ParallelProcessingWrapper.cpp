#include "app/ParallelProcessingWrapper.h"

#include "app/CTApp.h"
#include "platform/settings/SettingsStore.h"

#include <algorithm>
#include <thread>

namespace
{
constexpr const char* kParallelSection = "Parallel Processing";
} // namespace

const ParallelProcessingWrapper& ParallelProcessingWrapper::Current()
{
    static const ParallelProcessingWrapper switchedOff;
    const CTApp* app = GetTheApp();
    return app ? app->GetParallelProcessing() : switchedOff;
}

void ParallelProcessingWrapper::ReadSettings()
{
    CWinApp* app = AfxGetApp();
    if (platform::SettingsStore* store = app ? app->GetSettingsStore() : nullptr) {
        store->DeleteEntry(kParallelSection, "ON");
        store->DeleteEntry(kParallelSection, "Process Limit");
    }
    m_enabled = !app || app->GetProfileInt(kParallelSection, "Enabled", 1) != 0 ? 1 : 0;
    m_processors = int(std::max(1u, std::thread::hardware_concurrency()));
}

void ParallelProcessingWrapper::WriteSettings() const
{
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(kParallelSection, "Enabled", m_enabled ? 1 : 0);
}

void ParallelProcessingWrapper::SetEnabled(bool enabled)
{
    m_enabled = enabled ? 1 : 0;
    WriteSettings();
}
