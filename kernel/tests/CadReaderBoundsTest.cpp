// A reader program that hangs, answers without end, runs out of memory or leaves a child holding its
// output fails the read within its bounds, the bound named, with nothing handed over and the reader's
// processes ended.
#include "ReceptacleKeeper.h"
#include "kernel/AddressSanitized.h"
#include "kernel/HwCadReaderBounds.h"
#include "kernel/HwCadReaderProgram.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace
{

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
        {"an answer without end", "exec cat /dev/zero", {600, 4096, 1}, "\"CAD Reader Answer MB\" of [CAD]"},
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

// The reader and what it started are ended at a bound, and once the reader ends: a child left holding
// the output does not keep the read waiting.
TEST_F(FakeReader, TheReadersChildrenAreEndedWithIt)
{
    HwSetCadReaderBounds({1, 4096, 1024});
    Read read = ReadWith(Reader("sleep 600 & echo $! > " + folder / "child" + "; exec sleep 600"));
    EXPECT_NE(read.notes.find("\"CAD Reader Seconds\""), std::string::npos) << read.notes;
    EXPECT_TRUE(Ends(folder / "child"));

    HwSetCadReaderBounds({600, 4096, 1024});
    read = ReadWith(Reader("sleep 600 & echo $! > " + folder / "child" + "; exit 0"));
    EXPECT_EQ(IW_ERR_FILE, read.status) << "an empty answer";
    EXPECT_LT(read.seconds, 60.0);
    EXPECT_TRUE(Ends(folder / "child"));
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
