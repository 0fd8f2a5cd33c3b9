// Plan commands beside the report steps: a timed wait, a zoom of the 3-D view to fit the job, and an
// operational check of an instrument, answered by its interface program.
#include "document/CTDoc.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/packets/VXIPOpCheck.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/DelayTime.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/loop/EventLoop.h"
#include "view/CTView.h"

#include <algorithm>
#include <chrono>

namespace
{

} // namespace

// The wait shows its progress and keeps the event loop turning; the progress display's Stop and the
// program's end (Exit, or SIGTERM and SIGINT of a run without windows) end it and fail the step.
int CTDoc::MPDelay(MPStep& step)
{
    auto* time = step.GetArgumentAs<MPArgReturnDouble>(0, 101);
    auto* unit = time ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!unit)
        return 0;
    const uint32_t total = DelayMilliseconds(time->m_value, unit->m_value);
    BKWProgress progress(BKWLang.Get("Delaying Specified Time..."));
    const auto start = std::chrono::steady_clock::now();
    uint32_t elapsed = 0;
    platform::EventLoop& loop = platform::EventLoop::Get();
    const auto ended = [&loop] { return StopNow != 0 || loop.IsQuitting(); };
    do {
        // Messages run for at most a tenth of a second between progress updates.
        ProcessWaitingMessages();
        const auto slice = std::chrono::milliseconds(std::min<uint32_t>(total - elapsed, 100));
        if (!ended() && slice.count() > 0)
            loop.RunUntil(ended, slice);
        if (ended()) {
            progress.Kill();
            return StepFailedWithoutText(step);
        }
        const auto passed = std::chrono::steady_clock::now() - start;
        elapsed = uint32_t(std::min<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(passed).count(), total));
        progress.Update(long(elapsed), long(total));
    } while (elapsed < total);
    progress.Kill();
    return StepSucceeded(step);
}

int CTDoc::MPAutoScale(MPStep& step)
{
    CTView* view = GetCurrentView();
    if (!view)
        return StepFailedWithoutText(step);
    view->SetZoomToFitPending(1);
    DeferViewUpdate();
    return StepSucceeded(step);
}

// The step ends when the interface program sends back the plan result of this step.
int CTDoc::MPInstrumentOperationalCheck(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* check = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!check)
        return 0;
    VXIPOpCheck packet;
    packet.m_command = check->m_value;
    InstQuickSock& link = instrument->GetQuickSock();
    if (!link.SendPendingStep(step.m_stepIndex) || !link.SendPacket(packet))
        return StepFailedWithoutText(step); // the link is down: the operator was told
    return 1;
}

namespace
{

const MPCommandRegistration delayForTime(2750, &DocumentMember<&CTDoc::MPDelay>);
const MPCommandRegistration autoScale(2420, &DocumentMember<&CTDoc::MPAutoScale>);
const MPCommandRegistration instrumentOperationalCheck(2630, &DocumentMember<&CTDoc::MPInstrumentOperationalCheck>);

} // namespace
