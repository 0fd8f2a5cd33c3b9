#pragma once
// The file a report or an export writes in full before it takes its target's place: a temporary
// file beside the target (SaveTemporary), renamed over it once complete, so that a write that fails
// (a full disk) leaves no cut file and the target as it was. A link is followed to its file; a
// target that exists and is no regular file (a device) is written in place. A read-only target is
// refused, as writing it in place would be.
#include "platform/core/CString.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

class CException;

namespace platform
{

class SaveTemporary;

class ReplacingFile {
public:
    explicit ReplacingFile(const CString& target);
    ~ReplacingFile(); // a temporary file not put in place goes
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Where the writer writes: the temporary file, or the target itself; empty when nothing can be
    // written (GetError says why).
    const CString& GetPath() const { return m_strPath; }
    // Puts the file written in the target's place; false, with the reason, when it failed or cannot
    // be put there.
    bool Commit();
    // Writes the bytes to the file and puts it in place.
    bool Write(std::string_view bytes);
    // Opens the file as a stream, lets the writer fill it (false: it could not), closes it and puts
    // it in place.
    bool WriteStream(const std::function<bool(FILE*)>& writer);

    // The writer failed: for the reason of the error number (0: none known) and, when given, in the
    // writer's words. Always false.
    bool Fail(int err, const CString& words = "");
    // The writer failed with the exception (a file's exception names the file written, which is
    // left out). Always false.
    bool Fail(const CException& error);
    // A writer that does not check all of its writes (a library's own temporary files) may leave
    // the error number of the one that failed: a number that only a failed write gives fails the
    // file. False when it has failed.
    bool CheckLostWrites(int err);
    bool Failed() const { return !m_strReason.IsEmpty(); }
    // Why it failed, and "<target>: <reason>"; empty while it has not.
    const CString& GetReason() const { return m_strReason; }
    CString GetError() const { return Failed() ? m_strTarget + ": " + m_strReason : CString(); }

private:
    CString m_strTarget;
    CString m_strPath;
    CString m_strReason;
    std::unique_ptr<SaveTemporary> m_temporary;
    CString m_strReplaced; // the file the temporary file replaces: the target, its link followed
    bool m_bCommitted = false;
};

} // namespace platform
