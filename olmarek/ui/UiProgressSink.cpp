#include "olmarek/ui/UiProgressSink.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/ui/UiHost.h"

UiProgressSink::UiProgressSink() = default;
UiProgressSink::~UiProgressSink() = default;

void UiProgressSink::OnProgressOpened(const BKWProgress& progress)
{
    platform::ProgressRequest request;
    request.title = progress.GetTitle();
    if (progress.HasStopButton())
        request.onStop = [] { StopNow = 1; };
    m_views[&progress] = platform::UiHost::Get().OpenProgress(request);
    OnProgressChanged(progress);
}

void UiProgressSink::OnProgressChanged(const BKWProgress& progress)
{
    auto it = m_views.find(&progress);
    if (it == m_views.end() || !it->second)
        return;
    it->second->SetText(progress.GetMsg());
    it->second->SetProgress(progress.GetPosition(), progress.GetTotal());
}

void UiProgressSink::OnProgressClosed(const BKWProgress& progress) { m_views.erase(&progress); }
