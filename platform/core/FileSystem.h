#pragma once
// File and folder helpers with the Windows semantics the program relies on: names match
// wildcards without regard to letter case, and a file without write permission for its owner
// is read-only (it cannot be deleted or replaced until that is cleared).
#include "platform/core/CString.h"

#include <string>
#include <string_view>

namespace platform {

bool PathExists(const char* path);
bool FileExists(const char* path); // exists and is not a folder
// Exists and is a regular file: no folder, FIFO, device or socket, whose opening or reading may
// wait or never end.
bool IsRegularFile(const char* path);
bool FolderExists(const char* path);

// Creates the folder and its missing parents; true when it exists afterwards.
bool CreateFolders(const char* path, unsigned mode = 0755);

bool IsReadOnly(const char* path);
bool SetReadOnly(const char* path, bool readOnly);

// False, and the file left alone, when it is missing, a folder or read-only.
bool DeleteFile(const char* path);

// Copies the bytes and the permissions, less the user's umask. The copy appears complete or not at all; with
// failIfExists an existing target is left untouched and the copy fails.
bool CopyFile(const char* from, const char* to, bool failIfExists, CString* error = nullptr);

// Moves a file over an existing target: renamed within a file system, copied (as CopyFile) and the
// original removed across file systems. False, with the source and the target as they were, when
// it cannot move.
bool MoveFile(const char* from, const char* to, CString* error = nullptr);

// Reads a whole regular file of at most maxBytes bytes; false when missing, unreadable, larger, or
// not a regular file (a FIFO, a device).
bool ReadFileBytes(const char* path, std::string& bytes, std::size_t maxBytes, CString* error = nullptr);
// The same from a file already open for reading, from its current position; the path names it in
// the error. The descriptor stays open.
bool ReadFileBytes(int fd, const char* path, std::string& bytes, std::size_t maxBytes, CString* error = nullptr);

// Who may read and write a file the program writes: everyone the user's umask lets, or the user
// alone (settings, security data).
enum class FileAccess { shared, ownerOnly };

// Writes the bytes to a temporary file in the same folder and renames it over the path only
// when complete, so the old file stays intact when writing fails. A regular file keeps its mode
// (narrowed to the user for ownerOnly); anything else there (a link, a device) is replaced by a new
// file of 0666, or 0600 for ownerOnly, less the user's umask.
bool WriteFileAtomically(const char* path, std::string_view bytes, CString* error = nullptr,
                         FileAccess access = FileAccess::shared);

// Windows wildcard matching: "*" any run, "?" one character, letter case ignored; "*.*" matches all.
bool MatchesWildcard(std::string_view name, std::string_view mask);

} // namespace platform
