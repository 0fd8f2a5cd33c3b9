#include "kernel/HwCadReaderProgram.h"

#include "kernel/HwCadReadStream.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kernel
{
namespace
{

bool IsProgram(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

// The program as built, else beside the running program.
std::string ReaderProgram()
{
    if (IsProgram(VELTRANE_CAD_READER_PROGRAM))
        return VELTRANE_CAD_READER_PROGRAM;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string beside = (self.parent_path() / VELTRANE_CAD_READER_PROGRAM_NAME).string();
    return !error && IsProgram(beside) ? beside : "";
}

struct Run
{
    std::string answer, failure;
};

// Runs the program with its standard output into a pipe read to its end.
Run RunProgram(const std::string& program, char* const* arguments)
{
    Run run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        run.failure = std::string("No pipe to the reader program: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The program's sockets, its job's lock and the like stay the program's own.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.failure = "The reader program " + program + " could not be started: " + std::strerror(spawned);
        return run;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got > 0)
            run.answer.append(buffer, size_t(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        run.failure = "The reader stopped on a fault in the file's data (signal " + std::to_string(WTERMSIG(status)) +
                      ", " + strsignal(WTERMSIG(status)) + ")";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.failure = "The reader ended with code " + std::to_string(WEXITSTATUS(status));
    return run;
}

} // namespace

IwStatus ReadInReaderProgram(int format, const char* formatName, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle)
{
    const std::string program = ReaderProgram();
    if (program.empty()) {
        logger.Note(std::string("The ") + formatName + " reader is not installed: " + VELTRANE_CAD_READER_PROGRAM_NAME +
                    " is missing.");
        return IW_ERR_NOT_SUPPORTED;
    }
    std::string formatText = std::to_string(format), receptacleFormat = std::to_string(receptacle.GetFormatCode());
    std::string wants = {receptacle.WantsPoints() ? '1' : '0', receptacle.WantsCurves() ? '1' : '0',
                         receptacle.WantsSurfaces() ? '1' : '0'};
    std::string file = path;
    char* arguments[] = {const_cast<char*>(program.c_str()), formatText.data(), receptacleFormat.data(), wants.data(),
                         file.data(), nullptr};
    const Run run = RunProgram(program, arguments);
    if (!run.failure.empty()) {
        logger.Note(run.failure + ".");
        return IW_ERR_FILE;
    }
    HwCadReadCounts counts;
    std::string damage;
    const IwStatus status = HwReplayCadRead(run.answer, receptacle, logger, counts, damage);
    if (!damage.empty())
        logger.Note(damage + ".");
    else if (status == IW_SUCCESS)
        logger.Note(counts.Text());
    return status;
}

} // namespace kernel
