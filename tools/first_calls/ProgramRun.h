#pragma once
// One headless run of the program on a job and a plan, in a folder of its own: its exit code, what it
// wrote to standard error and the libraries the dynamic loader loaded into it.
#include <string>
#include <vector>

namespace first_calls
{

struct ProgramRun {
    int exitCode = -1;               // -1 when it did not end by itself (a signal, or stopped after the time allowed)
    std::string failure;             // why it could not be run or did not end; empty when it ended by itself
    std::string errors;              // its standard error
    std::vector<std::string> loaded; // the file names of the libraries it loaded, as the loader names them

    // Whether a library whose file name starts with the name was loaded ("libjpeg").
    bool Loaded(const std::string& name) const;
    // "exit code 3", or the failure; with the last lines of its standard error.
    std::string Describe() const;
};

// Runs "program --headless job /MP plan" in the folder; the run's files are named after name.
ProgramRun RunProgram(const std::string& program, const std::string& folder, const std::string& name,
                      const std::string& job, const std::string& plan);

} // namespace first_calls
