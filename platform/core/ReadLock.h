#pragma once
// Shared locks on open files, held by the open file itself (not the process): two descriptors of
// one program conflict as two programs do, and a test for other holders leaves one's own lock be.

namespace platform
{

// Takes a shared lock on the whole file of a descriptor open for reading; false when a writer holds it.
bool TakeReadLock(int fd);
// Whether an open file other than this descriptor holds a lock on its file.
bool IsLockedByOthers(int fd);

} // namespace platform
