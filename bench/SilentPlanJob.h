#pragma once
// The application and a current job for benchmarks that run plan steps: prompts go to a console host
// that writes nowhere, and the job neither asks nor logs.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/MPWrapper.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/ConsoleUiHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>

struct SilentPlanJob {
    SilentPlanJob()
    {
        static std::ostream nowhere(nullptr);
        static platform::ConsoleUiHost host(&nowhere);
        static platform::UiHost* installed = platform::UiHost::Install(&host);
        (void)installed;
        ShowInMainWindow();
        document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::silent;
        document.SetJobLogging(false);
    }
    ~SilentPlanJob() { app.m_pMainWnd = nullptr; }

    // The program finds its job through the main window that shows it.
    void ShowInMainWindow()
    {
        CCreateContext context;
        context.m_pCurrentDoc = &document;
        if (mainWindow.LoadFrame(0, WS_POPUP, nullptr, &context))
            app.m_pMainWnd = &mainWindow;
    }

    // Hands the plan to the application and runs it on the event loop to its end, timed from its first
    // step (the state's timing is paused on entry).
    void RunTimed(MPWrapper* plan, benchmark::State& state)
    {
        app.SetCurrentMP(plan);
        state.ResumeTiming();
        plan->Run(1);
        platform::EventLoop::Get().RunUntil([&] { return app.GetCurrentMP() == nullptr; }, std::chrono::minutes(5));
    }

    CTApp app;
    CTDoc document;
    CFrameWnd mainWindow;
};

// The time per step of runs of the given number of steps each.
inline benchmark::Counter TimePerStep(const benchmark::State& state, int steps)
{
    return benchmark::Counter(double(steps) * double(state.iterations()),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
