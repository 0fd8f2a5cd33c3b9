#include "app/ParallelProcessingWrapper.h"

#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <thread>

bool ParallelProcessingWrapper::IsEnabled()
{
    const CWinApp* app = AfxGetApp();
    return !app || app->GetProfileInt("Settings", "Parallel Processing", 1) != 0;
}

int ParallelProcessingWrapper::GetProcessLimit()
{
    if (!IsEnabled())
        return 1;
    const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
    const CWinApp* app = AfxGetApp();
    const int limit = app ? int(app->GetProfileInt("Settings", "Process Limit", processors)) : processors;
    return std::max(limit, 1);
}
