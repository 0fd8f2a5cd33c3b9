#pragma once
// The runs of the program that make the first call into each library it loads at its first call, each
// in a process of its own, and what each must have loaded and written.
#include "tools/first_calls/ProgramRun.h"

#include <functional>
#include <string>
#include <vector>

class CTApp;
class PlanWriter;

namespace first_calls
{

// What a check has to look at: the work folder and the run.
struct CheckContext {
    CTApp& app;
    const std::string& folder;
    const ProgramRun& run;
};

struct Check {
    std::string name;    // "kernel: STEP import (Import STEP File)"
    std::string library; // the file name of the library the run must have loaded ("libkernel.so")
    // What is wrong with the run's output; empty when it is right.
    std::function<std::string(const CheckContext&)> verify;
};

struct FirstCallRun {
    std::string name; // names its plan and its files
    std::string job;  // in the work folder
    // What the run needs besides the inputs, made just before it; false, with the reason, when it cannot be.
    std::function<bool(CTApp&, std::string& error)> prepare;
    // The plan's steps; the texts name files by their paths in the work folder.
    std::function<void(PlanWriter&, const std::string& folder)> steps;
    std::vector<Check> checks;
};

std::vector<FirstCallRun> FirstCallRuns();

} // namespace first_calls
