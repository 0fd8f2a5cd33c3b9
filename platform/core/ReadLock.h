#pragma once
// Shared locks on open files, held by the open file itself (not the process): two descriptors of
// one program conflict as two programs do, and a test for other holders leaves one's own lock be.
// Beside them, the holder's lock: of all open files of a file, at most one holds it.

namespace platform
{

// Takes a shared lock on the whole file of a descriptor open for reading; false when a writer holds it.
bool TakeReadLock(int fd);
// Whether an open file other than this descriptor holds a lock on its file.
bool IsLockedByOthers(int fd);
// Takes the holder's lock on the descriptor's file, whatever the descriptor's mode; false when another
// open file holds it. Where the file system has no such lock, the descriptor holds it when no other
// open file holds a lock on the file.
bool TakeHolderLock(int fd);

} // namespace platform
