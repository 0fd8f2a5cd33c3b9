#pragma once
// A job and the application around plan runs: plans made current as the document's runners make
// them, the event loop turned until a run stops, and the job log read back.
#include "PlanTestSupport.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/DMeasPlan.h"
#include "platform/loop/EventLoop.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class RunEngine : public testing::Test
{
protected:
    RunEngine()
    {
        document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::silent;
    }

    // A new plan, made the application's current plan as the document's runners make it.
    MPWrapper& NewCurrentPlan()
    {
        auto* plan = new MPWrapper;
        app.SetCurrentMP(plan);
        return *plan;
    }

    // Turns the event loop until the plan stops: ended (deleted) or waiting on its panel.
    bool RunUntilStopped(MPWrapper& plan)
    {
        for (int turn = 0; turn < 100000; ++turn) {
            platform::EventLoop::Get().PumpWaiting();
            if (app.GetCurrentMP() == nullptr || (plan.GetRunPanel() && plan.GetRunPanel()->m_singleStep == 1))
                return true;
        }
        return false;
    }

    std::vector<std::string> Log(int significance) const
    {
        std::vector<std::string> lines;
        const LogWrapper& log = document.GetJobLog();
        for (int i = 0; i < log.GetCount(); ++i) {
            if (log.GetEntry(i).GetSignificance() == significance)
                lines.push_back(log.GetEntry(i).GetTitle().GetString());
        }
        return lines;
    }

    platform::testing::ScriptedUi ui;
    CTApp app;
    CTDoc document;
    MainWindowOnDocument mainWindow{app, document};
};
