#include "olmarek/CMutexObj.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// What an outside program does to learn whether the named program runs: ask for the lock alone.
bool OutsideProgramSeesItRunning(const CString& path)
{
    const int fd = ::open(path.GetString(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool refused = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return refused;
}
} // namespace

TEST(CMutexObj, IsSeenFromOutsideWhileAnyCopyHoldsItAndNotAfterwards)
{
    ScratchFolder home(true);
    const CString path = CMutexObj::PathOf("VeltraneMutex");
    EXPECT_FALSE(OutsideProgramSeesItRunning(path));
    {
        const CMutexObj first("VeltraneMutex");
        ASSERT_TRUE(first.IsHeld());
        EXPECT_TRUE(OutsideProgramSeesItRunning(path));
        {
            // A second running copy holds it too rather than being refused.
            const CMutexObj second("VeltraneMutex");
            EXPECT_TRUE(second.IsHeld());
        }
        EXPECT_TRUE(OutsideProgramSeesItRunning(path)) << "the first copy still runs";
    }
    EXPECT_FALSE(OutsideProgramSeesItRunning(path));
}

TEST(CMutexObj, WhileAnOutsideProgramHoldsItAloneTheProgramRunsWithoutIt)
{
    ScratchFolder home(true);
    const CString path = CMutexObj::PathOf("VeltraneMutex");
    const int outside = ::open(path.GetString(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(outside, 0);
    ASSERT_EQ(::flock(outside, LOCK_EX | LOCK_NB), 0);
    const CMutexObj mutex("VeltraneMutex");
    EXPECT_FALSE(mutex.IsHeld()); // nothing waits
    ::close(outside);
}
