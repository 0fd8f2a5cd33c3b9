#pragma once
// Plans of instrument, measuring and fitting commands run by the engine on a job with one collection:
// a stand-in main window hands the instruments' plan results to the running plan, and a scratch
// program folder holds the instrument model list and the XYZ simulator as the laser tracker's
// interface program, with the targets it measures.
#include "RunFixture.h"
#include "document/database/CollectionArray.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstrumentListWrapper.h"
#include "olmarek/Transform.h"
#include "olmarek/packets/MPResult.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/ConsoleUiHost.h"
#include "testsupport/app/AddedInstrument.h"
#include "testsupport/platform/ScratchFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// Hands plan results posted to the main window to the running plan, as the main window does; as a
// frame it holds the test's 3-D view as its active view (ActiveView).
class PlanResultWindow : public CFrameWnd
{
public:
    explicit PlanResultWindow(CTApp& app)
    {
        MapMessage(CTDoc::WM_VX_MPRESULT, [&app](WPARAM result, LPARAM) {
            std::unique_ptr<MPResult> received(reinterpret_cast<MPResult*>(result));
            if (MPWrapper* plan = app.GetActiveMP())
                plan->ProcessStepResult(*received);
            return LRESULT(0);
        });
    }
};

// While it lives, the view is the main window's active view, as the main frame holds its 3-D view.
class ActiveView
{
public:
    ActiveView(CFrameWnd& frame, CWnd& view) : m_frame(frame) { frame.SetActiveView(&view); }
    ~ActiveView() { m_frame.SetActiveView(nullptr); }
    ActiveView(const ActiveView&) = delete;
    ActiveView& operator=(const ActiveView&) = delete;

private:
    CFrameWnd& m_frame;
};

// Does the work as a headless run would: every question takes its default answer, and what the
// program would show goes to *shown.
template <class Work> auto AnsweringByDefault(Work work, std::string* shown = nullptr)
{
    std::ostringstream console;
    platform::ConsoleUiHost host(&console);
    platform::UiHost* scripted = platform::UiHost::Install(&host);
    auto result = work();
    platform::UiHost::Install(scripted);
    if (shown)
        *shown = console.str();
    return result;
}

class CommandRun : public RunEngine
{
protected:
    // Instrument type 6, a laser tracker (an XYZ device); its interface program is the simulator.
    static constexpr const char* kModels = "10\n39\nStand\n0\n3\n6\nLaser Tracker\n0 0 0 0\n0\nEND\n";

    CommandRun() : window(app)
    {
        EXPECT_TRUE(LoadFrameOnDocument(window, document));
        app.m_pMainWnd = &window;
        app.GetInstrumentList().LoadFromText(kModels);
        document.GetDatabase().CreateDefaultCollection();
        document.SetInstrumentLinksPermitted(true);
        std::filesystem::create_symlink(BuiltSimulator(), program / "VX Laser Trackers.exe");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
    }
    ~CommandRun() override
    {
        // A plan left at its breakpoint ends with the test.
        if (MPWrapper* plan = app.GetCurrentMP())
            plan->Finish();
        app.m_pMainWnd = nullptr;
        ::unsetenv("VELTRANE_PROGRAM_DIR");
    }

    // A laser tracker that the job knows standing at the world origin, where the simulator stands unless
    // it is placed elsewhere.
    Instrument* AddTrackerAtOrigin()
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        const Transform origin;
        return AddedInstrument(document, options, nullptr, &origin, false);
    }

    // The targets the simulator measures: "name x y z" lines in its frame, inches.
    void SetSimulatorTargets(const std::string& lines) { ScratchFolder::Write(program / "xyz_simulator.txt", lines); }

    // The tracker's interface program is the simulator standing at a placement that the job does not
    // know ("rx,ry,rz,x,y,z"): it measures the positions asked for where that placement puts them.
    void PlaceSimulator(const char* placement)
    {
        const auto simulator = program / "VX Laser Trackers.exe";
        std::filesystem::remove(simulator);
        std::ofstream(simulator) << "#!/bin/sh\nexec \"" << BuiltSimulator() << "\" \"$@\" --placement " << placement
                                 << "\n";
        std::filesystem::permissions(simulator, std::filesystem::perms::owner_all);
    }

    // Runs the plan with a breakpoint step appended: the run goes on past failures and stops before
    // that step, so that the plan and its values can be read. False when it did not get there.
    bool RunPlan(MPWrapper& plan)
    {
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.m_haltMode = MPWrapper::neverHalt;
        plan.Run(1);
        plan.GetRunPanel()->ShowWindow(SW_SHOW); // as its tab page in the plan bar does
        const int last = plan.GetStepCount() - 1;
        return platform::EventLoop::Get().RunUntil(
            [&] { return app.GetCurrentMP() != &plan || plan.m_currentStep == last; }, std::chrono::seconds(30)) &&
               app.GetCurrentMP() == &plan;
    }

    static LONG Status(MPWrapper& plan, int step) { return plan.GetStepAt(step)->m_status; }

    static std::string BuiltSimulator()
    {
        std::error_code error;
        for (auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
             !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
            if (std::filesystem::is_regular_file(folder / "app" / "xyz_simulator"))
                return (folder / "app" / "xyz_simulator").string();
        return "xyz_simulator";
    }

    PlanResultWindow window;
    ScratchFolder program;
};
