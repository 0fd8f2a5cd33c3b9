#pragma once
// The one way a report, an export or a save replaces its file: written in full into a temporary file
// beside the target (SaveTemporary), which takes the target's mode and owner and is renamed over it
// once complete, so that a write that fails (a full disk) leaves no cut file and the target as it
// was. A link is followed to the file it names, which is replaced; the link stays. A target that is
// no regular file (a device, a FIFO, a folder) or that cannot be written is refused with its reason
// before anything is opened. Where no file can be made beside a regular target (its folder takes
// none) or the new file cannot have its owner, the target is written in place, unless the caller
// needs the temporary file.
#include "platform/core/CString.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/types.h>

class CException;

namespace platform
{

class SaveTemporary;

class ReplacingFile {
public:
    enum class InPlace {
        WhereNeeded, // as above
        Never,       // a save hands the temporary file's locks on: without one it fails
    };
    explicit ReplacingFile(const CString& target, InPlace inPlace = InPlace::WhereNeeded);
    // Why the target, its links followed, can be no replaced file ("it is a device, not a regular
    // file"), found without opening it; empty for a regular file and for one that is not there.
    static CString NoRegularFile(const CString& target);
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
    // The descriptor that holds the temporary file's locks, now the caller's to close; -1 when the
    // file is written in place or the descriptor was taken.
    int ReleaseDescriptor();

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
    // The target's owner and mode given to the temporary file; false when the owner cannot be.
    bool KeepOwnerAndMode() const;

    struct Kept
    {
        uid_t owner;
        gid_t group;
        mode_t mode;
    };
    CString m_strTarget;
    CString m_strPath;
    CString m_strReason;
    std::unique_ptr<SaveTemporary> m_temporary;
    CString m_strReplaced; // the file the temporary file replaces: the target, its links followed
    std::optional<Kept> m_kept; // of a target that exists
    bool m_bCommitted = false;
};

} // namespace platform
