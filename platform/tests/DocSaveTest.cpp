// A document's save: written to a temporary file of its own beside the file and renamed over the
// file when complete; while it is written, the temporary file is held, so that nobody takes it for
// the leftover of a killed save.
#include "platform/archive/CArchive.h"
#include "platform/core/ReadLock.h"
#include "platform/doc/CDocument.h"
#include "platform/doc/SaveTemporary.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <regex>
#include <unistd.h>

namespace
{

// Whether a lock could be taken on the file now (false: another open file holds one).
bool IsFree(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = !platform::IsLockedByOthers(fd);
    ::close(fd);
    return free;
}

// Writes a number; the first save of the file saves it again from another document while its own
// temporary file is being written.
class ProbingDocument : public CDocument
{
public:
    explicit ProbingDocument(DWORD value, ProbingDocument* nested = nullptr) : m_value(value), m_nested(nested) {}
    void Serialize(CArchive& ar) override
    {
        temporary = ar.GetFileName().GetString();
        tempSeen = std::filesystem::exists(temporary);
        tempFreeWhileWriting = IsFree(temporary);
        if (m_nested)
            nestedSaved = m_nested->OnSaveDocument(target.c_str());
        ar << m_value;
    }
    std::string target, temporary;
    bool tempSeen = false;
    bool tempFreeWhileWriting = true;
    bool nestedSaved = false;

private:
    DWORD m_value;
    ProbingDocument* m_nested;
};

TEST(DocumentSave, EachSaveWritesAHeldTemporaryFileOfItsOwn)
{
    ScratchFolder folder;
    const std::string path = folder / "job.dov";
    ProbingDocument inner(7);
    ProbingDocument outer(42, &inner);
    outer.target = inner.target = path;
    ASSERT_TRUE(outer.OnSaveDocument(path.c_str()));
    EXPECT_TRUE(outer.nestedSaved);
    for (const ProbingDocument* document : {&outer, &inner}) {
        EXPECT_TRUE(document->tempSeen);
        EXPECT_FALSE(document->tempFreeWhileWriting);
        EXPECT_TRUE(std::regex_match(document->temporary, std::regex(std::regex_replace(
                                                               path, std::regex("\\."), "\\.") +
                                                           "\\.[0-9a-f]{8}\\.tmp")))
            << document->temporary;
    }
    EXPECT_NE(outer.temporary, inner.temporary);
    EXPECT_EQ(ScratchFolder::Read(path), std::string("\x2a\0\0\0", 4)) << "the save that ended last is the file";
    EXPECT_TRUE(platform::SaveTemporary::FindAll(path.c_str()).empty());
    EXPECT_TRUE(IsFree(path)) << "the lock ends with the save";
}

TEST(DocumentSave, AFolderThatCannotHoldTheTemporaryFileFailsTheSave)
{
    ScratchFolder folder;
    const std::string path = folder / "missing/job.dov";
    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDOK, "Unable to write \"" + path + "\".\n" + path);
    ProbingDocument document(1);
    EXPECT_FALSE(document.OnSaveDocument(path.c_str()));
    host.VerifyAllAnswersUsed();
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
