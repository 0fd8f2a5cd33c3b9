// A document's save: written to "<file>.tmp" and renamed over the file when complete; while it is
// written, the temporary file is held, so that nobody takes it for the leftover of a killed save.
#include "platform/archive/CArchive.h"
#include "platform/doc/CDocument.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace
{

// Whether a lock could be taken on the file now (false: another open file holds one).
bool IsFree(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

class ProbingDocument : public CDocument
{
public:
    void Serialize(CArchive& ar) override
    {
        const std::string temporary = std::string(ar.GetFileName().GetString());
        tempSeen = std::filesystem::exists(temporary);
        tempFreeWhileWriting = IsFree(temporary);
        ar << DWORD(42);
    }
    bool tempSeen = false;
    bool tempFreeWhileWriting = true;
};

TEST(DocumentSave, TheTemporaryFileIsHeldWhileItIsWritten)
{
    ScratchFolder folder;
    const std::string path = folder / "job.dov";
    ProbingDocument document;
    ASSERT_TRUE(document.OnSaveDocument(path.c_str()));
    EXPECT_TRUE(document.tempSeen);
    EXPECT_FALSE(document.tempFreeWhileWriting);
    EXPECT_EQ(std::filesystem::file_size(path), 4u);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_TRUE(IsFree(path)) << "the lock ends with the save";
}

} // namespace
