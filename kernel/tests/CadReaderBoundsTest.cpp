// A reader program that hangs, answers past its bound, runs out of memory, is killed or leaves a child
// holding its output fails the read within its bounds, the bound or the kill named, with nothing handed
// over and every process the reader started ended.
#include "ReceptacleKeeper.h"
#include "kernel/AddressSanitized.h"
#include "kernel/HwCadReaderBounds.h"
#include "kernel/HwCadReaderProgram.h"
#include "testsupport/kernel/HangingStepFile.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace
{

// The most resident memory this process held since this was made, above what it held then.
class PeakMemory
{
public:
    PeakMemory()
    {
        ScratchFolder::Write("/proc/self/clear_refs", "5");
        m_start = Field("VmRSS:");
    }
    long long Growth() const { return Field("VmHWM:") - m_start; }

private:
    static long long Field(const std::string& name)
    {
        const std::string status = ScratchFolder::Read("/proc/self/status");
        const std::size_t at = status.find(name);
        return at == std::string::npos ? 0 : std::stoll(status.substr(at + name.size())) << 10;
    }
    long long m_start = 0;
};

class FakeReader : public testing::Test
{
protected:
    ~FakeReader() override
    {
        HwSetCadReaderBounds(HwCadReaderBounds());
        HwSetCadReaderWatch({});
    }

    // A reader program of the shell script.
    std::string Reader(const std::string& script)
    {
        const std::string path = folder / "reader";
        ScratchFolder::Write(path, "#!/bin/sh\n" + script + "\n");
        chmod(path.c_str(), 0755);
        return path;
    }

    struct Read
    {
        IwStatus status;
        std::string notes;
        double seconds;
    };
    Read ReadWith(const std::string& program)
    {
        ScratchFolder::Write(folder / "part.stp", "ISO-10303-21;\n");
        HwMessageLogger logger("", false);
        const auto start = std::chrono::steady_clock::now();
        const IwStatus status = kernel::ReadInReaderProgram(program, 3, folder / "part.stp", logger, keeper);
        Read read{status, "", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
        for (const std::string& note : logger.Notes())
            read.notes += note + "\n";
        return read;
    }

    // A child for the reader to start in the background: it asks for a session of its own (and goes on
    // in the reader's when refused), writes its id and "left" or "refused" to the file, and waits; as an
    // orphan, its parent ends at once.
    std::string SessionSeeker(const std::string& file, bool orphan)
    {
        const std::string program = folder / "seek.py";
        ScratchFolder::Write(program, "import os, sys\n"
                                      "if sys.argv[2] == '1' and os.fork():\n"
                                      "    os._exit(0)\n"
                                      "try:\n"
                                      "    os.setsid()\n"
                                      "    got = 'left'\n"
                                      "except OSError:\n"
                                      "    got = 'refused'\n"
                                      "with open(sys.argv[1], 'w') as out:\n"
                                      "    out.write('%d %s' % (os.getpid(), got))\n"
                                      "os.execvp('sleep', ['sleep', '600'])\n");
        return "python3 '" + program + "' '" + file + "' " + (orphan ? "1" : "0") + " &";
    }

    // Whether the process of the id written to the file ends within a while.
    bool Ends(const std::string& pidFile)
    {
        const pid_t pid = pid_t(std::stol(ScratchFolder::Read(pidFile)));
        for (int i = 0; i < 100; ++i) {
            if (kill(pid, 0) != 0 && errno == ESRCH)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    ScratchFolder folder;
    ReceptacleKeeper keeper;
};

TEST_F(FakeReader, EachBoundEndsTheReaderAndFailsTheReadNamingIt)
{
    const struct
    {
        const char* name;
        const char* script;
        HwCadReaderBounds bounds;
        const char* named;
    } cases[] = {
        {"a reader that never ends", "exec sleep 600", {1, 4096, 1024}, "\"CAD Reader Seconds\" of [CAD]"},
        {"an answer said to be past the bound", "printf '\\000\\000\\040\\000\\000\\000\\000\\000'; exec cat /dev/zero",
         {600, 4096, 1}, "answer of 2097152 bytes is past its bound of 1 MB (\"CAD Reader Answer MB\" of [CAD]"},
        {"a reader out of memory",
         "echo \"terminate called after throwing an instance of 'std::bad_alloc'\" >&2; kill -ABRT $$",
         {600, 4096, 1024}, "ran out of its memory bound of 4096 MB (\"CAD Reader Memory MB\" of [CAD]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HwSetCadReaderBounds(c.bounds);
        const Read read = ReadWith(Reader(c.script));
        EXPECT_EQ(IW_ERR_FILE, read.status);
        EXPECT_NE(read.notes.find(c.named), std::string::npos) << read.notes;
        EXPECT_EQ(0, keeper.calls);
        EXPECT_LT(read.seconds, 60.0);
    }
}

// The reader and every process it started are ended at a bound, and once the reader ends: a child left
// holding the output does not keep the read waiting, and none is left running, not even one that asked
// for a session of its own (which it is refused) or an orphan of one.
TEST_F(FakeReader, TheReadersChildrenAreEndedWithIt)
{
    const std::string child = folder / "child";
    const struct
    {
        const char* name;
        std::string start;
    } children[] = {
        {"a child in the reader's group", "sleep 600 & echo $! > " + child},
        {"a child asking for a session of its own", SessionSeeker(child, false)},
        {"an orphan asking for a session of its own", SessionSeeker(child, true)},
    };
    const struct
    {
        const char* how;
        const char* end;
        HwCadReaderBounds bounds;
    } ends[] = {{"the reader past its time bound", "exec sleep 600", {1, 4096, 1024}},
                {"the reader ended", "exit 0", {600, 4096, 1024}}};
    for (const auto& c : children)
        for (const auto& e : ends) {
            SCOPED_TRACE(std::string(c.name) + ", " + e.how);
            std::remove(child.c_str());
            HwSetCadReaderBounds(e.bounds);
            const Read read =
                ReadWith(Reader(c.start + "\nwhile [ ! -s " + child + " ]; do sleep 0.01; done\n" + e.end));
            EXPECT_EQ(IW_ERR_FILE, read.status);
            EXPECT_LT(read.seconds, 60.0);
            EXPECT_TRUE(Ends(child));
        }
}

// A reader killed from outside (by an operator, or by the system for want of memory) is said to be
// killed, not to have met a fault in the file's data; a fault is said to be one. The real reader too.
TEST_F(FakeReader, AKillIsNamedAKillAndAFaultAFault)
{
    const std::string pid = folder / "pid";
    const std::string waiting = "echo $$ > " + pid + "; exec sleep 600";
    const std::string real = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "veltrane_cadreader";
    HangingStepFile hanging(folder / "hanging.stp");
    const struct
    {
        const char* name;
        std::string script;
        int killedWith;
        const char* said;
    } cases[] = {
        {"a reader killed", waiting, SIGKILL, "The reader was killed from outside (signal 9, Killed)."},
        {"a reader terminated", waiting, SIGTERM, "The reader was killed from outside (signal 15, Terminated)."},
        {"the real reader killed", "echo $$ > " + pid + "; exec '" + real + "' \"$@\"", SIGKILL,
         "The reader was killed from outside (signal 9, Killed)."},
        {"a reader that faults", "kill -SEGV $$", 0,
         "The reader stopped on a fault in the file's data (signal 11, Segmentation fault)."},
    };
    HwSetCadReaderBounds({600, 4096, 1024});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(pid.c_str());
        std::thread killer([&] {
            if (!c.killedWith)
                return;
            for (int i = 0; i < 1000 && ScratchFolder::Read(pid).empty(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::string id = ScratchFolder::Read(pid);
            ASSERT_FALSE(id.empty()) << "the reader did not start";
            kill(pid_t(std::stol(id)), c.killedWith);
        });
        HwMessageLogger logger("", false);
        const IwStatus status = kernel::ReadInReaderProgram(Reader(c.script), 3, hanging.Path(), logger, keeper);
        killer.join();
        std::string notes;
        for (const std::string& note : logger.Notes())
            notes += note + "\n";
        EXPECT_EQ(IW_ERR_FILE, status);
        EXPECT_NE(notes.find(c.said), std::string::npos) << notes;
        EXPECT_EQ(0, keeper.calls);
    }
}

// The answer is held once: an answer said to be past the bound is refused before any of it is read, and
// one longer than it said when it has filled that size.
TEST_F(FakeReader, AnAnswerIsHeldOnceWithinItsBound)
{
    constexpr long long kBound = 64;
    HwSetCadReaderBounds({600, 4096, kBound});
    const struct
    {
        const char* name;
        const char* script;
        const char* said;
    } cases[] = {
        {"three times the bound", "printf '\\000\\000\\000\\014\\000\\000\\000\\000'; exec cat /dev/zero",
         "The reader's answer of 201326592 bytes is past its bound of 64 MB"},
        {"the bound, then more", "printf '\\000\\000\\000\\004\\000\\000\\000\\000'; exec cat /dev/zero",
         "The reader's answer is damaged: it is longer than it said"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PeakMemory peak;
        const Read read = ReadWith(Reader(c.script));
        EXPECT_NE(read.notes.find(c.said), std::string::npos) << read.notes;
        EXPECT_EQ(0, keeper.calls);
        // Once, with room for the sanitizer's shadow of it; never twice.
        EXPECT_LT(peak.Growth(), (kBound << 20) * 3 / 2) << "bytes held at the most";
    }
}

// The program's address space, in bytes.
long long AddressSpace()
{
    const std::string status = ScratchFolder::Read("/proc/self/status");
    const std::size_t at = status.find("VmSize:");
    return at == std::string::npos ? 0 : std::stoll(status.substr(at + 7)) << 10;
}

// A size said is no memory taken: a reader that says 1023 MB, sends 1 MB and stalls has this program
// hold about what came, not what it said (which under a bounded address space would end the program).
TEST_F(FakeReader, AnAnswerTakesMemoryAsItArrives)
{
    HwSetCadReaderBounds({600, 4096, 1024});
    const long long before = AddressSpace();
    long long most = 0;
    int asked = 0;
    HwSetCadReaderWatch([&]() -> std::string {
        most = std::max(most, AddressSpace() - before);
        return ++asked < 10 ? "" : "The run is ending";
    });
    const Read read = ReadWith(Reader("printf '\\000\\000\\360\\077\\000\\000\\000\\000'\n"
                                      "head -c 1048576 /dev/zero\nexec sleep 600"));
    EXPECT_NE(read.notes.find("The run is ending"), std::string::npos) << read.notes;
    EXPECT_LT(most, 256ll << 20) << "address space taken while the reader stalled";
}

// A keeper killed ends the read at once, naming the kill, and the reader and its children end with it,
// also a child that asked for a session of its own, and an orphan that did, which no keeper takes in.
TEST_F(FakeReader, AKilledKeeperEndsTheReadAndTheReadersChildren)
{
    const std::string keeperPid = folder / "keeper", readerPid = folder / "reader.pid", child = folder / "child";
    const struct
    {
        const char* name;
        std::string start;
        const char* told; // what the child wrote after its id; null: nothing
    } children[] = {
        {"a child in the reader's group", "sleep 600 & echo $! > " + child, nullptr},
        {"a child asking for a session of its own", SessionSeeker(child, false), "refused"},
        {"an orphan asking for a session of its own", SessionSeeker(child, true), "refused"},
    };
    HwSetCadReaderBounds({600, 4096, 1024});
    for (const auto& c : children) {
        SCOPED_TRACE(c.name);
        for (const std::string& file : {keeperPid, readerPid, child})
            std::remove(file.c_str());
        std::thread killer([&] {
            for (int i = 0; i < 1000 && (ScratchFolder::Read(child).empty() || ScratchFolder::Read(keeperPid).empty());
                 ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::string id = ScratchFolder::Read(keeperPid);
            ASSERT_FALSE(id.empty()) << "the reader did not start";
            kill(pid_t(std::stol(id)), SIGKILL);
        });
        const Read read = ReadWith(Reader("echo $$ > " + readerPid + "\n" + c.start + "\nwhile [ ! -s " + child +
                                          " ]; do sleep 0.01; done\necho $PPID > " + keeperPid + "\nexec sleep 600"));
        killer.join();
        EXPECT_EQ(IW_ERR_FILE, read.status);
        EXPECT_NE(
            read.notes.find("The reader's keeper was killed from outside (signal 9, Killed); the reader is ended."),
            std::string::npos)
            << read.notes;
        EXPECT_LT(read.seconds, 60.0);
        if (c.told) {
            EXPECT_NE(ScratchFolder::Read(child).find(c.told), std::string::npos) << ScratchFolder::Read(child);
        }
        EXPECT_TRUE(Ends(readerPid));
        EXPECT_TRUE(Ends(child));
        EXPECT_EQ(0, keeper.calls);
    }
}

// The watch is asked while the reader runs: its reason ends the reader and fails the read.
TEST_F(FakeReader, TheWatchsReasonEndsTheRead)
{
    int asked = 0;
    HwSetCadReaderWatch([&asked]() -> std::string { return ++asked < 3 ? "" : "The run is ending"; });
    const Read read = ReadWith(Reader("exec sleep 600"));
    EXPECT_EQ(IW_ERR_FILE, read.status);
    EXPECT_EQ(3, asked);
    EXPECT_NE(read.notes.find("The run is ending"), std::string::npos) << read.notes;
    EXPECT_LT(read.seconds, 60.0);
}

// The reader's address space is bounded; a sanitized reader may add the shadow memory it reserves.
TEST_F(FakeReader, TheReadersAddressSpaceIsBounded)
{
    HwSetCadReaderBounds({600, 64, 1024});
    ReadWith(Reader("ulimit -v > " + folder / "limit"));
    const std::string limit = ScratchFolder::Read(folder / "limit");
    ASSERT_NE(limit.find_first_of("0123456789"), std::string::npos) << limit;
    if (kernel::AddressSanitized)
        EXPECT_GE(std::stoll(limit), 64ll * 1024);
    else
        EXPECT_EQ(std::stoll(limit), 64ll * 1024);
}

} // namespace
